// Calls through the generic call against the fake service: every operation
// with its parameters and authentication block as the service receives
// them, the answer check, every way an exchange fails, the proxy, the
// deadline, and what LastXml and the error reports show of the secrets.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "tests/support/webservice/ServiceFixture.h"
#include "webservice/Commands.h"
#include "webservice/HttpExchange.h"
#include "webservice/Readers.h"
#include "webservice/SoapCall.h"
#include "webservice/WebErrors.h"
#include "webservice/Wsdl.h"

#include <QElapsedTimer>
#include <QTimer>

using ModSOAP::Auth;
using ModSOAP::SoapCall;
using ModSOAP::SoapParam;
using TestSupport::Failure;
using TestSupport::FakeService;
using TestSupport::RecordedRequest;
using TestSupport::ServiceFixture;

// Drives the client's SOAP calls end to end against a fake service and checks both sides of each
// exchange: the request the service recorded, and what the caller gets back, reports and logs. A
// test builds a ServiceFixture, calls initSoap so that operations become ready, sets the answer or
// failure for an operation, then makes the call, mostly through callAsReader. The client works on
// globals such as CurrCmnd, LastXml, WDoc and the DBase settings, so the order of these steps
// matters. Tests that count requests clear the recorded list after initSoap and before the call.
class TestSoapCall : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: a slot ending in _data fills the table, and the slot without
    // the ending runs once for each row. Renaming one without the other breaks the pair.
    void everyOperation_data();
    void everyOperation();
    void realDescriptionCalls_data();
    void realDescriptionCalls();
    void authVersion_data();
    void authVersion();
    void answerCheck_data();
    void answerCheck();
    void failures_data();
    void failures();
    void faultReportIsMasked();
    void lastXmlHidesSecrets();
    void proxy_data();
    void proxy();
    void operationNotOffered();
    void noRedirectCarriesTheBlock();
    void passwordChallenge();
    void noRequestInsideARequest();
    void utf8AnswerAsTheServiceSendsIt();
    void faultWithAnEmptyActor();
    void emptyAnswerWithStatus500();
    void answerAboveTheBoundIsRefused();
    void faultReportShowsTheFirstKilobytes();
    void numbersAsPlainDecimals_data();
    void numbersAsPlainDecimals();
};

namespace {

// The path the service must see, with a proxy as well as without one.
const QString Base = QStringLiteral("/soap2/index.php");

// Sample values of the parameter types, and the text the service receives.
QList<SoapParam> sampleParams(std::int32_t idx, QStringList* texts = nullptr) {
    QList<SoapParam> out;
    int n = 0;
    for (const CommandParam& p : ModRRSoap::Get_CommandParams(idx)) {
        ++n;
        switch (p.type) {
        case ParamType::Int:
            out.append({p.name, std::int32_t(-3 + 1000 * n)});
            if (texts) *texts << QString::number(-3 + 1000 * n);
            break;
        case ParamType::Double:
            out.append({p.name, 154.4375 + n});
            // Seventeen significant digits are enough to read the same double back from the text.
            if (texts) *texts << QString::number(154.4375 + n, 'g', 17);
            break;
        case ParamType::Text:
            // These characters have a meaning in XML, so the value arrives intact only if the
            // client escapes it.
            out.append({p.name, QStringLiteral("A<&>\"'%1").arg(n)});
            if (texts) *texts << QStringLiteral("A<&>\"'%1").arg(n);
            break;
        }
    }
    return out;
}

// The type names are those the recorded request carries for each parameter; anything that is
// neither Int nor Double counts as a string.
QString typeName(ParamType t) {
    return t == ParamType::Int ? QStringLiteral("xsd:int") : t == ParamType::Double ? QStringLiteral("xsd:double") : QStringLiteral("xsd:string");
}

// Calls the operation the way its reader does; the answer's check result.
bool callAsReader(std::int32_t idx, bool* sent = nullptr) {
    SoapCall call(idx);
    if (!call.ready()) return false;
    QList<SoapParam> params = sampleParams(idx);
    // An operation without the authentication block gets one empty parameter named after the input
    // message instead. For getCountryList the service sees it as tns:getCountryList. CurrCmnd must
    // already describe this operation, so the line has to follow the construction of the call.
    if (!ModRRSoap::SendsAuthInfo(idx)) params.append({CurrCmnd.InMsg, QString()});
    const bool ok = call.run(params, ModRRSoap::SendsAuthInfo(idx) ? Auth::Block : Auth::None);
    if (sent) *sent = ok;
    return ok && call.checkAnswer();
}

// Compares names, values and order of the block in one go, so a missing, extra or moved field
// fails. A failed check in here returns only from this helper, and the calling test goes on to its
// next line.
void verifyAuthBlock(const RecordedRequest& r, const QString& version) {
    QVERIFY(r.hasAuthInfo);
    const QList<QPair<QString, QString>> expected = {
        {QStringLiteral("username"), QString::fromLatin1(ServiceFixture::User)},
        {QStringLiteral("password"), QString::fromLatin1(ServiceFixture::Password)},
        {QStringLiteral("appKey"), QString::fromLatin1(ServiceFixture::AppKey)},
        {QStringLiteral("version"), version},
        {QStringLiteral("style"), QStringLiteral("rpc")},
    };
    QCOMPARE(r.authInfo, expected);
}

}  // namespace

