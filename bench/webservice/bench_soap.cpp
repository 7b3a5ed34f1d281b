// Reading answers and descriptions: how long a large frequency list takes
// to parse and read field by field, to mask for LastXml, and how long a
// description takes to read into the model.

#include "core/ServiceGlobals.h"
#include "webservice/SoapCall.h"
#include "webservice/SoapToolkit.h"
#include "webservice/Wsdl.h"
#include "webservice/XmlText.h"

#include <benchmark/benchmark.h>

namespace {

// Builds one answer with the given number of items. The accented letter is the single byte E9,
// which fits the declared ISO-8859-1, and each item carries a password element so that masking has
// work throughout the text.
QByteArray frequencyAnswer(int items) {
    QByteArray out =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
        "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><SOAP-ENV:Body>"
        "<ns1:getCountyFreqsByTagResponse xmlns:ns1=\"http://api.radioreference.com/soap2\"><return>";
    for (int i = 0; i < items; ++i) {
        // The index makes the items differ: item 0 holds fid 100000 and 154.1000, item 4999 holds
        // 104999 and 154.5999.
        out += "<item><fid xsi:type=\"xsd:int\">" + QByteArray::number(100000 + i) +
               "</fid><locid>12</locid><out xsi:type=\"xsd:double\">154." + QByteArray::number(1000 + i % 9000) +
               "</out><in>0</in><callsign>WQX" + QByteArray::number(i) +
               "</callsign><descr>Fire Dispatch caf\xe9 " + QByteArray::number(i) +
               "</descr><alpha>FD</alpha><mode>2</mode><tone>100.0 PL</tone><password>pw</password></item>";
    }
    return out + "</return></ns1:getCountyFreqsByTagResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

void BM_ParseAndReadAnswer(benchmark::State& state) {
    const QByteArray answer = frequencyAnswer(int(state.range(0)));
    for (auto _ : state) {
        // A fresh envelope each time, so its construction and release are timed along with the
        // parse and the reads.
        SoapEnvelope env;
        ErrInfo err;
        env.Parse(answer, err);
        std::int32_t fid = 0;
        double out = 0;
        QString descr;
        // Fields are looked up by name, three per item, so 5000 items make 15,000 reads; the
        // variables end up with the last item's values.
        for (const SoapNode& item : ModSOAP::ListItems(env.Parameters().Item(0))) {
            ModSOAP::ReadField(item, QStringLiteral("fid"), fid);
            ModSOAP::ReadField(item, QStringLiteral("out"), out);
            ModSOAP::ReadField(item, QStringLiteral("descr"), descr);
        }
        benchmark::DoNotOptimize(fid);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * answer.size());
}
BENCHMARK(BM_ParseAndReadAnswer)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_MaskSecrets(benchmark::State& state) {
    // Decoded before the loop, so masking alone is timed.
    const QString text = XmlText::Decode(frequencyAnswer(int(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(XmlText::MaskSecrets(text));
    // A QString holds UTF-16 units of two bytes each, hence the factor of 2.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * text.size() * 2);
}
BENCHMARK(BM_MaskSecrets)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

// An answer of `range(0)` KB whose CDATA holds nothing but openings of
// "password" elements: masking reads the document, so this costs what any
// answer of its size costs.
void BM_MaskSecretsCdataOpenings(benchmark::State& state) {
    // Counted in characters: a range of 128 gives 131,072, which 13,108 openings of ten characters
    // pass at 131,080.
    const qsizetype size = state.range(0) * 1024;
    QString cdata;
    while (cdata.size() < size) cdata += QStringLiteral("<password>");
    // The openings are plain character data up to the end of the CDATA section, so only the
    // element after it is a real password.
    const QString text = QStringLiteral("<r><d><![CDATA[") + cdata + QStringLiteral("]]></d><password>pw</password></r>");
    for (auto _ : state) benchmark::DoNotOptimize(XmlText::MaskSecrets(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * text.size() * 2);
}
BENCHMARK(BM_MaskSecretsCdataOpenings)->Arg(128)->Arg(1024)->Unit(benchmark::kMillisecond);

// Builds a description of 31 operations, each with two messages, a port type entry and a binding
// entry tied together by the operation's name.
void BM_ReadDescription(benchmark::State& state) {
    QString text = QStringLiteral("<?xml version=\"1.0\"?><definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
                                  "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" targetNamespace=\"urn:rr\">");
    QString port, bind;
    for (int i = 0; i < 31; ++i) {
        const QString op = QStringLiteral("operation%1").arg(i);
        text += QStringLiteral("<message name=\"%1\"><part name=\"id\"/></message><message name=\"%1Response\"/>").arg(op);
        port += QStringLiteral("<operation name=\"%1\"><documentation>%2</documentation><input message=\"tns:%1\"/>"
                               "<output message=\"tns:%1Response\"/></operation>").arg(op, QString(1500, QLatin1Char('x')));
        bind += QStringLiteral("<operation name=\"%1\"><soap:operation soapAction=\"urn:rr#%1\"/></operation>").arg(op);
    }
    // The parser is called without arguments, so the text is handed over through the global
    // WsdlText.
    WsdlText = text + QStringLiteral("<portType>") + port + QStringLiteral("</portType><binding>") + bind +
               QStringLiteral("</binding></definitions>");
    for (auto _ : state) {
        // Cleaning is inside the timed loop, so the figure covers clearing the last model as well
        // as reading the next.
        ModRRSoap::CleanSoap();
        ModRRSoap::RRSoapParse();
        benchmark::DoNotOptimize(WDoc.BindOpCnt);
    }
}
BENCHMARK(BM_ReadDescription)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
