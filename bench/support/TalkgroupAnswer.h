#pragma once
// Answers of the service for the benchmarks, as version 18 writes them: the
// SOAP envelope of a response, its members with their xsi:type, and a
// trunked system's talkgroup list.

#include <QByteArray>

// The envelope of `operation`'s response whose "return" array holds `items`.
QByteArray envelope(const char* operation, const QByteArray& items);
// <name xsi:type="xsd:type">text</name>
QByteArray member(const char* name, const char* type, const QByteArray& text);
// A "tags" array of one tag, the (i % 30 + 1)th.
QByteArray oneTag(int i);
// The answer of getTrsTalkgroups with `items` talkgroups: every member of
// "Talkgroup", one tag each; some talkgroups encrypted.
QByteArray talkgroupsAnswer(int items);
