// The field reader every answer reader uses: the conversions of each field
// type, members by name, nil and absent lists, and the cut of a list longer
// than a 16-bit count.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "tests/support/TestSupport.h"
#include "webservice/FieldReader.h"
#include "webservice/WebErrors.h"

#include <pugixml.hpp>

#include <cmath>
#include <limits>

using ModSOAP::FieldReader;
using ModSOAP::ItemList;

// Feeds small pieces of XML to FieldReader and ItemList and checks what they deliver. The
// conversion tests go through data rows: a member is wrapped in an item, read by name into a
// variable that already holds a marker value, and both the returned flag and the variable are
// compared, because a failed reading must leave the variable alone. Further tests cover how
// members are found, text stored in the element itself, nil and absent lists, and the cut at the
// largest count. Readers work on nodes of a parsed document, so that document has to outlive them.
class TestFieldReader : public QObject {
    Q_OBJECT
private slots:
    void integers_data();
    void integers();
    void decimals_data();
    void decimals();
    void booleans_data();
    void booleans();
    void texts();
    void frequencies_data();
    void frequencies();
    void membersByName();
    void textEmbeddedInTheElement();
    void lists();
    void longListIsCutWithOneReport();
};

namespace {

// An item with one member "v" holding `text`.
struct OneMember {
    // Takes the member's XML as it is, so it may also hold several members or none. The wrapper
    // declares the xsi prefix used by their type and nil attributes.
    explicit OneMember(const QByteArray& member) {
        const QByteArray xml = "<item xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" + member + "</item>";
        QVERIFY(doc.load_buffer(xml.constData(), size_t(xml.size())));
    }
    // The node belongs to doc, so it may be used only while this object lives; the tests therefore
    // keep it in a named variable.
    pugi::xml_node item() const { return doc.first_child(); }
    pugi::xml_document doc;
};

// The declared type is xsd:int even for decimals, booleans and frequencies, so the conversion has
// to follow the variable that is read into and not the attribute.
QByteArray member(const QByteArray& text) { return "<v xsi:type=\"xsd:int\">" + text + "</v>"; }

}  // namespace

void TestFieldReader::integers_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("read");
    // Counts only for rows that can be read; for the others the test expects its marker to remain.
    QTest::addColumn<qint64>("value32");
    QTest::addColumn<bool>("fits16");
    QTest::newRow("plain") << QByteArray("123") << true << qint64(123) << true;
    QTest::newRow("negative") << QByteArray("-45") << true << qint64(-45) << true;
    QTest::newRow("plus sign and blanks") << QByteArray(" +7\n") << true << qint64(7) << true;
    // A decimal point is accepted as long as the value is whole, so "2.0" gives 2 while "1.5"
    // below is refused.
    QTest::newRow("integral decimal") << QByteArray("2.0") << true << qint64(2) << true;
    // 40000 fits 32 bits but is above 32767, so the same text is read into one variable and
    // refused for the other.
    QTest::newRow("above 16 bits") << QByteArray("40000") << true << qint64(40000) << false;
    QTest::newRow("largest 32-bit") << QByteArray("2147483647") << true << qint64(2147483647) << false;
    // One more than the largest 32-bit value: it is refused and neither wrapped around nor cut to
    // the limit.
    QTest::newRow("beyond 32 bits") << QByteArray("2147483648") << false << qint64(0) << false;
    QTest::newRow("fraction") << QByteArray("1.5") << false << qint64(0) << false;
    QTest::newRow("empty") << QByteArray() << false << qint64(0) << false;
    QTest::newRow("word") << QByteArray("twelve") << false << qint64(0) << false;
    QTest::newRow("trailing text") << QByteArray("12abc") << false << qint64(0) << false;
    QTest::newRow("nan") << QByteArray("nan") << false << qint64(0) << false;
}

