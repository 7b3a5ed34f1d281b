// The simulated scanner is the oracle of the link's tests: it must cut
// frames by LEN and catch every kind of bad frame.

#include "tests/support/TestSupport.h"
#include "tests/support/link/ScannerSim.h"

#include <QElapsedTimer>

#include <fcntl.h>
#include <unistd.h>

using namespace std::chrono_literals;
using TestSupport::ScannerSim;

namespace {

// Builds a frame as 0x81, LEN, command, second byte, payload and checksum. LEN counts what follows
// it, hence the payload plus 3. The checksum brings the sum from LEN onwards to a multiple of 256:
// Start() has 4 + 1 + 1 + 0 = 6, so it ends in 250, or 0xFA. The outer remainder turns 256 into 0
// when the sum is already a multiple.
QByteArray Frame(std::uint8_t cmd, std::uint8_t second, const QByteArray& payload) {
    QByteArray f;
    f.append(char(0x81)).append(char(payload.size() + 3)).append(char(cmd)).append(char(second)).append(payload);
    unsigned sum = 0;
    // Starts at 1 because the leading 0x81 is not part of the sum. The cast keeps bytes above 0x7F
    // from counting as negative where char is signed.
    for (qsizetype i = 1; i < f.size(); ++i) sum += std::uint8_t(f[i]);
    return f.append(char((256 - sum % 256) % 256));
}
QByteArray Start() { return Frame(0x01, 0x01, QByteArray(1, '\0')); }
QByteArray Stop() { return Frame(0x02, 0x00, QByteArray(1, '\0')); }
QByteArray Chan(const QByteArray& payload) { return Frame(0x10, 0x00, payload); }

// Writes `bytes` as the link would and lets the simulator read them.
struct Line {
    ScannerSim sim;
    int fd = -1;
    bool open() {
        if (!sim.open()) return false;
        // O_NONBLOCK lets receive() return at once when no echo is waiting.
        fd = ::open(sim.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        return fd >= 0;
    }
    // Runs before the members are destroyed, so the slave side closes while the simulator still
    // exists.
    ~Line() {
        if (fd >= 0) ::close(fd);
    }
    // Returns void because QCOMPARE leaves the function without a value when it fails.
    void send(const QByteArray& bytes) const { QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size())); }
    // Gives whatever has arrived, perhaps only part of an echo, and an empty array when read()
    // finds nothing or fails.
    QByteArray receive() const {
        char buf[256];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        return n > 0 ? QByteArray(buf, n) : QByteArray();
    }
};

}  // namespace

class TestScannerSim : public QObject {
    Q_OBJECT

private slots:
    // A bad frame still counts as a frame, so "bad checksum" expects three frames and one problem.
    // Bytes outside a frame do not count: the stray byte leaves one frame. Problems number the
    // frames from 1.
    void checksFrames_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QStringList>("problems");
        QByteArray badSum = Chan("C001^F040.5000^LR^PR^DR");
        badSum[badSum.size() - 1] = char(badSum.back() + 1);
        // LEN, command and payload add up to 1407, which leaves 127 modulo 256, and 256 - 127 =
        // 129 = 0x81. A simulator that cut frames at each 0x81 instead of by LEN would split here.
        QTest::newRow("0x81 as a checksum")  // J10 79..956 MHz sums to checksum 0x81
            << Start() + Frame(0x32, 0x00, "J10^W079.0000^U956.0000") + Stop() << 3 << QStringList();
        QTest::newRow("bad checksum") << Start() + badSum + Stop() << 3 << QStringList{"frame 2: checksum"};
        QTest::newRow("channel before start") << Chan("C001^F040.5000^LR^PR^DR") << 1
                                              << QStringList{"frame 1: channel before start"};
        QTest::newRow("stop without start") << Stop() << 1 << QStringList{"frame 1: stop without start"};
        QTest::newRow("two starts") << Start() + Start() << 2 << QStringList{"frame 2: start inside an upload"};
        QTest::newRow("channel 201") << Start() + Chan("C201^F040.5000^LR^PR^DR") << 2
                                     << QStringList{"frame 2: channel number 201"};
        QTest::newRow("range 11") << Start() + Frame(0x32, 0x00, "J11^W079.0000^U956.0000") << 2
                                  << QStringList{"frame 2: range number 11"};
        QTest::newRow("start with second byte 0") << Frame(0x01, 0x00, QByteArray(1, '\0')) << 1
                                                  << QStringList{"frame 1: start frame second byte"};
        QTest::newRow("frequency with a comma") << Start() + Chan("C001^F040,5000^LR^PR^DR") << 2
                                                << QStringList{"frame 2: channel payload 'C001^F040,5000^LR^PR^DR'"};
        // One digit less makes the payload 22 characters, so LEN is 25 where a full channel frame
        // has 26.
        QTest::newRow("short payload") << Start() + Chan("C001^F40.5000^LR^PR^DR") << 2
                                       << QStringList{"frame 2: LEN 25"};
        QTest::newRow("unknown command") << Start() + Frame(0x20, 0x00, "x") << 2
                                         << QStringList{"frame 2: unknown command 20"};
        QTest::newRow("stray byte") << QByteArray("\x55", 1) + Start() << 1 << QStringList{"stray byte 55"};
    }
    void checksFrames() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, frames);
        QFETCH(QStringList, problems);
        Line line;
        QVERIFY(line.open());
        line.sim.setByteTime(0ns);
        line.send(bytes);
        // The simulator reads when the event loop runs, so this waits for the frames. The problems
        // are compared only after that.
        QTRY_COMPARE(line.sim.frames().size(), frames);
        QCOMPARE(line.sim.problems(), problems);
    }

    // Three-wire: the echo comes back after the frame's and the echo's own
    // line time at 9600 baud; two-wire: nothing comes back.
    void echoPace_data() {
        QTest::addColumn<bool>("threeWire");
        QTest::newRow("three-wire") << true;
        QTest::newRow("two-wire") << false;
    }
    void echoPace() {
        QFETCH(bool, threeWire);
        Line line;
        QVERIFY(line.open());
        line.sim.setThreeWire(threeWire);
        // No start frame comes first: the echo does not depend on a valid upload, and this test
        // does not look at problems().
        const QByteArray frame = Chan("C001^F040.5000^LR^PR^DR");
        QElapsedTimer clock;
        // Starts before the write, so that the frame's own time on the line is included.
        clock.start();
        line.send(frame);
        QByteArray echo;
        while (clock.elapsed() < 200) {
            // Lets the event loop run, without which the simulator could neither read the frame
            // nor answer.
            QTest::qWait(1);
            echo += line.receive();
            if (echo.size() == frame.size()) break;
        }
        // Reached only after the full 200 ms, since an empty echo never ends the loop early.
        if (!threeWire) {
            QVERIFY(echo.isEmpty());
            return;
        }
        QCOMPARE(echo, frame);
        // The frame has 28 bytes, so there and back makes 56 byte times. Only the lower limit is
        // checked, as a busy machine may add any delay.
        const auto lineTime = ScannerSim::ByteTime9600 * (2 * frame.size());
        QVERIFY(clock.nsecsElapsed() >= lineTime.count());
    }
};

BW_TEST_MAIN_CORE(TestScannerSim)
#include "tst_scannersim.moc"
