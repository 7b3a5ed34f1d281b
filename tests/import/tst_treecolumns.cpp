// The column texts of the answer trees: the blank fillers, the centred
// alpha tag, node keys taken apart, number texts (also under the comma
// locale), mode names and the fleet map.

#include "core/ServiceGlobals.h"
#include "import/FrmImportRR.h"
#include "import/TreeBuilders.h"
#include "import/TreeColumns.h"
#include "tests/support/TestSupport.h"

#include <QLocale>

#include <limits>

using TestSupport::RecordingMessages;

namespace {

// A decimal text as the system writes it.
QString dec(QString text) { return text.replace(u'.', QLocale::system().decimalPoint()); }

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data only fills the table
// for the slot of the same name, which then runs once per row and reads that row with QFETCH. The
// expected texts are compared blank for blank, so a padding change of one character fails a row.
class TestTreeColumns : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so what one row
    // leaves in the globals meets a reset before the next.
    void init() { ResetServiceGlobals(); }

    void fillers_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("SpcStr fills after") << "SpcStr" << "AB" << 4 << "AB  ";
        QTest::newRow("SpcStr exact") << "SpcStr" << "ABCD" << 4 << "ABCD";
        // A text longer than the width comes back whole: no character is lost, but the column
        // grows.
        QTest::newRow("SpcStr never shortens") << "SpcStr" << "ABCDEF" << 4 << "ABCDEF";
        QTest::newRow("SpcStr empty, width 1") << "SpcStr" << "" << 1 << " ";
        QTest::newRow("SpcStr width 0") << "SpcStr" << "A" << 0 << "A";
        QTest::newRow("RSpcStr fills before") << "RSpcStr" << "12" << 5 << "   12";
        QTest::newRow("RSpcStr never shortens") << "RSpcStr" << "12345" << 3 << "12345";
        QTest::newRow("RSpcStr negative width") << "RSpcStr" << "x" << -2 << "x";
        // "CSQ" and "NA" stand at the left with the blanks behind them; other texts are pushed to
        // the right edge.
        QTest::newRow("SpcCT CSQ from the left") << "SpcCT" << "CSQ" << 8 << "CSQ     ";
        QTest::newRow("SpcCT NA from the left") << "SpcCT" << "NA" << 8 << "NA      ";
        // The match minds upper and lower case: "csq" counts as an ordinary text and gets 8 - 3 =
        // 5 blanks in front.
        QTest::newRow("SpcCT csq is a tone") << "SpcCT" << "csq" << 8 << "     csq";
        QTest::newRow("SpcCT tone from the right") << "SpcCT" << "136.5 PL" << 10 << "  136.5 PL";
        QTest::newRow("SpcCT empty") << "SpcCT" << "" << 3 << "   ";
        QTest::newRow("SpcCT CSQ wider than width") << "SpcCT" << "CSQ" << 2 << "CSQ";
    }

    void fillers() {
        QFETCH(QString, function);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        const auto n = std::int16_t(width);
        // A function name other than the first two falls through to SpcCT, so a misspelt name in
        // the table would test the wrong filler.
        const QString out = function == u"SpcStr"    ? FrmImportRR::SpcStr(text, n)
                            : function == u"RSpcStr" ? FrmImportRR::RSpcStr(text, n)
                                                     : FrmImportRR::SpcCT(text, n);
        QCOMPARE(out, expected);
    }

    void centerTag_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("odd shortfall: the extra blank in front") << "-Notknown-" << " -Notknown- ";
        // 12 - 3 = 9 blanks cannot be halved, and the odd one goes in front. The next row is the
        // smallest case: its single blank goes in front and none behind.
        QTest::newRow("3 characters: five before, four after") << "ABC" << "     ABC    ";
        QTest::newRow("11 characters: one before") << "ABCDEFGHIJK" << " ABCDEFGHIJK";
        QTest::newRow("12 characters") << "ABCDEFGHIJKL" << "ABCDEFGHIJKL";
        QTest::newRow("13 characters unchanged") << "ABCDEFGHIJKLM" << "ABCDEFGHIJKLM";
        QTest::newRow("empty: 12 blanks") << "" << QString(12, u' ');
        QTest::newRow("even shortfall") << "FD" << "     FD     ";
    }

    void centerTag() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ModRRSoap::CenterTag(text), expected);
    }

    // A letter that is present without digits gives 0, while a letter that is absent leaves its
    // variable as the caller had it.
    void breakDownTV_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<int>>("expected");  // from C, S, D preset to 7, 8, 9
        QTest::addColumn<bool>("reported");
        QTest::newRow("top node") << "c2" << QList<int>{2, 8, 9} << false;
        QTest::newRow("second level leaves D") << "c1s2" << QList<int>{1, 2, 9} << false;
        QTest::newRow("third level") << "c1s3d12" << QList<int>{1, 3, 12} << false;
        QTest::newRow("large numbers") << "c10s20d300" << QList<int>{10, 20, 300} << false;
        QTest::newRow("no number after a letter") << "csd" << QList<int>{0, 0, 0} << false;
        QTest::newRow("no letters") << "x" << QList<int>{7, 8, 9} << false;
        QTest::newRow("D beyond 16 bits: nothing set") << "c1s2d40000" << QList<int>{7, 8, 9} << true;
        // The key is taken apart from the back: D = 3 is stored, then 99999 fails for S and C is
        // never reached. In the row above, D itself fails (40000 is over 32767), so all three keep
        // their presets.
        QTest::newRow("S beyond 16 bits: D set, C and S not") << "c1s99999d3" << QList<int>{7, 8, 3} << true;
    }

    void breakDownTV() {
        QFETCH(QString, key);
        QFETCH(QList<int>, expected);
        QFETCH(bool, reported);
        RecordingMessages messages;
        // No key in the table contains 7, 8 or 9 as a number, so finding one of them afterwards
        // proves the variable was not written.
        std::int16_t c = 7, s = 8, d = 9;
        ModRRSoap::BreakDownTV(key, c, s, d);
        QCOMPARE((QList<int>{c, s, d}), expected);
        QCOMPARE(messages.errorDialogs().size(), reported ? 1 : 0);
        // QCOMPARE leaves the function when it fails, so the first call is read only after one
        // error dialog has been counted.
        if (reported) QVERIFY(messages.calls[0].text.contains(QStringLiteral("ModRRSoap -> BreakDownTV")));
    }

    void numberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");  // with a point for the decimal separator
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 40.0 << "40";
        QTest::newRow("negative") << -82.9988 << "-82.9988";
        QTest::newRow("no trailing zeros") << 39.5 << "39.5";
        // The digits before the point count too: 40 uses two of the 15, which leaves 13 decimals.
        // In the next row the leading 0 does not count, so 15 decimals remain and the last 5
        // rounds up to 6.
        QTest::newRow("15 significant digits") << 40.12345678901234567 << "40.1234567890123";
        QTest::newRow("rounded at the 15th digit") << 0.1234567890123456 << "0.123456789012346";
        QTest::newRow("a tenth") << 0.1 << "0.1";
        QTest::newRow("small") << 0.00012 << "0.00012";
        QTest::newRow("no group separator") << 1234567.0 << "1234567";
        QTest::newRow("large whole") << 123456789012345.0 << "123456789012345";
        // Written out, this value would need 21 digits, so it turns to exponent form, with a sign
        // and at least two exponent digits, as the next row shows for 1E-09.
        QTest::newRow("beyond 15 digits") << 1.5e20 << "1.5E+20";
        QTest::newRow("tiny") << 1e-9 << "1E-09";
    }

    void numberText() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(TreeColumns::NumberText(value), dec(expected));
    }

    void commaLocale() {
        // The expected texts below contain a fixed comma and would fail under a locale with a
        // decimal point, so the test is skipped unless the variable is set.
        if (qEnvironmentVariableIsEmpty("BANDWRIGHT_EXPECT_COMMA_LOCALE")) QSKIP("runs under the comma locale only");
        QCOMPARE(TreeColumns::NumberText(-82.9988), QStringLiteral("-82,9988"));
        QCOMPARE(TreeColumns::NumberText(1234567.5), QStringLiteral("1234567,5"));
    }

    void twoDigits() {
        QCOMPARE(TreeColumns::TwoDigits(3), QStringLiteral("03"));
        QCOMPARE(TreeColumns::TwoDigits(10), QStringLiteral("10"));
        QCOMPARE(TreeColumns::TwoDigits(0), QStringLiteral("00"));
        QCOMPARE(TreeColumns::TwoDigits(123), QStringLiteral("123"));
    }

    void modeName_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("expected");  // "-" for none
        QTest::newRow("1") << "1" << "FM";
        QTest::newRow("2") << "2" << "AM";
        QTest::newRow("0: the first") << "0" << "FM";
        QTest::newRow("empty: the first") << "" << "FM";
        QTest::newRow("not a number: the first") << "x" << "FM";
        QTest::newRow("beyond the table: the first") << "3" << "FM";
        QTest::newRow("negative: the first") << "-2" << "FM";
        QTest::newRow("1.6 rounds to 2") << "1.6" << "AM";
        // Rounding halves upwards would give 3, which is beyond the table and would read "FM";
        // "AM" shows that a half goes to the even number.
        QTest::newRow("2.5 rounds to even 2") << "2.5" << "AM";
        // 70000 does not fit 16 bits and yields no name at all, unlike the other unusable numbers,
        // which fall back to the first mode.
        QTest::newRow("beyond 16 bits") << "70000" << "-";
    }

    void modeName() {
        QFETCH(QString, mode);
        QFETCH(QString, expected);
        // The last entry is blank and not counted in RRModesCnt; mode "3" must give "FM" and not
        // this empty name.
        RRModes = {{1, QStringLiteral("FM")}, {2, QStringLiteral("AM")}, {}};
        RRModesCnt = 2;
        const std::optional<QString> name = TreeBuilders::ModeName(mode);
        QCOMPARE(name.value_or(QStringLiteral("-")), expected);
    }

    // No mode table (its reading failed): the first mode reads as empty.
    void modeNameWithoutTable() {
        RRModes.clear();
        RRModesCnt = 0;
        // An optional holding an empty text differs from an empty optional, so this also checks
        // that a name is returned.
        QCOMPARE(TreeBuilders::ModeName(QStringLiteral("1")), std::optional<QString>(QString()));
        RRModes = {TypIdName{}};
        QCOMPARE(TreeBuilders::ModeName(QStringLiteral("2")), std::optional<QString>(QString()));
    }

    void fleetMap_data() {
        QTest::addColumn<bool>("has");
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<QString>("expected");
        // Without a fleet map the blocks are ignored, so no "9" may show. The filler has eight
        // dashes and 17 characters, against seven dashes and 15 characters for a map whose blocks
        // are all empty.
        QTest::newRow("none") << false << QStringList(8, QStringLiteral("9")) << " - - - - - - - - ";
        QTest::newRow("eight one-character blocks: 15 characters")
            << true << QStringList{"A", "B", "C", "D", "E", "F", "G", "H"} << "A-B-C-D-E-F-G-H";
        QTest::newRow("second block empty: a blank")
            << true << QStringList{"S-4", "", "S-12", "S-12", "0", "0", "0", "0"} << "S-4- -S-12-S-12-0-0-0-0";
        QTest::newRow("all empty") << true << QStringList(8, QString()) << " - - - - - - - ";
    }

    void fleetMap() {
        QFETCH(bool, has);
        QFETCH(QStringList, blocks);
        QFETCH(QString, expected);
        TypTrsDetails d;
        d.HasFleetmap = has;
        QString* b[] = {&d.b0, &d.b1, &d.b2, &d.b3, &d.b4, &d.b5, &d.b6, &d.b7};
        // The loop reads blocks 0 to 7, so each row of the table must supply eight of them.
        for (int i = 0; i < 8; ++i) *b[i] = blocks[i];
        QCOMPARE(TreeBuilders::FleetMapText(d), expected);
    }
};

BW_TEST_MAIN_CORE(TestTreeColumns)
#include "tst_treecolumns.moc"
