// The SOAP toolkit without a network: text decoding, secret masking,
// request writing, answer reading, field conversion and the command look-up.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "tests/support/TestSupport.h"
#include "webservice/Commands.h"
#include "webservice/FieldReader.h"
#include "webservice/SoapCall.h"
#include "webservice/SoapToolkit.h"
#include "webservice/Wsdl.h"
#include "webservice/XmlText.h"

#include <pugixml.hpp>

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test itself: it fills the table for the slot of the same name, which then runs once for
// each row and gets its values through QFETCH. A new test needs its declaration here, under
// private slots, or it is not run.
class TestSoapToolkit : public QObject {
    Q_OBJECT
private slots:
    void decodeByDeclaration_data();
    void decodeByDeclaration();
    void maskSecrets_data();
    void maskSecrets();
    void requestEscapesEveryText();
    void requestTypesAndOrder();
    void requestRefusesBadNames_data();
    void requestRefusesBadNames();
    void answerNodes();
    void answerInEveryEncoding_data();
    void answerInEveryEncoding();
    void answerThatIsNotSoap_data();
    void answerThatIsNotSoap();
    void readFieldIsLenient();
    void appKeyFromBuildOrEnvironment();
    void commandNames_data();
    void commandNames();
    void commandInfo_data();
    void commandInfo();
};

// The bytes are written as hex escapes, so the encoding of this source does not matter. Such an
// escape takes in every hex digit that follows it, so the character after it must not be one; here
// it is always the opening bracket of a tag.
void TestSoapToolkit::decodeByDeclaration_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Bytes c3 a9 are the two-byte UTF-8 form of U+00E9, so two bytes become one character.
    QTest::newRow("no declaration is UTF-8") << QByteArray("<a>caf\xc3\xa9</a>") << QStringLiteral("<a>caf\u00e9</a>");
    // Here the same letter is the single byte e9, which is not valid UTF-8 before a bracket: only
    // a decoder that obeys the declaration gets it right. The declaration itself stays in the
    // decoded text unchanged.
    QTest::newRow("ISO-8859-1") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xe9</a>")
                                << QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\u00e9</a>");
    QTest::newRow("single quotes, lower case") << QByteArray("<?xml version='1.0' encoding='iso-8859-1'?><a>\xe9</a>")
                                               << QStringLiteral("<?xml version='1.0' encoding='iso-8859-1'?><a>\u00e9</a>");
    QTest::newRow("UTF-8 declared") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xc3\xa9</a>")
                                    << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\u00e9</a>");
    // The name of the encoding leads nowhere, yet the text is not lost: byte e9 comes out as
    // U+00E9, the character with the byte's own value, and not as a replacement character.
    QTest::newRow("unknown encoding keeps every byte")
        << QByteArray("<?xml version=\"1.0\" encoding=\"x-nothing\"?><a>\xe9</a>")
        << QStringLiteral("<?xml version=\"1.0\" encoding=\"x-nothing\"?><a>\u00e9</a>");
    // These two bytes mark UTF-16 with the low byte first. The expected text does not hold the
    // mark, so decoding has to take it off.
    QByteArray utf16("\xff\xfe", 2);
    // Each ASCII character becomes its own byte followed by a zero byte. The four characters make
    // eight bytes, ten with the mark.
    for (char c : QByteArray("<a/>")) utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    QTest::newRow("UTF-16 with byte-order mark") << utf16 << QStringLiteral("<a/>");
}

void TestSoapToolkit::decodeByDeclaration() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(XmlText::Decode(bytes), text);
}