void TestSoapCall::everyOperation_data() {
    QTest::addColumn<int>("idx");
    // Index 24 gets no row. The others are named after their operation, so a failing row says
    // which call broke.
    for (std::int32_t idx = 0; idx < RRCommandCount; ++idx)
        if (idx != 24) QTest::newRow(qPrintable(ModRRSoap::Get_CommandName(idx))) << int(idx);
}

// Makes one call per operation and checks the request from the outside in: HTTP verb and path,
// SOAPAction header, method and namespace, then parameters and authentication block.
void TestSoapCall::everyOperation() {
    QFETCH(int, idx);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    const QString op = ModRRSoap::Get_CommandName(idx);
    f.service.setAnswer(op, FakeService::response(op, "<return><item><id>1</id></item></return>"));
    // Drops what was recorded up to here, so that the count of one below and the index 0 refer to
    // the call itself.
    f.service.requests.clear();

    QVERIFY(callAsReader(idx));
    QVERIFY(f.messages.calls.isEmpty());
    QCOMPARE(f.service.requests.size(), 1);
    const RecordedRequest& r = f.service.requests[0];
    QCOMPARE(r.verb, QByteArray("POST"));
    QCOMPARE(r.path, Base);
    QVERIFY(!r.viaProxy);
    QVERIFY(r.authorization.isEmpty());
    QVERIFY(r.hasSoapAction);
    QCOMPARE(r.soapAction, QStringLiteral("http://api.radioreference.com/soap2#") + op);
    QCOMPARE(r.method, op);
    QCOMPARE(r.methodNamespace, QStringLiteral("http://api.radioreference.com/soap2"));

    QStringList texts;
    // Run a second time only for the texts; the values depend on nothing but the index, so they
    // match those callAsReader sent.
    sampleParams(idx, &texts);
    const QList<CommandParam> declared = ModRRSoap::Get_CommandParams(idx);
    // The one operation sent without a block. It is checked here and leaves early, because the
    // checks below expect the declared parameters and a block.
    if (idx == EgetCountryList) {
        QVERIFY(!r.hasAuthInfo);
        QCOMPARE(r.params.size(), 1);
        QCOMPARE(r.params[0].name, QStringLiteral("tns:getCountryList"));
        QVERIFY(r.params[0].value.isEmpty());
        // Looks through the raw body as well, since the parsed fields alone would not show a key
        // or user name placed somewhere else.
        QVERIFY(!r.body.contains(ServiceFixture::AppKey));
        QVERIFY(!r.body.contains(ServiceFixture::User));
        return;
    }
    QCOMPARE(r.params.size(), declared.size());
    for (int i = 0; i < declared.size(); ++i) {
        QCOMPARE(r.params[i].name, declared[i].name);
        QCOMPARE(r.params[i].type, typeName(declared[i].type));
        // Doubles are compared as numbers, so another spelling of the same value passes here;
        // numbersAsPlainDecimals checks the spelling.
        if (declared[i].type == ParamType::Double)
            QCOMPARE(r.params[i].value.toDouble(), texts[i].toDouble());
        else
            QCOMPARE(r.params[i].value, texts[i]);
    }
    verifyAuthBlock(r, QStringLiteral("8"));
    // The block comes last.
    QVERIFY(r.body.lastIndexOf("</authInfo>") > r.body.lastIndexOf("xsd:"));
}

