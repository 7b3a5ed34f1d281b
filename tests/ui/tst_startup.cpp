/*
 * Runs the main window's start and close against a data folder on disk and checks what is left in
 * it. Both tests drive one MainWindowRun: start() returns the form, close() ends that run, and the
 * saved files are read only after that. The first test goes on with restart() on the same folder,
 * so the second start finds what the first one wrote.
 */
#include "core/Globals.h"
#include "core/Registry.h"
#include "core/Startup.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ui/MainWindowTestSupport.h"

#include <QDirIterator>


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
};

BW_TEST_MAIN_GUI(TestStartup)
#include "tst_startup.moc"
