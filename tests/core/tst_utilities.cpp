/*
 * Exercises the program-wide helpers: resetting the globals, placing windows, testing and renaming
 * files, making folders, opening web addresses and waiting. There is no common fixture. Each test
 * creates the data folder, message recorder, screen or browser it needs as a local object, which
 * ends with the test. The helpers take no such object as an argument, so it has to exist before
 * the helper is called.
 */
#include "core/AppInfo.h"
#include "core/CommLog.h"
#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "core/Utilities.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

using namespace ModMain;

class TestUtilities : public QObject {
    Q_OBJECT

private slots:
    // Every mutable program-wide value goes back to its start.
    void resetGlobalsResetsEverything() {
        // Everything below is set to something other than its starting value before the reset,
        // since a value already at its start would pass unnoticed. A new program-wide value needs
        // a line before the reset and a check after it.
        TestSupport::DataFolder folder;
        ErrInfo err;
        QVERIFY(DebugFile.Open(folder.file(QStringLiteral("Debug.log")), err));
        LastDownload = "<definitions/>";
        HttpBusy = true;
        HttpDeadlineMs = 5;
        WaitDepth = 2;
        WhenWaitsEnd.append({nullptr, [] {}});
        WebWordUnread = true;
        DialoutWarned = true;
        KeychainWarned = true;
        ResetGlobals();
        QVERIFY(!DebugFile.IsOpen());
        QVERIFY(LastDownload.isEmpty());
        QVERIFY(!HttpBusy);
        QCOMPARE(HttpDeadlineMs, DefaultHttpDeadlineMs);
        QCOMPARE(WaitDepth, 0);
        QVERIFY(WhenWaitsEnd.isEmpty());
        QVERIFY(!WebWordUnread && !DialoutWarned && !KeychainWarned);
    }

