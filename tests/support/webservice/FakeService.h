#pragma once
// A fake frequency-database service inside the test process: an HTTP/1.1
// server on 127.0.0.1 with a free port that serves a description per
// version, canned answers per operation, can ask for a password, acts as an
// HTTP proxy for whatever address the client names, and records every
// request. Operations are known by the SOAPAction's "#name" (or the method
// element's name when there is none); a GET of the address itself (no
// "?wsdl") is the operation "base".
//
//     FakeService service;
//     service.setDescription("8", FakeService::syntheticDescription());
//     service.setAnswer("getTag", FakeService::response("getTag", "<return>...</return>"));
//     DBaseUrl = service.baseUrl();
//     ... call ...
//     QCOMPARE(service.requests.last().param("id"), "7");

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

namespace TestSupport {

struct RecordedParam {
    QString name;
    QString type;   // its xsi:type
    QString value;
    QString nameSpace;  // the namespace its prefix is bound to, "" when it has none
};

struct RecordedRequest {
    QByteArray verb;
    QString target;           // the request target as sent
    QString path;             // path and query
    bool viaProxy = false;    // the target was an absolute address (proxy form)
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
    QString authorization;    // the Authorization header, "" when none
    QString basicUser;        // and the user and password it carries
    QString basicPassword;
    QString operation;        // the operation the fake answered for ("wsdl" for descriptions)
    // A SOAP request's parts.
    bool hasSoapAction = false;
    QString soapAction;       // without its quotes
    QString method;           // the method element's name, without prefix
    QString methodNamespace;  // the namespace the method element is in
    QList<RecordedParam> params;  // the method's children but authInfo
    bool hasAuthInfo = false;
    QList<QPair<QString, QString>> authInfo;  // its members in order

    QString param(const QString& name) const;
    QString auth(const QString& member) const;
    QString query(const QString& key) const;
};

enum class Failure {
    None,
    Fault500,  // a SOAP fault with HTTP 500
    Fault200,  // a SOAP fault with HTTP 200
    HtmlPage,  // an HTML error page with HTTP 500
    NotXml,    // HTTP 200 with a body that is not XML
    Drop,      // the connection closes without an answer
    Delay,     // the answer comes after delayMs
    Empty500,  // HTTP 500 with an empty body, as the service sends when it breaks down
};

class FakeService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* Namespace = "http://api.radioreference.com/soap2";
    // The plain GET of the service's address, answered with a small page.
    static constexpr const char* BaseOperation = "base";

    FakeService();
    ~FakeService() override;

    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>" + path.
    QString baseUrl(const QString& path = QStringLiteral("/soap2/")) const;

    // The description served for "?wsdl&v=<version>"; "" is "?wsdl" alone.
    // Empty bytes remove it: that version gets 404.
    void setDescription(const QString& version, const QByteArray& wsdl);
    // A description shaped like the service's: every operation of the
    // command table with its messages, binding and soapAction
    // (namespace + "#" + name), ISO-8859-1, larger than the cache threshold.
    // `leaveOut` names operations left out of the port type.
    static QByteArray syntheticDescription(const QStringList& leaveOut = {});
    // A description of ../shared/service/, or empty when it is not there.
    static QByteArray realDescription(const QString& fileName);
    static QString realDescriptionPath(const QString& fileName);

    // Canned answers: `body` is the content of the SOAP Body.
    void setAnswer(const QString& operation, const QByteArray& body, int status = 200);
    // The same declared UTF-8, as the live service sends its answers; `body`
    // is UTF-8.
    void setUtf8Answer(const QString& operation, const QByteArray& body, int status = 200);
    // An answer only for requests whose parameter `param` has `value`,
    // before the operation's own; UTF-8 like setUtf8Answer.
    void setUtf8AnswerFor(const QString& operation, const QString& param, const QString& value, const QByteArray& body,
                          int status = 200);
    // The encoding the answers declare, in their XML declaration and
    // Content-Type: "ISO-8859-1" unless set; the real service declares
    // "UTF-8". The bodies given must be in it.
    void setAnswerEncoding(const QByteArray& encoding) { m_encoding = encoding; }
    // <ns1:{operation}Response xmlns:ns1=...>content</...>
    static QByteArray response(const QString& operation, const QByteArray& content);
    // A fault; the real service leaves the actor empty.
    static QByteArray fault(const QString& code, const QString& text, const QByteArray& detail = {},
                            const QByteArray& actor = "RRWsdl");
    static QByteArray envelope(const QByteArray& body, const QByteArray& encoding = "ISO-8859-1");

    // A failure for one operation, or for every one with "" ("wsdl" for the
    // description); for the next `times` requests only when above 0.
    void setFailure(const QString& operation, Failure failure, int delayMs = 0, int times = 0);
    // Every request must carry these Basic credentials, else 401.
    void requirePassword(const QString& user, const QString& password);
    // Every request is answered with 307 to this address.
    void redirectTo(const QString& location);

    QList<RecordedRequest> requests;
    int connections = 0;

private:
    struct Answer {
        QByteArray body;
        int status = 200;
        QByteArray encoding;  // empty: the encoding set for all answers
    };
    struct FailureSpec {
        Failure failure = Failure::None;
        int delayMs = 0;
        int times = 0;  // requests left to fail; 0: every one
    };
    void onConnection();
    void handle(class QTcpSocket* socket, RecordedRequest request);
    void respond(QTcpSocket* socket, int status, const QByteArray& contentType, const QByteArray& body,
                 const QByteArray& extraHeaders = {});
    // The failure of this request, counted off when it has a number.
    FailureSpec takeFailure(const QString& operation);

    QTcpServer m_server;
    QHash<QString, QByteArray> m_descriptions;
    QHash<QString, Answer> m_answers;
    // By operation, then by "param=value".
    QHash<QString, QHash<QString, Answer>> m_answersFor;
    QHash<QString, FailureSpec> m_failures;
    QString m_user;
    QString m_password;
    bool m_passwordRequired = false;
    QString m_redirect;
    QByteArray m_encoding = "ISO-8859-1";
};

}  // namespace TestSupport
