// The link's windows, offscreen: the COM-port window, the cable-type window,
// the comm-debug window and the error-code window.

#include "core/CommLog.h"
#include "link/Pro83Comm.h"
#include "link/ui/FrmComSet.h"
#include "link/ui/FrmDebug.h"
#include "link/ui/FrmErrs.h"
#include "link/ui/FrmSelCable.h"

#include "core/AppInfo.h"
#include "core/Globals.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/link/LinkTestSupport.h"
#include "tests/support/link/ScannerSim.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QSignalSpy>

#include <memory>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Pseudo-terminals for the given COM numbers; `held` ones are opened by
// "another program".
struct Ports {
    // Owns the simulators, so the pseudo-terminals last as long as the struct. Members are
    // destroyed in reverse order, which closes the holders before the simulators they are
    // connected to.
    std::vector<std::unique_ptr<TestSupport::ScannerSim>> sims;
    std::vector<std::unique_ptr<QSerialPort>> holders;
    QMap<int, QString> map;

    // A failing QVERIFY returns from this helper alone, not from the calling test. The test is
    // still marked as failed but carries on with the ports added so far.
    void add(int com, bool held = false) {
        auto sim = std::make_unique<TestSupport::ScannerSim>();
        QVERIFY(sim->open());
        map.insert(com, sim->slavePath());
        if (held) {
            // Stays open for the life of the struct, so the port remains busy while the window
            // under test looks at it.
            auto holder = std::make_unique<QSerialPort>(sim->slavePath());
            QVERIFY(holder->open(QIODevice::ReadWrite));
            holders.push_back(std::move(holder));
        }
        sims.push_back(std::move(sim));
    }
    // Call it after the last add, or after the last direct change to the map, and before
    // constructing a window that lists ports.
    void install() const { TestSupport::MapOnlyPorts(map); }
};

// Reads the unused buttons as well, so comparing the result also checks how many there are and
// what they say.
QStringList Captions(const FrmComSet& w) {
    QStringList out;
    for (int i = 0; i < FrmComSet::PortButtons; ++i) out << w.ComPortOpt(i)->text();
    return out;
}

}  // namespace

// The windows take their starting state from globals such as CommPort, Pro83Cable and the saved
// positions, and write back to them when accepted or closed. Each test therefore sets the globals
// first, then makes the link, then the window.
class TestLinkWindows : public QObject {
    Q_OBJECT

private slots:
    // CommPort 3 with only COM1 and COM4 free: COM1, COM3 (disabled,
    // selected), COM4, then "Not Used".
    void comSetListsFreePortsAndTheCurrentOne() {
        TestSupport::DataFolder data;
        Ports ports;
        ports.add(1);
        // Held open elsewhere, so it is not free, yet it is the current port. It must stay visible
        // and selected without being selectable again.
        ports.add(3, true);
        ports.add(4);
        ports.install();
        CommPort = 3;
        Pro83Comm link;
        FrmComSet w(link);
        QVERIFY(w.IsLoaded());
        QCOMPARE(w.windowTitle(), QStringLiteral("COM Settings"));
        QStringList expected{"COM1", "COM3", "COM4"};
        while (expected.size() < FrmComSet::PortButtons) expected << QStringLiteral("Not Used");
        QCOMPARE(Captions(w), expected);
        QVERIFY(w.ComPortOpt(0)->isEnabled() && !w.ComPortOpt(0)->isChecked());
        QVERIFY(!w.ComPortOpt(1)->isEnabled() && w.ComPortOpt(1)->isChecked());
        QVERIFY(w.ComPortOpt(2)->isEnabled());
        for (int i = 3; i < FrmComSet::PortButtons; ++i) QVERIFY(!w.ComPortOpt(i)->isEnabled());
        // Accept is available from the start, while Cancel waits until another port has been
        // chosen.
        QVERIFY(w.CmdAccept()->isEnabled());
        QVERIFY(!w.CmdCancel()->isEnabled());
        QCOMPARE(w.SelPort(), 3);
    }

