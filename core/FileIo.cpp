/*
 * Reads, replaces and opens files through POSIX calls and takes only regular files. Stamps and
 * writes first pass the path through Resolve, which ignores case when the exact name is missing,
 * while Read uses the path as it stands. Replace writes a temporary file and renames it over the
 * target, and RemoveStaleTemporaries deletes temporaries that were left behind. Many failures
 * become an ErrInfo through systemError, which reads errno, so nothing that may change errno can
 * come between the failed call and it.
 */
#include "core/FileIo.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace FileIo {

namespace {

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

ErrInfo accessError(const QString& path, const QString& why) {
    return {ErrNo::PathFileAccess, QStringLiteral("Path/File access error: %1: %2").arg(path, why)};
}

ErrInfo notRegular(const QString& path) {
    return {ErrNo::PathFileAccess, QStringLiteral("Path/File access error: %1 is not a regular file").arg(path)};
}

// An error of the last system call on `path`.
ErrInfo systemError(const QString& path) {
    if (errno == EACCES || errno == EPERM)
        return {ErrNo::PermissionDenied, QStringLiteral("Permission denied: %1").arg(path)};
    return WriteError(path, errnoText());
}

Stamp stampOf(const struct stat& st) {
    Stamp s;
    // A folder or device gets the same default Stamp as a missing file.
    if (!S_ISREG(st.st_mode)) return s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    // Seconds and nanoseconds are joined, so changes within one second can be told apart: 1.5 s
    // gives 1500000000.
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return s;
}

// The system calls take C strings, so a NUL would cut the name short and address another file.
bool validName(const QString& path) { return !path.isEmpty() && !path.contains(QChar(u'\0')); }

}  // namespace

// A path that exists comes back unchanged, and so does a link whose target is gone, because lstat
// does not follow it. Otherwise the folder is resolved first and then searched for the last part
// without regard to case, so "/d/banks/a.b83" can become "/d/Banks/A.B83". A last part that is not
// found keeps its spelling under the resolved folder, ready to be created.
QString Resolve(const QString& path) {
    if (!validName(path)) return path;
    QString clean = path;
    while (clean.size() > 1 && clean.endsWith(u'/')) clean.chop(1);
    struct stat st {};
    if (::lstat(QFile::encodeName(clean).constData(), &st) == 0) return path;

    const qsizetype slash = clean.lastIndexOf(u'/');
    const QString name = clean.mid(slash + 1);
    const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : clean.left(slash);
    // This also ends the recursion: "/" and "." have no name to look up, even if lstat fails on
    // them.
    if (name.isEmpty() || name == u"." || name == u"..") return path;
    const QString where = Resolve(folder);
    // Of several that differ only in case, the first in name order.
    QString found;
    QDirIterator it(where, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString entry = it.nextFileInfo().fileName();
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && (found.isEmpty() || entry < found)) found = entry;
    }
    // With nothing to correct, the path stays as given; a bare "x.ini" does not turn into
    // "./x.ini".
    if (found.isEmpty() && where == folder) return path;
    QString out = (where == u"/" ? QString() : where) + u'/' + (found.isEmpty() ? name : found);
    if (path.endsWith(u'/') && path.size() > 1) out += u'/';
    return out;
}

Stamp StampOf(const QString& path) {
    struct stat st {};
    if (!validName(path) || ::stat(QFile::encodeName(Resolve(path)).constData(), &st) != 0) return {};
    return stampOf(st);
}

