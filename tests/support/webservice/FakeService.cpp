/*
 * Gathers the bytes of a connection until a whole HTTP request is there, turns it into a
 * RecordedRequest, names its operation and answers from the tables the set functions fill. The
 * request is recorded first; then the redirect, the password, the choice of the answer and the
 * planned failure follow in that order, and an early reply skips the later steps. The static
 * functions build the XML that a test puts into those tables. All of it is driven by Qt signals,
 * so the event loop must run while a client waits.
 */
#include "tests/support/webservice/FakeService.h"

#include "webservice/Commands.h"

#include <pugixml.hpp>

#include <QFile>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <cstring>

#ifndef BANDWRIGHT_SOURCE_DIR
// The fallback makes the path of the real descriptions relative to the working directory. The
// macro must be a string literal, because it is joined to another literal below.
#define BANDWRIGHT_SOURCE_DIR "."
#endif

namespace TestSupport {

namespace {

QString localName(const char* qualified) {
    const QString name = QString::fromUtf8(qualified);
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

QString prefixOf(const char* qualified) {
    const QString name = QString::fromUtf8(qualified);
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : name.left(colon);
}

// The namespace bound to a prefix at a node, looking outwards.
QString namespaceOf(pugi::xml_node node, const QString& prefix) {
    // An empty prefix asks for the default namespace: "ns1" looks for the attribute "xmlns:ns1",
    // "" for plain "xmlns". The innermost declaration wins because the search starts at the node
    // itself.
    const QByteArray attr = prefix.isEmpty() ? QByteArray("xmlns") : ("xmlns:" + prefix.toUtf8());
    for (pugi::xml_node n = node; n; n = n.parent())
        if (pugi::xml_attribute a = n.attribute(attr.constData())) return QString::fromUtf8(a.value());
    return {};
}

// Accepts the attribute under whatever prefix the client bound, and gives its value with the
// prefix kept, such as "xsd:int".
QString typeOf(pugi::xml_node node) {
    for (pugi::xml_attribute a : node.attributes())
        if (localName(a.name()) == QLatin1String("type")) return QString::fromUtf8(a.value());
    return {};
}

pugi::xml_node firstElement(pugi::xml_node parent) {
    for (pugi::xml_node c : parent.children())
        if (c.type() == pugi::node_element) return c;
    return {};
}

// Fills in the SOAP parts of a request that already has its body. If the body does not parse, or
// has no Body element with a method in it, the fields keep their defaults and the request is still
// recorded and answered.
void readSoap(RecordedRequest& r) {
    pugi::xml_document doc;
    if (!doc.load_buffer(r.body.constData(), size_t(r.body.size()))) return;
    pugi::xml_node body;
    for (pugi::xml_node c : doc.document_element().children())
        if (localName(c.name()) == QLatin1String("Body")) body = c;
    // Whitespace and comments may stand before the method, so the first element is taken, not the
    // first child. Without a Body the node is null, and a null node simply has no children.
    const pugi::xml_node method = firstElement(body);
    if (!method) return;
    r.method = localName(method.name());
    r.methodNamespace = namespaceOf(method, prefixOf(method.name()));
    for (pugi::xml_node p : method.children()) {
        if (p.type() != pugi::node_element) continue;
        // The credentials are kept apart from the parameters, so tests can compare params without
        // them. hasAuthInfo tells an empty authInfo element from an absent one.
        if (localName(p.name()) == QLatin1String("authInfo")) {
            r.hasAuthInfo = true;
            for (pugi::xml_node m : p.children())
                if (m.type() == pugi::node_element)
                    r.authInfo.append({localName(m.name()), QString::fromUtf8(m.text().get())});
        } else {
            // The name is stored as sent, prefix included, so param("id") does not find "ns1:id".
            // A parameter without a prefix gets no namespace even where a default one is in scope,
            // unlike the method element.
            const QString prefix = prefixOf(p.name());
            r.params.append({QString::fromUtf8(p.name()), typeOf(p), QString::fromUtf8(p.text().get()),
                             prefix.isEmpty() ? QString() : namespaceOf(p, prefix)});
        }
    }
}

QByteArray reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 307: return "Temporary Redirect";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

}  // namespace

// The first parameter of that name wins. A missing parameter and an empty one both give an empty
// string; look into params to tell them apart.
QString RecordedRequest::param(const QString& name) const {
    for (const RecordedParam& p : params)
        if (p.name == name) return p.value;
    return {};
}

QString RecordedRequest::auth(const QString& member) const {
    for (const auto& m : authInfo)
        if (m.first == member) return m.second;
    return {};
}

// Reads from path, not target, so it works the same for direct and proxied requests. For
// "/soap2/?wsdl&v=8" the key "v" gives "8".
QString RecordedRequest::query(const QString& key) const {
    return QUrlQuery(QUrl(path).query()).queryItemValue(key, QUrl::FullyDecoded);
}

FakeService::FakeService() {
    connect(&m_server, &QTcpServer::newConnection, this, &FakeService::onConnection);
    // Port 0 lets the system pick a free one, so several fakes can run side by side. The port is
    // known once the constructor returns, and baseUrl() relies on that.
    m_server.listen(QHostAddress::LocalHost, 0);
}

FakeService::~FakeService() = default;

QString FakeService::baseUrl(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port()) + path;
}

void FakeService::setDescription(const QString& version, const QByteArray& wsdl) {
    if (wsdl.isEmpty())
        m_descriptions.remove(version);
    else
        m_descriptions[version] = wsdl;
}

void FakeService::setAnswer(const QString& operation, const QByteArray& body, int status) {
    // The encoding stays empty here and is looked up when a request comes, so a later
    // setAnswerEncoding() still affects this answer. A second call for the same operation replaces
    // the first.
    m_answers[operation] = {body, status, {}};
}

void FakeService::setUtf8Answer(const QString& operation, const QByteArray& body, int status) {
    m_answers[operation] = {body, status, "UTF-8"};
}

void FakeService::setUtf8AnswerFor(const QString& operation, const QString& param, const QString& value,
                                   const QByteArray& body, int status) {
    // The key is the text handle() builds from a received parameter: "id" and "7" become "id=7".
    // The value must match the sent text exactly.
    m_answersFor[operation][param + u'=' + value] = {body, status, "UTF-8"};
}

void FakeService::setFailure(const QString& operation, Failure failure, int delayMs, int times) {
    // Replaces an earlier failure of the operation, along with what was left of its count. Setting
    // None for one operation exempts it from a failure set for all with "".
    m_failures[operation] = {failure, delayMs, times};
}

void FakeService::requirePassword(const QString& user, const QString& password) {
    m_passwordRequired = true;
    m_user = user;
    m_password = password;
}

void FakeService::redirectTo(const QString& location) { m_redirect = location; }

// The encoding is only declared; the body's bytes go in unchanged. The caller must hand over bytes
// that are already in that encoding.
QByteArray FakeService::envelope(const QByteArray& body, const QByteArray& encoding) {
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n" + QByteArrayLiteral(
               "<SOAP-ENV:Envelope SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
               "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
               "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
               "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
               "<SOAP-ENV:Body>") +
           body + QByteArrayLiteral("</SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

// The content is inserted as XML and not escaped, so texts in it must be escaped beforehand.
QByteArray FakeService::response(const QString& operation, const QByteArray& content) {
    return "<ns1:" + operation.toUtf8() + "Response xmlns:ns1=\"" + Namespace + "\">" + content + "</ns1:" +
           operation.toUtf8() + "Response>";
}

// Code and text are escaped; detail and actor go in as they are, so they may hold elements but
// must be well formed.
QByteArray FakeService::fault(const QString& code, const QString& text, const QByteArray& detail, const QByteArray& actor) {
    return "<SOAP-ENV:Fault><faultcode xsi:type=\"xsd:string\">" + code.toHtmlEscaped().toUtf8() +
           "</faultcode><faultactor xsi:type=\"xsd:string\">" + actor + "</faultactor>"
           "<faultstring xsi:type=\"xsd:string\">" +
           text.toHtmlEscaped().toUtf8() + "</faultstring><detail xsi:type=\"xsd:string\">" + detail +
           "</detail></SOAP-ENV:Fault>";
}

QString FakeService::realDescriptionPath(const QString& fileName) {
    return QStringLiteral(BANDWRIGHT_SOURCE_DIR "/../shared/service/") + fileName;
}

// A file that cannot be opened gives empty bytes. Passed on to setDescription(), these would
// remove the version, so a test should check for them first.
QByteArray FakeService::realDescription(const QString& fileName) {
    QFile f(realDescriptionPath(fileName));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray FakeService::syntheticDescription(const QStringList& leaveOut) {
    const QByteArray ns = Namespace;
    QByteArray messages, portOps, bindOps;
    for (std::int32_t i = 0; i < RRCommandCount; ++i) {
        const QByteArray op = ModRRSoap::Get_CommandName(i).toLatin1();
        // Numbers without a name in the command table have no operation to describe.
        if (op.isEmpty()) continue;
        QByteArray parts;
        for (const CommandParam& p : ModRRSoap::Get_CommandParams(i)) {
            const char* type = p.type == ParamType::Int ? "xsd:int" : p.type == ParamType::Double ? "xsd:double" : "xsd:string";
            parts += "\n  <part name=\"" + p.name.toLatin1() + "\" type=\"" + type + "\" />";
        }
        // authInfo comes after the command's own parameters, and only for commands that send it,
        // so the parts follow the command table.
        if (ModRRSoap::SendsAuthInfo(i)) parts += "\n  <part name=\"authInfo\" type=\"tns:authInfo\" />";
        messages += "<message name=\"" + op + "\">" + parts + "</message>\n";
        messages += "<message name=\"" + op + "Response\">\n  <part name=\"return\" type=\"xsd:string\" /></message>\n";
        if (!leaveOut.contains(QString::fromLatin1(op))) {
            // Documentation texts as long as the service's own, one with a
            // Latin-1 letter, so that the file passes the size threshold.
            portOps += "  <operation name=\"" + op + "\">\n    <documentation>Returns the " + op +
                       " answer for the given ids; caf\xe9 " + QByteArray(1200, 'x') + "</documentation>\n"
                       "    <input message=\"tns:" + op + "\"/>\n    <output message=\"tns:" + op + "Response\"/>\n  </operation>\n";
        }
        // The binding is written for operations in leaveOut too, as are their messages. Only the
        // port type lacks them, which gives a description that is well formed but incomplete.
        bindOps += "  <operation name=\"" + op + "\">\n    <soap:operation soapAction=\"" + ns + "#" + op +
                   "\" style=\"rpc\"/>\n    <input><soap:body use=\"encoded\" namespace=\"" + ns +
                   "\" encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"/></input>\n    <output><soap:body use=\"encoded\" namespace=\"" + ns +
                   "\" encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"/></output>\n  </operation>\n";
    }
    // The declared encoding must stay Latin-1: the documentation above holds the single byte E9,
    // which would be malformed in UTF-8. The soap:address near the end is fixed and does not name
    // this server's port, so a client reaches the fake through baseUrl() or by using it as its
    // proxy.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
           "<definitions xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
           "xmlns:tns=\"" + ns + "\" xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
           "xmlns=\"http://schemas.xmlsoap.org/wsdl/\" targetNamespace=\"" + ns + "\">\n"
           "<types>\n<xsd:schema targetNamespace=\"" + ns + "\">\n <xsd:complexType name=\"authInfo\">\n  <xsd:all>\n"
           "   <xsd:element name=\"username\" type=\"xsd:string\"/>\n   <xsd:element name=\"password\" type=\"xsd:string\"/>\n"
           "   <xsd:element name=\"appKey\" type=\"xsd:string\"/>\n   <xsd:element name=\"version\" type=\"xsd:string\"/>\n"
           "   <xsd:element name=\"style\" type=\"xsd:string\"/>\n  </xsd:all>\n </xsd:complexType>\n</xsd:schema>\n</types>\n" +
           messages + "<portType name=\"RRWsdlPortType\">\n" + portOps + "</portType>\n"
           "<binding name=\"RRWsdlBinding\" type=\"tns:RRWsdlPortType\">\n"
           "  <soap:binding style=\"rpc\" transport=\"http://schemas.xmlsoap.org/soap/http\"/>\n" + bindOps + "</binding>\n"
           "<service name=\"RRWsdl\">\n  <port name=\"RRWsdlPort\" binding=\"tns:RRWsdlBinding\">\n"
           "    <soap:address location=\"http://api.radioreference.com/soap2/index.php\"/>\n  </port>\n</service>\n</definitions>\n";
}

FakeService::FailureSpec FakeService::takeFailure(const QString& operation) {
    auto it = m_failures.find(operation);
    // The entry under "" stands in for operations without one of their own. Descriptions are left
    // out, so a client can still load them while its calls fail.
    if (it == m_failures.end() && operation != QLatin1String("wsdl")) it = m_failures.find(QString());
    if (it == m_failures.end()) return {};
    const FailureSpec f = *it;
    // With times at 2, the first request lowers it to 1 and the second to 0, which erases the
    // entry; the third is answered normally. At 0 from the start it is never counted down. The
    // copy above is needed because erasing invalidates the iterator.
    if (f.times > 0 && --it->times == 0) m_failures.erase(it);
    return f;
}

void FakeService::onConnection() {
    // One signal may stand for several waiting connections, so the queue is emptied here.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        ++connections;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // One buffer for each connection, owned by the lambda, keeps an incomplete request until
        // the next bytes arrive. It goes away together with the signal connection.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // TCP keeps no message borders: a read may bring half a request or more than one. The
            // loop handles what is complete and leaves the rest in the buffer.
            while (true) {
                const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
                if (headerEnd < 0) return;
                RecordedRequest r;
                const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
                const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
                r.verb = requestLine.value(0);
                r.target = QString::fromLatin1(requestLine.value(1));
                for (qsizetype i = 1; i < lines.size(); ++i) {
                    const qsizetype colon = lines[i].indexOf(':');
                    if (colon > 0) r.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
                }
                const qsizetype length = r.headers.value("content-length", "0").toLongLong();
                // The 4 is the blank line's two line ends. With the headers ending at 120 and a
                // length of 50, at least 174 bytes must be there. Without Content-Length the body
                // counts as empty.
                if (buffer->size() < headerEnd + 4 + length) return;
                r.body = buffer->mid(headerEnd + 4, length);
                // Taken out before the request is handled, so the buffer already starts at the
                // next request.
                buffer->remove(0, headerEnd + 4 + length);
                handle(socket, std::move(r));
            }
        });
    }
}