// A masked text keeps its length, one asterisk for each character, and everything around it has to
// come back exactly as it was. The rows therefore compare whole documents, not only the secret.
void TestSoapToolkit::maskSecrets_data() {
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("masked");
    // The entity is counted as it is written: p&amp;w takes seven characters in the document and
    // gets seven asterisks, though the password it stands for has three. The attribute on the
    // opening tag stays, and the user name is not a secret.
    QTest::newRow("request block")
        << QStringLiteral("<authInfo><username>bob</username><password xsi:type=\"xsd:string\">p&amp;w</password>"
                          "<appKey>4711</appKey></authInfo>")
        << QStringLiteral("<authInfo><username>bob</username><password xsi:type=\"xsd:string\">*******</password>"
                          "<appKey>****</appKey></authInfo>");
    QTest::newRow("prefixed elements") << QStringLiteral("<ns1:password>abc</ns1:password>")
                                       << QStringLiteral("<ns1:password>***</ns1:password>");
    QTest::newRow("every feed of an answer")
        << QStringLiteral("<item><password>one</password></item><item><password>two2</password></item>")
        << QStringLiteral("<item><password>***</password></item><item><password>****</password></item>");
    QTest::newRow("empty and self-closing stay") << QStringLiteral("<password/><password></password>")
                                                 << QStringLiteral("<password/><password></password>");
    QTest::newRow("other names stay") << QStringLiteral("<passwordHint>x</passwordHint><username>u</username>")
                                      << QStringLiteral("<passwordHint>x</passwordHint><username>u</username>");
    // The line break counts as a character and is replaced too, which makes three asterisks.
    QTest::newRow("across lines") << QStringLiteral("<password>a\nb</password>") << QStringLiteral("<password>***</password>");
    // Read from the document, not matched as a text pattern.
    QTest::newRow("CDATA") << QStringLiteral("<password><![CDATA[se<cr>et]]></password>")
                           << QStringLiteral("<password><![CDATA[********]]></password>");
    // The prefix SOAP-ENV is not declared in this text and the element is masked all the same, so
    // an undeclared prefix must not make the masking give up.
    QTest::newRow("any prefix, declared anywhere")
        << QStringLiteral("<r xmlns:q=\"urn:x\"><q:appKey>1234</q:appKey><SOAP-ENC:password>pw</SOAP-ENC:password></r>")
        << QStringLiteral("<r xmlns:q=\"urn:x\"><q:appKey>****</q:appKey><SOAP-ENC:password>**</SOAP-ENC:password></r>");
    // The two openings in the CDATA block have no closing tags. Taken for elements they would
    // upset the nesting; taken as text they stay readable, and the real password after them is
    // still masked.
    QTest::newRow("openings inside CDATA are text")
        << QStringLiteral("<d><![CDATA[<password><password>x]]></d><password>pw</password>")
        << QStringLiteral("<d><![CDATA[<password><password>x]]></d><password>**</password>");
    // Only the text of an element is masked. A comment that shows such an element, or an attribute
    // with the name, comes back unchanged.
    QTest::newRow("comments and attributes stay")
        << QStringLiteral("<!-- <password>c</password> --><x password=\"a\"/>")
        << QStringLiteral("<!-- <password>c</password> --><x password=\"a\"/>");
    // Text at any depth below the element is masked while the inner tags remain. The masking has
    // to end with the closing tag, so the 1 in the next element stays.
    QTest::newRow("everything inside") << QStringLiteral("<password><b>x</b>yz</password><after>1</after>")
                                       << QStringLiteral("<password><b>*</b>**</password><after>1</after>");
    // Neither element is closed here. The masking must not wait for a closing tag, or the secret
    // in a text that was cut short would stay readable.
    QTest::newRow("a cut text, as far as it goes") << QStringLiteral("<authInfo><password>hunt")
                                                   << QStringLiteral("<authInfo><password>****");
    // The password is one ASCII letter, U+00E4 and U+20AC. That is three characters and three
    // asterisks, although the same text takes 1 + 2 + 3 = 6 bytes in UTF-8.
    QTest::newRow("non-ASCII counts characters") << QStringLiteral("<?xml version=\"1.0\"?>\n<password>p\u00e4\u20ac</password>")
                                                 << QStringLiteral("<?xml version=\"1.0\"?>\n<password>***</password>");
    QTest::newRow("nothing secret") << QStringLiteral("<a>password appKey</a>") << QStringLiteral("<a>password appKey</a>");
}

void TestSoapToolkit::maskSecrets() {
    QFETCH(QString, xml);
    QFETCH(QString, masked);
    QCOMPARE(XmlText::MaskSecrets(xml), masked);
}

