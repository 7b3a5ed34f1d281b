/*
 * Takes one operation of the service from its command number to the fields of its answer. The
 * SoapCall constructor looks the operation up, run() fills the envelope and passes it to Set_Http,
 * which sends, parses and reports failures; checkAnswer() and result() then open the answer for
 * ReadField and ListItems. The calls have to come in that order. The description of the operation
 * sits in the global CurrCmnd, and LastXml keeps the masked text of the last request or answer for
 * reports.
 */
#include "webservice/SoapCall.h"

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "webservice/WebErrors.h"
#include "webservice/XmlText.h"

#include <charconv>
#include <cmath>

namespace ModSOAP {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The most of an answer's text a fault report shows.
constexpr qsizetype FaultReportChars = 4096;

// A text of 5000 characters becomes its first 4096 followed by " ... (904 more characters)".
QString firstPart(const QString& text) {
    if (text.size() <= FaultReportChars) return text;
    return text.left(FaultReportChars) + QStringLiteral(" ... (%1 more characters)").arg(text.size() - FaultReportChars);
}

// A fault member that is absent shows as empty text, because a missing node has an empty value.
// The statement number tells how the fault came: 6 with a successful HTTP status, 5 with a failed
// exchange.
void reportFault(const SoapEnvelope& env, std::int32_t statement) {
    const SoapNodes fault = env.Body().Item(0).Nodes();
    auto value = [&](const char* name) {
        return XmlText::MaskSecrets(firstPart(fault.ItemByName(QString::fromLatin1(name)).Value()));
    };
    // LastXml holds the answer, masked.
    const QString text = QStringLiteral("ModSoap -> SetHTTP - ") + CurrCmnd.Name + CrLf + CrLf +
                         QStringLiteral("FaultCode  : ") + value("faultcode") + CrLf +
                         QStringLiteral("FaultActor : ") + value("faultactor") + CrLf +
                         QStringLiteral("FaultString: ") + value("faultstring") + CrLf +
                         QStringLiteral("FaultDetail: ") + value("detail") + CrLf + CrLf +
                         QStringLiteral("SOAP: ") + firstPart(LastXml);
    ModMain::Report_Error(text, statement, {WebErrNo::Fault, QStringLiteral("SOAP Fault: ") + value("faultstring")});
}

// from_chars takes a minus but no plus, so a leading plus is stepped over first. The whole text
// must be used up and fit the type: "+12" gives 12, while "12a", "2.0" and, for 16 bits, "40000"
// fail. The field is written only after all checks.
template <typename Int>
bool toInt(const QString& text, Int& field) {
    const QByteArray s = text.trimmed().toLatin1();
    const char* begin = s.constData();
    if (!s.isEmpty() && *begin == '+') ++begin;
    Int v{};
    const auto r = std::from_chars(begin, s.constData() + s.size(), v);
    if (s.isEmpty() || r.ec != std::errc() || r.ptr != s.constData() + s.size()) return false;
    field = v;
    return true;
}

}  // namespace

SoapCall::SoapCall(std::int32_t command) : m_command(command) {
    // CurrCmnd serves the request that runs; leave it alone until it ends.
    if (WebHttp::Busy()) return;
    m_ready = ModRRSoap::Get_CommandInfo(command);
    // The envelope puts its own "tns:" before the method, so the name must arrive without a
    // prefix.
    if (m_ready) Env.SetMethod(ModRRSoap::WithoutPrefix(CurrCmnd.InMsg), WDoc.TargetNS);
}

// Busy() is asked again because another request may have started since construction. m_sent turns
// true only when Set_Http succeeded: after a failure checkAnswer() gives false at once, and after
// a success a second run is refused.
bool SoapCall::run(const QList<SoapParam>& params, Auth auth) {
    if (!m_ready || m_sent || WebHttp::Busy()) return false;
    for (const SoapParam& p : params) Env.Create(p.name, p.value);
    if (auth == Auth::Block) Add_AuhInfo(Env);
    m_sent = Set_Http(Env, Transport);
    return m_sent;
}

QString SoapCall::answerName() const { return Env.Body().Item(0).Name(); }

// Compares with CurrCmnd, which the constructor of the next SoapCall fills anew, so check this
// answer before making another call.
bool SoapCall::checkAnswer() {
    if (!m_sent) return false;
    const QString rtnS = answerName();
    if (rtnS == ModRRSoap::WithoutPrefix(CurrCmnd.OutMsg)) return true;
    Report_Return(rtnS);
    return false;
}

// For a response without children this is a null node, from which ReadField reads nothing and
// ListItems gives an empty list.
SoapNode SoapCall::result() const { return Env.Parameters().Item(0); }

QString AuthVersion() {
    return DBaseVersion == 999 ? QStringLiteral("latest") : QString::number(DBaseVersion);
}

// The members become child elements in the order listed here, each sent as a string, the version
// number too.
void Add_AuhInfo(SoapEnvelope& env) {
    const SoapStruct block = {
        {QStringLiteral("username"), RRUserName},
        {QStringLiteral("password"), RRPassword},
        {QStringLiteral("appKey"), RRAppKey},
        {QStringLiteral("version"), AuthVersion()},
        {QStringLiteral("style"), QStringLiteral("rpc")},
    };
    env.Create(QStringLiteral("authInfo"), block, QStringLiteral("tns:authInfo"));
}