    void comSetShowsAtMostSixteenLowestFirst() {
        TestSupport::DataFolder data;
        Ports ports;
        // Eighteen ports compete for sixteen buttons, so COM18 and COM19 drop out. The current
        // port, 30, does not exist here and gets no button.
        for (int com = 2; com <= 19; ++com) ports.add(com);
        ports.install();
        CommPort = 30;
        Pro83Comm link;
        FrmComSet w(link);
        QStringList expected;
        for (int com = 2; com <= 17; ++com) expected << QStringLiteral("COM%1").arg(com);
        QCOMPARE(Captions(w), expected);
    }

    // With COM1 and COM4 installed, button 0 is COM1 and button 1 is COM4. The current port is 1,
    // so a result of 4 can come only from an accepted choice.
    void comSetButtons_data() {
        QTest::addColumn<int>("choose");     // button index to click, -1 none
        QTest::addColumn<QString>("close");  // "accept", "cancel", "frame"
        QTest::addColumn<int>("commPort");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("cancelEnabled");
        QTest::newRow("choose COM4, Accept") << 1 << "accept" << 4 << true << true;
        QTest::newRow("choose COM4, Cancel") << 1 << "cancel" << 1 << false << true;
        QTest::newRow("choose COM4, close by the frame") << 1 << "frame" << 1 << false << true;
        QTest::newRow("Accept without choosing") << -1 << "accept" << 1 << true << false;
        // Clicking the port that is already selected counts as no change, so Cancel stays
        // disabled.
        QTest::newRow("choose the current port, Accept") << 0 << "accept" << 1 << true << false;
    }
    void comSetButtons() {
        QFETCH(int, choose);
        QFETCH(QString, close);
        QFETCH(int, commPort);
        QFETCH(bool, accepted);
        QFETCH(bool, cancelEnabled);
        TestSupport::DataFolder data;
        TestSupport::FixedScreen screen;
        Ports ports;
        ports.add(1);
        ports.add(4);
        ports.install();
        CommPort = 1;
        // Positions are stored as top, then left, in units of 15 to a pixel: 3000 / 15 = 200
        // across and 1500 / 15 = 100 down.
        COMSetWindowPos = {1500, 3000};
        Pro83Comm link;
        FrmComSet w(link);
        w.show();
        QCOMPARE(w.pos(), QPoint(200, 100));
        if (choose >= 0) w.ComPortOpt(choose)->click();
        QCOMPARE(w.CmdCancel()->isEnabled(), cancelEnabled);
        // The window's own selection follows the click at once; CommPort is checked only after the
        // window has closed.
        QCOMPARE(w.SelPort(), choose == 1 ? 4 : 1);
        // Cleared while the window is open, so the values checked at the end must have been
        // written by the closing and cannot be left over from the setup.
        COMSetWindowPos = {};
        if (close == u"accept") w.CmdAccept()->click();
        else if (close == u"cancel") w.CmdCancel()->click();
        else w.close();
        QVERIFY(!w.isVisible());
        QVERIFY(!w.IsLoaded());
        QCOMPARE(CommPort, commPort);
        QCOMPARE(ComSetAccepted, accepted);
        QCOMPARE(w.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(COMSetWindowPos.Top, 1500);
        QCOMPARE(COMSetWindowPos.Left, 3000);
    }

    // At least the design size; with IsXPorVista exactly the extra height
    // taller than without.
    void designSizes() {
        TestSupport::DataFolder data;
        Ports ports;
        ports.install();
        Pro83Comm link;
        // The flag is set before the windows are constructed because their sizes are read without
        // showing them. The windows are gone when the lambda returns; just the sizes survive.
        auto sizes = [&](bool xp) {
            IsXPorVista = xp;
            FrmComSet com(link);
            FrmSelCable cable(link);
            FrmDebug debug(link);
            FrmErrs errs;
            return QList<QSize>{com.size(), cable.size(), debug.size(), errs.size()};
        };
        const QList<QSize> plain = sizes(false);
        const QList<QSize> xp = sizes(true);
        // Design sizes use the same units of 15 to a pixel, so 2820 by 3150 means at least 188 by
        // 210 pixels.
        const QList<QSize> design{{2820, 3150}, {2790, 1980}, {6840, 3570}, {7560, 5160}};
        const QList<int> extra{150, 120, 120, 120};
        for (int i = 0; i < design.size(); ++i) {
            QVERIFY2(plain[i].width() >= design[i].width() / 15 && plain[i].height() >= design[i].height() / 15,
                     qPrintable(QString::number(i)));
            QCOMPARE(xp[i].width(), plain[i].width());
            // The extra height must be exact: 150 / 15 = 10 pixels for the COM window and 120 / 15
            // = 8 for the other three.
            QCOMPARE(xp[i].height(), plain[i].height() + extra[i] / 15);
        }
        QCOMPARE(FrmComSet::FrmHeight, 3150);
        QCOMPARE(FrmSelCable::FrmWidth, 2790);
    }

    void selCable_data() {
        QTest::addColumn<int>("saved");
        QTest::addColumn<bool>("twoChecked");
        QTest::addColumn<bool>("threeChecked");
        QTest::addColumn<int>("choose");  // -1 none, 0 two-wire, 1 three-wire
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("cable");
        QTest::newRow("two-wire, choose three-wire, Accept") << 2 << true << false << 1 << true << 3;
        QTest::newRow("three-wire, choose two-wire, Accept") << 3 << false << true << 0 << true << 2;
        QTest::newRow("two-wire, choose three-wire, Cancel") << 2 << true << false << 1 << false << 2;
        // A saved value that is neither 2 nor 3 checks no button. Accept then passes the 5 on to
        // the link as it is, rather than falling back to one of the two cables.
        QTest::newRow("neither, Accept keeps the value") << 5 << false << false << -1 << true << 5;
    }
    void selCable() {
        QFETCH(int, saved);
        QFETCH(bool, twoChecked);
        QFETCH(bool, threeChecked);
        QFETCH(int, choose);
        QFETCH(bool, accept);
        QFETCH(int, cable);
        TestSupport::DataFolder data;
        TestSupport::FixedScreen screen;
        Pro83Cable = saved;
        SCWindowPos = {750, 1500};
        Pro83Comm link;
        FrmSelCable w(link);
        QSignalSpy unloaded(&w, &FrmSelCable::Unloaded);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Select Cable Type"));
        QCOMPARE(w.CableOpt(0)->text(), QStringLiteral("Two Wire"));
        QCOMPARE(w.CableOpt(1)->text(), QStringLiteral("Three Wire"));
        QCOMPARE(w.CableOpt(0)->isChecked(), twoChecked);
        QCOMPARE(w.CableOpt(1)->isChecked(), threeChecked);
        QCOMPARE(w.pos(), QPoint(100, 50));
        if (choose >= 0) w.CableOpt(choose)->click();
        (accept ? w.CmdAccept() : w.CmdCancel())->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(Pro83Cable, cable);
        // Accept marks the profile as changed even when the value stays the same, as in the last
        // row.
        QCOMPARE(ProfData[0].Changed, accept);
        // After Cancel the link still has its default of 3, even where the saved value is 2:
        // opening the window does not pass the saved value on.
        QCOMPARE(link.CableType(), accept ? cable : 3);
        QCOMPARE(unloaded.size(), 1);
        QCOMPARE(SCWindowPos.Top, 750);
        QCOMPARE(SCWindowPos.Left, 1500);
    }

    // While an upload runs, neither window changes the port or the cable.
    void acceptRefusedWhileUploading() {
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        Ports ports;
        ports.add(1);
        ports.add(4);
        ports.install();
        // With no byte time and short timings the upload ends quickly; its pacing does not matter
        // here.
        ports.sims[0]->setByteTime(0ns);
        CommPort = 1;
        Pro83Cable = 3;
        Pro83Comm link;
        link.setTimings(TestSupport::ShortTimings());
        link.setCommPort(1);
        bool comStillOpen = false, cableStillOpen = false;
        // Runs inside SendBank, on the signal for channel 3, so both windows are opened and
        // accepted while the upload is in progress.
        connect(&link, &Pro83Comm::SendingChnl, this, [&](quint8 n) {
            // Limits this to a single channel. Otherwise the windows would open for each of the
            // twenty, and the count of two messages below would not hold.
            if (n != 3) return;
            FrmComSet com(link);
            com.show();
            com.ComPortOpt(1)->click();
            com.CmdAccept()->click();
            // Has to be read here, because the window is destroyed when the lambda ends. A refused
            // Accept leaves it open.
            comStillOpen = com.isVisible();
            FrmSelCable cable(link);
            cable.show();
            cable.CableOpt(0)->click();
            cable.CmdAccept()->click();
            cableStillOpen = cable.isVisible();
        });
        QCOMPARE(link.SendBank(1), UploadResult::Completed);
        QVERIFY(comStillOpen && cableStillOpen);
        QCOMPARE(CommPort, 1);
        QVERIFY(!ComSetAccepted);
        QCOMPARE(Pro83Cable, 3);
        QCOMPARE(link.CableType(), 3);
        QVERIFY(!ProfData[0].Changed);
        QCOMPARE(messages.calls.size(), 2);
        QCOMPARE(messages.calls[0].text,
                 QStringLiteral("An upload is running. The COM port can be changed when it has ended."));
        QCOMPARE(messages.calls[1].text,
                 QStringLiteral("An upload is running. The cable type can be changed when it has ended."));
    }

    void debugLists() {
        TestSupport::DataFolder data;
        Pro83Comm link;
        FrmDebug w(link);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Debug"));
        QCOMPARE(w.Check1()->text(), QStringLiteral("Log Comm To File \"Debug.log\""));
        // The first argument selects the list: 0 holds the sent lines, 1 the received ones.
        w.SetDebugInfo(0, QStringLiteral(">> 81040101"));
        w.SetDebugInfo(1, QStringLiteral("<< 81040101 "));
        w.SetDebugInfo(0, QStringLiteral(">> 811A1000C041^F101.0125^LR^PR^DR"));
        QCOMPARE(w.LogWnd(0)->count(), 2);
        QCOMPARE(w.LogWnd(1)->count(), 1);
        // The newest line becomes the current one, so the second line added to list 0 is row 1.
        QCOMPARE(w.LogWnd(0)->currentRow(), 1);
        QListWidget* list = w.LogWnd(0);
        const QRect cell = list->visualItemRect(list->item(1));
        // An item view takes mouse events on its viewport, and visualItemRect uses the viewport's
        // coordinates. The click puts the full line into the tooltip, for lines wider than the
        // list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(list->toolTip(), QStringLiteral(">> 811A1000C041^F101.0125^LR^PR^DR"));
    }

    void debugLogSwitch() {
        TestSupport::DataFolder data;
        Pro83Comm link;
        link.setInDebug(true);
        auto w = std::make_unique<FrmDebug>(link);
        QSignalSpy unloaded(w.get(), &FrmDebug::Unloaded);
        w->show();
        // Ticking the box is what opens the log; the window alone does not write one.
        w->Check1()->setChecked(true);
        QVERIFY(DebugFile.IsOpen());
        QCOMPARE(DebugFile.Path(), AppInfo::DataFile(QStringLiteral("Debug.log")));
        ErrInfo err;
        QVERIFY(DebugFile.WriteLine(">> 81040101", err));
        w->Check1()->setChecked(false);
        QVERIFY(!DebugFile.IsOpen());
        QCOMPARE(data.read(QStringLiteral("Debug.log")), QByteArray("[Debug]\r\n>> 81040101\r\n"));
        // Ticking again starts the file afresh, so the line written during the first session is
        // gone.
        w->Check1()->setChecked(true);  // a new log, holding only its head
        QCOMPARE(data.read(QStringLiteral("Debug.log")), QByteArray("[Debug]\r\n"));
        // Closing the window with the box still ticked must also close the log and switch the
        // link's debug state off.
        w->close();
        QVERIFY(!DebugFile.IsOpen());
        QVERIFY(!link.InDebug());
        QVERIFY(!w->FrmLoaded());
        QCOMPARE(unloaded.size(), 1);
    }

    // A folder or a FIFO in the log's place: refused at once, nothing blocks.
    void debugLogThatCannotBeOpened_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("folder") << false;
        QTest::newRow("FIFO") << true;
    }
    void debugLogThatCannotBeOpened() {
        QFETCH(bool, fifo);
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        const QString log = AppInfo::DataFile(QStringLiteral("Debug.log"));
        // Both put something other than a regular file where the log belongs, so one row tests a
        // directory and the other a pipe.
        QVERIFY(fifo ? TestSupport::MakeFifo(log) : QDir(data.path()).mkdir(QStringLiteral("Debug.log")));
        // Opening a FIFO can block until its other end is opened, so the guard is in place before
        // the box is ticked.
        const TestSupport::HangGuard guard(20);
        Pro83Comm link;
        FrmDebug w(link);
        w.Check1()->setChecked(true);
        QVERIFY(!DebugFile.IsOpen());
        // The box goes back to unticked by itself, and that second change must not raise another
        // message.
        QVERIFY(!w.Check1()->isChecked());
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(messages.calls[0].text.startsWith(QLatin1String("FrmDebug Error: ")));
        QVERIFY(messages.calls[0].text.contains(QLatin1String("is not a regular file")));
        QVERIFY(messages.calls[0].text.endsWith(QStringLiteral(" - Check1\r\n") + log));
        QCOMPARE(messages.calls[0].buttons, MsgButtons::Ok);
    }

