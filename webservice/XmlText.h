#pragma once
// Text helpers for the XML that goes to and comes from the service.

#include <QByteArray>
#include <QString>

namespace XmlText {

// The encoding named in the XML declaration ("ISO-8859-1"), or "" when the
// document has no declaration or names none.
QByteArray DeclaredEncoding(const QByteArray& bytes);

// The document is UTF-8 by its byte-order mark or declaration, or by
// saying nothing of its encoding.
bool IsUtf8(const QByteArray& bytes);

// The document's bytes as text, decoded by its byte-order mark or XML
// declaration; UTF-8 when neither says otherwise. An unknown encoding falls
// back to Latin-1 so that no byte is lost.
QString Decode(const QByteArray& bytes);

// The text with the contents of every "password" and "appKey" element
// (under any namespace prefix, CDATA included) replaced by as many
// asterisks, found by reading the document, in time linear in its size.
// What LastXml, error reports and saved files show of a request or an answer.
QString MaskSecrets(const QString& xml);

// True for an element name that may be written as is: a name, optionally
// with one namespace prefix.
bool IsElementName(const QString& name);

}  // namespace XmlText