// The two descriptions differ in how they name the request element: getTag is sent as getTag under
// version 18 and as getTagRequest under the 2009 one.
void TestSoapCall::realDescriptionCalls_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("requestSuffix");
    QTest::newRow("version 18") << QStringLiteral("radioreference-v18.wsdl") << 18 << QString();
    QTest::newRow("version 3 of 2009") << QStringLiteral("radioreference-2009.wsdl") << 3 << QStringLiteral("Request");
}

// Loads the description once per row and then runs the operations one after another on the same
// fixture, so a call that left bad state behind would show in the next one.
void TestSoapCall::realDescriptionCalls() {
    QFETCH(QString, file);
    QFETCH(int, version);
    QFETCH(QString, requestSuffix);
    const QByteArray bytes = FakeService::realDescription(file);
    // The descriptions are files that may be absent on a machine; the row is then skipped with the
    // path in the message instead of failing.
    if (bytes.isEmpty()) QSKIP(qPrintable(FakeService::realDescriptionPath(file) + QStringLiteral(" is not there")));
    ServiceFixture f(version, bytes);
    QVERIFY(f.initSoap());
    for (std::int32_t idx = 0; idx < RRCommandCount; ++idx) {
        const QString op = ModRRSoap::Get_CommandName(idx);
        // Passes over indexes without a name and operations without command info.
        if (op.isEmpty() || !ModRRSoap::Get_CommandInfo(idx)) continue;
        f.service.setAnswer(op, FakeService::response(op, "<return/>"));
        f.service.requests.clear();
        // The operation's name goes into the message, because one row covers many operations.
        QVERIFY2(callAsReader(idx), qPrintable(op));
        // value(0) gives an empty record when nothing was sent, where an index would be out of
        // range; the comparisons below then fail in the normal way.
        const RecordedRequest& r = f.service.requests.value(0);
        // CurrCmnd still describes the operation just called, so its binding gives the action the
        // loaded description asks for.
        QCOMPARE(r.soapAction, CurrCmnd.Binding.SoapAction);
        QCOMPARE(r.method, op + requestSuffix);
        QCOMPARE(r.hasAuthInfo, idx != EgetCountryList);
        if (r.hasAuthInfo) verifyAuthBlock(r, QString::number(version));
    }
    QVERIFY(f.messages.calls.isEmpty());
}

// The version number set in the fixture goes out as its digits, except 999, which is sent as the
// word latest.
void TestSoapCall::authVersion_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("sent");
    QTest::newRow("8") << 8 << QStringLiteral("8");
    QTest::newRow("latest") << 999 << QStringLiteral("latest");
    QTest::newRow("1") << 1 << QStringLiteral("1");
}

void TestSoapCall::authVersion() {
    QFETCH(int, version);
    QFETCH(QString, sent);
    ServiceFixture f(version);
    QVERIFY(f.initSoap());
    f.service.requests.clear();
    // The result is dropped on purpose: this test is about the request, whatever becomes of the
    // answer.
    callAsReader(EgetTag);
    QCOMPARE(f.service.requests.size(), 1);
    verifyAuthBlock(f.service.requests[0], sent);
}

// The answer check compares the response element's name with the operation. Its report holds the
// name found and the operation called, so getModeResponse in reply to getTag gives
// "ReportRtn-getModeResponse - getTag", and an empty body leaves the first name blank.
void TestSoapCall::answerCheck_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("reported");
    QTest::newRow("the operation's response") << FakeService::response(QStringLiteral("getTag"), "<return/>") << true << QString();
    QTest::newRow("another operation's response") << FakeService::response(QStringLiteral("getMode"), "<return/>") << false
                                                  << QStringLiteral("ReportRtn-getModeResponse - getTag");
    QTest::newRow("empty body") << QByteArray() << false << QStringLiteral("ReportRtn- - getTag");
}

