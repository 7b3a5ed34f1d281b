#pragma once
// Answer bodies shaped as the service's descriptions define them, with the
// xsi:type of every element, as the live service writes them (UTF-8).
//
//     using namespace TestSupport::AnswerXml;
//     service.setUtf8Answer("getTag", listResponse("getTag", "tag",
//         {{Int("tagId", 1), Str("tagDescr", "Fire")}, {Int("tagId", 2)}}));

#include <QByteArray>
#include <QList>
#include <QString>

namespace TestSupport::AnswerXml {

using Members = QList<QByteArray>;

// Scalar members: <name xsi:type="xsd:int">7</name> and so on; texts escaped.
QByteArray Int(const char* name, qint64 value);
QByteArray Str(const char* name, const QString& value);
QByteArray Dec(const char* name, const QByteArray& text);
QByteArray Bool(const char* name, const QByteArray& text);
// Any member with its text as given (a wrong type, a number that is not).
QByteArray Raw(const char* name, const QByteArray& text);
// <name xsi:nil="true" xsi:type="tns:type"/>
QByteArray Nil(const char* name, const char* type = "xsd:string");

// <name xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="tns:type[n]"> with one
// <item xsi:type="tns:type"> per entry.
QByteArray Array(const char* name, const char* itemType, const QList<Members>& items);
// <name xsi:type="tns:type"> members </name>
QByteArray Struct(const char* name, const char* type, const Members& members);

// The response element of an operation with its "return" list or structure.
QByteArray ListResponse(const QString& operation, const char* itemType, const QList<Members>& items);
QByteArray StructResponse(const QString& operation, const char* type, const Members& members);
// A response whose "return" is nil.
QByteArray NilResponse(const QString& operation);

}  // namespace TestSupport::AnswerXml