bool Set_Http(SoapEnvelope& env, SoapTransport& transport) {
    // Proxy, deadline and credentials are taken from the globals for each request, so a changed
    // setting counts from the next one. These credentials answer an HTTP challenge; the authInfo
    // block in the envelope is separate.
    if (const auto proxy = WebHttp::ProxyFromSettings())
        transport.SetProxy(proxy->host, proxy->port);
    else
        transport.NoProxy();
    transport.Timeout = WebHttp::DeadlineMs();
    transport.SOAPAction = CurrCmnd.Binding.SoapAction;
    transport.SetCredentials(RRUserName, RRPassword);

    QByteArray request;
    ErrInfo err;
    if (!env.SerializeRequest(request, err)) {
        // The statement number marks the stage that failed: 4 building the request, 5 sending it,
        // 6 reading the answer.
        Report_SoapError(4, err);
        return false;
    }
    // LastXml shows the request until an answer has been parsed, so a report about a failed
    // sending carries what was sent.
    LastXml = XmlText::MaskSecrets(QString::fromUtf8(request));

    // The file name is appended as it is, so DBaseUrl has to end with its own slash.
    const bool sent = transport.Send(DBaseUrl + QStringLiteral("index.php"), request);
    const QByteArray& body = transport.answer().body;
    ErrInfo parseErr;
    // The body is parsed even when the exchange failed: SOAP 1.1 sends its faults with HTTP status
    // 500, and Exchange keeps that body. This is why the fault is looked for before the transport
    // error is reported; its text says more than the status.
    const bool parsed = !body.isEmpty() && env.Parse(body, parseErr);
    if (parsed) LastXml = XmlText::MaskSecrets(env.Serialize());

    if (parsed && env.Body().Item(0).Name() == QLatin1String("Fault")) {
        reportFault(env, sent ? 6 : 5);
        return false;
    }
    if (!sent) {
        Report_SoapError(5, transport.answer().error);
        return false;
    }
    if (!parsed) {
        // An empty body never reaches Parse, so parseErr is still unset and gets its text here.
        if (!parseErr.isError()) parseErr = {WebErrNo::NotSoap, QStringLiteral("The answer is empty.")};
        Report_SoapError(6, parseErr);
        return false;
    }
    return true;
}

void Report_Return(const QString& rtnS) {
    ModMain::Report_Error(QStringLiteral("ReportRtn-") + rtnS + QStringLiteral(" - ") + CurrCmnd.Name, 1,
                          {WebErrNo::UnexpectedAnswer, QStringLiteral("Unexpected answer: ") + rtnS});
}

void Report_SoapError(std::int32_t statement, const ErrInfo& err) {
    ModMain::Report_Error(QStringLiteral("RRSoap - ") + CurrCmnd.Name, statement, err);
}

bool ReadField(const SoapNode& item, const QString& name, std::int32_t& field) {
    const SoapNode n = item.Nodes().ItemByName(name);
    return !n.isNull() && toInt(n.Value(), field);
}

bool ReadField(const SoapNode& item, const QString& name, std::int16_t& field) {
    const SoapNode n = item.Nodes().ItemByName(name);
    return !n.isNull() && toInt(n.Value(), field);
}

bool ReadField(const SoapNode& item, const QString& name, double& field) {
    const SoapNode n = item.Nodes().ItemByName(name);
    if (n.isNull()) return false;
    // from_chars expects a decimal point whatever the system's locale is, so "460,5" does not
    // convert.
    const QByteArray s = n.Value().trimmed().toLatin1();
    const char* begin = s.constData();
    if (!s.isEmpty() && *begin == '+') ++begin;
    double v = 0;
    const auto r = std::from_chars(begin, s.constData() + s.size(), v);
    if (s.isEmpty() || r.ec != std::errc() || r.ptr != s.constData() + s.size()) return false;
    if (!std::isfinite(v)) return false;  // "nan", "inf": no value to convert
    field = v;
    return true;
}

bool ReadField(const SoapNode& item, const QString& name, bool& field) {
    const SoapNode n = item.Nodes().ItemByName(name);
    if (n.isNull()) return false;
    // The comparison is exact apart from blanks at the ends: "TRUE" or "yes" leaves the field as
    // it was.
    const QString v = n.Value().trimmed();
    if (v == QLatin1String("true") || v == QLatin1String("1")) {
        field = true;
        return true;
    }
    if (v == QLatin1String("false") || v == QLatin1String("0")) {
        field = false;
        return true;
    }
    return false;
}

bool ReadField(const SoapNode& item, const QString& name, QString& field) {
    const SoapNode n = item.Nodes().ItemByName(name);
    if (n.isNull()) return false;
    // The text is taken untrimmed. A member that is present but empty clears the field and gives
    // true, unlike the numeric readers.
    field = n.Value();
    return true;
}

QList<SoapNode> ListItems(const SoapNode& list) {
    const SoapNodes nodes = list.Nodes();
    // Of 40000 elements the first 32767 are kept and the rest dropped without a report, so callers
    // can count them in 16 bits.
    const int n = qMin(nodes.Count(), int(INT16_MAX));
    QList<SoapNode> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) out.append(nodes.Item(i));
    return out;
}

}  // namespace ModSOAP
