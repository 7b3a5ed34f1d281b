// The uploads over a real pseudo-terminal against the simulated scanner, with
// short timings: frames, event order, pauses, cable types, time-outs,
// replies in pieces, hang-ups, the comm log and the rulings on faults.

#include "core/CommLog.h"
#include "link/Pro83Comm.h"

#include "core/AppInfo.h"
#include "core/Globals.h"
#include "tests/support/TestSupport.h"
#include "tests/support/link/LinkTestSupport.h"
#include "tests/support/link/ScannerSim.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTimer>

#include <limits>
#include <stdexcept>


using namespace std::chrono_literals;
using TestSupport::ScannerSim;
Q_DECLARE_METATYPE(UploadResult)

namespace {

enum class Upload { Bank3, All, Search };

constexpr int Com = 3;

ChnlRec Channel(int profile, int bank, int slot) {
    ChnlRec c;
    c.Freq = slot == 7 ? 0.0 : 100'000'000.0 + profile * 10'000'000.0 + bank * 1'000'000.0 + slot * 12'500.0;
    c.Delay = slot % 2 == 0;
    c.Priority = slot % 3 == 0;
    c.LockOut = slot % 5 == 0;
    return c;
}

void FillProfile(int profile) {
    for (int b = 1; b <= NumBanks; ++b)
        for (int s = 1; s <= ChnlsPerBank; ++s) ProfData[profile].Banks[b].Chnls[s] = Channel(profile, b, s);
    for (int r = 1; r <= NumSrchs; ++r) {
        ProfData[profile].Srchs[r].LowFreq = 25'000'000.0 + r * 50'000'000.0 + profile * 1'000'000.0;
        ProfData[profile].Srchs[r].HighFreq = 27'995'000.0 + r * 50'000'000.0 + profile * 1'000'000.0;
    }
}

QByteArray ChannelFrame(const ChnlRec& c, int n) {
    return Pro83Comm::BuildChanStr(std::uint8_t(n), Pro83Comm::Freq2Str(c.Freq), c.Delay, c.Priority, c.LockOut);
}

QByteArray SearchFrame(const SrchRec& r, int n) {
    return Pro83Comm::BuildSearchStr(std::uint8_t(n), Pro83Comm::Freq2Str(r.LowFreq), Pro83Comm::Freq2Str(r.HighFreq));
}

// The frames an upload of `profile` must put on the line, start and stop included.
QList<QByteArray> ExpectedFrames(Upload u, int profile) {
    QList<QByteArray> out{Pro83Comm::BuildStartCom()};
    if (u == Upload::Search) {
        for (int r = 1; r <= NumSrchs; ++r) out << SearchFrame(ProfData[profile].Srchs[r], r);
    } else {
        const int first = u == Upload::Bank3 ? 3 : 1, last = u == Upload::Bank3 ? 3 : NumBanks;
        for (int b = first; b <= last; ++b)
            for (int s = 1; s <= ChnlsPerBank; ++s)
                out << ChannelFrame(ProfData[profile].Banks[b].Chnls[s], ChannelNumber(b, s));
    }
    out << Pro83Comm::BuildStopCom();
    return out;
}

QByteArray SentLine(const QByteArray& f) { return ">> " + f.left(4).toHex().toUpper() + f.mid(4); }
QByteArray ReceivedLine(const QByteArray& f) { return "<< " + f.left(4).toHex().toUpper() + " " + f.mid(4); }

// Everything a test needs: a data folder, recorded message boxes, the
// simulator on COM3 and a link with short timings.
struct Rig {
    TestSupport::DataFolder data;
    TestSupport::RecordingMessages messages;
    ScannerSim sim;
    Pro83Comm link;
    TestSupport::LinkEvents events{link};

