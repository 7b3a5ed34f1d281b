#include "core/Globals.h"
#include "core/Registry.h"
#include "core/Startup.h"
#include "link/Pro83Comm.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/link/ScannerSim.h"
#include "tests/support/ui/MainWindowTestSupport.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>


namespace {

// Paths are relative to the root and sorted because QDirIterator promises no order; two listings
// can then be compared directly.
QStringList dataFiles(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(root).relativeFilePath(it.next());
    out.removeAll(QStringLiteral("Ports.ini"));  // the test's own port map
    out.sort();
    return out;
}

// Message boxes that note where the main window was when each came.
class WindowStateMessages final : public MessageBoxes {
public:
    explicit WindowStateMessages(TestSupport::MainWindowRun& run) : m_run(run) { Platform::setMessages(this); }
    ~WindowStateMessages() override { Platform::setMessages(&m_run.messages); }

    MsgResult MsgBox(const QString& text, MsgButtons, MsgIcon, const QString&) override {
        const MainForm* form = m_run.form();
        texts << text;
        overMainWindow << (form && form->isVisible() && form->windowHandle() && form->windowHandle()->isExposed() &&
                           QApplication::activeWindow() == form);
        return MsgResult::Ok;
    }

    QStringList texts;
    QList<bool> overMainWindow;

private:
    TestSupport::MainWindowRun& m_run;
};

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void firstRunThenSecondRun() {
        TestSupport::MainWindowRun run;
        const TestSupport::DataFolder& folder = run.folder;
        MainForm* form = run.start();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Bandwright [Main]"));
        QCOMPARE(form->pos(), QPoint(200 / TwipsPerPixel, 200 / TwipsPerPixel));
        QVERIFY(QFileInfo(folder.file(QStringLiteral("Banks"))).isDir());
        QVERIFY(form->close());

        const QStringList first = dataFiles(folder.path());
        // One Profiles.ini, ten profile files, a hundred banks and ten search banks make 121.
        QCOMPARE(first.size(), 1 + 10 + 100 + 10);
        QVERIFY(first.contains(QStringLiteral("Profiles.ini")));
        QVERIFY(first.contains(QStringLiteral("Banks/Bank110.B83")));
        QVERIFY(first.contains(QStringLiteral("Banks/SrchBank10.S83")));
        QVERIFY(!first.contains(QStringLiteral("Main.ini")));
        QVERIFY(!first.contains(QStringLiteral("Banks/Bank01.B83")));
        QVERIFY(QFile::exists(Registry::SettingsFile()));
        const QByteArray profile3 = folder.read(QStringLiteral("Profile03.ini"));

        // The second run loads them back unchanged and writes no data file.
        QDateTime stamp = QFileInfo(folder.file(QStringLiteral("Profiles.ini"))).lastModified();
        form = run.restart();
        QVERIFY(form);
        QCOMPARE(ProfData[3].ProfileName, QStringLiteral("Profile03"));
        QCOMPARE(ProfData[3].Banks[10].BankName, QStringLiteral("Bank40"));
        QVERIFY(form->close());
        QCOMPARE(dataFiles(folder.path()), first);
        QCOMPARE(folder.read(QStringLiteral("Profile03.ini")), profile3);
        QCOMPARE(QFileInfo(folder.file(QStringLiteral("Profiles.ini"))).lastModified(), stamp);
        QVERIFY(run.messages.calls.isEmpty());
        QCOMPARE(run.keychain.calls, 0);
    }

    void windowOpensAtItsSavedPositionAndSavesIt() {
        TestSupport::MainWindowRun run;
        run.folder.write(QStringLiteral("Main.ini"), "[Settings]\r\nMainWindowPos=1500,3000\r\n");
        MainForm* form = run.start();
        QVERIFY(form);
        // The saved pair is top, then left, in twips: 3000 / 15 = 200 across and 1500 / 15 = 100
        // down.
        QCOMPARE(form->pos(), QPoint(200, 100));
        QVERIFY(form->width() * TwipsPerPixel >= MainForm::FrmWidth);
        form->move(300, 150);
        // The first test closes with nothing changed and finds no Main.ini, so a change is marked
        // here before the position is expected on disk.
        ProfData[0].Changed = true;
        QVERIFY(form->close());
        QVERIFY(run.folder.read(QStringLiteral("Main.ini")).contains("MainWindowPos=2250,4500\r\n"));
    }

