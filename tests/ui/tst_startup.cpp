#include "core/Globals.h"
#include "core/Registry.h"
#include "core/Startup.h"
#include "tests/support/GuiTestMain.h"
#include "ui/MainForm.h"

#include <QDirIterator>

#include <memory>

namespace {

QStringList dataFiles(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

// One run of the program: start-up, main window shown, closed at once.
std::unique_ptr<MainForm> start() {
    std::unique_ptr<MainForm> form;
    const bool shown = ModMain::Main([&] {
        form = std::make_unique<MainForm>();
        form->show();
        return form->isVisible();
    });
    return shown ? std::move(form) : nullptr;
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void firstRunThenSecondRun() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        TestSupport::FakeSecretStore keychain;
        TestSupport::FixedScreen screen;
        TestSupport::clearRegistry();

        auto form = start();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Bandwright"));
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
        ResetGlobals();
        QDateTime stamp = QFileInfo(folder.file(QStringLiteral("Profiles.ini"))).lastModified();
        form = start();
        QVERIFY(form);
        QCOMPARE(ProfData[3].ProfileName, QStringLiteral("Profile03"));
        QCOMPARE(ProfData[3].Banks[10].BankName, QStringLiteral("Bank40"));
        QVERIFY(form->close());
        QCOMPARE(dataFiles(folder.path()), first);
        QCOMPARE(folder.read(QStringLiteral("Profile03.ini")), profile3);
        QCOMPARE(QFileInfo(folder.file(QStringLiteral("Profiles.ini"))).lastModified(), stamp);
        QVERIFY(messages.calls.isEmpty());
        QCOMPARE(keychain.calls, 0);
    }

    void windowOpensAtItsSavedPositionAndSavesIt() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        TestSupport::FakeSecretStore keychain;
        TestSupport::FixedScreen screen;
        folder.write(QStringLiteral("Main.ini"), "[Settings]\r\nMainWindowPos=1500,3000\r\n");
        auto form = start();
        QVERIFY(form);
        QCOMPARE(form->pos(), QPoint(200, 100));
        QVERIFY(form->width() * TwipsPerPixel >= MainForm::FrmWidth);
        form->move(300, 150);
        ProfData[0].Changed = true;
        QVERIFY(form->close());
        QVERIFY(folder.read(QStringLiteral("Main.ini")).contains("MainWindowPos=2250,4500\r\n"));
    }
};

BW_TEST_MAIN_GUI(TestStartup)
#include "tst_startup.moc"
