/*
 * Keeps tests away from the user's own files and system services by redirecting the environment
 * and standing in for message boxes and the secret store. The process-wide folders are set up
 * first, and a DataFolder then narrows BANDWRIGHT_HOME to one test and puts it back. The doubles
 * log or count each call before they choose an answer. The guards for file size, time and disk
 * space change process or system state in their constructors and undo it in their destructors, so
 * their scope decides how long the effect lasts.
 */
#include "tests/support/TestSupport.h"

#include "core/Globals.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <csignal>
#include <cstring>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

namespace {
// Created on the first call and shared by later ones; the static's destructor removes the folder
// at normal exit.
QTemporaryDir* processDir() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/bandwright-test-XXXXXX"));
    return &dir;
}
}  // namespace

void prepareEnvironment() {
    QTemporaryDir* dir = processDir();
    const QString root = dir->path();
    for (const char* sub : {"home", "config", "data", "bandwright"}) QDir(root).mkpath(QString::fromLatin1(sub));
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("BANDWRIGHT_HOME", QFile::encodeName(root + QStringLiteral("/bandwright")));
    // A platform already chosen in the environment is kept, so a test can be watched on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

DataFolder::DataFolder() {
    m_previousHome = qgetenv("BANDWRIGHT_HOME");
    // Set before ResetGlobals, so the reset already runs with the new folder in place.
    qputenv("BANDWRIGHT_HOME", QFile::encodeName(m_dir.path()));
    ResetGlobals();
}

DataFolder::~DataFolder() {
    // Members are destroyed after this body, so the temporary folder still exists during the
    // reset.
    qputenv("BANDWRIGHT_HOME", m_previousHome);
    ResetGlobals();
}

void DataFolder::makeBanksDir() const { QDir(m_dir.path()).mkpath(QStringLiteral("Banks")); }

QByteArray DataFolder::read(const QString& relative) const {
    QFile f(file(relative));
    // A file that cannot be opened reads as empty, just like an empty one; check existence
    // separately where it matters.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void DataFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString path = file(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // On failure QVERIFY2 marks the test as failed but returns only from this function; the
    // calling test goes on.
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

MsgResult RecordingMessages::MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    calls.append({text, buttons, icon, title});
    // Scripted answers come first, then the default if set, then the fallback by button set below,
    // which declines: No for YesNo, Abort for AbortRetryIgnore.
    if (!m_script.isEmpty()) return m_script.takeFirst();
    if (m_default) return *m_default;
    switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgResult::No;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    default: return MsgResult::Cancel;
    }
}

// Both the title's ending and the text's beginning must match, letter for letter, including the
// spelling "Occured".
QList<MessageCall> RecordingMessages::errorDialogs() const {
    QList<MessageCall> out;
    for (const MessageCall& c : calls)
        if (c.title.endsWith(QLatin1String(" Error")) && c.text.startsWith(QLatin1String("An Error Occured In ")))
            out.append(c);
    return out;
}

// Calls are counted even when the store is unavailable, and `secret` is written only when the
// result is Ok.
SecretStore::Status FakeSecretStore::Read(const QString& key, QString* secret) {
    ++calls;
    if (!available) return Status::Unavailable;
    if (!secrets.contains(key)) return Status::NotFound;
    *secret = secrets.value(key);
    return Status::Ok;
}

SecretStore::Status FakeSecretStore::Write(const QString& key, const QString& secret) {
    ++calls;
    if (!available) return Status::Unavailable;
    secrets.insert(key, secret);
    return Status::Ok;
}

SecretStore::Status FakeSecretStore::Remove(const QString& key) {
    ++calls;
    if (!available) return Status::Unavailable;
    // QMap::remove returns the number of entries removed, so 0 means the key was not there.
    return secrets.remove(key) ? Status::Ok : Status::NotFound;
}

void clearRegistry() {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvane"), QStringLiteral("Bandwright"));
    s.clear();
    s.sync();
}

FileSizeLimit::FileSizeLimit(qint64 bytes) {
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    m_saved[0] = qint64(saved.rlim_cur);
    m_saved[1] = qint64(saved.rlim_max);
    // Ignored before the limit drops: the default action of SIGXFSZ ends the process, whereas an
    // ignored signal lets the write fail with EFBIG.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. An unprivileged process could not raise a lowered hard limit
    // again.
    small.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
    const rlimit saved{rlim_t(m_saved[0]), rlim_t(m_saved[1])};
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, m_handler);
}

// A process has one alarm, so guards must not be nested: an inner one replaces the outer and
// cancels it on leaving.
HangGuard::HangGuard(unsigned seconds) { ::alarm(seconds); }
HangGuard::~HangGuard() { ::alarm(0); }

SmallDisk::SmallDisk(const QString& folder, qint64 bytes) : m_folder(folder) {
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0)
        m_mounted = true;
    else
        m_why = QStringLiteral("a small tmpfs cannot be mounted here (%1); it needs root").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH unmounts even while files on the disk are still open.
    if (m_mounted) ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool SmallDisk::fill(qint64 keep) {
    QFile filler(m_folder + QStringLiteral("/filler"));
    // Unbuffered, so that a full disk shows in the result of write itself and ends the loop below.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return false;
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {}
    filler.close();
    // Shortens the filler by `keep`: 65536 bytes with a `keep` of 1000 become 64536. A `keep`
    // above its size empties it.
    if (keep > 0) filler.resize(qMax<qint64>(0, filler.size() - keep));
    return true;
}

bool MakeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }

}  // namespace TestSupport