    bool start(bool threeWire = true) {
        if (!sim.open()) return false;
        sim.setThreeWire(threeWire);
        sim.setByteTime(0ns);
        TestSupport::MapPort(Com, sim.slavePath());
        link.setCommPort(Com);
        link.setCableType(threeWire ? 3 : 2);
        link.setTimings(TestSupport::ShortTimings());
        link.setInDebug(true);
        FillProfile(0);
        return true;
    }

    UploadResult run(Upload u) {
        switch (u) {
        case Upload::Bank3: return link.SendBank(3);
        case Upload::All: return link.SendAllChannels();
        case Upload::Search: return link.SendSearch();
        }
        return UploadResult::Failed;
    }

    QList<QByteArray> received() const {
        QList<QByteArray> out;
        for (const auto& f : sim.frames()) out << f.bytes;
        return out;
    }
};

}  // namespace

class TestUpload : public QObject {
    Q_OBJECT

private slots:
    void uploadsReachTheScanner_data() {
        QTest::addColumn<Upload>("upload");
        QTest::addColumn<bool>("threeWire");
        QTest::newRow("bank 3, three-wire") << Upload::Bank3 << true;
        QTest::newRow("bank 3, two-wire") << Upload::Bank3 << false;
        QTest::newRow("all banks, three-wire") << Upload::All << true;
        QTest::newRow("all banks, two-wire") << Upload::All << false;
        QTest::newRow("search bank, three-wire") << Upload::Search << true;
        QTest::newRow("search bank, two-wire") << Upload::Search << false;
    }
    void uploadsReachTheScanner() {
        QFETCH(Upload, upload);
        QFETCH(bool, threeWire);
        Rig rig;
        QVERIFY2(rig.start(threeWire), qPrintable(rig.sim.error()));
        QCOMPARE(rig.run(upload), UploadResult::Completed);
        QTRY_COMPARE(rig.received().size(), ExpectedFrames(upload, 0).size());
        QCOMPARE(rig.received(), ExpectedFrames(upload, 0));
        QCOMPARE(rig.sim.problems(), QStringList());
        QVERIFY(!rig.link.ComPortOpen());
        QCOMPARE(rig.events.count(QStringLiteral("timeout")), 0);
        QCOMPARE(rig.events.only(QStringLiteral("ended")), QStringList{QStringLiteral("ended 0")});
        QVERIFY(rig.messages.calls.isEmpty());  // DTR on a pseudo-terminal fails harmlessly
        QVERIFY(!rig.link.IsSending());
    }

    // Every event in order: progress before each item's frame, the sent line,
    // the received line (the echo, or the frame itself on a two-wire cable).
    void eventOrder_data() {
        QTest::addColumn<Upload>("upload");
        QTest::addColumn<bool>("threeWire");
        QTest::newRow("bank 3, three-wire") << Upload::Bank3 << true;
        QTest::newRow("bank 3, two-wire") << Upload::Bank3 << false;
        QTest::newRow("search bank, three-wire") << Upload::Search << true;
    }
    void eventOrder() {
        QFETCH(Upload, upload);
        QFETCH(bool, threeWire);
        Rig rig;
        QVERIFY(rig.start(threeWire));
        rig.run(upload);
        const QList<QByteArray> frames = ExpectedFrames(upload, 0);
        QStringList expected;
        for (qsizetype i = 0; i < frames.size(); ++i) {
            if (i > 0 && i < frames.size() - 1)
                expected << (upload == Upload::Search ? QStringLiteral("srch %1").arg(i)
                                                      : QStringLiteral("chnl %1").arg(40 + i));
            expected << QStringLiteral("debug0 ") + QString::fromLatin1(SentLine(frames[i]))
                     << QStringLiteral("debug1 ") + QString::fromLatin1(ReceivedLine(frames[i]));
        }
        expected << QStringLiteral("ended 0");
        QCOMPARE(rig.events.events, expected);
        QCOMPARE(rig.link.LastCmd(), frames[frames.size() - 2]);
    }