namespace {
// Gives the first element inside the body, which is the method of the request. The node only
// points into doc, so doc has to outlive it, and another call with the same doc makes earlier
// nodes invalid. If the bytes do not parse, the node is empty; pugixml answers reads on an empty
// node with empty text, so the comparisons fail without a crash. The prefix is part of the name
// looked up, because pugixml does not resolve namespaces.
pugi::xml_node methodOf(pugi::xml_document& doc, const QByteArray& bytes) {
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size()))) return {};
    return doc.document_element().child("SOAP-ENV:Body").first_child();
}
}  // namespace

void TestSoapToolkit::requestEscapesEveryText() {
    TestSupport::DataFolder folder;
    // Written unescaped, this name would close its own element and add an admin element to the
    // request.
    RRUserName = QStringLiteral("bob</username><admin>1</admin>");
    // Holds all five characters that XML can require to be escaped: both angle brackets, the
    // ampersand and both quotes.
    RRPassword = QStringLiteral("a<b>&c\"d'e");
    RRAppKey = QStringLiteral("12&34");
    SoapEnvelope env;
    // The namespace ends up in an attribute, where a bare double quote would end the value after
    // urn:x.
    env.SetMethod(QStringLiteral("getTrsBySysid"), QStringLiteral("urn:x\"y"));
    env.Create(QStringLiteral("sysid"), QStringLiteral("<&>"));
    ModSOAP::Add_AuhInfo(env);
    QByteArray bytes;
    ErrInfo err;
    QVERIFY(env.SerializeRequest(bytes, err));
    // Looked for in the raw bytes, before any parser has turned the escapes back into brackets.
    QVERIFY(!bytes.contains("<admin>"));

    // Parsing undoes the escaping, so each value must come back equal to what went in. That shows
    // both that the request is well-formed and that nothing was escaped twice.
    pugi::xml_document doc;
    const pugi::xml_node method = methodOf(doc, bytes);
    QCOMPARE(QString::fromUtf8(method.name()), QStringLiteral("tns:getTrsBySysid"));
    QCOMPARE(QString::fromUtf8(doc.document_element().attribute("xmlns:tns").value()), QStringLiteral("urn:x\"y"));
    QCOMPARE(QString::fromUtf8(method.child("sysid").text().get()), QStringLiteral("<&>"));
    const pugi::xml_node auth = method.child("authInfo");
    QCOMPARE(QString::fromUtf8(auth.child("username").text().get()), RRUserName);
    QCOMPARE(QString::fromUtf8(auth.child("password").text().get()), RRPassword);
    QCOMPARE(QString::fromUtf8(auth.child("appKey").text().get()), RRAppKey);
}

// The elements have to appear in the order of the calls, and the declared type follows the C++
// type of the value: a 32-bit integer gives xsd:int, a double xsd:double and a QString xsd:string.
void TestSoapToolkit::requestTypesAndOrder() {
    TestSupport::DataFolder folder;
    // Goes with the last check of this test: with this value the version in the login block must
    // read latest.
    DBaseVersion = 999;
    SoapEnvelope env;
    env.SetMethod(QStringLiteral("searchCountyFreq"), QStringLiteral("http://api.radioreference.com/soap2"));
    env.Create(QStringLiteral("ctid"), std::int32_t(-42));
    // 154.4375 is 154 and 7/16, which a double holds exactly, so the text expected below involves
    // no rounding.
    env.Create(QStringLiteral("freq"), 154.4375);
    // Passed as text, the tone keeps its trailing .0 and is typed as a string, although it looks
    // like a number.
    env.Create(QStringLiteral("tone"), QStringLiteral("100.0"));
    // Called after the parameters, which is why authInfo is expected last.
    ModSOAP::Add_AuhInfo(env);
    QByteArray bytes;
    ErrInfo err;
    QVERIFY(env.SerializeRequest(bytes, err));
    pugi::xml_document doc;
    pugi::xml_node node = methodOf(doc, bytes).first_child();
    const QStringList expected = {QStringLiteral("ctid|xsd:int|-42"), QStringLiteral("freq|xsd:double|154.4375"),
                                  QStringLiteral("tone|xsd:string|100.0"), QStringLiteral("authInfo|tns:authInfo|")};
    QStringList seen;
    // Joins name, type and text of each element into one string, so that a single comparison
    // covers order, types and values. The line for authInfo ends after the bar because that
    // element holds other elements and no text of its own.
    for (; node; node = node.next_sibling())
        seen << QStringLiteral("%1|%2|%3").arg(QString::fromUtf8(node.name()), QString::fromUtf8(node.attribute("xsi:type").value()),
                                               QString::fromUtf8(node.text().get()));
    QCOMPARE(seen, expected);
    QStringList members;
    // This loads doc a second time and drops the nodes of the first load. It can do so because the
    // loop above has already run node to its end.
    for (pugi::xml_node m : methodOf(doc, bytes).child("authInfo").children()) members << QString::fromUtf8(m.name());
    QCOMPARE(members, (QStringList{"username", "password", "appKey", "version", "style"}));
    QCOMPARE(QString::fromUtf8(methodOf(doc, bytes).child("authInfo").child("version").text().get()), QStringLiteral("latest"));
}