void TestFieldReader::integers() {
    QFETCH(QByteArray, text);
    QFETCH(bool, read);
    QFETCH(qint64, value32);
    QFETCH(bool, fits16);
    const OneMember m(member(text));
    const FieldReader r(m.item());
    // No row holds -99, so finding it afterwards shows that the failed reading wrote nothing.
    std::int32_t v32 = -99;
    QCOMPARE(r.read("v", v32), read);
    QCOMPARE(qint64(v32), read ? value32 : qint64(-99));
    std::int16_t v16 = -99;
    // A value too large for 16 bits returns false and leaves the marker, so a caller never gets a
    // shortened number.
    QCOMPARE(r.read("v", v16), fits16);
    QCOMPARE(qint64(v16), fits16 ? value32 : qint64(-99));
}

void TestFieldReader::decimals_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << QByteArray("154.4375") << true << 154.4375;
    QTest::newRow("negative") << QByteArray("-87.25") << true << -87.25;
    QTest::newRow("blanks and plus") << QByteArray(" +3.5 ") << true << 3.5;
    QTest::newRow("exponent") << QByteArray("1.5e2") << true << 150.0;
    // Words that number parsers often accept, such as "nan" and "inf", do not count as values
    // here.
    QTest::newRow("nan") << QByteArray("nan") << false << 0.0;
    QTest::newRow("NaN") << QByteArray("NaN") << false << 0.0;
    QTest::newRow("inf") << QByteArray("inf") << false << 0.0;
    QTest::newRow("-Infinity") << QByteArray("-Infinity") << false << 0.0;
    // Beyond the range of a double, so it is refused instead of becoming infinity.
    QTest::newRow("too large") << QByteArray("1e400") << false << 0.0;
    QTest::newRow("comma") << QByteArray("154,5") << false << 0.0;
    QTest::newRow("empty") << QByteArray() << false << 0.0;
}

void TestFieldReader::decimals() {
    QFETCH(QByteArray, text);
    QFETCH(bool, read);
    QFETCH(double, value);
    const OneMember m(member(text));
    // 42.5 is in none of the rows, so it can only be left over from before the reading.
    double v = 42.5;
    QCOMPARE(FieldReader(m.item()).read("v", v), read);
    QCOMPARE(v, read ? value : 42.5);
}

void TestFieldReader::booleans_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("value");
    QTest::newRow("true") << QByteArray("true") << true << true;
    QTest::newRow("1") << QByteArray("1") << true << true;
    QTest::newRow("false") << QByteArray("false") << true << false;
    QTest::newRow("0") << QByteArray("0") << true << false;
    QTest::newRow("blanks") << QByteArray(" true ") << true << true;
    // Case counts for the words: "True" is refused, while blanks around "true" do no harm.
    QTest::newRow("True is not the service's") << QByteArray("True") << false << false;
    QTest::newRow("empty") << QByteArray() << false << false;
}

void TestFieldReader::booleans() {
    QFETCH(QByteArray, text);
    QFETCH(bool, read);
    QFETCH(bool, value);
    const OneMember m(member(text));
    // Starts opposite to the value so that a read shows.
    bool v = !value;
    QCOMPARE(FieldReader(m.item()).read("v", v), read);
    QCOMPARE(v, read ? value : !value);
}

void TestFieldReader::texts() {
    // The first member mixes plain text, an entity and a CDATA section, which must come out as one
    // text. Blanks are kept in texts, although numbers and booleans ignore them.
    const OneMember m("<a>Caf\xc3\xa9 &amp; <![CDATA[<b>]]></a><b/><c>  kept as sent  </c>");
    const FieldReader r(m.item());
    QString a, b = QStringLiteral("old"), c, missing = QStringLiteral("old");
    QVERIFY(r.read("a", a));
    QCOMPARE(a, QStringLiteral("Caf\u00e9 & <b>"));
    // An element without content is there, so the reading succeeds and replaces "old" with an
    // empty text.
    QVERIFY(r.read("b", b));
    QCOMPARE(b, QString());
    QVERIFY(r.read("c", c));
    QCOMPARE(c, QStringLiteral("  kept as sent  "));
    // An absent member returns false and leaves the old text, which is how a caller can tell it
    // from an empty one.
    QVERIFY(!r.read("d", missing));
    QCOMPARE(missing, QStringLiteral("old"));
}

