// The benchmarks' service answers.
#include "bench/support/TalkgroupAnswer.h"

// Service answers are put together as plain text, from the inside out: talkgroupsAnswer joins one
// item per talkgroup out of member and oneTag, then envelope wraps the lot. No step escapes its
// input, so names and texts must already be valid XML in UTF-8. Everything derives from the
// arguments, so equal calls give equal bytes.
QByteArray envelope(const char* operation, const QByteArray& items) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<SOAP-ENV:Envelope SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                      "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                      "xmlns:tns=\"http://api.radioreference.com/soap2\"><SOAP-ENV:Body><ns1:") +
           operation + "Response xmlns:ns1=\"http://api.radioreference.com/soap2\"><return xsi:type=\"SOAP-ENC:Array\">" + items +
           "</return></ns1:" + operation + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

QByteArray member(const char* name, const char* type, const QByteArray& text) {
    return QByteArray("<") + name + " xsi:type=\"xsd:" + type + "\">" + text + "</" + name + ">";
}

// Ids run from 1 to 30 and start over: 29 gives 30, 30 gives 1. The array type declares one tag
// and must agree with the single item.
QByteArray oneTag(int i) {
    return "<tags xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"tns:tag[1]\"><item xsi:type=\"tns:tag\">" +
           member("tagId", "int", QByteArray::number(1 + i % 30)) + member("tagDescr", "string", "Fire Dispatch") + "</item></tags>";
}

QByteArray talkgroupsAnswer(int items) {
    static const char* const modes[] = {"D", "DE", "A", "T"};
    QByteArray out;
    for (int i = 0; i < items; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Item 5, for example, gets tgId 500005, tgDec 1005, mode DE, enc 2 and day 15. Days stay
        // within 10 to 28, so they need no zero padding. The accented letter takes two bytes,
        // which makes readers decode more than ASCII.
        out += "<item xsi:type=\"tns:Talkgroup\">" + member("tgId", "int", QByteArray::number(500000 + i)) +
               member("tgDec", "int", QByteArray::number(1000 + i)) + member("tgSubfleet", "string", QByteArray::number(i % 16)) +
               member("tgLtr", "boolean", i % 2 ? "true" : "false") + member("tgSlot", "string", "") +
               member("tgDescr", "string", "Dispatch caf\xc3\xa9 " + n) + member("tgAlpha", "string", "DISP " + QByteArray::number(i % 89)) +
               member("tgMode", "string", modes[i % 4]) + member("enc", "int", QByteArray::number(i % 3)) + oneTag(i) +
               member("tgCid", "int", "42") + member("tgSort", "int", n) +
               member("tgDate", "dateTime", "2023-11-" + QByteArray::number(10 + i % 19) + " 08:09:10") + "</item>";
    }
    // With zero items the array is empty but the envelope is still complete.
    return envelope("getTrsTalkgroups", out);
}