    void setFormPos_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        // Screen 1920x1080 px = 28800x16200 twips; window 7545 high, 9405 wide.
        QTest::newRow("empty") << "" << 200 << 200;
        // The text must consist of exactly two items. With fewer or more, both coordinates become
        // 200 and the numbers given are ignored.
        QTest::newRow("one item") << "5000" << 200 << 200;
        QTest::newRow("three items") << "1,2,3" << 200 << 200;
        QTest::newRow("plain") << "1500,2400" << 1500 << 2400;
        // The window is kept wholly on the screen: a negative top becomes 0, and left is held to
        // 28800 - 9405 = 19395.
        QTest::newRow("negative top, far left") << "-300,99999" << 0 << 28800 - 9405;
        QTest::newRow("below the screen") << "16000,0" << 16200 - 7545 << 0;
        QTest::newRow("empty item takes the centre") << ",100" << 4328 << 100;  // 4327.5, half to even
        // Two items are present, so the fallback of 200 does not apply, and each item that is no
        // number counts as 0.
        QTest::newRow("garbage") << "top,left" << 0 << 0;
    }
    void setFormPos() {
        QFETCH(QString, text);
        QFETCH(int, top);
        QFETCH(int, left);
        TestSupport::FixedScreen screen;
        // No row expects -1, so a coordinate the call fails to set is noticed.
        FormPos pos{-1, -1};
        // The size is given as height, then width, matching the top and left order of the text.
        Set_FormPos({7545, 9405}, text, pos);
        QCOMPARE(pos.Top, top);
        QCOMPARE(pos.Left, left);
    }

    void adjustKeepsPositionsOnWideScreens() {
        // Three 4K screens side by side: far beyond 16 bits of twips.
        TestSupport::FixedScreen screen({3 * 3840 * TwipsPerPixel, 2160 * TwipsPerPixel});
        QCOMPARE(AdjFrmleft(150'000), 150'000);
        // The screens are 3 * 3840 * 15 = 172800 twips wide. A position past that edge is moved to
        // 200 twips inside it, so 200000 becomes 172600.
        QCOMPARE(AdjFrmleft(200'000), 3 * 3840 * TwipsPerPixel - 200);
        QCOMPARE(AdjFrmTop(32'400), 32'400);
        // The edge itself, 32400, still counts as on the screen. One twip more is moved to 32400 -
        // 200 = 32200.
        QCOMPARE(AdjFrmTop(32'401), 32'200);
        // Negative positions pass unchanged here, whereas Set_FormPos raises them to 0.
        QCOMPARE(AdjFrmTop(-500), -500);
        QCOMPARE(FormPosText({150'000, -20}), QStringLiteral("150000,-20"));
    }

    void fileTests() {
        TestSupport::DataFolder folder;
        folder.write(QStringLiteral("a.txt"), "12345");
        folder.write(QStringLiteral(".hidden"), "x");
        const QString a = folder.file(QStringLiteral("a.txt"));
        QVERIFY(File_Exists(a));
        QCOMPARE(File_Size(a), 5);
        // The file is there, but a name starting with a dot is treated as not existing.
        QVERIFY(!File_Exists(folder.file(QStringLiteral(".hidden"))));
        QVERIFY(!File_Exists(QString()));
        QVERIFY(!File_Exists(folder.file(QStringLiteral("none"))));
        QCOMPARE(File_Size(folder.file(QStringLiteral("none"))), 0);
        // A folder counts only when the second argument is true. That argument widens the test and
        // does not limit it to folders, as the check on a.txt below shows.
        QVERIFY(!File_Exists(folder.path()));
        QVERIFY(File_Exists(folder.path(), true));
        QVERIFY(File_Exists(folder.path() + u'/', true));
        QVERIFY(File_Exists(a, true));
        // A path that climbs to a parent never counts, even when the file exists.
        QDir(folder.path()).mkdir(QStringLiteral("sub"));
        QVERIFY(!File_Exists(folder.path() + QStringLiteral("/sub/../a.txt")));
    }

    void renameFile() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        folder.write(QStringLiteral("a.B83"), "A");
        folder.write(QStringLiteral("b.B83"), "B");
        // An existing destination is refused with a message, and both files keep their contents.
        QVERIFY(!Rename_File(folder.file(QStringLiteral("a.B83")), folder.file(QStringLiteral("b.B83"))));
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].text, QStringLiteral("Can NOT Rename File, Destination May Exist Already!!!"));
        QCOMPARE(messages.calls[0].buttons, MsgButtons::Ok);
        QCOMPARE(folder.read(QStringLiteral("a.B83")), QByteArray("A"));
        QCOMPARE(folder.read(QStringLiteral("b.B83")), QByteArray("B"));
        QVERIFY(Rename_File(folder.file(QStringLiteral("a.B83")), folder.file(QStringLiteral("c.B83"))));
        QCOMPARE(folder.read(QStringLiteral("c.B83")), QByteArray("A"));
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("a.B83"))));
        // Into a missing folder: the rename itself fails.
        QVERIFY(!Rename_File(folder.file(QStringLiteral("c.B83")), folder.file(QStringLiteral("no/d.B83"))));
        QVERIFY(messages.calls.last().text.startsWith(QStringLiteral("Error ReNaming File: ")));
        QCOMPARE(messages.calls.last().icon, MsgIcon::Critical);
        QVERIFY(QFile::exists(folder.file(QStringLiteral("c.B83"))));
    }

    void makeDir() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        Make_BanksDir();
        QVERIFY(QFileInfo(folder.file(QStringLiteral("Banks"))).isDir());
        // A regular file cannot have a folder beneath it, so creating blocker/sub has to fail.
        folder.write(QStringLiteral("blocker"), "x");
        Make_Dir(folder.file(QStringLiteral("blocker/sub")));
        // The single message belongs to the failed folder, so creating Banks before it raised
        // none.
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].text,
                 QStringLiteral("Unable to Create Folder :> \"%1\"").arg(folder.file(QStringLiteral("blocker/sub"))));
    }

    void openUrlOnlyForWebAddresses() {
        TestSupport::RecordingBrowser browser;
        OpenURL(QStringLiteral("https://www.radioreference.com/"));
        OpenURL(QStringLiteral("http://example.org/a?b=c"));
        OpenURL(QStringLiteral("file:///etc/passwd"));
        OpenURL(QStringLiteral("javascript:alert(1)"));
        OpenURL(QStringLiteral("/usr/bin/xterm"));
        // Only the http and https addresses are passed on, in the order of the calls. Other
        // schemes and plain paths never reach the browser.
        QCOMPARE(browser.opened, (QStringList{QStringLiteral("https://www.radioreference.com/"),
                                              QStringLiteral("http://example.org/a?b=c")}));
    }

    void productNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("xpOrVista");
        QTest::newRow("XP") << "Microsoft Windows XP" << true;
        QTest::newRow("Vista with TM") << "Windows Vista (TM)  Home Premium" << true;
        QTest::newRow("7") << "Windows 7 Professional" << false;
        QTest::newRow("Linux") << "Debian GNU/Linux 12 (bookworm)" << false;
        // The letters XP alone are not enough: standing this late in the name, they are ignored.
        QTest::newRow("XP after the cut") << "Windows Server 2003 XP" << false;
    }
    void productNames() {
        QFETCH(QString, name);
        QFETCH(bool, xpOrVista);
        QCOMPARE(ProductNameIsXPorVista(name), xpOrVista);
    }

    void delayRunsEventsWhileItWaits() {
        bool fired = false;
        // The timer is due after 10 ms, well within the 50 ms wait, and can fire only if Delay
        // processes events meanwhile.
        QTimer::singleShot(10, [&] { fired = true; });
        QElapsedTimer clock;
        clock.start();
        Delay(0.05);
        QVERIFY(fired);
        // One millisecond of slack, as the clock counts whole milliseconds.
        QVERIFY(clock.elapsed() >= 49);
        // Zero and negative times have to return as well; nothing else is checked for them.
        Delay(0);
        Delay(-1);
    }

    void appVersion() {
        // The version must be three groups of digits separated by dots, with nothing before or
        // after them.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(AppVersion()).hasMatch());
    }
};

BW_TEST_MAIN_CORE(TestUtilities)
#include "tst_utilities.moc"