void TestFieldReader::frequencies_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("hz");
    // Megahertz in the answer become hertz: 453.25 gives 453250000.
    QTest::newRow("in range") << QByteArray("453.25") << 453250000.0;
    // Outside the range the result is 0 and not the converted value; 25 itself still belongs to
    // the range.
    QTest::newRow("below") << QByteArray("10.5") << 0.0;
    QTest::newRow("above") << QByteArray("1300") << 0.0;
    QTest::newRow("lowest") << QByteArray("25") << 25000000.0;
    QTest::newRow("empty") << QByteArray() << 0.0;
    QTest::newRow("blank around") << QByteArray(" 154.4375 ") << 154437500.0;
}

void TestFieldReader::frequencies() {
    QFETCH(QByteArray, text);
    QFETCH(double, hz);
    const OneMember m(member(text));
    double v = -1;
    // Returns true for every row, even where the text is empty or out of range and the result is
    // 0. False is for a member that is not there, as with "w" below.
    QVERIFY(FieldReader(m.item()).readFrequency("v", v));
    QCOMPARE(v, hz);
    double untouched = -1;
    QVERIFY(!FieldReader(m.item()).readFrequency("w", untouched));
    QCOMPARE(untouched, -1.0);
}

void TestFieldReader::membersByName() {
    // Prefixes are dropped, case counts, the first of two wins, text and
    // comments between members do not count, order does not matter.
    const OneMember m("<ns1:b>2</ns1:b> text <!-- c --><a>1</a><A>9</A><a>3</a><c>4</c>");
    const FieldReader r(m.item());
    // The five are b, a, A, the second a and c: a repeated name is counted again, although reading
    // by that name gives the first.
    QCOMPARE(r.count(), 5);
    std::int32_t a = 0, b = 0, c = 0, big = 0;
    QVERIFY(r.read("c", c));
    QVERIFY(r.read("a", a));
    QVERIFY(r.read("b", b));
    QVERIFY(r.read("A", big));
    QCOMPARE(QList<int>({a, b, c, big}), QList<int>({1, 2, 4, 9}));
    // The answer has "c" but no "C", so a lookup that ignored case would find a member here.
    QVERIFY(!r.member("C"));

    const OneMember empty("");
    QVERIFY(FieldReader(empty.item()).isEmpty());
    // A null node behaves like an item without members, so a reader can be built on a node that
    // was not found.
    QVERIFY(FieldReader(pugi::xml_node()).isEmpty());

    // More members than fit inline.
    QByteArray many;
    // Makes m0 to m39, each holding ten times its number, so a value read from the wrong member is
    // noticed.
    for (int i = 0; i < 40; ++i) many += "<m" + QByteArray::number(i) + ">" + QByteArray::number(i * 10) + "</m" + QByteArray::number(i) + ">";
    const OneMember wide(many);
    const FieldReader w(wide.item());
    QCOMPARE(w.count(), 40);
    std::int32_t v = 0;
    // The last member is read before the first, so both ends of the long member list are reached
    // and in reverse order.
    QVERIFY(w.read("m39", v));
    QCOMPARE(v, 390);
    QVERIFY(w.read("m0", v));
    QCOMPARE(v, 0);
}

void TestFieldReader::textEmbeddedInTheElement() {
    // Parsed so that text lives in the element itself, not in a child.
    const QByteArray xml = "<item><n> 42 </n><d>1.5</d><b>true</b><t>Caf\xc3\xa9 &amp; <![CDATA[<x>]]></t><f>453.25</f></item>";
    pugi::xml_document doc;
    // With parse_embed_pcdata, pugixml stores an element's first text as the element's own value.
    // Code that looked for a text child would find none in "n", and in "t" the CDATA part still
    // has to be added to it.
    QVERIFY(doc.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default | pugi::parse_embed_pcdata));
    const FieldReader r(doc.first_child());
    std::int32_t n = 0;
    double d = 0, hz = 0;
    bool b = false;
    QString t;
    QVERIFY(r.read("n", n) && r.read("d", d) && r.read("b", b) && r.read("t", t) && r.readFrequency("f", hz));
    QCOMPARE(n, 42);
    QCOMPARE(d, 1.5);
    QVERIFY(b);
    QCOMPARE(t, QStringLiteral("Caf\u00e9 & <x>"));
    QCOMPARE(hz, 453250000.0);
}

