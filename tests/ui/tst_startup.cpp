#include "core/Globals.h"
#include "core/Registry.h"
#include "core/Startup.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ui/MainWindowTestSupport.h"

#include <QDirIterator>


namespace {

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
        QCOMPARE(form->pos(), QPoint(200, 100));
        QVERIFY(form->width() * TwipsPerPixel >= MainForm::FrmWidth);
        form->move(300, 150);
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
};

BW_TEST_MAIN_GUI(TestStartup)
#include "tst_startup.moc"
