// The end of a session through the real window, offscreen, with real
// signals raised in this process: the close's save runs at once, even
// while a modal window, a print or an upload runs; modal windows close as
// on Escape; the window closes once nothing waits; the next start shows
// what was saved.

#include "core/Globals.h"
#include "core/TerminationSignals.h"
#include "link/Pro83Comm.h"
#include "printing/ui/FrmPrntPrev.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/link/LinkTestSupport.h"
#include "tests/support/link/ScannerSim.h"
#include "tests/support/printing/PdfTools.h"
#include "tests/support/ui/MainWindowTestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <csignal>
#include <optional>

using TestSupport::MainWindowRun;

namespace {

// The window ends its session on SIGTERM and SIGHUP, as the program's main
// has it do.
struct SessionSignals {
    explicit SessionSignals(MainForm& form) {
        QObject::connect(&endSignals, &TerminationSignals::received, &form, &MainForm::EndSession);
    }
    TerminationSignals endSignals;
};

// An edit the close must save, in a bank of profile 0 (its file is
// written only then).
void edit(int bank, const QString& desc) {
    ProfData[0].Banks[bank].Chnls[4].Desc = desc;
    ProfData[0].Banks[bank].Changed = true;
    ProfData[0].Changed = true;
}
bool saved(const MainWindowRun& run, int bank, const char* desc) {
    return run.folder.read(QStringLiteral("Banks/Bank%1.B83").arg(bank, 2, 10, QLatin1Char('0'))).contains(desc);
}

// A started window that ends its session on the signals, with an edit in
// bank 1 to save.
struct EditedRun {
    EditedRun() {
        if (!form) return;
        ends.emplace(*form);
        edit(1, QStringLiteral("Edited"));
    }
    // The next start shows the edit.
    bool editKept() { return run.restart() && ProfData[0].Banks[1].Chnls[4].Desc == u"Edited"; }
    MainWindowRun run;
    MainForm* form = run.start();
    std::optional<SessionSignals> ends;
};

// Message boxes that really block, as the desktop's do.
class ModalMessages final : public MessageBoxes {
public:
    ModalMessages() { Platform::setMessages(this); }
    ~ModalMessages() override { Platform::setMessages(nullptr); }
    MsgResult MsgBox(const QString& text, MsgButtons, MsgIcon, const QString& title) override {
        texts << text;
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No);
        if (onShow) QTimer::singleShot(0, onShow);
        return box.exec() == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    }
    std::function<void()> onShow;
    QStringList texts;
};

}  // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void signalSavesAndCloses_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalSavesAndCloses() {
        QFETCH(int, signalNumber);
        EditedRun r;
        QVERIFY(r.form);
        ::raise(signalNumber);
        ::raise(signalNumber);  // a second one changes nothing
        QTRY_VERIFY(!r.form->isVisible());
        QVERIFY(saved(r.run, 1, ",Edited,"));
        QVERIFY(QFile::exists(r.run.folder.file(QStringLiteral("Profiles.ini"))));
        QVERIFY(r.run.messages.calls.isEmpty());
        QVERIFY(r.editKept());
    }

    // The signal comes while a modal window is open: the save runs at
    // once, under it; the window closes as on Escape (a preview only once
    // its pages are printed), and then the main window closes.
    void modalWindowsCloseAsOnEscape_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("print");
        QTest::newRow("bank organiser") << "Organize Banks" << false;
        QTest::newRow("COM port window") << "CO&M Port" << false;
        QTest::newRow("print preview") << "&Print Current Bank" << false;
        QTest::newRow("print preview, printing") << "&Print Current Bank" << true;
    }
    void modalWindowsCloseAsOnEscape() {
        QFETCH(QString, caption);
        QFETCH(bool, print);
        EditedRun r;
        QVERIFY(r.form);
        MainWindowRun& run = r.run;
        MainForm* form = r.form;
        bool savedUnderIt = false;
        bool savedWhilePrinting = false;
        QString modalName;
        QTimer watch;  // runs inside the modal window's loop
        connect(&watch, &QTimer::timeout, form, [&] {
            auto* preview = qobject_cast<FrmPrntPrev*>(QApplication::activeModalWidget());
            if (preview && preview->IsPrinting()) savedWhilePrinting = savedWhilePrinting || saved(run, 1, ",Edited,");
        });
        TestSupport::answerNextModal([&](QWidget& modal) {
            modalName = QLatin1String(modal.metaObject()->className());
            ::raise(SIGTERM);
            if (!print) return;  // left open: the end of the session closes it
            watch.start(0);
            run.printer.answerAll();
            modal.findChild<QPushButton*>(QStringLiteral("PrintPicBtn"))->click();
        });
        QVERIFY(TestSupport::triggerMenuItem(*form, caption));
        watch.stop();
        savedUnderIt = saved(run, 1, ",Edited,");
        QVERIFY(!modalName.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(savedUnderIt);
        QCOMPARE(savedWhilePrinting, print);
        if (print) QCOMPARE(TestSupport::PdfPageCount(run.printedPdf), 1);
        QTRY_VERIFY(!form->isVisible());
        QVERIFY(r.editKept());
    }

    // During an upload the save runs at once; the upload goes on to its
    // end, and only then does the window close.
    void uploadRunsToItsEnd() {
        MainWindowRun run;
        TestSupport::ScannerSim sim;
        run.folder.write(QStringLiteral("Main.ini"), "[Settings]\r\nPro83Cable=3\r\nCommPort=1\r\n");
        MainForm* form = run.start();
        QVERIFY(form);
        QVERIFY(sim.open());
        sim.setByteTime(std::chrono::nanoseconds(0));
        // The save syncs every file on the window's thread: the scanner
        // answers from a thread of its own meanwhile.
        sim.runOnOwnThread();
        run.ports.insert(1, sim.slavePath());
        TestSupport::MapOnlyPorts(run.ports);
        form->Link().setTimings(TestSupport::ShortTimings());
        SessionSignals ends(*form);
        edit(2, QStringLiteral("Kept"));
        bool savedDuring = false;
        bool visibleDuring = false;
        // The link's events reach the window one at a time, so the signal's
        // turn may come after channel 6 is told; waiting in its handler lets
        // it come while the upload still runs.
        connect(&form->Link(), &Pro83Comm::SendingChnl, form, [&](quint8 n) {
            if (n == 5) ::raise(SIGTERM);
            if (n != 6) return;
            savedDuring = QTest::qWaitFor([&] { return saved(run, 2, ",Kept,"); }, 5000) && form->Link().IsSending();
            visibleDuring = form->isVisible();
        });
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Upload &Current Bank")));
        QVERIFY(savedDuring);
        QVERIFY(visibleDuring);
        QCOMPARE(sim.frames().size(), 22);  // the upload ran to its end
        QVERIFY(sim.problems().isEmpty());
        QTRY_VERIFY(!form->isVisible());

        QVERIFY(run.restart());
        QCOMPARE(ProfData[0].Banks[2].Chnls[4].Desc, QStringLiteral("Kept"));
    }

    // The signal comes while a save of the user's shows its error box: the
    // box closes as on Escape, that save ends, and only then does the
    // session's save run (the two share the INI-file objects).
    void errorBoxOfASaveUnderWay() {
        MainWindowRun run;
        MainForm* form = run.startWithFiles();
        QVERIFY(form);
        SessionSignals ends(*form);
        ModalMessages boxes;
        boxes.onShow = [] { ::raise(SIGTERM); };
        edit(3, QStringLiteral("Later"));
        ProfData[2].Banks[1].Chnls[1].Desc = QStringLiteral("Other");
        ProfData[2].Banks[1].Changed = ProfData[2].Changed = true;
        const QString blocked = run.folder.file(QStringLiteral("Banks/Bank03.B83"));
        QVERIFY(QFile::setPermissions(blocked, QFileDevice::ReadOwner));
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Save Profile")));
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY(!form->isVisible());
        // The session's save and the close's met the same refusal, each in
        // a box of its own that closed too.
        QVERIFY(boxes.texts.size() >= 2);
        for (const QString& text : std::as_const(boxes.texts))
            QVERIFY2(text.contains(QLatin1String("ModMain -> Save_BankInfo")), qPrintable(text));
        // Each settings file holds its own profile's keys only.
        QVERIFY(run.folder.read(QStringLiteral("Banks/Bank21.B83")).contains(",Other,"));
        QVERIFY(run.folder.read(QStringLiteral("Profile02.ini")).contains("Bank01=Bank21\r\n"));
        QVERIFY(!run.folder.read(QStringLiteral("Main.ini")).contains("Bank21"));
        QVERIFY(!run.folder.read(QStringLiteral("Profile02.ini")).contains("MainWindowPos"));
        QVERIFY(QFile::setPermissions(blocked, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
};

BW_TEST_MAIN_GUI(TestSessionEnd)
#include "tst_sessionend.moc"
