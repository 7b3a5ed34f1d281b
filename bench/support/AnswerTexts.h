#pragma once
// Large answers of the service as its version 18 writes them, for the
// benchmarks that read them or show what they hold.

#include <QByteArray>

namespace BenchAnswers {

// The SOAP envelope of `operation`'s response around the items of its
// "return" array.
QByteArray envelope(const char* operation, const QByteArray& items);
// <name xsi:type="xsd:type">text</name>
QByteArray member(const char* name, const char* type, const QByteArray& text);
// A "tags" array of one tag.
QByteArray oneTag(int i);

// A getTrsTalkgroups answer of `items` talkgroups of category 42: every
// member of "Talkgroup", one tag each; some talkgroups encrypted.
QByteArray talkgroupsAnswer(int items);

}  // namespace BenchAnswers