void TestSoapCall::answerCheck() {
    QFETCH(QByteArray, body);
    QFETCH(bool, passes);
    QFETCH(QString, reported);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setAnswer(QStringLiteral("getTag"), body);
    bool sent = false;
    QCOMPARE(callAsReader(EgetTag, &sent), passes);
    // The exchange counts as sent in each row, even with an empty body; only the check afterwards
    // may refuse the answer.
    QVERIFY(sent);
    // Joining gives an empty string when nothing was reported, which is what the passing row
    // expects. A second report would add a bar and fail the comparison.
    QCOMPARE(TestSupport::ReportedLocations(f.messages).join(QLatin1Char('|')), reported);
}

// The texts are beginnings, not whole reports. A SOAP fault is reported from SetHTTP with its
// fields whether the status is 500 or 200; the other failures are reported under RRSoap. Only the
// first row spells out the layout of the fields.
void TestSoapCall::failures_data() {
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("location");
    QTest::newRow("fault with 500") << int(Failure::Fault500)
                                    << QStringLiteral("ModSoap -> SetHTTP - getTag\r\n\r\nFaultCode  : SOAP-ENV:Server\r\n"
                                                      "FaultActor : RRWsdl\r\nFaultString: Service failure\r\nFaultDetail: \r\n\r\nSOAP: <?xml");
    QTest::newRow("fault with 200") << int(Failure::Fault200) << QStringLiteral("ModSoap -> SetHTTP - getTag\r\n\r\nFaultCode  : SOAP-ENV:Server");
    QTest::newRow("HTML error page") << int(Failure::HtmlPage) << QStringLiteral("RRSoap - getTag");
    QTest::newRow("not XML") << int(Failure::NotXml) << QStringLiteral("RRSoap - getTag");
    QTest::newRow("dropped connection") << int(Failure::Drop) << QStringLiteral("RRSoap - getTag");
    QTest::newRow("answer after the deadline") << int(Failure::Delay) << QStringLiteral("RRSoap - getTag");
}

// Each kind of failure must end the call as not sent, give exactly one report, and leave neither
// password nor key in LastXml or the log.
void TestSoapCall::failures() {
    QFETCH(int, failure);
    QFETCH(QString, location);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    // The deadline of 400 ms lies well below the 3000 ms delay of the late answer. The limit of
    // 2500 ms further down sits between them: a client that waited for the answer would exceed it,
    // while a slow machine still has room.
    f.setDeadlineMs(400);
    f.service.setFailure(QStringLiteral("getTag"), Failure(failure), 3000);
    QElapsedTimer clock;
    clock.start();
    // Starts as true, so the check below also fails if the operation was not ready and nothing was
    // tried.
    bool sent = true;
    QVERIFY(!callAsReader(EgetTag, &sent));
    QVERIFY(!sent);
    QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    const QStringList reported = TestSupport::ReportedLocations(f.messages);
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported[0].startsWith(location), qPrintable(reported[0]));
    // In XML a password holding characters such as < or & stands escaped, so the escaped form is
    // the one to look for.
    QVERIFY(!LastXml.contains(QString::fromLatin1(ServiceFixture::Password).toHtmlEscaped()));
    QVERIFY(!LastXml.contains(QString::fromLatin1(ServiceFixture::AppKey)));
    const QByteArray log = f.folder.read(QStringLiteral("Error.log"));
    // An empty log would pass the two checks below without proving anything.
    QVERIFY(!log.isEmpty());
    QVERIFY(!log.contains(ServiceFixture::AppKey));
    QVERIFY(!log.contains("s3cr"));
}

// Here the secrets come from the service itself, inside the fault detail. Both the dialog and the
// log must hide them while the fault text stays readable.
void TestSoapCall::faultReportIsMasked() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setAnswer(QStringLiteral("getUserData"),
                        FakeService::fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Invalid login"),
                                           "<authInfo><password>hunter2</password><appKey>555</appKey></authInfo>"),
                        500);
    QVERIFY(!callAsReader(EgetUserData));
    const auto dialogs = f.messages.errorDialogs();
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(dialogs[0].text.contains(QStringLiteral("FaultString: Invalid login")));
    QVERIFY(dialogs[0].text.contains(QStringLiteral("<password>*******</password>")));
    QVERIFY(!dialogs[0].text.contains(QStringLiteral("hunter2")));
    QVERIFY(!dialogs[0].text.contains(QStringLiteral("555")));
    QVERIFY(!f.folder.read(QStringLiteral("Error.log")).contains("hunter2"));
    // Shows that the fault did reach the log, so the missing password above is the work of the
    // masking.
    QVERIFY(f.folder.read(QStringLiteral("Error.log")).contains("Invalid login"));
}