// In each row one of the two names is bad and the other is good, so the refusal can only come from
// the bad one.
void TestSoapToolkit::requestRefusesBadNames_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("param");
    QTest::newRow("blank in a parameter") << QStringLiteral("getTag") << QStringLiteral("a b");
    QTest::newRow("markup in a parameter") << QStringLiteral("getTag") << QStringLiteral("x><y");
    // A method name is written with the prefix tns in front, so one that brings its own prefix
    // would end up with two colons.
    QTest::newRow("prefix on the method") << QStringLiteral("a:getTag") << QStringLiteral("id");
    QTest::newRow("empty method") << QString() << QStringLiteral("id");
}

// The refusal is expected from SerializeRequest, which has to return false and also fill err, so
// that the caller has something to report.
void TestSoapToolkit::requestRefusesBadNames() {
    QFETCH(QString, method);
    QFETCH(QString, param);
    SoapEnvelope env;
    env.SetMethod(method, QStringLiteral("urn:x"));
    env.Create(param, std::int32_t(1));
    QByteArray bytes;
    ErrInfo err;
    QVERIFY(!env.SerializeRequest(bytes, err));
    QVERIFY(err.isError());
}

// Walks through an answer the way the callers do: from the body to the method element, on to its
// children as parameters, and from there by index or by name.
void TestSoapToolkit::answerNodes() {
    const QByteArray answer =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><SOAP-ENV:Body>"
        "<ns1:getTagResponse xmlns:ns1=\"urn:x\"><return>"
        "<item><tagId>1</tagId><tagDescr>Caf\xe9</tagDescr></item>"
        "<item><tagId>2</tagId><tagDescr xsi:nil=\"true\"/></item>"
        "</return><second>2</second></ns1:getTagResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    SoapEnvelope env;
    ErrInfo err;
    QVERIFY(env.Parse(answer, err));
    // The element is written ns1:getTagResponse; Name gives it without the prefix, which the
    // server is free to choose.
    QCOMPARE(env.Body().Item(0).Name(), QStringLiteral("getTagResponse"));
    // The parameters are the children of the method element, here return and second, and not the
    // two items inside return.
    QCOMPARE(env.Parameters().Count(), 2);
    const SoapNode items = env.Parameters().Item(0);
    QCOMPARE(items.Name(), QStringLiteral("return"));
    QCOMPARE(items.Nodes().Count(), 2);
    QCOMPARE(items.Nodes().Item(0).Nodes().ItemByName(QStringLiteral("tagDescr")).Value(), QStringLiteral("Caf\u00e9"));
    // The element is there but carries xsi:nil="true", which is a different case from an element
    // that is missing.
    QVERIFY(items.Nodes().Item(1).Nodes().ItemByName(QStringLiteral("tagDescr")).nil());
    QVERIFY(!items.nil());
    // An index past the end (5 of 2) and, below, a name that does not occur both give a null node
    // and not a failure, so optional fields can be looked up without asking first.
    QVERIFY(items.Nodes().Item(5).isNull());
    QVERIFY(items.Nodes().Item(0).Nodes().ItemByName(QStringLiteral("missing")).isNull());
    // Serialize gives decoded text: the single byte e9 of the answer has become the character.
    QVERIFY(env.Serialize().contains(QStringLiteral("Caf\u00e9")));
}