void FakeService::handle(QTcpSocket* socket, RecordedRequest r) {
    r.viaProxy = r.target.startsWith(QLatin1String("http://")) || r.target.startsWith(QLatin1String("https://"));
    if (r.viaProxy) {
        const QUrl url(r.target);
        r.path = url.path() + (url.hasQuery() ? QStringLiteral("?") + url.query() : QString());
    } else {
        r.path = r.target;
    }
    r.authorization = QString::fromLatin1(r.headers.value("authorization"));
    if (r.authorization.startsWith(QLatin1String("Basic "))) {
        const QString pair = QString::fromUtf8(QByteArray::fromBase64(r.authorization.mid(6).toLatin1()));
        r.basicUser = pair.section(QLatin1Char(':'), 0, 0);
        // Takes everything after the first colon, since a password may hold colons itself: "u:a:b"
        // is user "u" with password "a:b".
        r.basicPassword = pair.section(QLatin1Char(':'), 1);
    }
    r.hasSoapAction = r.headers.contains("soapaction");
    if (r.hasSoapAction) {
        QByteArray action = r.headers.value("soapaction");
        if (action.size() >= 2 && action.startsWith('"') && action.endsWith('"')) action = action.mid(1, action.size() - 2);
        r.soapAction = QString::fromUtf8(action);
    }
    // Must run before the operation is chosen, because the method name is the fallback for a
    // missing SOAPAction.
    if (r.verb == "POST") readSoap(r);

    if (r.verb == "GET" && QUrl(r.path).query().startsWith(QLatin1String("wsdl")))
        r.operation = QStringLiteral("wsdl");
    else if (r.verb == "GET")
        r.operation = QLatin1String(BaseOperation);
    else if (r.soapAction.contains(QLatin1Char('#')))
        r.operation = r.soapAction.section(QLatin1Char('#'), -1);
    else
        r.operation = r.method.endsWith(QLatin1String("Request")) ? r.method.chopped(7) : r.method;

    // Operation, version and keyed answer are all worked out here because the request is moved
    // into the list below and must not be read afterwards.
    const QString operation = r.operation;
    const QString version = r.query(QStringLiteral("v"));
    const Answer* keyed = nullptr;
    if (auto byParam = m_answersFor.find(operation); byParam != m_answersFor.end())
        for (const RecordedParam& p : r.params)
            if (auto it = byParam->find(p.name + u'=' + p.value); it != byParam->end()) {
                keyed = &*it;
                break;
            }
    // Recorded before a reply is chosen, so redirected, refused and dropped requests show up in
    // the list as well.
    requests.append(std::move(r));

    // The redirect comes before the password check, and neither of the two replies uses up a
    // counted failure.
    if (!m_redirect.isEmpty()) {
        respond(socket, 307, "text/html", "<html><body>Moved</body></html>", "Location: " + m_redirect.toUtf8() + "\r\n");
        return;
    }
    if (m_passwordRequired) {
        const QByteArray expected = "Basic " + (m_user + QLatin1Char(':') + m_password).toUtf8().toBase64();
        // The whole header is compared, scheme included. A request without credentials has an
        // empty one and gets 401 too, which lets a client try first without them and then answer
        // the challenge.
        if (requests.last().authorization.toUtf8() != expected) {
            respond(socket, 401, "text/html", "<html><body>Authorization Required</body></html>",
                    "WWW-Authenticate: Basic realm=\"RadioReference\"\r\n");
            return;
        }
    }

    QByteArray body;
    int status = 200;
    QByteArray contentType = "text/xml; charset=" + m_encoding;
    if (operation == QLatin1String("wsdl")) {
        // An unknown version ends here with 404, before takeFailure(), so a failure set for "wsdl"
        // is neither shown nor counted for it.
        if (!m_descriptions.contains(version)) {
            respond(socket, 404, "text/html", "<html><body><h1>404 Not Found</h1></body></html>");
            return;
        }
        body = m_descriptions.value(version);
    } else if (operation == QLatin1String(BaseOperation)) {
        body = "<html><head><title>RadioReference Web Service</title></head><body>SOAP</body></html>";
        contentType = "text/html";
    } else if (keyed) {
        body = envelope(keyed->body, keyed->encoding);
        status = keyed->status;
        contentType = "text/xml; charset=" + keyed->encoding;
    } else if (auto it = m_answers.find(operation); it != m_answers.end()) {
        const QByteArray encoding = it->encoding.isEmpty() ? m_encoding : it->encoding;
        body = envelope(it->body, encoding);
        status = it->status;
        contentType = "text/xml; charset=" + encoding;
    } else {
        // An operation without a canned answer succeeds with a nil return, so a test only has to
        // set the answers it cares about.
        body = envelope(response(operation, "<return xsi:nil=\"true\"/>"), m_encoding);
    }

    // Asked for last, when the normal answer is ready: Delay sends that same answer later, while
    // the other failures replace it or drop the connection.
    const FailureSpec f = takeFailure(operation);
    switch (f.failure) {
    case Failure::None: break;
    case Failure::Fault500:
    case Failure::Fault200:
        body = envelope(fault(QStringLiteral("SOAP-ENV:Server"), QStringLiteral("Service failure")), m_encoding);
        status = f.failure == Failure::Fault500 ? 500 : 200;
        break;
    case Failure::HtmlPage:
        respond(socket, 500, "text/html", "<html><head><title>500 Internal Server Error</title></head><body>Error</body></html>");
        return;
    case Failure::Empty500:
        respond(socket, 500, contentType, {});
        return;
    case Failure::NotXml:
        respond(socket, 200, "text/plain", "Database connection failed, please try again later.");
        return;
    case Failure::Drop:
        // Closes at once without sending a byte; the client sees a broken connection, not an HTTP
        // status.
        socket->abort();
        return;
    case Failure::Delay: {
        // The client may hang up during the delay, and the socket is then deleted. The guarded
        // pointer turns null in that case and nothing is sent. The reply's parts are captured by
        // copy because this call has long returned by then.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(f.delayMs, this, [this, guarded, status, contentType, body] {
            if (guarded) respond(guarded, status, contentType, body);
        });
        return;
    }
    }
    respond(socket, status, contentType, body);
}

// Extra headers go in as they are, so each must end with its own line break, as "Location:
// ...\r\n" does; otherwise it would run into the Connection line.
void FakeService::respond(QTcpSocket* socket, int status, const QByteArray& contentType, const QByteArray& body,
                          const QByteArray& extraHeaders) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    out += "Content-Type: " + contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += extraHeaders;
    out += "Connection: close\r\n\r\n";
    out += body;
    socket->write(out);
    // Closes only after the written bytes have gone out, and the disconnect then deletes the
    // socket. With one answer to a connection, a client has to connect again for its next request.
    socket->disconnectFromHost();
}

}  // namespace TestSupport