ReadStatus Read(const QString& path, qint64 maxBytes, QByteArray* bytes, Stamp* stamp, ErrInfo* why) {
    bytes->clear();
    if (stamp) *stamp = {};
    auto fail = [&](ReadStatus status, const ErrInfo& err) {
        if (why) *why = err;
        bytes->clear();
        return status;
    };
    // Missing leaves `why` untouched, here and below, so the caller words that error itself, as
    // CsvFile::Load does.
    if (!validName(path)) return ReadStatus::Missing;
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // Looked at before opening: opening a FIFO or a device can block or act.
    if (::stat(native.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
        return fail(ReadStatus::Failed, systemError(path));
    }
    if (!S_ISREG(st.st_mode)) return fail(ReadStatus::NotRegular, notRegular(path));
    const auto tooLarge = [&] {
        return fail(ReadStatus::TooLarge, accessError(path, QStringLiteral("larger than %1 bytes").arg(maxBytes)));
    };
    if (st.st_size > maxBytes) return tooLarge();

    // Should the path have become a FIFO since the stat, O_NONBLOCK keeps open from waiting for a
    // writer. The fstat below then judges the file that was really opened.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(ReadStatus::Failed, systemError(path));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return fail(ReadStatus::NotRegular, notRegular(path));
    if (st.st_size > maxBytes) return tooLarge();
    // One byte of room past the size fstat gave: a read that leaves room at
    // or past that size has met the end, without a read that gives nothing.
    const qsizetype expected = qsizetype(st.st_size);
    bytes->resize(expected + 1);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes->size()) {
            // The file grew meanwhile: the rest too.
            if (done > maxBytes) return tooLarge();
            // The limit is tested before the buffer grows, so a file that keeps growing cannot
            // take memory without bound.
            bytes->resize(done + 4096);
        }
        const size_t room = size_t(bytes->size() - done);
        const ssize_t n = ::read(fd, bytes->data() + done, room);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(ReadStatus::Failed, systemError(path));
        if (n == 0) break;
        done += n;
        // For a file of 100 bytes the buffer holds 101; a read of 100 leaves room and reaches the
        // expected size, so one read is enough. A short read before that size goes round again.
        if (size_t(n) < room && done >= expected) break;
    }
    bytes->resize(done);
    // The last read can pass the limit without filling the buffer, so the size is tested once
    // more.
    if (done > maxBytes) return tooLarge();
    // This is the state before the first read, so a later StampOf can show that the file changed
    // meanwhile.
    if (stamp) *stamp = stampOf(st);
    return ReadStatus::Ok;
}

ErrInfo WriteError(const QString& path, const QString& why) {
    // The kind of error is told from its text: "No space left on device" and "Disk quota exceeded"
    // both count as a full disk.
    if (why.contains(QLatin1String("space"), Qt::CaseInsensitive) || why.contains(QLatin1String("quota"), Qt::CaseInsensitive))
        return {ErrNo::DiskFull, QStringLiteral("Disk full: %1: %2").arg(path, why)};
    return accessError(path, why);
}

namespace {

// temporaryName builds names from these three parts and IsTemporaryName recognises them, at 12 + 6
// + 4 = 22 characters. After a change here, leftovers with the former name are no longer removed.
constexpr char kTempPrefix[] = ".Bandwright-";
constexpr char kTempSuffix[] = ".tmp";
constexpr int kTempRandom = 6;

QString temporaryName() {
    static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QLatin1String(kTempPrefix);
    // bounded(62) gives 0..61, the 26 + 26 + 10 letters and digits without the closing NUL.
    for (int i = 0; i < kTempRandom; ++i) name += QLatin1Char(chars[QRandomGenerator::global()->bounded(62)]);
    return name + QLatin1String(kTempSuffix);
}

// Qt's flags have other values than the system's mode bits, so they are mapped one by one:
// ReadOwner with WriteOwner gives 0600.
mode_t modeOf(QFileDevice::Permissions p) {
    mode_t m = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    for (const auto& [flag, bit] : bits)
        if (p.testFlag(flag)) m |= bit;
    return m;
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        // A write that stores nothing counts as failed, or the loop could turn for ever; a partial
        // write goes on from where it stopped.
        if (n <= 0) return false;
        at += n;
        left -= n;
    }
    return true;
}

// Writes `bytes` into a new temporary file beside `target`, flushed to the
// disk, then renames it over `target`. The temporary's name has a fixed
// length, so a target whose name is near the system's limit still works.
// `mode` < 0 leaves the new file's permissions to the umask.
bool writeBeside(const QString& target, const QByteArray& bytes, int mode, ErrInfo& err) {
    const qsizetype slash = target.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : target.left(slash);
    QByteArray temp;
    int fd = -1;
    for (int tries = 0; tries < 64 && fd < 0; ++tries) {
        temp = QFile::encodeName(folder + u'/' + temporaryName());
        // O_EXCL makes open fail with EEXIST when the name is taken, so no existing file is
        // overwritten. Only that error is worth another name.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        err = systemError(target);
        return false;
    }
    // The order matters: the permissions are set before any byte is stored, and fsync comes before
    // the rename, so that after a crash the target does not name a file whose bytes never reached
    // the disk.
    bool ok = (mode < 0 || ::fchmod(fd, mode_t(mode)) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close and unlink can change errno, so the value of the first failure is kept for
    // systemError.
    int saved = errno;
    // Some file systems report a failed write only at close, so this too prevents the rename.
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok && ::rename(temp.constData(), QFile::encodeName(target).constData()) != 0) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        ::unlink(temp.constData());
        errno = saved;
        err = systemError(target);
    }
    return ok;
}

}  // namespace