    // Gaps between frames: at least the pause (and the two-wire settle
    // time), and not the other upload kind's pause. Measured on the link's
    // thread just before each item's frame goes out, where a timer can
    // only be late.
    void pauses_data() {
        QTest::addColumn<Upload>("upload");
        QTest::addColumn<bool>("threeWire");
        QTest::addColumn<int>("minGapMs");
        QTest::addColumn<int>("smallestGapBelowMs");
        QTest::newRow("bank, three-wire: bank pause") << Upload::Bank3 << true << 60 << 1000;
        QTest::newRow("bank, two-wire: settle + bank pause") << Upload::Bank3 << false << 75 << 1000;
        QTest::newRow("search, three-wire: short pause") << Upload::Search << true << 15 << 60;
        QTest::newRow("search, two-wire: settle + short pause") << Upload::Search << false << 30 << 60;
    }
    void pauses() {
        QFETCH(Upload, upload);
        QFETCH(bool, threeWire);
        QFETCH(int, minGapMs);
        QFETCH(int, smallestGapBelowMs);
        Rig rig;
        QVERIFY(rig.start(threeWire));
        LinkTimings t = TestSupport::ShortTimings();
        t.pauseAll = 15ms;
        t.pauseBank = 60ms;
        t.settle = 15ms;
        rig.link.setTimings(t);
        QElapsedTimer clock;
        clock.start();
        QMutex mutex;
        QList<qint64> beforeItem;
        rig.link.setBeforeItem([&](int) {
            const QMutexLocker lock(&mutex);
            beforeItem << clock.nsecsElapsed();
        });
        QCOMPARE(rig.run(upload), UploadResult::Completed);
        const qint64 total = clock.elapsed();
        QCOMPARE(rig.sim.frames().size(), ExpectedFrames(upload, 0).size());
        const QMutexLocker lock(&mutex);
        QCOMPARE(beforeItem.size(), rig.sim.frames().size() - 2);
        qint64 smallest = std::numeric_limits<qint64>::max();
        for (qsizetype i = 1; i < beforeItem.size(); ++i) {
            const qint64 gapNs = beforeItem[i] - beforeItem[i - 1];
            smallest = std::min(smallest, gapNs);
            QVERIFY2(gapNs >= minGapMs * 1'000'000LL,
                     qPrintable(QStringLiteral("gap before item %1: %2 ns").arg(i + 1).arg(gapNs)));
        }
        // A load that stretches every gap past the other kind's pause is
        // unlikely; one stretched gap is not.
        QVERIFY2(smallest < smallestGapBelowMs * 1'000'000LL, qPrintable(QString::number(smallest)));
        // The start frame and the stop frame get their pauses too.
        QVERIFY(total >= qint64(rig.sim.frames().size()) * minGapMs);
    }

    void repliesInPieces() {
        Rig rig;
        QVERIFY(rig.start());
        rig.sim.setByteTime(500us);  // each echo arrives a byte or two at a time
        QCOMPARE(rig.link.SendBank(3), UploadResult::Completed);
        const QList<QByteArray> frames = ExpectedFrames(Upload::Bank3, 0);
        QStringList received;
        for (const QByteArray& f : frames) received << QStringLiteral("debug1 ") + QString::fromLatin1(ReceivedLine(f));
        QCOMPARE(rig.events.only(QStringLiteral("debug1")), received);
    }

