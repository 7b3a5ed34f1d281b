#pragma once
// The SOAP 1.1 toolkit the requests are built, sent and read with: an
// envelope (method, parameters, body), nodes and node collections of the
// answer, and the HTTP transport with proxy, deadline and SOAPAction.

#include "core/ErrorReport.h"
#include "webservice/HttpExchange.h"

#include <pugixml.hpp>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

class SoapNodes;

// One element of an answer. A null node (a missing element) has an empty
// name and value and no children.
class SoapNode {
public:
    SoapNode() = default;
    explicit SoapNode(pugi::xml_node node) : m_node(node) {}

    bool isNull() const { return !m_node; }
    // The element's name without its namespace prefix.
    QString Name() const;
    // A scalar's text.
    QString Value() const;
    // The element says xsi:nil="true".
    bool nil() const;
    // Its child elements: a structure's members or an array's items.
    SoapNodes Nodes() const;
    // The element itself, for the answer readers.
    pugi::xml_node xml() const { return m_node; }

private:
    pugi::xml_node m_node;
};

class SoapNodes {
public:
    SoapNodes() = default;
    explicit SoapNodes(pugi::xml_node parent);

    int Count() const { return int(m_items.size()); }
    // A null node when index is out of range.
    SoapNode Item(int index) const;
    // The first child of that name (without prefix); a null node when none.
    SoapNode ItemByName(const QString& name) const;

private:
    QList<pugi::xml_node> m_items;
};

// A structure parameter: text members in order (the authentication block).
using SoapStruct = QList<QPair<QString, QString>>;
using SoapValue = std::variant<std::int32_t, double, QString, SoapStruct>;

class SoapEnvelope {
public:
    SoapEnvelope();
    ~SoapEnvelope();

    void SetMethod(const QString& name, const QString& nameSpace);
    // Appends a request parameter. typeName is the xsi:type of a structure.
    void Create(const QString& name, const SoapValue& value, const QString& typeName = {});
    void ClearParameters();

    // The request as sent; fails on a name that cannot be an element name.
    bool SerializeRequest(QByteArray& out, ErrInfo& err) const;
    // The request's text before Parse, the answer's text after it.
    QString Serialize() const;

    // Reads an answer; false when it is not a SOAP envelope.
    bool Parse(const QByteArray& bytes, ErrInfo& err);
    bool parsed() const { return m_parsed; }

    // After Parse: the body's elements (Item(0) is the response or "Fault")
    // and the children of the response element.
    SoapNodes Body() const;
    SoapNodes Parameters() const;

private:
    struct Param {
        QString name;
        SoapValue value;
        QString typeName;
    };
    QString m_method;
    QString m_namespace;
    QList<Param> m_params;
    std::unique_ptr<pugi::xml_document> m_answer;
    pugi::xml_node m_body;
    mutable QByteArray m_answerBytes;  // a UTF-8 answer as it came, until Serialize
    mutable QString m_answerText;
    bool m_parsed = false;
};

class SoapTransport {
public:
    void SetProxy(const QString& host, quint16 port) { m_proxy = WebHttp::Proxy{host, port}; }
    void NoProxy() { m_proxy.reset(); }
    // HTTP credentials, given only when the endpoint's own host asks.
    void SetCredentials(const QString& user, const QString& password) {
        m_user = user;
        m_password = password;
    }
    int Timeout = WebHttp::DefaultDeadlineMs;  // milliseconds
    QString SOAPAction;

    // Posts the request; false on any failure, HTTP errors included. The
    // answer's body is kept either way, for Parse (a fault comes with 500).
    bool Send(const QString& endpoint, const QByteArray& request);
    const WebHttp::Answer& answer() const { return m_answer; }

private:
    std::optional<WebHttp::Proxy> m_proxy;
    QString m_user;
    QString m_password;
    WebHttp::Answer m_answer;
};
