// Builders of answer bodies for the reader tests.

#include "tests/support/webservice/AnswerXml.h"

#include "tests/support/webservice/FakeService.h"

namespace TestSupport::AnswerXml {

namespace {

// The text goes in as it is; a caller with free text must escape it first, as Str() does.
QByteArray typed(const char* name, const char* type, const QByteArray& text) {
    return QByteArray("<") + name + " xsi:type=\"" + type + "\">" + text + "</" + name + ">";
}

QByteArray escaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

}  // namespace

QByteArray Int(const char* name, qint64 value) { return typed(name, "xsd:int", QByteArray::number(value)); }

QByteArray Str(const char* name, const QString& value) { return typed(name, "xsd:string", escaped(value)); }

// Takes text and not a number, so the digits reach the reader unchanged: "154.4300" keeps its
// trailing zeros.
QByteArray Dec(const char* name, const QByteArray& text) { return typed(name, "xsd:decimal", text); }

QByteArray Bool(const char* name, const QByteArray& text) { return typed(name, "xsd:boolean", text); }

// Writes no xsi:type and does not escape, so text with special characters changes the XML around
// it.
QByteArray Raw(const char* name, const QByteArray& text) { return QByteArray("<") + name + ">" + text + "</" + name + ">"; }

QByteArray Nil(const char* name, const char* type) {
    return QByteArray("<") + name + " xsi:nil=\"true\" xsi:type=\"" + type + "\"/>";
}

// The count in arrayType comes from the list itself: two items of type "tag" give "tns:tag[2]",
// and an empty list gives "[0]" with no item inside.
QByteArray Array(const char* name, const char* itemType, const QList<Members>& items) {
    QByteArray out = QByteArray("<") + name + " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"tns:" + itemType + "[" +
                     QByteArray::number(items.size()) + "]\">";
    // The members are finished elements and are simply joined; an entry without members becomes an
    // item with no content.
    for (const Members& item : items) out += "<item xsi:type=\"tns:" + QByteArray(itemType) + "\">" + item.join() + "</item>";
    return out + "</" + name + ">";
}

QByteArray Struct(const char* name, const char* type, const Members& members) {
    return QByteArray("<") + name + " xsi:type=\"tns:" + type + "\">" + members.join() + "</" + name + ">";
}

QByteArray ListResponse(const QString& operation, const char* itemType, const QList<Members>& items) {
    // The result is the content of the SOAP body only. The envelope, which binds the xsi, xsd and
    // SOAP-ENC prefixes used here, is added by FakeService when it answers.
    return FakeService::response(operation, Array("return", itemType, items));
}

QByteArray StructResponse(const QString& operation, const char* type, const Members& members) {
    return FakeService::response(operation, Struct("return", type, members));
}

QByteArray NilResponse(const QString& operation) { return FakeService::response(operation, Nil("return")); }

}  // namespace TestSupport::AnswerXml