    // A silent or short-answering scanner: the upload ends at that frame with
    // one RxTimeOut, the port closed, the time-out line logged, no error box.
    void timeOuts_data() {
        QTest::addColumn<int>("silentFrom");
        QTest::addColumn<int>("shortAt");
        QTest::addColumn<int>("framesSent");
        QTest::addColumn<bool>("openInHandler");
        QTest::newRow("start frame") << 1 << 0 << 1 << false;
        QTest::newRow("channel 44") << 5 << 0 << 5 << false;
        QTest::newRow("stop frame") << 22 << 0 << 22 << true;
        QTest::newRow("short answer to channel 42") << 0 << 3 << 3 << false;
    }
    void timeOuts() {
        QFETCH(int, silentFrom);
        QFETCH(int, shortAt);
        QFETCH(int, framesSent);
        QFETCH(bool, openInHandler);
        Rig rig;
        QVERIFY(rig.start());
        if (silentFrom) rig.sim.silentFrom(silentFrom);
        if (shortAt) rig.sim.answerShortAt(shortAt, 10);
        ErrInfo err;
        QVERIFY(DebugFile.Open(AppInfo::DataFile(QStringLiteral("Debug.log")), err));
        QList<bool> openAtTimeOut;
        connect(&rig.link, &Pro83Comm::RxTimeOut, this, [&] {
            openAtTimeOut << rig.link.ComPortOpen();
            rig.link.setComPortOpen(false);  // what the host does
        });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(rig.link.SendBank(3), UploadResult::TimedOut);
        QVERIFY(clock.elapsed() >= rig.link.timings().replyTimeout.count());
        DebugFile.Close();
        QCOMPARE(rig.sim.frames().size(), framesSent);
        QCOMPARE(rig.sim.problems(), QStringList());
        QCOMPARE(openAtTimeOut, QList<bool>{openInHandler});
        QVERIFY(!rig.link.ComPortOpen());
        QVERIFY(rig.messages.calls.isEmpty());
        QCOMPARE(rig.events.events.last(), QStringLiteral("ended 1"));
        const QString timeOutLine = QStringLiteral("debug1 << Rx TimedOut...");
        QCOMPARE(rig.events.count(timeOutLine), 1);
        const QByteArray log = rig.data.read(QStringLiteral("Debug.log"));
        QVERIFY(log.startsWith("[Debug]\r\n"));
        QVERIFY(log.endsWith("<< Rx TimedOut...\r\n"));
        QCOMPARE(log.count(">> "), framesSent);
    }

    // The far end hanging up, or the host closing the port during the wait,
    // ends the upload at once as a time-out does.
    void lineGoesAway_data() {
        QTest::addColumn<int>("atFrame");
        QTest::addColumn<bool>("hostCloses");
        QTest::newRow("hang-up on the start frame") << 1 << false;
        QTest::newRow("hang-up on channel 46") << 7 << false;
        QTest::newRow("hang-up on the stop frame") << 22 << false;
        QTest::newRow("host closes the port while channel 46 waits") << 7 << true;
    }
    void lineGoesAway() {
        QFETCH(int, atFrame);
        QFETCH(bool, hostCloses);
        Rig rig;
        QVERIFY(rig.start());
        LinkTimings t = TestSupport::ShortTimings();
        t.replyTimeout = 5s;
        rig.link.setTimings(t);
        if (hostCloses) {
            rig.sim.silentFrom(atFrame);
            connect(&rig.sim, &ScannerSim::frameReceived, this, [&](int index) {
                if (index + 1 == atFrame) QTimer::singleShot(30, &rig.link, [&] { rig.link.setComPortOpen(false); });
            });
        } else {
            rig.sim.hangUpAt(atFrame);
        }
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(rig.link.SendBank(3), UploadResult::TimedOut);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(rig.events.count(QStringLiteral("timeout")), 1);
        QCOMPARE(rig.events.count(QStringLiteral("debug1 << Rx TimedOut...")), 1);
        QCOMPARE(rig.events.events.last(), QStringLiteral("ended 1"));
        QVERIFY(!rig.link.ComPortOpen());
        QVERIFY(rig.messages.calls.isEmpty());
        QCOMPARE(rig.sim.frames().size(), atFrame);
    }

    void portThatCannotOpenFailsAtTheFirstFrame() {
        Rig rig;
        QVERIFY(rig.start());
        QSerialPort holder;
        holder.setPortName(rig.sim.slavePath());
        QVERIFY(holder.open(QIODevice::ReadWrite));
        QCOMPARE(rig.link.SendSearch(), UploadResult::TimedOut);
        QCOMPARE(rig.messages.calls.size(), 1);
        QCOMPARE(rig.messages.calls[0].text, QStringLiteral("PortOpen: 8005-Port already open"));
        QCOMPARE(rig.messages.calls[0].icon, MsgIcon::Critical);
        QCOMPARE(rig.events.count(QStringLiteral("timeout")), 1);
        QCOMPARE(rig.events.count(QStringLiteral("debug")), 0);  // nothing sent, nothing logged
    }

