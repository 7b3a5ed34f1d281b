#include "webservice/SoapToolkit.h"

#include "webservice/WebErrors.h"
#include "webservice/XmlText.h"

#include <charconv>
#include <string>

namespace {

const char* const SoapEnvNs = "http://schemas.xmlsoap.org/soap/envelope/";
const char* const SoapEncNs = "http://schemas.xmlsoap.org/soap/encoding/";
const char* const XsdNs = "http://www.w3.org/2001/XMLSchema";
const char* const XsiNs = "http://www.w3.org/2001/XMLSchema-instance";

const unsigned AnswerParsing = pugi::parse_default | pugi::parse_embed_pcdata;

// "SOAP-ENV:Body" gives "Body"; a name without a colon comes back whole.
QString localName(const char* qualified) {
    const QString name = QString::fromUtf8(qualified);
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

QByteArray utf8(const QString& s) { return s.toUtf8(); }

// The shortest decimal that reads back as v, never with an exponent: a
// decimal-typed parameter ("freq", "lat") may refuse "1e-05".
std::string doubleText(double v) {
    char buf[400];  // the longest fixed form of a double is 309 digits and a sign
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

// pugixml delivers its output in pieces, so each write appends.
struct StringWriter final : pugi::xml_writer {
    QByteArray out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), qsizetype(size)); }
};

// The prefixes the envelope binds itself.
bool isEnvelopePrefix(const QString& prefix) {
    // Keep this list in step with the xmlns attributes written in SerializeRequest. A prefix
    // missing here would be declared again on the parameter's element.
    for (const char* bound : {"SOAP-ENV", "SOAP-ENC", "xsd", "xsi", "tns"})
        if (prefix == QLatin1String(bound)) return true;
    return false;
}

// The text is passed plain; pugixml escapes characters such as & and < when it saves.
void setTyped(pugi::xml_node node, const char* type, const char* text) {
    node.append_attribute("xsi:type") = type;
    node.text().set(text);
}

}  // namespace

// ---- answer nodes

QString SoapNode::Name() const { return m_node ? localName(m_node.name()) : QString(); }

// Only the element's own text counts: a structure that holds nothing but child elements gives an
// empty string.
QString SoapNode::Value() const { return m_node ? QString::fromUtf8(m_node.text().get()) : QString(); }

// Any prefix is accepted, and the first attribute with the local name "nil" decides. A null node
// has no attributes and therefore is not nil, so a missing element must be told apart with
// isNull().
bool SoapNode::nil() const {
    for (pugi::xml_attribute a : m_node.attributes()) {
        if (localName(a.name()) == QLatin1String("nil")) {
            const QString v = QString::fromUtf8(a.value()).trimmed();
            return v == QLatin1String("true") || v == QLatin1String("1");
        }
    }
    return false;
}

SoapNodes SoapNode::Nodes() const { return SoapNodes(m_node); }

SoapNodes::SoapNodes(pugi::xml_node parent) {
    // Comments and text between elements are left out, so an index counts elements only. A null
    // parent gives an empty list.
    for (pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element) m_items.append(child);
}

SoapNode SoapNodes::Item(int index) const {
    // An index out of range gives a null node, whose name and value are empty and whose child list
    // is empty. Chains such as Body().Item(0).Nodes() therefore need no test in between.
    return index >= 0 && index < m_items.size() ? SoapNode(m_items[index]) : SoapNode();
}

SoapNode SoapNodes::ItemByName(const QString& name) const {
    // Case counts, and of several members with the same name the first is returned.
    for (pugi::xml_node n : m_items)
        if (localName(n.name()) == name) return SoapNode(n);
    return SoapNode();
}

// ---- envelope

SoapEnvelope::SoapEnvelope() = default;
SoapEnvelope::~SoapEnvelope() = default;

void SoapEnvelope::SetMethod(const QString& name, const QString& nameSpace) {
    m_method = name;
    m_namespace = nameSpace;
}

void SoapEnvelope::Create(const QString& name, const SoapValue& value, const QString& typeName) {
    // Parameters are sent in the order of these calls. A name given twice is sent twice; nothing
    // is replaced.
    m_params.append({name, value, typeName});
}

void SoapEnvelope::ClearParameters() { m_params.clear(); }

