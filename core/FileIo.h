#pragma once
// Reading and writing the program's files safely: only regular files are
// read or written (a FIFO, device or folder of that name is never opened, so
// nothing blocks), a name that no file has exactly finds the file whose name
// differs only in case (data folders copied from Windows), and a replaced
// file is either whole and new or left as it was.

#include "core/ErrorReport.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <cstdint>

class QFile;

namespace FileIo {

// The path to use for `path`: `path` itself when something has that name or
// nothing matches it; otherwise the same path with each missing part
// replaced by the entry of its folder that differs from it only in case.
QString Resolve(const QString& path);

enum class ReadStatus {
    Ok,
    Missing,     // nothing of that name
    NotRegular,  // a folder, FIFO, device or socket
    TooLarge,    // a regular file above the limit
    Failed,      // a regular file that cannot be read
};

// What identifies one version of a regular file.
struct Stamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 mtimeNs = 0;
    bool operator==(const Stamp&) const = default;
};

// The stamp of the regular file at `path` (resolved), or an empty one.
Stamp StampOf(const QString& path);

// Reads the regular file at `path` (already resolved) whole; `stamp` tells
// which version was read. `why` explains any status but Ok and Missing.
ReadStatus Read(const QString& path, qint64 maxBytes, QByteArray* bytes, Stamp* stamp = nullptr, ErrInfo* why = nullptr);

// Replaces the file at `path` (resolved here) in one step: the bytes are
// written to a temporary file beside it, flushed and synced, and the
// temporary then takes the old file's place, so a full disk leaves the old
// file whole and no temporary behind. Refused, with `err`, where a
// read-only file or anything but a regular file has the name. An existing
// file keeps its permissions unless `permissions` are given.
bool Replace(const QString& path, const QByteArray& bytes, ErrInfo& err,
             QFileDevice::Permissions permissions = {});

// Whether `fileName` (without folder) is one of Replace's temporaries:
// ".Bandwright-" + six letters or digits + ".tmp", whatever the target.
bool IsTemporaryName(const QString& fileName);

// Removes the temporaries that a run ended during a save left in `folder`
// (not its sub-folders): regular files of that name only. Safe only while
// this process holds the folder's lock. Returns how many went.
int RemoveStaleTemporaries(const QString& folder);

// Opens the regular file at `path` (resolved here) for writing, unbuffered,
// creating it; `append` keeps what it holds, otherwise it starts empty.
// Refused for anything but a regular file, without blocking.
bool OpenForWriting(QFile& file, const QString& path, bool append, ErrInfo& err);

// The error of a failed write of `path`: a full disk says so.
ErrInfo WriteError(const QString& path, const QString& why);

}  // namespace FileIo