// One answer in five byte forms. Its two special characters, U+00E9 and U+00BD, both exist in
// ISO-8859-1, so that conversion loses nothing.
void TestSoapToolkit::answerInEveryEncoding_data() {
    const QString text = QStringLiteral(
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
        "<ns1:getTagResponse xmlns:ns1=\"urn:x\"><return><item><tagDescr>Caf\u00e9 \u00bd</tagDescr></item></return>"
        "</ns1:getTagResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    // Only this form carries a declaration. The UTF-16 forms can be recognised only by their first
    // bytes.
    const QString latin1 = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + text;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("serialized");
    QTest::newRow("UTF-8, nothing declared") << text.toUtf8() << text;
    // The expected text has no mark in front, so Parse or Serialize has to remove it.
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << text;
    // The declaration is part of the expected text, still naming ISO-8859-1, although the text is
    // by then a QString.
    QTest::newRow("ISO-8859-1 declared") << latin1.toLatin1() << latin1;
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    // Splits each 16-bit unit into two bytes, low byte first for one array and high byte first for
    // the other. U+00E9 becomes e9 00 in the first and 00 e9 in the second.
    for (const QChar c : text) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    QTest::newRow("UTF-16, little end first") << le << text;
    QTest::newRow("UTF-16, big end first") << be << text;
}

// Whatever the encoding, the fields and the answer's text read the same.
void TestSoapToolkit::answerInEveryEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, serialized);
    SoapEnvelope env;
    ErrInfo err;
    QVERIFY2(env.Parse(bytes, err), qPrintable(err.Description));
    QCOMPARE(env.Body().Item(0).Name(), QStringLiteral("getTagResponse"));
    QString descr;
    // Item(0) of the parameters is return, and its first child is the item that holds the field.
    QVERIFY(ModSOAP::FieldReader(env.Parameters().Item(0).Nodes().Item(0)).read("tagDescr", descr));
    QCOMPARE(descr, QStringLiteral("Caf\u00e9 \u00bd"));
    QCOMPARE(env.Serialize(), serialized);
    // Asked a second time on purpose: the first call must not use up or alter what the envelope
    // holds.
    QCOMPARE(env.Serialize(), serialized);
}

// The rows fail at different stages: well-formed XML with another root, no XML at all, an envelope
// that breaks off, and a complete envelope that has no body.
void TestSoapToolkit::answerThatIsNotSoap_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("html page") << QByteArray("<html><body>Error</body></html>");
    QTest::newRow("plain text") << QByteArray("Database connection failed");
    QTest::newRow("truncated envelope") << QByteArray("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"x\"><SOAP-ENV:Body>");
    QTest::newRow("envelope without body") << QByteArray("<Envelope><Header/></Envelope>");
}

void TestSoapToolkit::answerThatIsNotSoap() {
    QFETCH(QByteArray, bytes);
    SoapEnvelope env;
    ErrInfo err;
    QVERIFY(!env.Parse(bytes, err));
    QVERIFY(err.isError());
    // A failed Parse must leave nothing half read behind: parsed is false and the body can still
    // be asked, with a count of 0.
    QVERIFY(!env.parsed());
    QCOMPARE(env.Body().Count(), 0);
}