    // A run ended during a save (killed, a power cut) leaves temporary
    // files; the next start removes the program's own, in the data folder
    // and "Banks", and nothing else.
    void staleTemporariesGoAtTheStart() {
        TestSupport::MainWindowRun run;
        const QStringList ours = {".Bandwright-a1B2c3.tmp", "Banks/.Bandwright-ZZZZZZ.tmp", "Banks/.Bandwright-000000.tmp"};
        const QStringList others = {
            "Banks/Bank01.B83.PdOAql",        // an older program's: its name tells nothing for sure
            ".Bandwright-a1B2c3.tmp.keep",    // the user's
            "Banks/.Bandwright-abc.tmp",      // not the program's pattern
            "Banks/Bandwright-a1B2c3.tmp",
            "Other/.Bandwright-a1B2c3.tmp",   // not a folder of the program's
            "notes.tmp",
        };
        for (const QString& f : ours + others) run.folder.write(f, "left\r\n");
        QVERIFY(QDir(run.folder.path()).mkpath(QStringLiteral("Banks/.Bandwright-dir123.tmp")));
        QVERIFY(QFile::link(run.folder.file(QStringLiteral("notes.tmp")), run.folder.file(QStringLiteral(".Bandwright-link12.tmp"))));
        QVERIFY(run.start());
        for (const QString& f : ours) QVERIFY2(!QFile::exists(run.folder.file(f)), qPrintable(f));
        for (const QString& f : others) QVERIFY2(run.folder.read(f) == "left\r\n", qPrintable(f));
        QVERIFY(QFileInfo(run.folder.file(QStringLiteral("Banks/.Bandwright-dir123.tmp"))).isDir());
        QVERIFY(QFileInfo(run.folder.file(QStringLiteral(".Bandwright-link12.tmp"))).isSymLink());
    }

    // The filled window is shown first; the link checks the saved port from
    // the event loop after the first paint, and the commands that need the
    // port wait for that check. A port it cannot use is told over the
    // window. The saved port and cable are the link's before the check.
    void windowComesBeforeThePortCheck_data() {
        QTest::addColumn<bool>("portThere");
        QTest::newRow("no such port") << false;
        QTest::newRow("a scanner on COM4") << true;
    }

    void windowComesBeforeThePortCheck() {
        QFETCH(bool, portThere);
        TestSupport::MainWindowRun run;
        TestSupport::ScannerSim sim;
        if (portThere) {
            QVERIFY(sim.open());
            run.ports.insert(4, sim.slavePath());
        }
        run.folder.write(QStringLiteral("Main.ini"), "[Settings]\r\nPro83Cable=2\r\nCommPort=4\r\n");
        WindowStateMessages messages(run);
        QElapsedTimer clock;
        clock.start();
        MainForm* form = run.start(TestSupport::MainWindowRun::Until::Shown);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Bandwright [Main]"));
        QCOMPARE(form->Link().CommPort(), 4);
        QCOMPARE(form->Link().CableType(), 2);
        if (portThere) {
            // The check and preparation take 1.3 s: the window is long up.
            QVERIFY(!form->LinkReady());
            QCOMPARE(TestSupport::enabledLinkCommands(*form), QStringList());
            QVERIFY(!TestSupport::triggerMenuItem(*form, QStringLiteral("Upload &Current Bank")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(form->LinkReady(), 10000);
        QCOMPARE(TestSupport::enabledLinkCommands(*form), TestSupport::LinkCommands());
        if (portThere) {
            QVERIFY(clock.elapsed() >= 1300);
            QCOMPARE(form->Link().CommStatus(), 1);
            QVERIFY(messages.texts.isEmpty());
        } else {
            QCOMPARE(form->Link().CommStatus(), 0);
            QCOMPARE(messages.texts.size(), 1);
            QVERIFY(messages.texts[0].startsWith(QLatin1String("COM4: In Use!")));
            QCOMPARE(messages.overMainWindow, QList<bool>{true});
        }
        QVERIFY(sim.frames().isEmpty());  // a check sends nothing
    }

    // A close asked for while the start's check runs waits for it.
    void closeDuringThePortCheckWaits() {
        TestSupport::MainWindowRun run;
        TestSupport::ScannerSim sim;
        QVERIFY(sim.open());
        run.ports.insert(1, sim.slavePath());
        run.folder.write(QStringLiteral("Main.ini"), "[Settings]\r\nCommPort=1\r\n");
        MainForm* form = run.start(TestSupport::MainWindowRun::Until::Shown);
        QVERIFY(form);
        ProfData[0].Changed = true;
        bool checking = false, closedAtOnce = true;
        QTimer::singleShot(300, form, [&] {
            checking = form->Link().IsSending() && !form->LinkReady();
            form->close();
            closedAtOnce = !form->isVisible();
        });
        QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), 10000);
        QVERIFY(checking);
        QVERIFY(!closedAtOnce);
        QVERIFY(form->LinkReady());
        QVERIFY(QFile::exists(run.folder.file(QStringLiteral("Main.ini"))));
    }
};

BW_TEST_MAIN_GUI(TestStartup)
#include "tst_startup.moc"