    // A time-out shows in list 1 and in the log; the window closed, a later
    // upload writes no log.
    void timeOutReachesListAndLog() {
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        TestSupport::ScannerSim sim;
        QVERIFY(sim.open());
        sim.setByteTime(0ns);
        // Frame 1 is the start frame and frame 2 is channel 1, both echoed; the third frame gets
        // no reply. List 1 thus holds two echoes and the time-out line, and list 0 three sent
        // frames.
        sim.silentFrom(3);
        TestSupport::MapPort(3, sim.slavePath());
        Pro83Comm link;
        link.setTimings(TestSupport::ShortTimings());
        link.setCommPort(3);
        link.setInDebug(true);
        auto w = std::make_unique<FrmDebug>(link);
        // The window does not listen to the link by itself here; the test connects them, as its
        // owner would have to.
        connect(&link, &Pro83Comm::DebugInfo, w.get(), &FrmDebug::SetDebugInfo);
        w->Check1()->setChecked(true);
        QCOMPARE(link.SendBank(1), UploadResult::TimedOut);
        QCOMPARE(w->LogWnd(1)->count(), 3);
        QCOMPARE(w->LogWnd(1)->item(2)->text(), QStringLiteral("<< Rx TimedOut..."));
        QCOMPARE(w->LogWnd(0)->count(), 3);
        const QByteArray log = data.read(QStringLiteral("Debug.log"));
        QVERIFY(log.endsWith("\r\n<< Rx TimedOut...\r\n"));
        w->close();
        sim.silentFrom(0);
        // Removed so that a file found after the next upload could only have been written by that
        // upload.
        QVERIFY(QFile::remove(data.file(QStringLiteral("Debug.log"))));
        link.SendSearch();
        QVERIFY(!QFile::exists(data.file(QStringLiteral("Debug.log"))));
    }