// ReadField returns true only if the field is there and its whole text converts to the target's
// type. Otherwise it returns false and leaves the target alone, so a caller can set a default
// first and ignore the result.
void TestSoapToolkit::readFieldIsLenient() {
    // The envelope uses the prefix E and a made-up namespace, and must be accepted like one with
    // the usual prefix. The fields sit directly under return, without an item between.
    const QByteArray answer =
        "<E:Envelope xmlns:E=\"e\"><E:Body><r><return>"
        "<i>12</i><neg>-7</neg><bad>12abc</bad><empty></empty><big>40000</big>"
        "<d>154.4375</d><t>true</t><one>1</one><f>false</f><yes>yes</yes><s> text </s>"
        "<nan>nan</nan><NaN>NaN</NaN><inf>inf</inf><ninf>-Infinity</ninf><huge>1e400</huge>"
        "</return></r></E:Body></E:Envelope>";
    SoapEnvelope env;
    ErrInfo err;
    QVERIFY(env.Parse(answer, err));
    const SoapNode item = env.Parameters().Item(0);
    using ModSOAP::ReadField;

    // No field holds 99, so finding it again after a failed read shows that nothing was written.
    std::int32_t i = 99;
    QVERIFY(ReadField(item, QStringLiteral("i"), i));
    QCOMPARE(i, 12);
    QVERIFY(ReadField(item, QStringLiteral("neg"), i));
    QCOMPARE(i, -7);
    // 12abc is refused as a whole and not read as 12, and 154.4375 is not cut down to 154.
    for (const char* kept : {"bad", "empty", "missing", "d"}) {
        i = 99;
        QVERIFY(!ReadField(item, QString::fromLatin1(kept), i));
        QCOMPARE(i, 99);
    }
    std::int16_t s16 = 5;
    // 40000 is beyond 32767, the largest 16-bit value. It has to be refused; a plain conversion
    // would wrap it to -25536.
    QVERIFY(!ReadField(item, QStringLiteral("big"), s16));
    QCOMPARE(s16, std::int16_t(5));
    double d = 0;
    QVERIFY(ReadField(item, QStringLiteral("d"), d));
    QCOMPARE(d, 154.4375);
    // Not a finite number: the field stays as it was.
    for (const char* kept : {"nan", "NaN", "inf", "ninf", "huge", "bad"}) {
        // Set again in each round, so that a value written by one field cannot hide behind the
        // next. 1e400 is in the list because it exceeds the largest double, about 1.8e308.
        d = 7.5;
        QVERIFY2(!ReadField(item, QString::fromLatin1(kept), d), kept);
        QCOMPARE(d, 7.5);
    }
    bool b = false;
    // These checks build on each other: each good read flips b or confirms it, and b is true when
    // the last one comes.
    QVERIFY(ReadField(item, QStringLiteral("t"), b) && b);
    QVERIFY(ReadField(item, QStringLiteral("f"), b) && !b);
    QVERIFY(ReadField(item, QStringLiteral("one"), b) && b);
    // Only the refusal is new here: b still holds the true read from one, which shows that yes did
    // not set it to false.
    QVERIFY(!ReadField(item, QStringLiteral("yes"), b) && b);
    QString text = QStringLiteral("before");
    QVERIFY(!ReadField(item, QStringLiteral("missing"), text));
    QCOMPARE(text, QStringLiteral("before"));
    QVERIFY(ReadField(item, QStringLiteral("s"), text));
    // Blanks around a text belong to the value and are not trimmed.
    QCOMPARE(text, QStringLiteral(" text "));
    // For a text target an empty element is a valid value: the read succeeds and replaces the
    // earlier text. For the integer above the same element was a failure.
    QVERIFY(ReadField(item, QStringLiteral("empty"), text));
    QCOMPARE(text, QString());
}

void TestSoapToolkit::appKeyFromBuildOrEnvironment() {
    // Both facts are kept because qgetenv gives an empty array for a variable that is not set as
    // well as for one that is empty, and the end of the test has to put back the right one of the
    // two.
    const bool wasSet = qEnvironmentVariableIsSet("BANDWRIGHT_APP_KEY");
    const QByteArray previous = qgetenv("BANDWRIGHT_APP_KEY");
    qunsetenv("BANDWRIGHT_APP_KEY");
    // Without the variable the key is the one compiled in. EXPECTED_APP_KEY has to be a string
    // literal supplied from outside this source; blanks around it do not count.
    QCOMPARE(ModRRSoap::AppKey(), QStringLiteral(EXPECTED_APP_KEY).trimmed());
    qputenv("BANDWRIGHT_APP_KEY", "987654");
    // The variable wins over the compiled key, and it is read at each call: a value kept from the
    // call above would fail here.
    QCOMPARE(ModRRSoap::AppKey(), QStringLiteral("987654"));
    if (wasSet)
        qputenv("BANDWRIGHT_APP_KEY", previous);
    else
        qunsetenv("BANDWRIGHT_APP_KEY");
}