// LastXml holds the answer once there is one and the request until then, so both are checked, one
// after the other.
void TestSoapCall::lastXmlHidesSecrets() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    // After an answer: the answer, with the feeds' passwords hidden.
    f.service.setAnswer(QStringLiteral("getUserFeedBroadcasts"),
                        FakeService::response(QStringLiteral("getUserFeedBroadcasts"),
                                              "<return><item><descr>Caf\xe9 feed</descr><password>feedpw1</password></item>"
                                              "<item><password>feedpw2</password></item></return>"));
    SoapCall call(EgetUserFeedBroadcasts);
    QVERIFY(call.run({}));
    QVERIFY(call.checkAnswer());
    // The masking concerns LastXml only; the parsed result must keep the real password for the
    // caller.
    QCOMPARE(call.result().Nodes().Item(0).Nodes().ItemByName(QStringLiteral("password")).Value(), QStringLiteral("feedpw1"));
    // The answer carries the accented letter as the single byte E9, and the parsed text must hold
    // the character U+00E9.
    QCOMPARE(call.result().Nodes().Item(0).Nodes().ItemByName(QStringLiteral("descr")).Value(), QStringLiteral("Caf\u00e9 feed"));
    QVERIFY(LastXml.contains(QStringLiteral("getUserFeedBroadcastsResponse")));
    QVERIFY(LastXml.contains(QStringLiteral("<password>*******</password>")));
    QVERIFY(!LastXml.contains(QStringLiteral("feedpw")));

    // Before an answer: the request, password and key hidden, user name shown.
    f.service.setFailure(QStringLiteral("getTag"), Failure::Drop);
    QVERIFY(!callAsReader(EgetTag));
    // The connection was dropped, so LastXml has gone from the previous answer to this request.
    QVERIFY(LastXml.contains(QStringLiteral("<tns:getTag>")));
    QVERIFY(LastXml.contains(QString::fromLatin1(ServiceFixture::User)));
    QVERIFY(!LastXml.contains(QString::fromLatin1(ServiceFixture::AppKey)));
    QVERIFY(!LastXml.contains(QStringLiteral("s3cr")));
    QVERIFY(LastXml.contains(QStringLiteral("<appKey xsi:type=\"xsd:string\">*********</appKey>")));
    // The request itself went out whole.
    QCOMPARE(f.service.requests.last().auth(QStringLiteral("password")), QString::fromLatin1(ServiceFixture::Password));
}

void TestSoapCall::proxy_data() {
    QTest::addColumn<bool>("useProxy");
    QTest::newRow("no proxy") << false;
    QTest::newRow("proxy") << true;
}

// The fake service plays both parts: reached directly it is the service, and with the proxy
// settings pointing at its port it is the proxy. The address is changed after initSoap, so the
// call has to use the settings as they are when it is made.
void TestSoapCall::proxy() {
    QFETCH(bool, useProxy);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setAnswer(QStringLiteral("getTag"), FakeService::response(QStringLiteral("getTag"), "<return/>"));
    f.service.requests.clear();
    if (useProxy) {
        // Nothing listens at the address itself; the proxy answers.
        DBaseUrl = QStringLiteral("http://127.0.0.1:9/soap2/");
        DBaseProxyUse = true;
        DBaseProxyAdr = QStringLiteral("127.0.0.1");
        // The cast keeps the port's 16 bits but makes the number signed: 40000 is stored as
        // -25536. The client has to read it back as unsigned to reach the right port.
        DBaseProxyPrt = std::int16_t(f.service.port());
    }
    QVERIFY(callAsReader(EgetTag));
    QCOMPARE(f.service.requests.size(), 1);
    QCOMPARE(f.service.requests[0].viaProxy, useProxy);
    QCOMPARE(f.service.requests[0].path, Base);
    // A proxy is given the whole address in the request line, which also shows that the request
    // was meant for port 9 and not for the fake service.
    if (useProxy) QCOMPARE(f.service.requests[0].target, QStringLiteral("http://127.0.0.1:9/soap2/index.php"));
}

