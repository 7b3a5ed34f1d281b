#pragma once
// The comm log "Debug.log": every frame sent and every reply of the uploads,
// one line each with CR LF, while the debug window has logging switched on.
// Only a regular file is written; anything else of that name is refused.
// The debug window opens and closes it while the link's thread writes it:
// every call takes the log's lock.

#include "core/ErrorReport.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QString>

class CommLog {
public:
    // Starts a new log at `path` holding "[Debug]". On failure the log stays
    // closed and `err` tells why.
    bool Open(const QString& path, ErrInfo& err);
    void Close();
    bool IsOpen() const;
    QString Path() const;
    // Appends one line and flushes it, so that a crash keeps what was
    // logged. False when the log is closed (`err` untouched) and when the
    // write failed (`err` tells why; the log is then closed).
    bool WriteLine(const QByteArray& line, ErrInfo& err);

private:
    bool Write(const QByteArray& line, ErrInfo& err);

    mutable QMutex m_mutex;
    QFile m_file;
    QString m_path;
};

// The program's one comm log; the uploads write to it whenever it is open.
// ResetGlobals() closes it.
inline CommLog DebugFile;