// An index without a command gives an empty name, not an error. That holds below the range, above
// it and for the gap at 24, so the names after the gap must not move up.
void TestSoapToolkit::commandNames_data() {
    QTest::addColumn<int>("idx");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << QStringLiteral("getTrsTalkgroups");
    QTest::newRow("7") << int(EgetTag) << QStringLiteral("getTag");
    QTest::newRow("12") << int(EgetCountryList) << QStringLiteral("getCountryList");
    QTest::newRow("23") << 23 << QStringLiteral("getMetroArea");
    QTest::newRow("24 is none") << 24 << QString();
    QTest::newRow("25") << 25 << QStringLiteral("getZipcodeInfo");
    QTest::newRow("30") << 30 << QStringLiteral("getUserFeedBroadcasts");
    QTest::newRow("31") << 31 << QString();
    QTest::newRow("-1") << -1 << QString();
}

void TestSoapToolkit::commandNames() {
    QFETCH(int, idx);
    QFETCH(QString, name);
    QCOMPARE(ModRRSoap::Get_CommandName(idx), name);
}

// A command is complete only if its port operation, both messages and its binding are found. Each
// of the rows in the middle takes away exactly one of these.
void TestSoapToolkit::commandInfo_data() {
    QTest::addColumn<bool>("portOp");
    QTest::addColumn<QString>("portName");
    QTest::addColumn<bool>("inMsg");
    QTest::addColumn<bool>("outMsg");
    QTest::addColumn<bool>("binding");
    QTest::addColumn<bool>("complete");
    QTest::newRow("complete") << true << QStringLiteral("getTag") << true << true << true << true;
    QTest::newRow("no binding") << true << QStringLiteral("getTag") << true << true << false << false;
    QTest::newRow("no input message") << true << QStringLiteral("getTag") << false << true << true << false;
    QTest::newRow("no output message") << true << QStringLiteral("getTag") << true << false << true << false;
    QTest::newRow("no port operation") << false << QStringLiteral("getTag") << true << true << true << false;
    // Names are compared with their case: an operation called GetTag does not serve getTag.
    QTest::newRow("other case") << true << QStringLiteral("GetTag") << true << true << true << false;
}

void TestSoapToolkit::commandInfo() {
    QFETCH(bool, portOp);
    QFETCH(QString, portName);
    QFETCH(bool, inMsg);
    QFETCH(bool, outMsg);
    QFETCH(bool, binding);
    QFETCH(bool, complete);
    TestSupport::DataFolder folder;
    // Starts the message list afresh with an entry that does not belong to the command, so finding
    // just any message is not enough.
    WDoc.Msgs = {{QStringLiteral("getMode")}};
    if (inMsg) WDoc.Msgs.append({QStringLiteral("getTag")});
    if (outMsg) WDoc.Msgs.append({QStringLiteral("getTagResponse")});
    // Assigned only when the row asks for it, as is the binding below. The rows without them count
    // on these lists holding no getTag at this point. The operation names its messages with the
    // prefix tns while the message list has them without, so the look-up has to see past the
    // prefix.
    if (portOp) WDoc.PortOps = {{portName, QStringLiteral("tns:getTag"), QStringLiteral("tns:getTagResponse")}};
    if (binding) WDoc.BindOps = {{QStringLiteral("getTag"), QStringLiteral("urn:x#getTag")}};
    QCOMPARE(ModRRSoap::Get_CommandInfo(EgetTag), complete);
    // The name is filled in even when the command turns out to be incomplete, and so is the SOAP
    // action below whenever there is a binding.
    QCOMPARE(CurrCmnd.Name, QStringLiteral("getTag"));
    if (binding) QCOMPARE(CurrCmnd.Binding.SoapAction, QStringLiteral("urn:x#getTag"));
}

// The class is defined in this source and not in a header, so the output of moc has to be included
// after it. Without that the class has no meta-object, through which Qt Test finds the slots.
BW_TEST_MAIN_CORE(TestSoapToolkit)
#include "tst_soaptoolkit.moc"
