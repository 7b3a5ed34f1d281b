// The Scanner menu through the real window against the simulated scanner:
// the progress, the time-out, the refusal on the search tab, the commands
// held back and the close deferred during an upload; an upload that keeps
// its pace and its bank whatever the window does meanwhile, and a pulled
// cable; the COM-port window.

#include "core/Globals.h"
#include "link/Pro83Comm.h"
#include "link/ui/FrmComSet.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/link/LinkTestSupport.h"
#include "tests/support/link/ScannerSim.h"
#include "tests/support/ui/MainWindowTestSupport.h"
#include "tests/support/webservice/FakeService.h"
#include "webservice/HttpExchange.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

using TestSupport::MainWindowRun;
using TestSupport::ScannerSim;
using TestSupport::enabledLinkCommands;
using TestSupport::LinkCommands;
using TestSupport::startWithScanner;
using namespace std::chrono_literals;

namespace {

const QString TimeOutText =
    QStringLiteral("Scanner Timed Out while Receiving!\r\nPlease Check Connections to Scanner and Try Again");

template <typename T>
T* child(const QObject& parent, const char* name) {
    return parent.findChild<T*>(QLatin1String(name));
}
QLineEdit* progressBox(const MainForm& f) { return child<QLineEdit>(f, "SndBankTxt"); }
QLabel* progressLabel(const MainForm& f) { return child<QLabel>(f, "Label_1"); }

bool progressShown(const MainForm& f) { return progressBox(f)->isVisible() || progressLabel(f)->isVisible(); }

// The progress as the window shows it at each of the link's steps.
struct ProgressLog {
    QStringList boxTexts;
    QStringList captions;
    bool alwaysShown = true;
    QStringList heldEnabled;

    explicit ProgressLog(MainForm& form) {
        // Connected after the window's own handlers: sees what they set.
        const auto record = [this, &form] {
            boxTexts << progressBox(form)->text();
            captions << progressLabel(form)->text();
            alwaysShown = alwaysShown && progressBox(form)->isVisible() && progressLabel(form)->isVisible();
            heldEnabled << enabledLinkCommands(form);
        };
        QObject::connect(&form.Link(), &Pro83Comm::SendingChnl, &form, record);
        QObject::connect(&form.Link(), &Pro83Comm::SendingSrch, &form, record);
    }
};

// What the window does while bank 1 goes out, from a timer started at
// channel 5.
enum class Meanwhile { ModalWindow, WebRequest, BankCleared, BusyThread };

// Bank 1 of the main profile with twenty distinct channels, and the frames
// an upload of it sends now.
QList<QByteArray> FillBank1() {
    QList<QByteArray> frames{Pro83Comm::BuildStartCom()};
    for (int slot = 1; slot <= ChnlsPerBank; ++slot) {
        ChnlRec& c = ProfData[0].Banks[1].Chnls[slot];
        c.Freq = 150'000'000.0 + slot * 112'500.0;
        c.Desc = QStringLiteral("Sent %1").arg(slot);
        c.Delay = slot % 2 == 0;
        c.Priority = slot == 3;
        c.LockOut = slot % 7 == 0;
        frames << Pro83Comm::BuildChanStr(std::uint8_t(slot), Pro83Comm::Freq2Str(c.Freq), c.Delay, c.Priority, c.LockOut);
    }
    return frames << Pro83Comm::BuildStopCom();
}

QStringList numbers(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n) out << QString::number(n);
    return out;
}

}  // namespace