// Covers two ways an operation can be unavailable: no description loaded, and a description
// without it. Both must fail silently, with no request and no message. The first fixture ends with
// its block before the second is built.
void TestSoapCall::operationNotOffered() {
    {
        // No description loaded: nothing is sent, nothing is said.
        ServiceFixture f;
        QVERIFY(!callAsReader(EgetTag));
        QVERIFY(f.service.requests.isEmpty());
        QVERIFY(f.messages.calls.isEmpty());
    }
    // The list names the operations to leave out of the made-up description, which is why getTag
    // is not ready below.
    ServiceFixture f(8, FakeService::syntheticDescription({QStringLiteral("getTag")}));
    QVERIFY(f.initSoap());
    f.service.requests.clear();
    SoapCall call(EgetTag);
    QVERIFY(!call.ready());
    // Even a caller that ignores ready() must not get a request out.
    QVERIFY(!call.run({{QStringLiteral("id"), std::int32_t(0)}}));
    QVERIFY(f.service.requests.isEmpty());
    QVERIFY(f.messages.calls.isEmpty());
    QVERIFY(callAsReader(EgetMode) || f.messages.calls.isEmpty());
}

// getUserData carries the user name, password and key, and following the redirect would hand them
// to another server. The call must fail as an exchange error, and the second server must have seen
// nothing.
void TestSoapCall::noRedirectCarriesTheBlock() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    FakeService elsewhere;
    f.service.redirectTo(elsewhere.baseUrl(Base));
    QVERIFY(!callAsReader(EgetUserData));
    QVERIFY(elsewhere.requests.isEmpty());
    QCOMPARE(TestSupport::ReportedLocations(f.messages), QStringList{QStringLiteral("RRSoap - getUserData")});
}

void TestSoapCall::passwordChallenge() {
    ServiceFixture f;
    // Set before initSoap, so loading the description has to work with the password requirement in
    // place too.
    f.service.requirePassword(QString::fromLatin1(ServiceFixture::User), QString::fromLatin1(ServiceFixture::Password));
    QVERIFY(f.initSoap());
    f.service.setAnswer(QStringLiteral("getTag"), FakeService::response(QStringLiteral("getTag"), "<return/>"));
    f.service.requests.clear();
    QVERIFY(callAsReader(EgetTag));
    // Asked first, answered then, the body sent again whole.
    QCOMPARE(f.service.requests.size(), 2);
    // The first request goes out without credentials in its header; they follow only after the
    // service has asked.
    QVERIFY(f.service.requests[0].authorization.isEmpty());
    QCOMPARE(f.service.requests[1].basicPassword, QString::fromLatin1(ServiceFixture::Password));
    QCOMPARE(f.service.requests[1].body, f.service.requests[0].body);
    QVERIFY(f.messages.calls.isEmpty());
}

// Waiting for an answer lets timers run, so other code can try to start a call in the middle of
// one. The timer fires after 100 ms, while the answer takes 400 ms. The inner call and the inner
// InitSoap must both be refused, and the outer call must still succeed with its globals unchanged.
void TestSoapCall::noRequestInsideARequest() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setAnswer(QStringLiteral("getTag"), FakeService::response(QStringLiteral("getTag"), "<return/>"));
    // Unlike in failures(), the deadline is not shortened here, so the delayed answer still
    // arrives in time and the outer call passes.
    f.service.setFailure(QStringLiteral("getTag"), Failure::Delay, 400);
    f.service.requests.clear();
    bool innerRan = false;
    // The flags start as true, the opposite of what is expected, so they pass only if the inner
    // attempts really set them.
    bool innerReady = true;
    bool innerSent = true;
    bool innerInit = true;
    QString commandDuring;
    int modelDuring = 0;
    QTimer::singleShot(100, [&] {
        innerRan = true;
        SoapCall inner(EgetMode);
        innerReady = inner.ready();
        innerSent = inner.run({{QStringLiteral("mode"), std::int32_t(0)}});
        innerInit = ModRRSoap::InitSoap();
        // Read after the inner attempts, so that a change made by them would be seen.
        commandDuring = CurrCmnd.Name;
        modelDuring = WDoc.PortOpCnt;
    });
    QVERIFY(callAsReader(EgetTag));
    // Checked first, so a timer that did not fire is reported as such and not as a missing
    // refusal.
    QVERIFY(innerRan);
    QVERIFY(!innerReady);
    QVERIFY(!innerSent);
    QVERIFY(!innerInit);
    QCOMPARE(modelDuring, 30);
    QCOMPARE(commandDuring, QStringLiteral("getTag"));
    QCOMPARE(f.service.requests.size(), 1);
    // The mark for a running request must be cleared at the end, or later calls would be refused
    // too.
    QVERIFY(!WebHttp::Busy());
}

