// The data folder's lock file (QLockFile).
#include "core/DataFolderLock.h"

#include "core/AppInfo.h"

#include <QDir>
#include <QLockFile>

#include <memory>

namespace DataFolderLock {

namespace {
std::unique_ptr<QLockFile> held;
QString heldFolder;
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
    auto lock = std::make_unique<QLockFile>(folder + u'/' + FileName());
    // However long the program runs, only a holder that is gone makes the
    // lock stale (its process id is checked).
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held = std::move(lock);
        heldFolder = folder;
        return Outcome::Held;
    }
    switch (lock->error()) {
    case QLockFile::LockFailedError: return Outcome::InUse;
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
