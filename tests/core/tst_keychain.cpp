// Runs against a real Secret Service (gnome-keyring in a private D-Bus
// session; see with_keyring.sh).
#include "core/Globals.h"
#include "core/Registry.h"
#include "core/SecretStore.h"
#include "tests/support/TestSupport.h"

#include <QFile>

// Takes the store from both ends: first by direct calls, then by way of the global WebWord and
// ModMain's save and load.
class TestKeychain : public QObject {
    Q_OBJECT

private slots:
    // A skip in initTestCase makes Qt Test pass over all the tests of the class.
    void initTestCase() {
        // Never against the user's own keychain.
        if (qEnvironmentVariableIsEmpty("BANDWRIGHT_KEYRING_TEST")) QSKIP("runs in a private keyring session only");
    }

    // The text has characters beyond ASCII to show that the encoding survives. After Remove the
    // answer is NotFound, a status of its own.
    void storeReadRemove() {
        KeychainSecretStore store;
        const QString key = QStringLiteral("TestKey");
        QCOMPARE(store.Write(key, QStringLiteral("pässword ☎")), SecretStore::Status::Ok);
        QString back;
        QCOMPARE(store.Read(key, &back), SecretStore::Status::Ok);
        QCOMPARE(back, QStringLiteral("pässword ☎"));
        QCOMPARE(store.Remove(key), SecretStore::Status::Ok);
        QCOMPARE(store.Read(key, &back), SecretStore::Status::NotFound);
    }

    void rememberedPasswordThroughTheKeychain() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        TestSupport::clearRegistry();
        WebWord = QStringLiteral("real secret");
        ModMain::SaveRegValues();
        QFile conf(Registry::SettingsFile());
        QVERIFY(conf.open(QIODevice::ReadOnly));
        QVERIFY(!conf.readAll().contains("real secret"));
        // Emptied so that the password can only come back from storage; the settings file was just
        // shown not to hold it.
        WebWord.clear();
        ModMain::LoadRegValues();
        QCOMPARE(WebWord, QStringLiteral("real secret"));
        QVERIFY(messages.calls.isEmpty());
    }
};

BW_TEST_MAIN_CORE(TestKeychain)
#include "tst_keychain.moc"