// The real service declares its answers UTF-8.
void TestSoapCall::utf8AnswerAsTheServiceSendsIt() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setAnswerEncoding("UTF-8");
    f.service.setAnswer(QStringLiteral("getTag"),
                        FakeService::response(QStringLiteral("getTag"),
                                              QStringLiteral("<return><item><tagDescr>Feuerwehr Z\u00fcrich \u2116 5</tagDescr></item></return>").toUtf8()));
    SoapCall call(EgetTag);
    QVERIFY(call.run({{QStringLiteral("id"), std::int32_t(1)}}));
    QVERIFY(call.checkAnswer());
    QString descr;
    QVERIFY(ModSOAP::ReadField(call.result().Nodes().Item(0), QStringLiteral("tagDescr"), descr));
    // The sign U+2116 does not exist in Latin-1 and the u with two dots takes two bytes in UTF-8,
    // so the text survives only if the answer is read as UTF-8.
    QCOMPARE(descr, QStringLiteral("Feuerwehr Z\u00fcrich \u2116 5"));
    QVERIFY(LastXml.contains(QStringLiteral("Z\u00fcrich")));
    QVERIFY(f.messages.calls.isEmpty());
}

// The real service's faults leave the actor empty.
void TestSoapCall::faultWithAnEmptyActor() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setAnswerEncoding("UTF-8");
    f.service.setAnswer(QStringLiteral("getTag"),
                        FakeService::fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Invalid appKey"), {}, {}), 500);
    QVERIFY(!callAsReader(EgetTag));
    const QStringList reported = TestSupport::ReportedLocations(f.messages);
    QCOMPARE(reported.size(), 1);
    // The actor's line stays in the report with nothing after its label, so the layout is the same
    // as for a fault with an actor.
    QVERIFY2(reported[0].startsWith(QStringLiteral("ModSoap -> SetHTTP - getTag\r\n\r\nFaultCode  : SOAP-ENV:Client\r\n"
                                                   "FaultActor : \r\nFaultString: Invalid appKey\r\n")),
             qPrintable(reported[0]));
}

// When it breaks down, the service answers 500 with nothing in the body.
void TestSoapCall::emptyAnswerWithStatus500() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setFailure(QStringLiteral("getTag"), Failure::Empty500);
    QVERIFY(!callAsReader(EgetTag));
    // The same status with a fault in the body is reported from SetHTTP; without a body there is
    // no fault to show, so the report names the exchange and the HTTP status.
    QCOMPARE(TestSupport::ReportedLocations(f.messages), QStringList{QStringLiteral("RRSoap - getTag")});
    QVERIFY(f.messages.errorDialogs()[0].text.contains(QStringLiteral("Error Number: %1  HTTP 500 Internal Server Error").arg(WebErrNo::HttpStatus)));
    QVERIFY(LastXml.contains(QStringLiteral("<tns:getTag>")));  // the request: no answer came
}

// An answer beyond the size the client reads is refused whole.
void TestSoapCall::answerAboveTheBoundIsRefused() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setAnswer(QStringLiteral("getTag"),
                        FakeService::response(QStringLiteral("getTag"), "<return>" + QByteArray(WebHttp::MaxAnswerBytes, 'x') + "</return>"));
    // The filler alone is as long as the bound, so the tags around it push the answer over.
    QVERIFY(!callAsReader(EgetTag));
    QCOMPARE(TestSupport::ReportedLocations(f.messages), QStringList{QStringLiteral("RRSoap - getTag")});
    QVERIFY(f.messages.errorDialogs()[0].text.contains(QStringLiteral("Error Number: %1  ").arg(WebErrNo::TooLarge)));
    // The size is written out as text here, so a new bound that changes the message needs this
    // line changed too.
    QVERIFY(f.messages.errorDialogs()[0].text.contains(QLatin1String("larger than 32 MB")));
    // The refused answer must not be kept in LastXml, which would then hold millions of
    // characters.
    QVERIFY(LastXml.size() < 10000);
    QVERIFY(!WebHttp::Busy());
}