bool SoapEnvelope::SerializeRequest(QByteArray& out, ErrInfo& err) const {
    auto badName = [&](const QString& name) {
        err = {WebErrNo::BadRequest, QStringLiteral("Not an element name: ") + name};
        return false;
    };
    // pugixml writes names unchecked, so each one is tested before use. The method may hold no
    // colon because "tns:" is put before it below. On failure out stays untouched and err names
    // the culprit.
    if (!XmlText::IsElementName(m_method) || m_method.contains(QLatin1Char(':'))) return badName(m_method);

    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node env = doc.append_child("SOAP-ENV:Envelope");
    env.append_attribute("xmlns:SOAP-ENV") = SoapEnvNs;
    env.append_attribute("xmlns:SOAP-ENC") = SoapEncNs;
    env.append_attribute("xmlns:xsd") = XsdNs;
    env.append_attribute("xmlns:xsi") = XsiNs;
    env.append_attribute("xmlns:tns") = utf8(m_namespace).constData();
    env.append_attribute("SOAP-ENV:encodingStyle") = SoapEncNs;
    pugi::xml_node method = env.append_child("SOAP-ENV:Body").append_child(utf8(QStringLiteral("tns:") + m_method).constData());

    for (const Param& p : m_params) {
        if (!XmlText::IsElementName(p.name)) return badName(p.name);
        pugi::xml_node node = method.append_child(utf8(p.name).constData());
        // A prefixed name (the country list's "tns:getCountryList") is in
        // the target namespace, whatever prefix the description chose.
        const qsizetype colon = p.name.indexOf(QLatin1Char(':'));
        // Without a colon, left(-1) returns the whole name; the test colon > 0 keeps that from
        // being taken as a prefix.
        const QString prefix = p.name.left(colon);
        if (colon > 0 && !isEnvelopePrefix(prefix)) {
            // XML reserves prefixes that begin with "xml", so such a one cannot be bound to the
            // service's namespace.
            if (prefix.startsWith(QLatin1String("xml"), Qt::CaseInsensitive)) return badName(p.name);
            node.append_attribute(utf8(QStringLiteral("xmlns:") + prefix).constData()) = utf8(m_namespace).constData();
        }
        if (const auto* i = std::get_if<std::int32_t>(&p.value)) {
            setTyped(node, "xsd:int", std::to_string(*i).c_str());
        } else if (const auto* d = std::get_if<double>(&p.value)) {
            setTyped(node, "xsd:double", doubleText(*d).c_str());
        } else if (const auto* s = std::get_if<QString>(&p.value)) {
            setTyped(node, "xsd:string", utf8(*s).constData());
        } else {
            // What is left must be a SoapStruct; std::get would throw for another type. Its type
            // name is optional, and its members are all sent as strings.
            if (!p.typeName.isEmpty()) {
                if (!XmlText::IsElementName(p.typeName)) return badName(p.typeName);
                node.append_attribute("xsi:type") = utf8(p.typeName).constData();
            }
            for (const auto& member : std::get<SoapStruct>(p.value)) {
                if (!XmlText::IsElementName(member.first)) return badName(member.first);
                setTyped(node.append_child(utf8(member.first).constData()), "xsd:string", utf8(member.second).constData());
            }
        }
    }
    StringWriter writer;
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
    out = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + writer.out;
    return true;
}

QString SoapEnvelope::Serialize() const {
    if (m_parsed) {
        // A UTF-8 answer becomes text only when asked for.
        if (!m_answerBytes.isNull()) {
            m_answerText = XmlText::Decode(m_answerBytes);
            m_answerBytes.clear();
        }
        return m_answerText;
    }
    QByteArray bytes;
    ErrInfo err;
    return SerializeRequest(bytes, err) ? QString::fromUtf8(bytes) : QString();
}

bool SoapEnvelope::Parse(const QByteArray& bytes, ErrInfo& err) {
    m_parsed = false;
    m_body = {};
    m_answerBytes.clear();
    m_answerText.clear();
    m_answer = std::make_unique<pugi::xml_document>();
    // UTF-8, as the service sends it, goes to the parser as it came; other
    // encodings are decoded once, and the parser reads that text.
    QString decoded;
    pugi::xml_parse_result result;
    const bool utf8 = XmlText::IsUtf8(bytes);
    if (utf8) {
        result = m_answer->load_buffer(bytes.constData(), size_t(bytes.size()), AnswerParsing, pugi::encoding_utf8);
    } else {
        decoded = XmlText::Decode(bytes);
        result = m_answer->load_buffer(decoded.utf16(), size_t(decoded.size()) * sizeof(char16_t), AnswerParsing,
                                       pugi::encoding_utf16);
    }
    if (!result) {
        err = {WebErrNo::NotSoap, QStringLiteral("The answer is not XML (%1).").arg(QString::fromUtf8(result.description()))};
        return false;
    }
    const pugi::xml_node root = m_answer->document_element();
    if (localName(root.name()) == QLatin1String("Envelope")) {
        for (pugi::xml_node child : root.children())
            if (child.type() == pugi::node_element && localName(child.name()) == QLatin1String("Body")) {
                m_body = child;
                break;
            }
    }
    if (!m_body) {
        err = {WebErrNo::NotSoap, QStringLiteral("The answer is not a SOAP envelope.")};
        return false;
    }
    if (utf8)
        m_answerBytes = bytes;
    else
        m_answerText = decoded;
    m_parsed = true;
    return true;
}

SoapNodes SoapEnvelope::Body() const { return SoapNodes(m_body); }

SoapNodes SoapEnvelope::Parameters() const {
    // The first element of the body is the response itself, so its children are the returned
    // values. Without one the list is empty.
    for (pugi::xml_node child : m_body.children())
        if (child.type() == pugi::node_element) return SoapNodes(child);
    return SoapNodes();
}

// ---- transport

bool SoapTransport::Send(const QString& endpoint, const QByteArray& request) {
    // Cleared first, so that a refusal below does not leave the previous answer to be read as this
    // one.
    m_answer = {};
    for (QChar c : SOAPAction) {
        // The action goes into a quoted header: a quote would end the value early, and a line
        // break would begin a new header line.
        if (c.unicode() < 0x20 || c == QLatin1Char('"') || c.unicode() == 0x7f) {
            m_answer.error = {WebErrNo::BadRequest, QStringLiteral("The soapAction of the description cannot be sent.")};
            return false;
        }
    }
    WebHttp::Request req;
    req.url = QUrl(endpoint);
    req.verb = "POST";
    req.body = request;
    // SOAP 1.1 wants the SOAPAction value in quotes; an empty action is sent as a pair of quotes.
    req.headers = {{"Content-Type", "text/xml; charset=utf-8"},
                   {"SOAPAction", '"' + SOAPAction.toUtf8() + '"'}};
    req.proxy = m_proxy;
    req.deadlineMs = Timeout;
    req.user = m_user;
    req.password = m_password;
    m_answer = WebHttp::Exchange(req);
    return m_answer.ok();
}
