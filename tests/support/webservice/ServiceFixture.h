#pragma once
// One test's web-service world: a fresh data folder, recorded message
// boxes, and the fake service serving a description, with the settings
// pointing at it and a user logged in.
//
//     ServiceFixture f;                 // version 8, synthetic description
//     QVERIFY(f.initSoap());
//     f.service.setAnswer("getTag", ...);

#include "tests/support/TestSupport.h"
#include "tests/support/webservice/FakeService.h"

namespace TestSupport {

// The locations of the error dialogs shown ("RRSoap - getTag", ...).
QStringList ReportedLocations(const RecordingMessages& messages);

// The ways an answer goes wrong in the reader tests.
enum class Breakage {
    EmptyList,       // a "return" array without items
    EmptyStruct,     // a "return" structure without members
    Nil,             // a nil "return"
    OtherOperation,  // the response of "other" ("otherResponse")
    Fault500,        // a SOAP fault with HTTP 500
    HtmlPage,        // an HTML error page with HTTP 500
    NotXml,          // HTTP 200 with a text that is not XML
    Drop,            // the connection closes without an answer
};

// One data row per breakage, in a column "breakage", named after it.
void AddBreakageRows(const QList<Breakage>& breakages);
// One data row per description the readers must read: the fake service's
// own (version 8) and the two real ones, in columns "file" (empty for the
// fake's) and "version".
void AddDescriptionRows();
// An empty or nil answer fails silently; every other breakage is reported once.
int ReportsFor(Breakage how);

class ServiceFixture {
public:
    static constexpr const char* User = "scanner.fan";
    static constexpr const char* Password = "s3cr<e>t&pw";
    static constexpr const char* AppKey = "123456789";

    explicit ServiceFixture(int version = 8, const QByteArray& description = FakeService::syntheticDescription());
    ~ServiceFixture();
    ServiceFixture(const ServiceFixture&) = delete;
    ServiceFixture& operator=(const ServiceFixture&) = delete;

    // ModRRSoap::InitSoap against the fake service.
    bool initSoap();
    // Shortens the request deadline for this test.
    void setDeadlineMs(int ms);
    // The next answers to `operation` go wrong so.
    void breakAnswer(const QString& operation, Breakage how);

    DataFolder folder;
    RecordingMessages messages;
    FakeService service;

private:
    QByteArray m_previousKey;
    bool m_keyWasSet = false;
};

}  // namespace TestSupport
