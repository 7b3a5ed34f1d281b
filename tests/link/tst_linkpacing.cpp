// The real link at the protocol's own pacing, against the simulated scanner
// echoing at 9600 baud.

#include "core/CommLog.h"
#include "link/Pro83Comm.h"

#include "core/AppInfo.h"
#include "core/Globals.h"
#include "tests/support/TestSupport.h"
#include "tests/support/link/LinkTestSupport.h"
#include "tests/support/link/ScannerSim.h"

#include <QElapsedTimer>

using namespace std::chrono_literals;
using TestSupport::ScannerSim;

namespace {

// Gives the bank a mix of flags and frequencies so the frames differ from one another. Slot 1 gets
// 151.0125 MHz with priority and delay, every fourth slot is locked out, and slot 20 stays at 0 to
// cover an empty channel, which must still be sent.
void FillBank3() {
    for (int s = 1; s <= ChnlsPerBank; ++s) {
        ChnlRec& c = ProfData[0].Banks[3].Chnls[s];
        c.Freq = s == 20 ? 0.0 : 150'000'000.0 + s * 1'012'500.0;
        c.LockOut = s % 4 == 0;
        c.Priority = s == 1;
        c.Delay = s % 2 == 1;
    }
}

}  // namespace

// Keeps the link's default timings, so these tests take real seconds. Elapsed time is checked from
// below, to show that no pause is cut short, and from above, to catch extra waiting.
class TestLinkPacing : public QObject {
    Q_OBJECT

private slots:
    void oneBank_data() {
        QTest::addColumn<bool>("threeWire");
        QTest::newRow("three-wire, echoed at 9600 baud") << true;
        QTest::newRow("two-wire, silent peer") << false;
    }
    void oneBank() {
        QFETCH(bool, threeWire);
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        ScannerSim sim;
        QVERIFY(sim.open());
        sim.setThreeWire(threeWire);
        TestSupport::MapPort(2, sim.slavePath());
        FillBank3();
        Pro83Comm link;
        // The lower bound further down is worked out from a 500 ms pause, so the link's own
        // defaults are pinned first.
        QCOMPARE(link.timings().pauseBank, 500ms);
        QCOMPARE(link.timings().replyTimeout, 12000ms);
        link.setCommPort(2);
        link.setCableType(threeWire ? 3 : 2);
        // Has to be attached before SendBank, which does not return until the upload has ended.
        TestSupport::LinkEvents events(link);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(link.SendBank(3), UploadResult::Completed);
        const auto elapsed = std::chrono::nanoseconds(clock.nsecsElapsed());

        // One start frame, twenty channel frames and one stop frame.
        QCOMPARE(sim.frames().size(), 22);
        QCOMPARE(sim.problems(), QStringList());
        QCOMPARE(sim.frames().first().kind, ScannerSim::Kind::Start);
        QCOMPARE(sim.frames().last().kind, ScannerSim::Kind::Stop);
        QList<QByteArray> sent;
        for (int i = 1; i <= 20; ++i) {
            QCOMPARE(sim.frames()[i].kind, ScannerSim::Kind::Channel);
            // Channels are numbered across banks: with 20 in a bank, bank 3 covers 41 to 60.
            QCOMPARE(sim.frames()[i].number, 40 + i);
        }
        for (const auto& f : sim.frames()) sent << f.bytes;
        // Frame 20 is channel 60, the slot that FillBank3 left at frequency 0.
        QCOMPARE(sim.frames()[20].freq, QByteArray("000.0000"));
        QCOMPARE(events.count(QStringLiteral("timeout")), 0);
        QCOMPARE(events.count(QStringLiteral("chnl")), 20);
        QVERIFY(messages.calls.isEmpty());

        // Two-wire: 0.25 s settle + 0.5 s pause a frame, about 16.5 s.
        const auto minimum = threeWire ? TestSupport::ProtocolMinimum(sent, 500ms, true, ScannerSim::ByteTime9600)
                                       : TestSupport::ProtocolMinimum(sent, 750ms, false, 0ns);
        QVERIFY2(elapsed >= minimum, qPrintable(QString::number(elapsed.count())));
        // One second of slack over the protocol minimum allows for scheduling delays, yet is too
        // small to hide an added pause of 50 ms a frame, which would come to 1.1 s over 22 frames.
        QVERIFY2(elapsed < minimum + 1s, qPrintable(QString::number(elapsed.count())));
    }

    // A silent three-wire peer: the start frame times out after 12 seconds,
    // no channel frame goes out, the log shows the sent and the time-out line.
    void startFrameTimesOutAfterTwelveSeconds() {
        // No cable type is set here, so the link's default of 3 applies and it waits for an echo
        // that does not come.
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        ScannerSim sim;
        QVERIFY(sim.open());
        sim.silentFrom(1);
        TestSupport::MapPort(2, sim.slavePath());
        Pro83Comm link;
        link.setCommPort(2);
        TestSupport::LinkEvents events(link);
        ErrInfo err;
        QVERIFY(DebugFile.Open(AppInfo::DataFile(QStringLiteral("Debug.log")), err));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(link.SendAllChannels(), UploadResult::TimedOut);
        const qint64 ms = clock.elapsed();
        DebugFile.Close();
        QVERIFY2(ms >= 12000 && ms < 12500, qPrintable(QString::number(ms)));
        QCOMPARE(sim.frames().size(), 1);
        // No "chnl" event comes before the time-out, which agrees with the single frame that the
        // simulator saw.
        QCOMPARE(events.events, (QStringList{QStringLiteral("timeout"), QStringLiteral("ended 1")}));
        // A logged frame has its first four bytes as hex text and the rest raw. The six-byte start
        // frame therefore shows as "81040101" followed by the bytes 00 and FA.
        QCOMPARE(data.read(QStringLiteral("Debug.log")),
                 QByteArray("[Debug]\r\n>> 81040101") + QByteArray::fromHex("00FA") + "\r\n<< Rx TimedOut...\r\n");
        QVERIFY(!link.ComPortOpen());
        QVERIFY(messages.calls.isEmpty());
    }
};

BW_TEST_MAIN_CORE(TestLinkPacing)
#include "tst_linkpacing.moc"