    void errorCodes_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        // Shared by four of the five error entries; the d-Err entry has a second line of its own.
        const QString packet = QStringLiteral("         indicates the packet number where the error occurred.");
        const QStringList lines{
            QStringLiteral("C-Err -> communication error while receiving data"),
            packet,
            QString(),
            QStringLiteral("S-Err -> scanner received a checksum error while receiving data."),
            packet,
            QString(),
            QStringLiteral("d-Err -> while receiving data, End, d-Err"),
            QStringLiteral("         and its frame number appear."),
            QString(),
            QStringLiteral("L-Err -> length field error while receiving data."),
            packet,
            QString(),
            QStringLiteral("T-Err -> Timeout occured while waiting for data."),
            packet,
        };
        // The row name counts from 1 for the reader, while the column holds the index from 0.
        for (int i = 0; i < lines.size(); ++i) QTest::addRow("line %d", i + 1) << i << lines[i];
    }
    void errorCodes() {
        QFETCH(int, line);
        QFETCH(QString, text);
        const QString all = FrmErrs::ErrorText();
        QVERIFY(all.endsWith(QLatin1String("\r\n")));
        // The text ends with a line break. Without cutting off those two characters, split would
        // add an empty fifteenth entry.
        const QStringList lines = all.chopped(2).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines[line], text);
        FrmErrs w;
        // The edit widget returns its text with plain "\n" breaks, unlike ErrorText. Using value()
        // gives an empty string for a line that does not exist, so the comparison fails instead of
        // the index asserting.
        QCOMPARE(w.Text1()->toPlainText().split(u'\n').value(line), text);
    }

    void errorCodesWindow() {
        FrmErrs w;
        QSignalSpy unloaded(&w, &FrmErrs::Unloaded);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Possible Errors Returned"));
        QVERIFY(w.Text1()->isReadOnly());
        w.close();
        QCOMPARE(unloaded.size(), 1);
        QVERIFY(!w.FrmLoaded());
    }

    // Logging that stops after a failure during an upload is unticked.
    void logThatFillsUpIsUnticked() {
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        TestSupport::ScannerSim sim;
        QVERIFY(sim.open());
        sim.setByteTime(0ns);
        TestSupport::MapPort(3, sim.slavePath());
        Pro83Comm link;
        link.setTimings(TestSupport::ShortTimings());
        link.setCommPort(3);
        FrmDebug w(link);
        w.show();
        w.Check1()->setChecked(true);
        QVERIFY(DebugFile.IsOpen());
        UploadResult result;
        {
            // Limits file size for the upload alone. A logged channel frame takes about 37 bytes,
            // so 200 bytes run out after a few frames. The limit ends with the block, before the
            // log is opened again.
            const TestSupport::FileSizeLimit full(200);
            result = link.SendBank(1);
        }
        // Losing the log must not disturb the upload, and the many frames still to come must not
        // repeat the message.
        QCOMPARE(result, UploadResult::Completed);
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(messages.calls[0].text.endsWith(QLatin1String("Logging has stopped.")));
        QVERIFY(!DebugFile.IsOpen());
        QVERIFY(!w.Check1()->isChecked());
        // Ticked again, it logs again.
        w.Check1()->setChecked(true);
        QVERIFY(DebugFile.IsOpen());
    }

    // Ports the user may not open are left out, and said so once a run,
    // naming the "dialout" group. Run as an ordinary user.
    void portsWithoutRightsAreNamedOnce() {
        // Root passes the permission check, so the locked entry would not be refused and the test
        // would say nothing.
        if (::geteuid() == 0) QSKIP("root may open any device");
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        const QString locked = data.file(QStringLiteral("ttyLocked"));
        data.write(QStringLiteral("ttyLocked"), {});
        // Read permission alone is not enough, since the link has to write to the port as well.
        QFile::setPermissions(locked, QFileDevice::ReadOwner);
        Ports ports;
        ports.add(3);
        // Put straight into the map because there is no simulator behind it, just an ordinary file
        // that cannot be opened for writing.
        ports.map.insert(2, locked);
        ports.install();
        CommPort = 3;
        Pro83Comm link;
        {
            FrmComSet w(link);
            // The locked COM2 is left out altogether, unlike a busy current port, which is shown
            // disabled.
            QCOMPARE(Captions(w).mid(0, 2), (QStringList{"COM3", "Not Used"}));
        }
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(messages.calls[0].text.contains(locked));
        QVERIFY(messages.calls[0].text.contains(QLatin1String("\"dialout\" group")));
        // A second window meets the same locked port, but the count stays at one.
        FrmComSet again(link);
        QCOMPARE(messages.calls.size(), 1);
    }
};

BW_TEST_MAIN_GUI(TestLinkWindows)
#include "tst_linkwindows.moc"
