// The frames byte by byte, the frequency text and the checksum.

#include "link/Frames.h"
#include "link/Pro83Comm.h"

#include "core/Defaults.h"
#include "core/Globals.h"
#include "tests/support/TestSupport.h"

#include <cstdio>
#include <functional>
#include <limits>

using Builder = std::function<QByteArray()>;
// QTest keeps table cells in QVariants, so the std::function type has to be registered before
// addColumn and QFETCH can handle it. Holding a builder rather than a finished frame means the
// frame is built inside the test row that checks it.
Q_DECLARE_METATYPE(Builder)

namespace {
// Head and tail are hex text, the payload is raw bytes. That keeps the readable part of an
// expected frame readable: "811A1000" gives four bytes, then the text follows as it stands, then
// one checksum byte.
QByteArray Frame(const char* head, const QByteArray& payload, const char* tail) {
    return QByteArray::fromHex(head) + payload + QByteArray::fromHex(tail);
}

// Starts at index 1 because the leading 0x81 is not part of the checksum. The checksum itself is
// included, so a good frame adds up to a multiple of 256. The start frame gives 4 + 1 + 1 + 0 +
// 250 = 256.
unsigned SumFromLen(const QByteArray& frame) {
    unsigned sum = 0;
    for (qsizetype i = 1; i < frame.size(); ++i) sum += std::uint8_t(frame[i]);
    return sum;
}
}  // namespace

