// A keychain that takes calls and never answers: the request gives up.
// Runs in a private D-Bus session (see with_session_bus.sh).
#include "core/Globals.h"
#include "core/Registry.h"
#include "core/SecretStore.h"
#include "tests/support/TestSupport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>

namespace {

// Swallows every call to the Secret Service without a reply.
class SilentSecretService final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        ++calls;
        pending.append(message);
        return true;
    }
    // The answers come after all, late.
    void answerLate() {
        for (const QDBusMessage& m : std::as_const(pending))
            QDBusConnection::sessionBus().send(m.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                                                  QStringLiteral("late")));
        pending.clear();
    }
    int calls = 0;
    QList<QDBusMessage> pending;
};

}  // namespace

class TestKeychainHang : public QObject {
    Q_OBJECT

    SilentSecretService service;

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("BANDWRIGHT_KEYRING_TEST")) QSKIP("runs in a private D-Bus session only");
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.secrets")));
        QVERIFY(bus.registerVirtualObject(QStringLiteral("/"), &service, QDBusConnection::SubPath));
    }

    void requestGivesUp() {
        KeychainSecretStore store(1000);
        QElapsedTimer clock;
        clock.start();
        QString secret;
        QCOMPARE(store.Read(QStringLiteral("WebWord"), &secret), SecretStore::Status::Unavailable);
        QVERIFY(clock.elapsed() < 5000);
        // A late answer reaches a job that gave up: it must not matter.
        service.answerLate();
        QTest::qWait(300);
    }

    void silentKeychainIsToldOnceAndLogsNothing() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        TestSupport::clearRegistry();
        KeychainSecretStore store(300);
        Platform::setSecrets(&store);
        WebWord = QStringLiteral("pw");
        ModMain::SaveRegValues();
        ModMain::SaveRegValues();
        Platform::setSecrets(nullptr);
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("Error.log"))));
    }
};

BW_TEST_MAIN_CORE(TestKeychainHang)
#include "tst_keychain_hang.moc"
