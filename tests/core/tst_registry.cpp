/*
 * Checks how ModMain::SaveRegValues and LoadRegValues carry the globals WebUrl, WebName, WebWord
 * and ZipCode over from one run to the next. The password goes to the keychain and the rest to the
 * settings file, which the tests read raw to see that no password got in. A test plays several
 * runs by setting globals, saving, clearing and loading again. The fake keychain counts its calls
 * and can be switched off, and WebWordUnread carries a failed read over to the next save.
 */
#include "core/Globals.h"
#include "core/Registry.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QSettings>

using namespace ModMain;

namespace {

// Gives an empty array when the file cannot be opened, so a check that some text is absent also
// holds when there is no file.
QByteArray confFile() {
    QFile f(Registry::SettingsFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestRegistry : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSupport::DataFolder> folder;
    std::unique_ptr<TestSupport::RecordingMessages> messages;
    std::unique_ptr<TestSupport::FakeSecretStore> keychain;

private slots:
    // Runs before each test and each data row. Tests rely on this fresh start:
    // emptyPasswordTouchesNoKeychain sets only WebName and counts on WebWord being empty.
    void init() {
        folder = std::make_unique<TestSupport::DataFolder>();
        messages = std::make_unique<TestSupport::RecordingMessages>();
        keychain = std::make_unique<TestSupport::FakeSecretStore>();
        TestSupport::clearRegistry();
    }
    // Takes the helpers down in the reverse of the order in which init made them.
    void cleanup() {
        keychain.reset();
        messages.reset();
        folder.reset();
    }

    void firstRunStartsEmptyAndTheEndCreatesTheValues() {
        LoadRegValues();
        QVERIFY(WebUrl.isEmpty() && WebName.isEmpty() && WebWord.isEmpty() && ZipCode.isEmpty());
        // With nothing stored from an earlier run, loading does not ask the keychain at all.
        QCOMPARE(keychain->calls, 0);
        WebUrl = QStringLiteral("https://api.radioreference.com/soap2/");
        WebName = QStringLiteral("kd9xyz");
        WebWord = QStringLiteral("s3cret pass");
        ZipCode = QStringLiteral("60601");
        SaveRegValues();
        QCOMPARE(keychain->secrets.value(QStringLiteral("WebWord")), QStringLiteral("s3cret pass"));
        const QByteArray conf = confFile();
        QVERIFY(conf.contains("WebName=kd9xyz"));
        QVERIFY(conf.contains("ZipCode=60601"));
        QVERIFY(!conf.contains("s3cret"));
        QVERIFY(!conf.contains("WebWord="));

        // Without clearing, the checks below would pass on the values still in memory.
        WebUrl.clear();
        WebName.clear();
        WebWord.clear();
        ZipCode.clear();
        LoadRegValues();
        QCOMPARE(WebUrl, QStringLiteral("https://api.radioreference.com/soap2/"));
        QCOMPARE(WebName, QStringLiteral("kd9xyz"));
        QCOMPARE(WebWord, QStringLiteral("s3cret pass"));
        QCOMPARE(ZipCode, QStringLiteral("60601"));
        QVERIFY(messages->calls.isEmpty());
    }

    void clearTextPasswordMovesToTheKeychain() {
        {
            // The block matters: QSettings writes its pending values at the latest when it is
            // destroyed, so the entry is in the file before LoadRegValues looks.
            QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvane"), QStringLiteral("Bandwright"));
            s.setValue(QStringLiteral("WebWord"), QStringLiteral("old clear"));
        }
        LoadRegValues();
        QCOMPARE(WebWord, QStringLiteral("old clear"));
        QCOMPARE(keychain->secrets.value(QStringLiteral("WebWord")), QStringLiteral("old clear"));
        QVERIFY(!confFile().contains("old clear"));
        // The clear text has left the file by now, so the second load can take the password only
        // from the keychain.
        WebWord.clear();
        LoadRegValues();
        QCOMPARE(WebWord, QStringLiteral("old clear"));
    }

    void emptyPasswordTouchesNoKeychain() {
        WebName = QStringLiteral("listener");
        SaveRegValues();
        LoadRegValues();
        SaveRegValues();
        QCOMPARE(keychain->calls, 0);
    }

    // Saving an empty WebWord after a stored one means "forget" and removes the secret. The call
    // count is taken after that, to show that the next load no longer asks the keychain.
    void forgettingThePasswordRemovesIt() {
        WebWord = QStringLiteral("pw");
        SaveRegValues();
        WebWord.clear();
        SaveRegValues();
        QVERIFY(keychain->secrets.isEmpty());
        const int calls = keychain->calls;
        LoadRegValues();
        QVERIFY(WebWord.isEmpty());
        QCOMPARE(keychain->calls, calls);
    }

    void unavailableKeychainTellsOncePerRun() {
        keychain->available = false;
        WebWord = QStringLiteral("pw");
        SaveRegValues();
        SaveRegValues();
        QCOMPARE(messages->calls.size(), 1);
        QCOMPARE(messages->calls[0].buttons, MsgButtons::Ok);
        QVERIFY(!messages->calls[0].text.contains(QStringLiteral("pw")));
        QVERIFY(!confFile().contains("pw"));
        QVERIFY(!QFile::exists(folder->file(QStringLiteral("Error.log"))));
        // Later, with the keychain back, the password is stored.
        keychain->available = true;
        SaveRegValues();
        QCOMPARE(keychain->secrets.value(QStringLiteral("WebWord")), QStringLiteral("pw"));
        // The message was already given in this run, so a failed load adds none, and the count
        // stays at 1.
        keychain->available = false;
        WebWord.clear();
        LoadRegValues();
        QVERIFY(WebWord.isEmpty());
        QCOMPARE(messages->calls.size(), 1);
    }

    // A keychain that does not answer at start-up (locked, slow): the end
    // of the run leaves the password and its mark as they were, whether the
    // keychain has come back by then or not.
    void keychainAwayAtStartUpKeepsThePassword_data() {
        QTest::addColumn<bool>("backAtTheEnd");
        QTest::newRow("still away at the end") << false;
        QTest::newRow("back at the end") << true;
    }
    void keychainAwayAtStartUpKeepsThePassword() {
        QFETCH(bool, backAtTheEnd);
        WebWord = QStringLiteral("remembered");
        SaveRegValues();
        // The whole file is kept for a byte-for-byte comparison, which covers the mark that a
        // password is stored.
        const QByteArray conf = confFile();

        keychain->available = false;
        WebWord.clear();
        LoadRegValues();
        QVERIFY(WebWord.isEmpty());
        // This flag tells an unread password from an empty one. Without it the save below would
        // take the empty WebWord for "forget" and, with the keychain back, delete what the user
        // had stored.
        QVERIFY(WebWordUnread);
        QCOMPARE(messages->calls.size(), 1);  // told, once
        keychain->available = backAtTheEnd;
        SaveRegValues();
        QCOMPARE(keychain->secrets.value(QStringLiteral("WebWord")), QStringLiteral("remembered"));
        QCOMPARE(confFile(), conf);

        keychain->available = true;
        LoadRegValues();
        QCOMPARE(WebWord, QStringLiteral("remembered"));
        // A successful read ends the exception, and later saves treat WebWord as the user's own
        // choice again.
        QVERIFY(!WebWordUnread);
    }

    // In a run whose read failed, the user's own new password or "forget"
    // still reaches the keychain.
    void usersOwnChangeAfterAFailedRead_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a new password") << "typed anew";
        QTest::newRow("forget") << "";
    }
    void usersOwnChangeAfterAFailedRead() {
        QFETCH(QString, typed);
        WebWord = QStringLiteral("remembered");
        SaveRegValues();
        keychain->available = false;
        LoadRegValues();
        keychain->available = true;
        WebWord = typed;
        WebWordUnread = false;  // what the log-in window does with the user's choice
        SaveRegValues();
        // For "forget" this holds for a missing entry too, since value then gives an empty string.
        // The next check tells the two apart: the entry itself must be gone.
        QCOMPARE(keychain->secrets.value(QStringLiteral("WebWord")), typed);
        QCOMPARE(keychain->secrets.contains(QStringLiteral("WebWord")), !typed.isEmpty());
        LoadRegValues();
        QCOMPARE(WebWord, typed);
    }

    // An old clear-text password leaves the file only once the keychain
    // holds it.
    void clearTextPasswordWaitsForTheKeychain() {
        {
            QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvane"), QStringLiteral("Bandwright"));
            s.setValue(QStringLiteral("WebWord"), QStringLiteral("old clear"));
        }
        keychain->available = false;
        LoadRegValues();
        QCOMPARE(WebWord, QStringLiteral("old clear"));
        // A save while the keychain is away must leave the clear text too, as the file then holds
        // the only stored copy.
        SaveRegValues();
        QVERIFY(confFile().contains("old clear"));
        keychain->available = true;
        WebWord.clear();
        LoadRegValues();
        QCOMPARE(WebWord, QStringLiteral("old clear"));
        QCOMPARE(keychain->secrets.value(QStringLiteral("WebWord")), QStringLiteral("old clear"));
        QVERIFY(!confFile().contains("old clear"));
    }

    // Only the way through save and load is checked, not which of the two changes http to https.
    void webUrlOfTheServiceHostBecomesHttps() {
        WebUrl = QStringLiteral("http://api.radioreference.com/soap2/");
        SaveRegValues();
        WebUrl.clear();
        LoadRegValues();
        QCOMPARE(WebUrl, QStringLiteral("https://api.radioreference.com/soap2/"));
    }

    // The same name under a subkey and at the top level are two separate values. A value that does
    // not exist reads as an empty string.
    void subKeysAndTypes() {
        Registry::Save_Setting(Registry::TextValue, QStringLiteral("v"), QStringLiteral("Name"), QStringLiteral("Sub"));
        QCOMPARE(Registry::Get_Setting(Registry::TextValue, QStringLiteral("Name"), QStringLiteral("Sub")), QStringLiteral("v"));
        QCOMPARE(Registry::Get_Setting(Registry::TextValue, QStringLiteral("Name")), QString());
        QCOMPARE(Registry::Get_Setting(Registry::TextValue, QStringLiteral("Missing")), QString());
    }
};

BW_TEST_MAIN_CORE(TestRegistry)
#include "tst_registry.moc"