bool IsTemporaryName(const QString& fileName) {
    const qsizetype prefix = qsizetype(sizeof kTempPrefix) - 1;
    const qsizetype suffix = qsizetype(sizeof kTempSuffix) - 1;
    if (fileName.size() != prefix + kTempRandom + suffix || !fileName.startsWith(QLatin1String(kTempPrefix)) ||
        !fileName.endsWith(QLatin1String(kTempSuffix)))
        return false;
    // isLetterOrNumber accepts letters of other scripts, so the limit of 127 keeps to the ASCII
    // ones that temporaryName uses.
    for (QChar c : QStringView(fileName).mid(prefix, kTempRandom))
        if (c.unicode() > 127 || !c.isLetterOrNumber()) return false;
    return true;
}

// No Replace may be under way in the folder: its temporary has such a name too, and without it the
// rename would fail. A folder that cannot be opened counts as having none.
int RemoveStaleTemporaries(const QString& folder) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        // The name first: the folder is read at every start.
        if (entry->d_name[0] != '.' || !IsTemporaryName(QFile::decodeName(entry->d_name))) continue;
        struct stat st {};
        // Only regular files: never a link, whatever it points at.
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

bool Replace(const QString& path, const QByteArray& bytes, ErrInfo& err, QFileDevice::Permissions permissions) {
    if (!validName(path)) {
        err = accessError(path, QStringLiteral("not a valid file name"));
        return false;
    }
    QString target = Resolve(path);
    // -1 stands for a new file, whose mode the umask decides. The rename puts a new file in place,
    // so an existing file's mode, say 0640, must be carried over; `permissions`, when not empty,
    // overrides both.
    int mode = -1;
    struct stat st {};
    if (::stat(QFile::encodeName(target).constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            err = notRegular(target);
            return false;
        }
        // The owner's write bit is the read-only attribute, for root too.
        if (!(st.st_mode & S_IWUSR)) {
            err = {ErrNo::PermissionDenied, QStringLiteral("Permission denied: %1 is read-only").arg(target)};
            return false;
        }
        mode = int(st.st_mode & 07777);
        // A link stays a link: the file it names is replaced.
        struct stat link {};
        if (::lstat(QFile::encodeName(target).constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
            // writeBeside takes its folder from target, and rename works only within one file
            // system, so the temporary must lie beside the linked file and not beside the link.
            const QString linked = QFileInfo(target).canonicalFilePath();
            if (!linked.isEmpty()) target = linked;
        }
    }
    if (permissions) mode = int(modeOf(permissions));
    return writeBeside(target, bytes, mode, err);
}

// Unlike Replace, this writes into the existing file itself, which suits a log that grows line by
// line; without `append` the old content is gone as soon as the open succeeds.
bool OpenForWriting(QFile& file, const QString& path, bool append, ErrInfo& err) {
    if (!validName(path)) {
        err = accessError(path, QStringLiteral("not a valid file name"));
        return false;
    }
    const QString target = Resolve(path);
    const QByteArray native = QFile::encodeName(target);
    struct stat st {};
    if (::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        err = notRegular(target);
        return false;
    }
    // O_NONBLOCK is for the open alone, so that it cannot hang on a FIFO; it is taken off again
    // once fstat has shown a regular file.
    const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    const int fd = ::open(native.constData(), flags, 0666);
    if (fd < 0) {
        err = systemError(target);
        return false;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        err = notRegular(target);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(target);
    // Unbuffered: what a failed write did not store is gone, not kept for later.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered | (append ? QIODevice::Append : QIODevice::NotOpen);
    // AutoCloseHandle gives the descriptor to `file`, whose close() then closes it. If this open
    // fails, it still has to be closed here.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        err = accessError(target, file.errorString());
        return false;
    }
    return true;
}

}  // namespace FileIo
