#pragma once
// One INI file, read and written key by key with the semantics of the
// classic profile-string functions: section and key names compare without
// case, values are trimmed and lose one pair of enclosing quotes, a write
// replaces a key in place, appends new keys and sections and keeps every
// other line. Files are read as UTF-8 (Windows-1252 for lines that are not
// valid UTF-8) and written as UTF-8 with CR LF, replaced atomically.
//
// The parsed lines are kept while the file's size and modification time are
// unchanged. Between BeginUpdate() and EndUpdate() writes are collected and
// the file is replaced once.

#include "core/ErrorReport.h"

#include <QString>
#include <QStringList>

class Class_INI {
public:
    QString File_Name() const { return m_file; }
    void setFile_Name(const QString& path);

    // The key's whole value, or empty when the file, section or key is missing.
    QString ReadKey(const QString& section, const QString& key);

    // Writes one key. Outside an update the file is replaced at once and the
    // result tells whether it was stored; inside an update it always succeeds
    // and EndUpdate() tells.
    bool WriteKey(const QString& section, const QString& key, const QString& value);

    void BeginUpdate();
    // Writes the collected keys; false (and LastError()) when the file was
    // not replaced, in which case the file on disk is as it was.
    bool EndUpdate();

    // Why the last write failed.
    const ErrInfo& LastError() const { return m_lastError; }

    // The text a value is written as, so that reading gives the value back.
    static QString EncodeValue(const QString& value);

private:
    struct Stamp {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 mtimeNs = 0;
        bool operator==(const Stamp&) const = default;
    };

    void load();
    bool save();
    Stamp currentStamp() const;
    int findSection(const QString& section) const;
    int findKey(int sectionLine, const QString& key, QString* value) const;

    QString m_file;
    QStringList m_lines;     // decoded lines without line ends
    bool m_loaded = false;   // m_lines matches the file of m_stamp
    Stamp m_stamp;
    int m_updateDepth = 0;
    bool m_dirty = false;
    ErrInfo m_lastError;
};