class TestUploadCommands : public QObject {
    Q_OBJECT

private slots:
    void uploadShowsItsProgress_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("bankTab");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("current bank 3") << "Upload &Current Bank" << 2 << "Sending Chan:" << 41 << 60;
        QTest::newRow("all banks") << "&Upload All Banks" << 0 << "Sending Chan:" << 1 << 200;
        QTest::newRow("search bank") << "Upload Sea&rch Bank" << 0 << "Sending Srch:" << 1 << 10;
    }

    void uploadShowsItsProgress() {
        QFETCH(QString, command);
        QFETCH(int, bankTab);
        QFETCH(QString, caption);
        QFETCH(int, first);
        QFETCH(int, last);
        MainWindowRun run;
        ScannerSim sim;
        MainForm* form = startWithScanner(run, sim);
        QVERIFY(form);
        TestSupport::pickTab(*child<QTabBar>(*form, "BankTab"), bankTab);
        ProgressLog log(*form);

        QVERIFY(TestSupport::triggerMenuItem(*form, command));
        QCOMPARE(log.boxTexts, numbers(first, last));
        QVERIFY(log.alwaysShown);
        QCOMPARE(log.captions.first(), caption);
        QCOMPARE(log.captions.last(), caption);
        QVERIFY(log.heldEnabled.isEmpty());
        // Gone at the end, the commands back.
        QVERIFY(!progressShown(*form));
        QCOMPARE(enabledLinkCommands(*form), LinkCommands());
        QCOMPARE(sim.frames().size(), last - first + 3);
        QVERIFY2(sim.problems().isEmpty(), qPrintable(sim.problems().join(u'\n')));
        QVERIFY(run.messages.calls.isEmpty());
        QVERIFY(!form->Link().ComPortOpen());
    }

    // A peer that stops answering: the message, the port closed by the
    // window, the progress gone. After the stop frame the link leaves the
    // port open for the window to close.
    void timeOutTellsTheUserAndClosesThePort_data() {
        QTest::addColumn<int>("silentFrom");
        QTest::newRow("a channel frame") << 3;
        QTest::newRow("the stop frame") << 22;
    }

    void timeOutTellsTheUserAndClosesThePort() {
        QFETCH(int, silentFrom);
        MainWindowRun run;
        ScannerSim sim;
        MainForm* form = startWithScanner(run, sim);
        QVERIFY(form);
        sim.silentFrom(silentFrom);
        Pro83Comm& link = form->Link();
        // Connected after the window's handler: what it left.
        QList<bool> openAfterHandler, shownAfterHandler;
        connect(&link, &Pro83Comm::RxTimeOut, form, [&] {
            openAfterHandler << link.ComPortOpen();
            shownAfterHandler << progressShown(*form);
        });

        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Upload &Current Bank")));
        QCOMPARE(openAfterHandler, QList<bool>{false});
        QCOMPARE(shownAfterHandler, QList<bool>{false});
        QCOMPARE(run.messages.calls.size(), 1);
        const TestSupport::MessageCall& m = run.messages.calls[0];
        QCOMPARE(m.text, TimeOutText);
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(m.title, QStringLiteral("Bandwright"));
        QCOMPARE(sim.frames().size(), silentFrom);  // nothing after the unanswered frame
        QVERIFY(!progressShown(*form));
        QCOMPARE(enabledLinkCommands(*form), LinkCommands());

        // The next upload opens the port again.
        sim.silentFrom(0);
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Upload &Current Bank")));
        QCOMPARE(run.messages.calls.size(), 1);
        QCOMPARE(sim.frames().size(), silentFrom + 22);
    }

    // Bank 11 goes to the link, which refuses it with its own message and
    // sends nothing; the window adds nothing and ends its upload state.
    void currentBankOnTheSearchTabIsRefused() {
        MainWindowRun run;
        ScannerSim sim;
        MainForm* form = startWithScanner(run, sim);
        QVERIFY(form);
        TestSupport::pickTab(*child<QTabBar>(*form, "BankTab"), 10);
        QCOMPARE(CurBank, 11);
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Upload &Current Bank")));
        QCOMPARE(run.messages.calls.size(), 1);
        QVERIFY(run.messages.calls[0].text.startsWith(QLatin1String("SendBank: 9-Subscript out of range")));
        QVERIFY(run.messages.errorDialogs().isEmpty());
        QVERIFY(sim.frames().isEmpty());
        QVERIFY(!progressShown(*form));
        QCOMPARE(enabledLinkCommands(*form), LinkCommands());
    }

    // During an upload the uploads, the port and the cable wait; a close
    // asked for meanwhile runs in full once the upload has returned. The
    // close comes from the upload's own stack between two of the link's
    // waits, where no wait is running to defer it.
    void commandsHeldAndCloseDeferredDuringAnUpload() {
        MainWindowRun run;
        ScannerSim sim;
        MainForm* form = startWithScanner(run, sim);
        QVERIFY(form);
        ProfData[0].Banks[2].Chnls[4].Desc = QStringLiteral("Kept");
        ProfData[0].Banks[2].Changed = true;
        ProfData[0].Changed = true;
        QStringList heldDuring{QStringLiteral("not seen")};
        QStringList othersDuring;
        bool closedDuring = true;
        bool visibleAtEnd = false;
        connect(&form->Link(), &Pro83Comm::SendingChnl, form, [&](quint8 n) {
            if (n != 5) return;
            heldDuring = enabledLinkCommands(*form);
            for (const char* name : {"PrintBankMenuItem", "LoadProfileMenuItem", "AboutMenuItem", "ExitMenuItem"})
                if (child<QAction>(*form, name)->isEnabled()) othersDuring << QLatin1String(name);
            // A second upload from its shortcut's item is not possible now.
            QVERIFY(!TestSupport::triggerMenuItem(*form, QStringLiteral("&Upload All Banks")));
            QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("E&xit")));
            closedDuring = !form->isVisible();
        });
        connect(&form->Link(), &Pro83Comm::UploadEnded, form, [&] { visibleAtEnd = form->isVisible(); });

        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Upload &Current Bank")));
        QVERIFY(heldDuring.isEmpty());
        QCOMPARE(othersDuring.size(), 4);
        QVERIFY(!closedDuring);
        QVERIFY(visibleAtEnd);
        QCOMPARE(sim.frames().size(), 22);  // the upload ran to its end
        QVERIFY(sim.problems().isEmpty());
        QTRY_VERIFY(!form->isVisible());
        QVERIFY(run.folder.read(QStringLiteral("Banks/Bank02.B83")).contains(",Kept,"));
        QVERIFY(run.folder.read(QStringLiteral("Main.ini")).contains("MainWindowPos="));
    }

    // Whatever the window does meanwhile, an upload keeps its pace and sends
    // the bank as it was when it started; its end still reaches the window
    // (menus back, progress gone), and the call returns after that end, or
    // once a window opened meanwhile has closed.
    void uploadKeepsItsPaceAndItsBank_data() {
        QTest::addColumn<Meanwhile>("meanwhile");
        QTest::newRow("a modal window open for 2 s") << Meanwhile::ModalWindow;
        QTest::newRow("a web request answered after 1.5 s") << Meanwhile::WebRequest;
        QTest::newRow("the bank being sent cleared") << Meanwhile::BankCleared;
        QTest::newRow("the window's thread busy for 1 s") << Meanwhile::BusyThread;
    }

    void uploadKeepsItsPaceAndItsBank() {
        QFETCH(Meanwhile, meanwhile);
        constexpr auto pause = 100ms;
        constexpr auto slack = 50ms;
        MainWindowRun run;
        ScannerSim sim;
        MainForm* form = startWithScanner(run, sim);
        QVERIFY(form);
        const QList<QByteArray> atStart = FillBank1();
        sim.runOnOwnThread();
        LinkTimings timings = TestSupport::ShortTimings();
        timings.pauseBank = pause;
        timings.replyTimeout = 5s;
        form->Link().setTimings(timings);
        TestSupport::FakeService service;
        service.setDescription(QString(), TestSupport::FakeService::syntheticDescription());
        service.setFailure(QStringLiteral("wsdl"), TestSupport::Failure::Delay, 1500);
        run.messages.answerNext(MsgResult::Yes);  // "Clear Current Bank" asks first

        QElapsedTimer clock;
        clock.start();
        qint64 doneMs = -1, endedMs = -1;
        qsizetype framesBefore = 0, framesAfter = 0;
        bool requestAnswered = false;
        QStringList seen;
        QStringList heldAtEnd{QStringLiteral("not seen")};
        bool progressAtEnd = true;
        const auto meanwhileAction = [&] {
            framesBefore = sim.frames().size();
            switch (meanwhile) {
            case Meanwhile::ModalWindow:
                QTimer::singleShot(2000, form, [] {
                    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
                });
                QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Show Possible Comm &Errors")));
                break;
            case Meanwhile::WebRequest: {
                WebHttp::Request request;
                request.url = QUrl(service.baseUrl() + QStringLiteral("?wsdl"));
                requestAnswered = WebHttp::Exchange(request).ok();
                break;
            }
            case Meanwhile::BankCleared:
                QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Clear Current Bank")));
                QCOMPARE(ProfData[0].Banks[1].Chnls[6].Freq, 0.0);
                break;
            case Meanwhile::BusyThread: {
                QElapsedTimer busy;
                busy.start();
                while (busy.elapsed() < 1000) {
                }
                break;
            }
            }
            framesAfter = sim.frames().size();
            doneMs = clock.elapsed();
        };
        connect(&form->Link(), &Pro83Comm::SendingChnl, form, [&](quint8 n) {
            seen << QString::number(n);
            if (n == 5) QTimer::singleShot(0, form, meanwhileAction);
        });
        connect(&form->Link(), &Pro83Comm::UploadEnded, form, [&] {
            seen << QStringLiteral("ended");
            endedMs = clock.elapsed();
            heldAtEnd = enabledLinkCommands(*form);
            progressAtEnd = progressShown(*form);
        });

        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Upload &Current Bank")));
        const qint64 returnedMs = clock.elapsed();

        const QList<ScannerSim::Frame> frames = sim.frames();
        QCOMPARE(TestSupport::BytesOf(frames), atStart);
        QVERIFY2(sim.problems().isEmpty(), qPrintable(sim.problems().join(u'\n')));
        const QString gap = TestSupport::GapBeyond(frames, pause + slack);
        QVERIFY2(gap.isEmpty(), qPrintable(gap));
        QCOMPARE(seen, numbers(1, 20) << QStringLiteral("ended"));
        QCOMPARE(heldAtEnd, LinkCommands());
        QVERIFY(!progressAtEnd);
        QVERIFY(doneMs >= 0);
        QVERIFY(returnedMs >= endedMs);
        if (meanwhile == Meanwhile::ModalWindow) QVERIFY(returnedMs >= doneMs);
        if (meanwhile == Meanwhile::WebRequest) QVERIFY(requestAnswered);
        // The link went on while the window's thread was held.
        if (meanwhile == Meanwhile::BusyThread) QVERIFY2(framesAfter - framesBefore >= 5, qPrintable(QString::number(framesAfter - framesBefore)));
        QVERIFY(run.messages.calls.size() == (meanwhile == Meanwhile::BankCleared ? 1 : 0));
        QVERIFY(!form->Link().ComPortOpen());
    }

    // The cable pulled during an upload (the far end hangs up): the
    // time-out message, the port closed, the progress gone, at once.
    void pulledCableEndsTheUpload() {
        MainWindowRun run;
        ScannerSim sim;
        MainForm* form = startWithScanner(run, sim);
        QVERIFY(form);
        LinkTimings timings = TestSupport::ShortTimings();
        timings.replyTimeout = 10s;
        form->Link().setTimings(timings);
        sim.hangUpAt(7);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Upload &Current Bank")));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(run.messages.calls.size(), 1);
        QCOMPARE(run.messages.calls[0].text, TimeOutText);
        QVERIFY(!form->Link().ComPortOpen());
        QVERIFY(!progressShown(*form));
        QCOMPARE(enabledLinkCommands(*form), LinkCommands());
        QCOMPARE(sim.frames().size(), 7);
    }

    void comPortAcceptOrCancel_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accept") << true;
        QTest::newRow("cancel") << false;
    }

    // COM1 and COM3 free, COM1 current: COM3 chosen, then Accept or Cancel.
    void comPortAcceptOrCancel() {
        QFETCH(bool, accept);
        MainWindowRun run;
        ScannerSim sim1, sim3;
        MainForm* form = startWithScanner(run, sim1);
        QVERIFY(form);
        QVERIFY(sim3.open());
        run.ports.insert(3, sim3.slavePath());
        TestSupport::MapOnlyPorts(run.ports);
        QVERIFY(!ProfData[0].Changed);
        Pro83Comm& link = form->Link();
        QCOMPARE(link.CommPort(), 1);

        // The link names the line settings first when it initialises: by
        // then the commands that would be refused are held.
        link.setInDebug(true);
        QStringList heldWhileInitialising{QStringLiteral("not seen")};
        connect(&link, &Pro83Comm::DebugInfo, form, [&](quint8, const QString& line) {
            if (line.startsWith(QLatin1String("Setttings="))) heldWhileInitialising = enabledLinkCommands(*form);
        });
        bool answered = false;
        TestSupport::answerNextModal([&](QWidget& w) {
            auto* comSet = qobject_cast<FrmComSet*>(&w);
            if (!comSet) return w.close(), void();
            answered = true;
            QCOMPARE(comSet->ComPortOpt(1)->text(), QStringLiteral("COM3"));
            comSet->ComPortOpt(1)->click();
            (accept ? comSet->CmdAccept() : comSet->CmdCancel())->click();
        });
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("CO&M Port")));
        QVERIFY(answered);
        QCOMPARE(link.CommPort(), accept ? 3 : 1);
        QCOMPARE(CommPort, accept ? 3 : 1);
        QCOMPARE(ProfData[0].Changed, accept);
        if (accept) QCOMPARE(link.CommStatus(), 1);  // initialised on COM3
        QCOMPARE(heldWhileInitialising, accept ? QStringList{} : QStringList{QStringLiteral("not seen")});
        QCOMPARE(enabledLinkCommands(*form), LinkCommands());
        link.setInDebug(false);
        QVERIFY(run.messages.calls.isEmpty());

        // The upload goes to the port now chosen.
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Upload Sea&rch Bank")));
        QCOMPARE(sim3.frames().size(), accept ? 12 : 0);
        QCOMPARE(sim1.frames().size(), accept ? 0 : 12);
    }
};

BW_TEST_MAIN_GUI(TestUploadCommands)
#include "tst_uploadcommands.moc"
