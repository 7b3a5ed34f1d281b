/*
 * Points the web client's global settings at a fake service for the life of a fixture, and
 * supplies the data rows and broken answers that tests run through it. The constructor must finish
 * before initSoap, since it sets the address, version, login and key variable. For failure tests,
 * AddBreakageRows lists the kinds, breakAnswer applies one to an operation, and ReportsFor gives
 * the matching number of error reports. The settings belong to the whole process, so two fixtures
 * alive at once overwrite each other's.
 */
#include "tests/support/webservice/ServiceFixture.h"

#include "core/Globals.h"
#include "tests/support/webservice/AnswerXml.h"
#include "webservice/HttpExchange.h"
#include "webservice/Wsdl.h"

namespace TestSupport {

ServiceFixture::ServiceFixture(int version, const QByteArray& description) {
    // Saved apart from the value, because qgetenv returns empty bytes both for an unset variable
    // and for an empty one. Both reads must come before qputenv.
    m_keyWasSet = qEnvironmentVariableIsSet("BANDWRIGHT_APP_KEY");
    m_previousKey = qgetenv("BANDWRIGHT_APP_KEY");
    qputenv("BANDWRIGHT_APP_KEY", AppKey);
    DBaseVersion = std::int16_t(version);
    DBaseIndex = 0;
    DBaseUrl = service.baseUrl();
    DBaseProxyUse = false;
    RRUserName = QString::fromLatin1(User);
    RRPassword = QString::fromLatin1(Password);
    // The key must equal the version text in the client's request, or the fake answers 404: 999
    // becomes "latest", 1 becomes the plain "?wsdl", and 8 becomes "8".
    service.setDescription(version == 999 ? QStringLiteral("latest") : version == 1 ? QString() : QString::number(version),
                           description);
}

ServiceFixture::~ServiceFixture() {
    // The deadline outlives the fixture, so a test that shortened it would otherwise affect the
    // next one.
    WebHttp::SetDeadlineMs(WebHttp::DefaultDeadlineMs);
    if (m_keyWasSet)
        qputenv("BANDWRIGHT_APP_KEY", m_previousKey);
    else
        qunsetenv("BANDWRIGHT_APP_KEY");
}

QStringList ReportedLocations(const RecordingMessages& messages) {
    QStringList out;
    // Keeps only the place name: "An Error Occured In Foo @ Line: 12" gives "Foo". The prefix is
    // cut by length without being compared, so the literal must stay as long as the one in the
    // message.
    for (const MessageCall& c : messages.errorDialogs())
        out << c.text.section(QStringLiteral(" @ Line:"), 0, 0).mid(int(qstrlen("An Error Occured In ")));
    return out;
}

bool ServiceFixture::initSoap() { return ModRRSoap::InitSoap(); }

void ServiceFixture::setDeadlineMs(int ms) { WebHttp::SetDeadlineMs(ms); }

void AddDescriptionRows() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("version");
    QTest::newRow("synthetic, version 8") << QString() << 8;
    QTest::newRow("version 18") << QStringLiteral("radioreference-v18.wsdl") << 18;
    QTest::newRow("2009, version 3") << QStringLiteral("radioreference-2009.wsdl") << 3;
}

void AddBreakageRows(const QList<Breakage>& breakages) {
    QTest::addColumn<Breakage>("breakage");
    for (Breakage b : breakages) {
        const char* name = "";
        // Has no default, so a compiler can warn when a new kind lacks a name.
        switch (b) {
        case Breakage::EmptyList: name = "empty list"; break;
        case Breakage::EmptyStruct: name = "empty structure"; break;
        case Breakage::Nil: name = "nil"; break;
        case Breakage::OtherOperation: name = "another operation's answer"; break;
        case Breakage::Fault500: name = "fault with 500"; break;
        case Breakage::HtmlPage: name = "HTML error page"; break;
        case Breakage::NotXml: name = "not XML"; break;
        case Breakage::Drop: name = "dropped connection"; break;
        }
        QTest::newRow(name) << b;
    }
}

int ReportsFor(Breakage how) {
    // Well-formed answers without content count as no data and give no report; the other kinds
    // give one.
    return how == Breakage::EmptyList || how == Breakage::EmptyStruct || how == Breakage::Nil ? 0 : 1;
}

void ServiceFixture::breakAnswer(const QString& operation, Breakage how) {
    using namespace AnswerXml;
    // Clears a failure set by an earlier call, so that the canned answers below can take effect.
    service.setFailure(operation, Failure::None);
    switch (how) {
    case Breakage::EmptyList: service.setUtf8Answer(operation, ListResponse(operation, "item", {})); break;
    case Breakage::EmptyStruct: service.setUtf8Answer(operation, StructResponse(operation, "item", {})); break;
    case Breakage::Nil: service.setUtf8Answer(operation, NilResponse(operation)); break;
    case Breakage::OtherOperation: service.setUtf8Answer(operation, NilResponse(QStringLiteral("other"))); break;
    case Breakage::Fault500: service.setFailure(operation, Failure::Fault500); break;
    case Breakage::HtmlPage: service.setFailure(operation, Failure::HtmlPage); break;
    case Breakage::NotXml: service.setFailure(operation, Failure::NotXml); break;
    case Breakage::Drop: service.setFailure(operation, Failure::Drop); break;
    }
}

}  // namespace TestSupport