// The table-driven slots compare against bytes written out by hand, while the factory test runs
// the whole default tables through the same builders and checks just length and checksum.
class TestFrames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Applies when the suite is started with the variable set. It first makes sure that the C
        // locale really writes a decimal comma; otherwise the frame tests would pass without
        // having tested anything about the locale.
        if (qEnvironmentVariableIsEmpty("BANDWRIGHT_EXPECT_COMMA_LOCALE")) return;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        QCOMPARE(QByteArray(buf), QByteArray("1,5"));  // the frames must not follow it
    }

    void frames_data() {
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("start") << Builder([] { return Pro83Comm::BuildStartCom(); })
                               << QByteArray::fromHex("8104010100FA");
        QTest::newRow("stop") << Builder([] { return Pro83Comm::BuildStopCom(); })
                              << QByteArray::fromHex("8104020000FA");
        // The length byte 0x1A is 26: itself, two more head bytes and 23 payload bytes. From there
        // to the end of the payload the bytes add up to 1561, which is 25 modulo 256, so the
        // checksum is 256 - 25 = 231, or 0xE7.
        QTest::newRow("channel 1, 40.5 MHz, no flag")
            << Builder([] { return Pro83Comm::BuildChanStr(1, Pro83Comm::Freq2Str(40'500'000), false, false, false); })
            << Frame("811A1000", "C001^F040.5000^LR^PR^DR", "E7");
        // The search number is not padded, so a one-digit number makes the payload 22 bytes long
        // and the length byte 0x19 instead of 0x1A.
        QTest::newRow("search 1, 25 to 27.995 MHz")
            << Builder([] {
                   return Pro83Comm::BuildSearchStr(1, Pro83Comm::Freq2Str(25'000'000), Pro83Comm::Freq2Str(27'995'000));
               })
            << Frame("81193200", "J1^W025.0000^U027.9950", "AF");
        QTest::newRow("channel 161, empty, only lock-out")
            << Builder([] { return Pro83Comm::BuildChanStr(161, Pro83Comm::Freq2Str(0), false, false, true); })
            << Frame("811A1000", "C161^F000.0000^LS^PR^DR", "E8");
        QTest::newRow("search 10, 806 to 956 MHz")
            << Builder([] {
                   return Pro83Comm::BuildSearchStr(10, Pro83Comm::Freq2Str(806'000'000),
                                                    Pro83Comm::Freq2Str(956'000'000));
               })
            << Frame("811A3200", "J10^W806.0000^U956.0000", "83");
        // A checksum equal to the start byte 0x81 has to go out unchanged. The sum is 1407, which
        // is 127 modulo 256, and 256 - 127 = 129.
        QTest::newRow("search 10 whose checksum is 0x81")
            << Builder([] {
                   return Pro83Comm::BuildSearchStr(10, Pro83Comm::Freq2Str(79'000'000), Pro83Comm::Freq2Str(956'000'000));
               })
            << Frame("811A3200", "J10^W079.0000^U956.0000", "81");
        // The flags are passed as delay, priority, lock-out but appear in the payload in the
        // reverse order, as L, P and D. S marks a set flag and R a cleared one.
        QTest::newRow("channel 200, delay and priority")
            << Builder([] { return Pro83Comm::BuildChanStr(200, Pro83Comm::Freq2Str(956'000'000), true, true, false); })
            << Frame("811A1000", "C200^F956.0000^LR^PS^DS", "D9");
    }
    void frames() {
        QFETCH(Builder, build);
        QFETCH(QByteArray, expected);
        const QByteArray frame = build();
        // Compared as spaced hex so that a failure prints readable bytes.
        QCOMPARE(frame.toHex(' '), expected.toHex(' '));
        QCOMPARE(SumFromLen(frame) % 256, 0u);
    }

    void freq2Str_data() {
        QTest::addColumn<double>("hz");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("none") << 0.0 << QByteArray("000.0000");
        QTest::newRow("40.5 MHz") << 40'500'000.0 << QByteArray("040.5000");
        QTest::newRow("top of range") << 956'000'000.0 << QByteArray("956.0000");
        // 419.99375 has no exact binary form, so formatting the quotient directly could round it
        // either way. The text has to follow the decimal value and round up to 419.9938.
        QTest::newRow("half up at the fifth decimal") << 419'993'750.0 << QByteArray("419.9938");
        QTest::newRow("below half") << 123'456'749.0 << QByteArray("123.4567");
        QTest::newRow("above half") << 123'456'789.0 << QByteArray("123.4568");
        QTest::newRow("half in fifteen digits") << 150'000'050.0 << QByteArray("150.0001");
        // 99.99995 rounds up in the last place, and the carry runs through every digit and adds a
        // new one in front.
        QTest::newRow("carry through nines") << 99'999'950.0 << QByteArray("100.0000");
        QTest::newRow("tiny, half") << 50.0 << QByteArray("000.0001");
        QTest::newRow("tiny, below half") << 49.0 << QByteArray("000.0000");
        // Three integer digits are a minimum width, so 1000 MHz keeps its fourth digit rather than
        // being cut.
        QTest::newRow("four integer digits") << 1'000'000'000.0 << QByteArray("1000.0000");
        QTest::newRow("negative, half away from zero") << -419'993'750.0 << QByteArray("-419.9938");
    }
    void freq2Str() {
        QFETCH(double, hz);
        QFETCH(QByteArray, text);
        QCOMPARE(Pro83Comm::Freq2Str(hz), text);
    }

    void crcOfZeroSumIsZero() {
        // LEN..payload adding up to 256 gives checksum 0.
        QCOMPARE(ModPro83::BuildCRC(QByteArray::fromHex("81FF01")), '\0');
        // 4 + 1 + 1 + 0 = 6, and 256 - 6 = 250, which is 0xFA.
        QCOMPARE(ModPro83::BuildCRC(QByteArray::fromHex("8104010100")), char(0xFA));
    }

    // The failure passes along as an empty array: infinity gives an empty text, and a frame built
    // from that text is empty too. Exactly one error dialog is expected for the whole chain, and
    // it names the step that failed first.
    void unbuildableFrequencyFailsTheFrame() {
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        const QByteArray text = Pro83Comm::Freq2Str(std::numeric_limits<double>::infinity());
        QVERIFY(text.isEmpty());
        QVERIFY(Pro83Comm::BuildChanStr(1, text, false, false, false).isEmpty());
        QCOMPARE(messages.errorDialogs().size(), 1);
        QVERIFY(messages.calls.first().text.contains(QLatin1String("Pro83Comm -> Freq2Str")));
    }

    void factoryFramesAddUpToMultiplesOf256() {
        TestSupport::DataFolder data;
        ModPro83::SetDefChans();
        ModPro83::SetDefSearch();
        // The default tables are read from index 1, matching the channel numbers in the frames.
        for (int n = 1; n <= NumChannels; ++n) {
            ChnlRec rec;
            ModPro83::ParseChannelLine(rec, DefChans[n], n);
            const QByteArray frame =
                Pro83Comm::BuildChanStr(std::uint8_t(n), Pro83Comm::Freq2Str(rec.Freq), rec.Delay, rec.Priority, rec.LockOut);
            QCOMPARE(frame.size(), 28);
            QCOMPARE(std::uint8_t(frame[1]), std::uint8_t(0x1A));
            QVERIFY2(SumFromLen(frame) % 256 == 0, qPrintable(QString::number(n)));
        }
        for (int r = 1; r <= NumSrchs; ++r) {
            SrchRec rec;
            ModPro83::ParseSearchLine(rec, DefSrchs[r], r);
            const QByteArray frame = Pro83Comm::BuildSearchStr(std::uint8_t(r), Pro83Comm::Freq2Str(rec.LowFreq),
                                                               Pro83Comm::Freq2Str(rec.HighFreq));
            // Numbers 1 to 9 take one digit and 10 takes two, hence the one-byte difference.
            QCOMPARE(frame.size(), r < 10 ? 27 : 28);
            QVERIFY2(SumFromLen(frame) % 256 == 0, qPrintable(QString::number(r)));
        }
    }
};

BW_TEST_MAIN_CORE(TestFrames)
#include "tst_frames.moc"
