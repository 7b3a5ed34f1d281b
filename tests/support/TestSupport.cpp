#include "tests/support/TestSupport.h"

#include "core/Globals.h"

#include <QFile>
#include <QSettings>
#include <QFileInfo>

namespace TestSupport {

namespace {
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

DataFolder::DataFolder() {
    m_previousHome = qgetenv("BANDWRIGHT_HOME");
    qputenv("BANDWRIGHT_HOME", QFile::encodeName(m_dir.path()));
    ResetGlobals();
}

DataFolder::~DataFolder() {
    qputenv("BANDWRIGHT_HOME", m_previousHome);
    ResetGlobals();
}

void DataFolder::makeBanksDir() const { QDir(m_dir.path()).mkpath(QStringLiteral("Banks")); }

QByteArray DataFolder::read(const QString& relative) const {
    QFile f(file(relative));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void DataFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString path = file(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

MsgResult RecordingMessages::MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    calls.append({text, buttons, icon, title});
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

QList<MessageCall> RecordingMessages::errorDialogs() const {
    QList<MessageCall> out;
    for (const MessageCall& c : calls)
        if (c.title.endsWith(QLatin1String(" Error")) && c.text.startsWith(QLatin1String("An Error Occured In ")))
            out.append(c);
    return out;
}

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
    return secrets.remove(key) ? Status::Ok : Status::NotFound;
}

void clearRegistry() {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvane"), QStringLiteral("Bandwright"));
    s.clear();
    s.sync();
}

}  // namespace TestSupport