    void bankOutsideOneToTenSendsNothing_data() {
        QTest::addColumn<int>("bank");
        QTest::newRow("search bank") << 11;
        QTest::newRow("zero") << 0;
        QTest::newRow("255") << 255;
    }
    void bankOutsideOneToTenSendsNothing() {
        QFETCH(int, bank);
        Rig rig;
        QVERIFY(rig.start());
        // A held port shows that no opening is even tried.
        QSerialPort holder;
        holder.setPortName(rig.sim.slavePath());
        QVERIFY(holder.open(QIODevice::ReadWrite));
        QCOMPARE(rig.link.SendBank(bank), UploadResult::Refused);
        QCOMPARE(rig.messages.calls.size(), 1);
        QVERIFY(rig.messages.calls[0].text.startsWith(QLatin1String("SendBank: 9-Subscript out of range\r\n")));
        QVERIFY(rig.messages.calls[0].text.contains(QStringLiteral("Bank %1 ").arg(bank)));
        QTest::qWait(50);
        QVERIFY(rig.sim.frames().isEmpty());
        QVERIFY(rig.events.events.isEmpty());
    }

    // While an upload runs the link refuses a second one, Initialize and
    // changes of port and cable type; afterwards it takes them again.
    void refusesWhileSending() {
        Rig rig;
        QVERIFY(rig.start());
        QList<UploadResult> second;
        bool initialized = true, portChanged = true, cableChanged = true;
        connect(&rig.link, &Pro83Comm::SendingChnl, this, [&](quint8 n) {
            if (n != 45) return;
            second << rig.link.SendBank(3) << rig.link.SendAllChannels() << rig.link.SendSearch()
                   << rig.link.SendBank(11);
            initialized = rig.link.Initialize();
            portChanged = rig.link.setCommPort(5);
            cableChanged = rig.link.setCableType(2);
            rig.link.setComPortOpen(true);
        });
        QCOMPARE(rig.link.SendBank(3), UploadResult::Completed);
        QCOMPARE(second, QList<UploadResult>(4, UploadResult::Refused));
        QVERIFY(!initialized && !portChanged && !cableChanged);
        QCOMPARE(rig.link.CommPort(), Com);
        QCOMPARE(rig.link.CableType(), 3);
        QCOMPARE(rig.sim.frames().size(), 22);
        QCOMPARE(rig.sim.problems(), QStringList());
        QVERIFY(rig.messages.calls.isEmpty());
        QCOMPARE(rig.events.count(QStringLiteral("ended")), 1);
        QVERIFY(rig.link.setCableType(2));
        QVERIFY(rig.link.setCommPort(5));
    }

    // What goes out is the profile current at the start as it was then,
    // whatever the user switches to or edits meanwhile.
    void sendsTheProfileAsItWasAtTheStart() {
        Rig rig;
        QVERIFY(rig.start());
        FillProfile(1);
        FillProfile(2);
        CurProf = 1;
        const QList<QByteArray> atStart = ExpectedFrames(Upload::Bank3, 1);
        connect(&rig.link, &Pro83Comm::SendingChnl, this, [&](quint8 n) {
            if (n != 45) return;
            CurProf = 2;
            ProfData[1].Banks[3].Chnls[10].Freq = 162'550'000.0;
            ProfData[1].Banks[3].Chnls[10].LockOut = true;
        });
        QCOMPARE(rig.link.SendBank(3), UploadResult::Completed);
        QCOMPARE(rig.received(), atStart);
        QVERIFY(atStart != ExpectedFrames(Upload::Bank3, 1));
    }

