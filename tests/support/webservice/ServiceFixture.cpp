#include "tests/support/webservice/ServiceFixture.h"

#include "core/Globals.h"
#include "webservice/HttpExchange.h"
#include "webservice/Wsdl.h"

namespace TestSupport {

ServiceFixture::ServiceFixture(int version, const QByteArray& description) {
    m_keyWasSet = qEnvironmentVariableIsSet("BANDWRIGHT_APP_KEY");
    m_previousKey = qgetenv("BANDWRIGHT_APP_KEY");
    qputenv("BANDWRIGHT_APP_KEY", AppKey);
    DBaseVersion = std::int16_t(version);
    DBaseIndex = 0;
    DBaseUrl = service.baseUrl();
    DBaseProxyUse = false;
    RRUserName = QString::fromLatin1(User);
    RRPassword = QString::fromLatin1(Password);
    service.setDescription(version == 999 ? QStringLiteral("latest") : version == 1 ? QString() : QString::number(version),
                           description);
}

ServiceFixture::~ServiceFixture() {
    WebHttp::SetDeadlineMs(WebHttp::DefaultDeadlineMs);
    if (m_keyWasSet)
        qputenv("BANDWRIGHT_APP_KEY", m_previousKey);
    else
        qunsetenv("BANDWRIGHT_APP_KEY");
}

QStringList ReportedLocations(const RecordingMessages& messages) {
    QStringList out;
    for (const MessageCall& c : messages.errorDialogs())
        out << c.text.section(QStringLiteral(" @ Line:"), 0, 0).mid(int(qstrlen("An Error Occured In ")));
    return out;
}

bool ServiceFixture::initSoap() { return ModRRSoap::InitSoap(); }

void ServiceFixture::setDeadlineMs(int ms) { WebHttp::SetDeadlineMs(ms); }

}  // namespace TestSupport