void TestFieldReader::lists() {
    // Nil is given as "true", "1" and "false", and one nil list has items all the same. The last
    // list mixes blanks and an element with another name between its items.
    const OneMember m("<none xsi:nil=\"true\"/><one xsi:nil=\"1\"/><notNil xsi:nil=\"false\"><item/></notNil>"
                      "<nilWithItems xsi:nil=\"true\"><item/><item/></nilWithItems>"
                      "<empty xsi:type=\"SOAP-ENC:Array\"></empty><three><item>a</item> <item/><x>c</x></three>");
    const FieldReader r(m.item());
    // Nil and absent lists both give a null node, so a caller cannot tell them apart by that.
    QVERIFY(!r.list("none"));
    QVERIFY(!r.list("one"));
    QVERIFY(!r.list("absent"));
    // An xsi:nil of "false" is no nil: the value of the attribute counts, not its presence.
    QCOMPARE(ItemList(r.list("notNil")).size(), 1);
    // Items the answer carries are read, whatever it says.
    QCOMPARE(ItemList(r.list("nilWithItems")).size(), 2);
    // An empty list gives a real node with size 0, which lets a reader treat "nothing found"
    // differently from a nil answer.
    QVERIFY(r.list("empty"));
    QCOMPARE(ItemList(r.list("empty")).size(), 0);
    const ItemList three(r.list("three"));
    QCOMPARE(three.size(), 3);
    QStringList names;
    three.forEach([&](int i, pugi::xml_node n) { names << QString::number(i) + QString::fromUtf8(n.name()); });
    // The index runs from 0 without gaps. The blank between the items is not counted, and the
    // element "x" is an item like the others.
    QCOMPARE(names, QStringList({"0item", "1item", "2x"}));
}

void TestFieldReader::longListIsCutWithOneReport() {
    TestSupport::DataFolder folder;
    TestSupport::RecordingMessages messages;
    // The report names the current command, so it has to be set before the list is built; the
    // dialog must then say "RRSoap - getSubcatFreqs".
    CurrCmnd.Name = QStringLiteral("getSubcatFreqs");
    QByteArray xml = "<return>";
    // Five more than the limit. The report gives the full length, 32767 + 5 = 32772, and not the
    // length after the cut.
    for (int i = 0; i < ModSOAP::MaxListItems + 5; ++i) xml += "<item/>";
    xml += "</return>";
    pugi::xml_document doc;
    QVERIFY(doc.load_buffer(xml.constData(), size_t(xml.size())));
    const ItemList items(doc.first_child());
    QCOMPARE(int(items.size()), ModSOAP::MaxListItems);
    int seen = 0;
    items.forEach([&](int, pugi::xml_node) { ++seen; });
    // The size and the loop must agree; a loop that went on to the last element would write beyond
    // a table made for the size.
    QCOMPARE(seen, ModSOAP::MaxListItems);
    const auto dialogs = messages.errorDialogs();
    // Asking for the size and walking through the items must not repeat the report, so it is
    // counted after both.
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(dialogs[0].text.contains(QStringLiteral("RRSoap - getSubcatFreqs")));
    QVERIFY(dialogs[0].text.contains(QString::number(WebErrNo::ListCut)));
    QVERIFY(dialogs[0].text.contains(QStringLiteral("32772")));

    // Exactly as many as a count holds: no report.
    messages.calls.clear();
    QByteArray full = "<return>";
    for (int i = 0; i < ModSOAP::MaxListItems; ++i) full += "<item/>";
    full += "</return>";
    pugi::xml_document fullDoc;
    QVERIFY(fullDoc.load_buffer(full.constData(), size_t(full.size())));
    // Tests the limit itself: 32767 items are kept whole, and a comparison that is off by one
    // would cause a report here.
    QCOMPARE(int(ItemList(fullDoc.first_child()).size()), ModSOAP::MaxListItems);
    QVERIFY(messages.calls.isEmpty());
}

BW_TEST_MAIN_CORE(TestFieldReader)
#include "tst_fieldreader.moc"