// A fault report shows the first few kilobytes of a long answer.
void TestSoapCall::faultReportShowsTheFirstKilobytes() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.setAnswer(QStringLiteral("getTag"),
                        FakeService::fault(QStringLiteral("SOAP-ENV:Server"), QStringLiteral("Overloaded"),
                                           "<x>" + QByteArray(300'000, 'd') + "</x><password>hunter2</password>"),
                        500);
    QVERIFY(!callAsReader(EgetTag));
    const auto dialogs = f.messages.errorDialogs();
    QCOMPARE(dialogs.size(), 1);
    // The answer has over 300,000 characters, so a report below 12,000 shows that it was cut; the
    // note about more characters tells the reader so.
    QVERIFY2(dialogs[0].text.size() < 12'000, qPrintable(QString::number(dialogs[0].text.size())));
    QVERIFY(dialogs[0].text.contains(QLatin1String("FaultString: Overloaded")));
    QVERIFY(dialogs[0].text.contains(QLatin1String(" more characters)")));
    QVERIFY(f.folder.read(QStringLiteral("Error.log")).size() < 12'000);
    // The password stands behind the long filler, in the part that is cut off.
    QVERIFY(!f.folder.read(QStringLiteral("Error.log")).contains("hunter2"));
}

// The values are ones that a general number format tends to write with an exponent or shorten:
// 0.00001 could become 1e-05 and 1e21 become 1e+21. The ordinary values make sure the plain cases
// stay exact.
void TestSoapCall::numbersAsPlainDecimals_data() {
    QTest::addColumn<QString>("param");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("sent");
    QTest::newRow("frequency of ten hertz") << "freq" << 0.00001 << "0.00001";
    QTest::newRow("frequency") << "freq" << 851.0125 << "851.0125";
    QTest::newRow("frequency in hertz") << "freq" << 154430000.0 << "154430000";
    QTest::newRow("huge frequency") << "freq" << 1e21 << "1000000000000000000000";
    QTest::newRow("latitude near the equator") << "lat" << 0.0000123 << "0.0000123";
    QTest::newRow("longitude near Greenwich") << "lon" << -0.00005 << "-0.00005";
    QTest::newRow("longitude") << "lon" << -87.63 << "-87.63";
}

// Decimals go out as the service's decimal type reads them: digits and a
// point, never an exponent.
void TestSoapCall::numbersAsPlainDecimals() {
    QFETCH(QString, param);
    QFETCH(double, value);
    QFETCH(QString, sent);
    ServiceFixture f;
    QVERIFY(f.initSoap());
    f.service.requests.clear();
    // Goes through the real reader functions, since they take the doubles. Each row varies one
    // parameter, and the other coordinate is a fixed ordinary value.
    if (param == QLatin1String("freq"))
        ModSOAP::searchCountyFreq(789, value, QString());
    else if (param == QLatin1String("lat"))
        ModSOAP::fccGetProxCallsigns(value, -87.63, 2, QStringLiteral("k"));
    else
        ModSOAP::fccGetProxCallsigns(41.88, value, 2, QStringLiteral("k"));
    QCOMPARE(f.service.requests.size(), 1);
    const RecordedRequest& r = f.service.requests.constFirst();
    QCOMPARE(r.param(param), sent);
    // Looks at the raw bytes too: for the first row the body must hold >0.00001</freq>, with
    // nothing else between the tags.
    QVERIFY(r.body.contains(QByteArray(">") + sent.toLatin1() + "</" + param.toLatin1() + '>'));
    // Covers the double parameters the row does not vary, such as the fixed coordinate.
    for (const auto& p : r.params)
        if (p.type == QLatin1String("xsd:double")) QVERIFY2(!p.value.contains(u'e'), qPrintable(p.name + u'=' + p.value));
}

BW_TEST_MAIN_CORE(TestSoapCall)
#include "tst_soapcall.moc"
