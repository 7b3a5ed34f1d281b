// The data folder's lock file (QLockFile).
#include "core/DataFolderLock.h"

#include "core/AppInfo.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <memory>

namespace DataFolderLock {

namespace {

std::unique_ptr<QLockFile> held;
QString heldFolder;

// A lock file that names no process (cut short by a full disk, emptied)
// would keep the folder locked for ever; once it is old enough not to be
// one still being written, it counts as stale.
bool unreadableAndOld(QLockFile& lock, const QString& path) {
    qint64 pid = 0;
    QString host, app;
    if (lock.getLockInfo(&pid, &host, &app) && pid > 0) return false;
    const QDateTime written = QFileInfo(path).lastModified();
    return written.isValid() && qAbs(written.secsTo(QDateTime::currentDateTime())) > 10;
}

}  // namespace

QString FileName() { return QStringLiteral(".Bandwright.lock"); }

Outcome Take(ErrInfo* why) {
    const QString folder = AppInfo::AppPath();
    if (held && heldFolder == folder) return Outcome::Held;
    Release();
    auto fail = [&](const QString& text) {
        if (why) *why = {ErrNo::PathFileAccess, text};
        return Outcome::Failed;
    };
    if (!QDir().mkpath(folder)) return fail(QStringLiteral("Path/File access error: %1 cannot be created").arg(folder));
    const QString path = folder + u'/' + FileName();
    auto lock = std::make_unique<QLockFile>(path);
    // However long the program runs, only a holder that is gone makes the
    // lock stale (its process id is checked).
    lock->setStaleLockTime(0);
    bool taken = lock->tryLock(0);
    if (!taken && lock->error() == QLockFile::LockFailedError && unreadableAndOld(*lock, path))
        taken = lock->removeStaleLockFile() && lock->tryLock(0);
    if (taken) {
        held = std::move(lock);
        heldFolder = folder;
        return Outcome::Held;
    }
    switch (lock->error()) {
    case QLockFile::LockFailedError: {
        qint64 pid = 0;
        QString host, app;
        lock->getLockInfo(&pid, &host, &app);
        if (why) *why = {ErrNo::PathFileAccess, QStringLiteral("%1 is held by process %2 on %3").arg(path).arg(pid).arg(host)};
        return Outcome::InUse;
    }
    case QLockFile::PermissionError:
        return fail(QStringLiteral("Permission denied: the lock file cannot be made in %1").arg(folder));
    default: return fail(QStringLiteral("Path/File access error: the lock file cannot be made in %1").arg(folder));
    }
}

void Release() {
    held.reset();
    heldFolder.clear();
}

}  // namespace DataFolderLock