    // An unexpected failure on the link's thread: the box of the Part, the
    // port closed and the host told that the upload ended.
    void unexpectedFailureClosesThePort() {
        Rig rig;
        QVERIFY(rig.start());
        rig.link.setBeforeItem([](int n) {
            if (n == 45) throw std::runtime_error("injected failure");
        });
        QSignalSpy ended(&rig.link, &Pro83Comm::UploadEnded);
        QCOMPARE(rig.link.SendBank(3), UploadResult::Failed);
        QCOMPARE(rig.sim.frames().size(), 5);  // start, 41 to 44: the port was open
        QVERIFY(!rig.link.ComPortOpen());
        QCOMPARE(ended.size(), 1);
        QCOMPARE(rig.messages.calls.size(), 1);
        QVERIFY(rig.messages.calls[0].text.startsWith(QLatin1String("SendBank: ")));
        QVERIFY(rig.messages.calls[0].text.contains(QLatin1String("injected failure\r\nCH:45 ")));
        QCOMPARE(rig.events.count(QStringLiteral("timeout")), 0);
        QVERIFY(!rig.link.IsSending());
    }

    // The comm log holds every frame and reply in the Part's line format.
    void commLogLines_data() {
        QTest::addColumn<bool>("threeWire");
        QTest::newRow("three-wire") << true;
        QTest::newRow("two-wire") << false;
    }
    void commLogLines() {
        QFETCH(bool, threeWire);
        Rig rig;
        QVERIFY(rig.start(threeWire));
        rig.link.setInDebug(false);  // the log does not need the debug window's lines
        ErrInfo err;
        QVERIFY(DebugFile.Open(AppInfo::DataFile(QStringLiteral("Debug.log")), err));
        QCOMPARE(rig.link.SendSearch(), UploadResult::Completed);
        DebugFile.Close();
        QByteArray expected = "[Debug]\r\n";
        for (const QByteArray& f : ExpectedFrames(Upload::Search, 0)) expected += SentLine(f) + "\r\n" + ReceivedLine(f) + "\r\n";
        QCOMPARE(rig.data.read(QStringLiteral("Debug.log")), expected);
        QVERIFY(rig.events.only(QStringLiteral("debug")).isEmpty());
        // The start frame's line: four bytes in hexadecimal, then its last two bytes as they are.
        QVERIFY(expected.startsWith(QByteArray("[Debug]\r\n>> 81040101") + QByteArray::fromHex("00FA") + "\r\n"));
    }

    void commLogThatCannotBeWritten() {
        TestSupport::DataFolder data;
        ErrInfo err;
        QVERIFY(!DebugFile.Open(QStringLiteral("/dev/full"), err));
        QVERIFY(!DebugFile.IsOpen());
        QVERIFY(err.isError());
    }

    // A log that fills up stops logging with one message; the upload goes on.
    void commLogFillingUpDuringAnUpload() {
        Rig rig;
        QVERIFY(rig.start());
        ErrInfo err;
        QVERIFY(DebugFile.Open(AppInfo::DataFile(QStringLiteral("Debug.log")), err));
        UploadResult result;
        {
            const TestSupport::FileSizeLimit full(200);  // room for a few lines
            result = rig.link.SendBank(3);
        }
        QCOMPARE(result, UploadResult::Completed);
        QVERIFY(!DebugFile.IsOpen());
        QCOMPARE(rig.messages.calls.size(), 1);
        QVERIFY(rig.messages.calls[0].text.startsWith(QLatin1String("Comm log: ")));
        QVERIFY(rig.messages.calls[0].text.endsWith(QLatin1String("Logging has stopped.")));
        QCOMPARE(rig.sim.frames().size(), 22);
        QVERIFY(rig.data.read(QStringLiteral("Debug.log")).startsWith("[Debug]\r\n>> 81040101"));
    }
};

BW_TEST_MAIN_CORE(TestUpload)
#include "tst_upload.moc"
