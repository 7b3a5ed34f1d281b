/*
 * Checks how text becomes numbers, frequencies, booleans and file names, and how frequencies and
 * booleans become text again. Most checks come in pairs: a slot ending in _data fills a table, and
 * Qt Test runs the slot of the same name once for each row. LeadingNumber is tested first, since
 * the frequency and validator rows follow the same reading rules: blanks dropped, a stop at the
 * first character that does not fit, and overflow kept apart from zero. The overflow test also
 * needs a data folder and a message recorder, because there the conversions report errors through
 * a dialog and Error.log.
 */
#include "core/Conversions.h"
#include "core/Globals.h"
#include "tests/support/TestSupport.h"

#include <QLocale>

#include <cmath>
#include <cstdio>

using namespace ModMain;

class TestConversions : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each row as well as before each plain slot, so state left by one
    // row, such as a suppressed error dialog, is not meant to reach the next.
    void init() { ResetGlobals(); }

    // Proves that a run meant for the comma locale really has it. Without this check, the rows
    // expecting "146,52" to stop at the comma could pass under a point locale and show nothing
    // about locale independence.
    void commaLocaleIsActiveWhenAsked() {
        if (qEnvironmentVariableIsEmpty("BANDWRIGHT_EXPECT_COMMA_LOCALE")) QSKIP("runs under the comma locale only");
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        QCOMPARE(QByteArray(buf), QByteArray("1,5"));  // the C library follows the locale too
    }

    // Blanks, tabs and line feeds are dropped even between digits, so "1 2\t3\n4" reads as 1234.
    // Reading ends at the first other character that cannot continue the number, and what was read
    // up to there counts.
    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("comma stops") << "146,52" << 146.0;
        QTest::newRow("leading blanks, trailing text") << "  12.5abc" << 12.5;
        QTest::newRow("blanks inside ignored") << "1 2\t3\n4" << 1234.0;
        QTest::newRow("hex") << "&H1F" << 31.0;
        QTest::newRow("octal") << "&o17" << 15.0;
        QTest::newRow("negative") << "-3.5" << -3.5;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("exponent E") << "1E3" << 1000.0;
        QTest::newRow("exponent D") << "1.5d2" << 150.0;
        // An exponent letter with no digits after it is ignored, not treated as an error, so the 4
        // before it stands.
        QTest::newRow("exponent without digits") << "4e" << 4.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("only a point") << "." << 0.0;
        QTest::newRow("fraction only") << ".5" << 0.5;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("underflow is zero") << "1E-400" << 0.0;
        // The value is 1E-336, below the smallest 64-bit float of about 4.9E-324. The zeros in the
        // mantissa must not hide that from the underflow handling.
        QTest::newRow("many zeros then underflow") << "0.000001E-330" << 0.0;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        const auto v = LeadingNumber(text);
        // Text without a number still gives a value, namely 0. An empty result is kept for
        // overflow, so callers can tell "abc" from "1E400".
        QVERIFY(v.has_value());
        QCOMPARE(*v, expected);
    }

    void leadingNumberOverflow() {
        QVERIFY(!LeadingNumber(QStringLiteral("1E400")).has_value());
        QVERIFY(!LeadingNumber(QString(400, u'9')).has_value());
        // Length alone is no overflow: a hundred thousand ones after "0." still make about one
        // ninth, while the 400 nines above exceed the float limit of about 1.8E308.
        QCOMPARE(*LeadingNumber(QString(100'000, u'1').prepend(QStringLiteral("0."))), 0.1111111111111111);
    }

    // Text is in megahertz and the result in hertz. Both bounds, 25 and 956 MHz, are accepted;
    // anything outside gives 0, which also covers text without a number, as that reads as 0.
    void freqToDouble_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("hz");
        QTest::newRow("four integer digits") << "0040.5000" << 40'500'000.0;
        QTest::newRow("upper bound") << "956" << 956'000'000.0;
        QTest::newRow("lower bound") << "25" << 25'000'000.0;
        QTest::newRow("just below") << "24.9999" << 0.0;
        QTest::newRow("just above") << "956.000001" << 0.0;
        QTest::newRow("zero text") << "0000.000" << 0.0;
        QTest::newRow("comma is no separator") << "146,52" << 146'000'000.0;
        QTest::newRow("garbage") << "Edit-Me" << 0.0;
        // Texts of files give whole hertz exactly, not a float product.
        QTest::newRow("exact 146.52") << "146.52" << 146'520'000.0;
        QTest::newRow("exact eighth step") << "419.99375" << 419'993'750.0;
        QTest::newRow("exact six decimals") << "851.012501" << 851'012'501.0;
        QTest::newRow("leading blank") << " 155.16" << 155'160'000.0;
        // Parts of a hertz survive reading; it is FreqToString that rounds them away.
        QTest::newRow("seven decimals") << "155.1600004" << 155'160'000.4;
        QTest::newRow("exponent") << "1.5516E2" << 155'160'000.0;
        QTest::newRow("blank inside") << "15 5.16" << 155'160'000.0;
        QTest::newRow("negative") << "-155.16" << 0.0;
    }
    void freqToDouble() {
        QFETCH(QString, text);
        QFETCH(double, hz);
        // The tolerance is absolute, a millionth of a hertz, so it also works for the rows that
        // expect 0, where a relative one would have no width.
        QVERIFY2(qAbs(FreqToDouble(text) - hz) < 1e-6, qPrintable(QString::number(FreqToDouble(text), 'f', 6)));
        if (hz == std::round(hz) && !text.contains(u'E')) QCOMPARE(FreqToDouble(text), hz);
    }

    // Six decimals of a megahertz make the last digit one hertz. Values outside 25 to 956 MHz give
    // the fixed text "000.000000", with three integer digits, while 25 MHz prints only two.
    void freqToString_data() {
        QTest::addColumn<double>("hz");
        QTest::addColumn<QString>("text");
        QTest::newRow("40.5") << 40'500'000.0 << "40.500000";
        QTest::newRow("462.5625") << 462'562'500.0 << "462.562500";
        QTest::newRow("upper bound") << 956'000'000.0 << "956.000000";
        QTest::newRow("lower bound") << 25'000'000.0 << "25.000000";
        QTest::newRow("one hertz steps") << 25'000'050.0 << "25.000050";
        QTest::newRow("eighth step") << 419'993'750.0 << "419.993750";
        QTest::newRow("zero") << 0.0 << "000.000000";
        QTest::newRow("below range") << 24'999'999.0 << "000.000000";
        QTest::newRow("tiny") << 10.0 << "000.000000";
        QTest::newRow("above range") << 956'000'001.0 << "000.000000";
        QTest::newRow("fraction of a hertz rounds") << 40'500'000.4 << "40.500000";
        QTest::newRow("half up to next hertz") << 40'500'000.6 << "40.500001";
    }
    void freqToString() {
        QFETCH(double, hz);
        QFETCH(QString, text);
        QCOMPARE(FreqToString(hz), text);
    }

    // Text read back from a file gives the same six-decimal text.
    void freqRoundTrip_data() {
        QTest::addColumn<QString>("text");
        for (const char* t : {"146.52", "419.99375", "462.5625", "154.415", "121.5", "467.0625", "955.999999",
                              "25.000001", "851.0125"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void freqRoundTrip() {
        QFETCH(QString, text);
        const QString once = FreqToString(FreqToDouble(text));
        QCOMPARE(FreqToString(FreqToDouble(once)), once);
        // The first pass may pad zeros but must not move the value: "146.52" and "146.520000" have
        // to read as the same frequency, or repeated saving would drift.
        QCOMPARE(FreqToDouble(once), FreqToDouble(text));
        const qsizetype point = text.indexOf(u'.');
        QCOMPARE(once.left(point + 1), text.left(point + 1));
        // The point, six decimals and the integer digits before them: for "146.52" the point is at
        // index 3, so the text is 10 characters long, "146.520000".
        QCOMPARE(once.size(), point + 7);
    }

    void validateNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // default 8, bounds 1 and 999
        QTest::newRow("empty takes default") << "" << 8;
        QTest::newRow("at minimum") << "1" << 1;
        QTest::newRow("below minimum") << "0" << 1;
        QTest::newRow("above maximum") << "5000" << 999;
        // A tie goes to the even neighbour, so 12.5 gives 12 but 13.5 gives 14. Plain rounding
        // half up would give 13 for the first.
        QTest::newRow("half to even, down") << "12.5" << 12;
        QTest::newRow("half to even, up") << "13.5" << 14;
        // The default is for empty text only. "abc" reads as 0 and is then raised to the minimum,
        // 1, not replaced by 8.
        QTest::newRow("no number is zero") << "abc" << 1;
        QTest::newRow("plain") << "42" << 42;
        QTest::newRow("trailing text") << "17 MHz" << 17;
        QTest::newRow("negative") << "-20" << 1;
    }
    void validateNumbers() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(int(Validate_Int(text, 8, 1, 999)), expected);
        QCOMPARE(int(Validate_Long(text, 8, 1, 999)), expected);
    }

    void validateWidths() {
        QCOMPARE(int(Validate_Byte(QStringLiteral("300"), 0, 0, 255)), 255);
        QCOMPARE(int(Validate_Byte(QStringLiteral("2.5"), 0, 0, 255)), 2);
        QCOMPARE(Validate_Long(QStringLiteral("100000"), 0, 0, 2'000'000), 100000);
        // The bounds must be applied before the number is narrowed: 100000 cut to 16 bits first
        // would become -31072, which lies within the bounds and would pass unnoticed.
        QCOMPARE(int(Validate_Int(QStringLiteral("100000"), 0, -32768, 32767)), 32767);
        QCOMPARE(Validate_Dbl(QStringLiteral("12.5"), 0, 0, 100), 12.5);
        QCOMPARE(Validate_Dbl(QString(), 3.25, 0, 1), 3.25);  // the default is not bounded
        QCOMPARE(int(Validate_Int(QString(), 5000, 1, 999)), 5000);
    }

    // A number too large for a 64-bit float is reported; a validator then
    // holds it to the nearer bound like any other number.
    void overflowIsReportedAndClamped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("huge") << "1E400" << 999;
        QTest::newRow("huge negative") << " -1E400" << 1;
        QTest::newRow("400 digits") << QString(400, u'9') << 999;
    }
    void overflowIsReportedAndClamped() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        // Each overflow writes to Error.log, so a data folder has to be in place before the first
        // conversion.
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        QCOMPARE(int(Validate_Int(text, 8, 1, 999)), expected);
        // The table's expected value is for the bounds 1 and 999, so here it serves only as a
        // sign: 1 means the text was hugely negative and the lower bound is due, otherwise the
        // upper.
        QCOMPARE(Validate_Long(text, 8, -5, 70000), expected == 1 ? -5 : 70000);
        QCOMPARE(int(Validate_Byte(text, 8, 2, 9)), expected == 1 ? 2 : 9);
        QCOMPARE(Validate_Dbl(text, 8, 0.5, 2.5), expected == 1 ? 0.5 : 2.5);
        // A frequency is not held to a bound; overflow gives 0, like other text out of range.
        QCOMPARE(FreqToDouble(text), 0.0);
        const auto dialogs = messages.errorDialogs();
        // One dialog for each of the five conversions, in call order, which is why index 0 is
        // Validate_Int and index 4 is FreqToDouble.
        QCOMPARE(dialogs.size(), 5);
        QVERIFY(dialogs[0].text.startsWith(QStringLiteral("An Error Occured In ModMain -> Validate_Int @ Line:")));
        QVERIFY(dialogs[4].text.startsWith(QStringLiteral("An Error Occured In ModMain -> FreqToDouble @ Line:")));
        QVERIFY(folder.read(QStringLiteral("Error.log")).contains("Error: 6 -> Overflow"));
    }

    // Only "T", "True" and "1" count as true, compared exactly, with case and blanks. Empty text
    // takes the default; everything else is false even where the default is true.
    void validateBool_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("def");
        QTest::addColumn<bool>("expected");
        QTest::newRow("T, default false") << "T" << false << true;
        QTest::newRow("True") << "True" << false << true;
        QTest::newRow("1") << "1" << false << true;
        QTest::newRow("Yes, default true") << "Yes" << true << false;
        QTest::newRow("lower case") << "true" << true << false;
        QTest::newRow("upper case") << "TRUE" << true << false;
        QTest::newRow("t") << "t" << true << false;
        QTest::newRow("leading blank") << " True" << true << false;
        QTest::newRow("empty, default true") << "" << true << true;
        QTest::newRow("empty, default false") << "" << false << false;
        QTest::newRow("False") << "False" << true << false;
    }
    void validateBool() {
        QFETCH(QString, text);
        QFETCH(bool, def);
        QFETCH(bool, expected);
        QCOMPARE(Validate_Bool(text, def), expected);
    }

    void boolToString() {
        QCOMPARE(BoolToString(true), QStringLiteral("True"));
        QCOMPARE(BoolToString(false), QStringLiteral("False"));
    }

    void validateFName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("slash and colon") << "A/B:C" << "A-B-C";
        // Each of the nine characters becomes one hyphen, so the length stays the same. The double
        // quote is the exception and turns into an apostrophe.
        QTest::newRow("every forbidden character") << "a/b\\c:d,e*f?g|h<i>j" << "a-b-c-d-e-f-g-h-i-j";
        QTest::newRow("double quote") << "say \"hi\"" << "say 'hi'";
        QTest::newRow("others stay") << "Fire & EMS (north) é" << "Fire & EMS (north) é";
        // The dots may stay because the slash is gone: what is left is a single name, not a step
        // to the parent folder.
        QTest::newRow("climbing stays text") << "../x" << "..-x";
        // A NUL would cut the path: "Main.ini" + NUL would name the main profile's file.
        QTest::newRow("NUL") << QStringLiteral("Main.ini") + QChar(u'\0') << "Main.ini-";
        QString controls = QStringLiteral("a b c    d e f");
        // Puts control characters on the blanks of the text, including DEL and U+0085, which lie
        // outside the range below U+0020. Four stand side by side at 5 to 8, showing that
        // neighbours are not merged into one hyphen.
        for (const auto& [at, c] : {std::pair{1, u'\t'}, {3, u'\x01'}, {5, u'\x1F'}, {6, u'\x7F'}, {7, u'\x85'}, {8, u'\x1B'}, {10, u'\r'}, {12, u'\n'}})
            controls[at] = QChar(c);
        QTest::newRow("control characters") << controls << "a-b-c----d-e-f";
    }
    void validateFName() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ValidateFName(text), expected);
    }
};

BW_TEST_MAIN_CORE(TestConversions)
#include "tst_conversions.moc"
