// The service description against the fake service: download, cache file,
// reuse, the size threshold, HTTP errors, credentials, proxy, deadline, and
// the model read from the service's real descriptions.

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "tests/support/webservice/ServiceFixture.h"
#include "webservice/Commands.h"
#include "webservice/HttpExchange.h"
#include "webservice/WebErrors.h"
#include "webservice/Wsdl.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using TestSupport::Failure;
using TestSupport::FakeService;
using TestSupport::ServiceFixture;

// Follows the service description from download through the cache file to the parsed model. Most
// tests build a ServiceFixture, prepare the service, the settings or the cache file, call
// initSoap() and then look at its traces: the service's request list, the data folder, the
// recorded messages and the globals WsdlText and WDoc. The request count tells where the text came
// from: none means that the cache decided, one is a plain download, two is a second try with
// credentials. Settings changed after the fixture is built must be in place before initSoap().
// readingRules() needs no service and parses text put straight into WsdlText.
class TestWsdl : public QObject {
    Q_OBJECT
private slots:
    void realDescriptions_data();
    void realDescriptions();
    void downloadedCachedAndReused();
    void addressAndCacheByVersion_data();
    void addressAndCacheByVersion();
    void cacheSizeThreshold_data();
    void cacheSizeThreshold();
    void httpErrorsAreNeverCached_data();
    void httpErrorsAreNeverCached();
    void errorTextOfTheServiceIsStoredThenShown();
    void credentialsOnlyWhenAsked();
    void noRedirectCarriesCredentials();
    void downloadUsesTheProxy();
    void downloadHasADeadline();
    void readingRules_data();
    void readingRules();
    void descriptionAboveTheBoundIsRefused();
    void cacheAboveTheBoundIsNotRead();
    void cacheThatIsNoRegularFile();
    void cacheWriteThatFails_data();
    void cacheWriteThatFails();
    void cacheOfAnotherCase();
};

namespace {

// One string checks the number and the order of the reported errors at once; an empty one means
// that none was reported.
QString errorLocations(const TestSupport::RecordingMessages& m) {
    return TestSupport::ReportedLocations(m).join(QLatin1Char('|'));
}

// The pattern needs one capture group, whose matches come back in file order. Searching the raw
// bytes keeps the expected values independent of the parser under test.
QStringList attributes(const QByteArray& file, const QString& pattern) {
    QStringList out;
    auto it = QRegularExpression(pattern).globalMatch(QString::fromLatin1(file));
    while (it.hasNext()) out << it.next().captured(1);
    return out;
}

}  // namespace

void TestWsdl::realDescriptions_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("tagInput");
    QTest::addColumn<bool>("hasFeeds");
    // The two files name the input message of getTag differently, so a name built by a fixed rule
    // instead of read from the file would fail one of the rows.
    QTest::newRow("version 18") << QStringLiteral("radioreference-v18.wsdl") << 18 << QStringLiteral("tns:getTag") << true;
    QTest::newRow("version 3 of 2009") << QStringLiteral("radioreference-2009.wsdl") << 3 << QStringLiteral("tns:getTagRequest") << false;
}

void TestWsdl::realDescriptions() {
    QFETCH(QString, file);
    QFETCH(int, version);
    QFETCH(QString, tagInput);
    QFETCH(bool, hasFeeds);
    const QByteArray bytes = FakeService::realDescription(file);
    // Without the file the row is skipped, not failed.
    if (bytes.isEmpty()) QSKIP(qPrintable(FakeService::realDescriptionPath(file) + QStringLiteral(" is not there")));

    ServiceFixture f(version, bytes);
    QVERIFY(f.initSoap());
    QVERIFY(f.messages.calls.isEmpty());
    QCOMPARE(WDoc.TargetNS, QStringLiteral("http://api.radioreference.com/soap2"));

    // Messages, operations and soapActions exactly as the file gives them.
    const QStringList messages = attributes(bytes, QStringLiteral("<message name=\"([^\"]*)\""));
    // The count is compared first: a failed QCOMPARE leaves the test, so the loop cannot index
    // beyond the parsed messages. The same holds for the two loops below.
    QCOMPARE(WDoc.MsgCnt, messages.size());
    for (int i = 0; i < messages.size(); ++i) QCOMPARE(WDoc.Msgs[i].Name, messages[i]);
    const QStringList inputs = attributes(bytes, QStringLiteral("<input message=\"([^\"]*)\""));
    QCOMPARE(WDoc.PortOpCnt, inputs.size());
    for (int i = 0; i < inputs.size(); ++i) QCOMPARE(WDoc.PortOps[i].InMsg, inputs[i]);
    const QStringList actions = attributes(bytes, QStringLiteral("soapAction=\"([^\"]*)\""));
    QCOMPARE(WDoc.BindOpCnt, actions.size());
    for (int i = 0; i < actions.size(); ++i) QCOMPARE(WDoc.BindOps[i].SoapAction, actions[i]);

    // Fills CurrCmnd from the model. The three comparisons after it read that global, so they have
    // to stay ahead of the loop, which looks up other commands.
    QVERIFY(ModRRSoap::Get_CommandInfo(EgetTag));
    QCOMPARE(CurrCmnd.InMsg, tagInput);
    QCOMPARE(CurrCmnd.OutMsg, QStringLiteral("tns:getTagResponse"));
    QCOMPARE(CurrCmnd.Binding.SoapAction, QStringLiteral("http://api.radioreference.com/soap2#getTag"));
    for (std::int32_t idx = 0; idx < RRCommandCount; ++idx) {
        if (idx == 24) continue;
        // False only for the feed command in a file without feeds: for version 3 that one lookup
        // must fail while the others succeed.
        const bool expected = idx != EgetUserFeedBroadcasts || hasFeeds;
        QVERIFY2(ModRRSoap::Get_CommandInfo(idx) == expected, qPrintable(ModRRSoap::Get_CommandName(idx)));
    }
}

void TestWsdl::downloadedCachedAndReused() {
    ServiceFixture f;
    const QByteArray description = FakeService::syntheticDescription();
    // A precondition of the second start below: a cache at or under the threshold would be taken
    // for an error text and removed instead of being reused.
    QVERIFY(description.size() > ModRRSoap::WsdlMinSize);
    QVERIFY(f.initSoap());
    QCOMPARE(f.service.requests.size(), 1);
    QCOMPARE(f.service.requests[0].verb, QByteArray("GET"));
    QCOMPARE(f.service.requests[0].path, QStringLiteral("/soap2/?wsdl&v=8"));
    QCOMPARE(RRAppKey, QString::fromLatin1(ServiceFixture::AppKey));

    // The bytes as downloaded, replaced in one step, for the user alone.
    const QString cache = f.folder.file(QStringLiteral("RR_Soap8.wsdl"));
    QCOMPARE(WsdlFile, cache);
    // The cache holds one line feed more than the download.
    QCOMPARE(f.folder.read(QStringLiteral("RR_Soap8.wsdl")), description + '\n');
    // Qt reports the rights of the current user beside those of the owner. The user bits are
    // masked out, and what remains must be exactly read and write for the owner.
    QCOMPARE(QFileInfo(cache).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(!(QFileInfo(cache).permissions() & (QFile::ReadGroup | QFile::ReadOther)));
    // Decoded by its declaration.
    QVERIFY(WsdlText.contains(QStringLiteral("caf\u00e9")));
    QCOMPARE(WDoc.PortOpCnt, 30);
    // A copy, because the second start works on the same global.
    const WsdlDoc first = WDoc;

    QVERIFY(f.initSoap());
    // Still the one request of the first start, so the second one read the cache.
    QCOMPARE(f.service.requests.size(), 1);
    QCOMPARE(WDoc.PortOpCnt, first.PortOpCnt);
    QCOMPARE(WDoc.BindOps.last().SoapAction, first.BindOps.last().SoapAction);
    QVERIFY(f.messages.calls.isEmpty());
}

// Version 1 is asked for without a v parameter, and 999 is sent as "latest" while its cache keeps
// the number. The index changes only the cache name: 999 with index 1 gives Local999.wsdl for the
// same address.
void TestWsdl::addressAndCacheByVersion_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cache");
    QTest::newRow("version 1") << 1 << 0 << QStringLiteral("/soap2/?wsdl") << QStringLiteral("RR_Soap1.wsdl");
    QTest::newRow("version 8") << 8 << 0 << QStringLiteral("/soap2/?wsdl&v=8") << QStringLiteral("RR_Soap8.wsdl");
    QTest::newRow("latest") << 999 << 0 << QStringLiteral("/soap2/?wsdl&v=latest") << QStringLiteral("RR_Soap999.wsdl");
    QTest::newRow("latest, local") << 999 << 1 << QStringLiteral("/soap2/?wsdl&v=latest") << QStringLiteral("Local999.wsdl");
}

void TestWsdl::addressAndCacheByVersion() {
    QFETCH(int, version);
    QFETCH(int, index);
    QFETCH(QString, path);
    QFETCH(QString, cache);
    ServiceFixture f(version);
    // Has to be set before initSoap(), which chooses the cache name by it.
    DBaseIndex = std::int16_t(index);
    QVERIFY(f.initSoap());
    QCOMPARE(f.service.requests.size(), 1);
    QCOMPARE(f.service.requests[0].path, path);
    QVERIFY(QFileInfo::exists(f.folder.file(cache)));
}

// Two neighbouring sizes pin the threshold: 48000 is still an error text, 48001 is already a
// description. An empty file counts as no cache and leads to a download.
void TestWsdl::cacheSizeThreshold_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("used");
    QTest::addColumn<bool>("downloaded");
    QTest::newRow("48000 bytes is an error text") << 48000 << false << false;
    QTest::newRow("48001 bytes is a description") << 48001 << true << false;
    QTest::newRow("an empty file is replaced") << 0 << true << true;
}

void TestWsdl::cacheSizeThreshold() {
    QFETCH(int, size);
    QFETCH(bool, used);
    QFETCH(bool, downloaded);
    ServiceFixture f;
    const QByteArray head = "Invalid version requested";
    // Spaces fill the text up to the wanted size: the head has 25 characters, so 48000 takes 23975
    // spaces. Both filled files begin with the same error text, which leaves the size as the only
    // thing that can tell them apart.
    const QByteArray content = size == 0 ? QByteArray() : head + QByteArray(size - head.size(), ' ');
    f.folder.write(QStringLiteral("RR_Soap8.wsdl"), content);

    QCOMPARE(f.initSoap(), used);
    QCOMPARE(f.service.requests.size(), downloaded ? 1 : 0);
    // The error text is shown as information and its file removed, without a download in the same
    // start. The next start then finds no cache.
    if (size == 48000) {
        QVERIFY(!QFileInfo::exists(f.folder.file(QStringLiteral("RR_Soap8.wsdl"))));
        QCOMPARE(f.messages.calls.size(), 1);
        QVERIFY(f.messages.calls[0].text.startsWith(QString::fromLatin1(head)));
        QCOMPARE(f.messages.calls[0].icon, MsgIcon::Information);
        QVERIFY(WsdlText.isEmpty());
    } else {
        QVERIFY(f.messages.calls.isEmpty());
        QVERIFY(QFileInfo::exists(f.folder.file(QStringLiteral("RR_Soap8.wsdl"))));
    }
    // The file of 48001 bytes is accepted but is no XML, so its model stays empty; only the
    // downloaded description brings operations.
    QCOMPARE(WDoc.PortOpCnt, downloaded ? 30 : 0);
}

void TestWsdl::httpErrorsAreNeverCached_data() {
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("describe");
    QTest::newRow("HTML error page, 500") << int(Failure::HtmlPage) << true;
    QTest::newRow("SOAP fault, 500") << int(Failure::Fault500) << true;
    QTest::newRow("404 for an unknown version") << int(Failure::None) << false;
    QTest::newRow("dropped connection") << int(Failure::Drop) << true;
}

void TestWsdl::httpErrorsAreNeverCached() {
    QFETCH(int, failure);
    QFETCH(bool, describe);
    ServiceFixture f(8, describe ? FakeService::syntheticDescription() : QByteArray());
    // The row without a description sets no failure either: the missing text for version 8 alone
    // has to produce the error.
    if (!describe) f.service.setDescription(QStringLiteral("8"), {});
    f.service.setFailure(QStringLiteral("wsdl"), Failure(failure));
    // A marker value: a failed download must leave the last raw answer as it was.
    RawXml = QStringLiteral("before");

    QVERIFY(!f.initSoap());
    QVERIFY(!QFileInfo::exists(f.folder.file(QStringLiteral("RR_Soap8.wsdl"))));
    QCOMPARE(errorLocations(f.messages), QStringLiteral("RRSoapHtmlGet"));
    QCOMPARE(RawXml, QStringLiteral("before"));
    QCOMPARE(WDoc.PortOpCnt, 0);
    QVERIFY(WDoc.TargetNS.isEmpty());
}

// The first start succeeds although nothing could be parsed, so a true result of initSoap() does
// not mean that commands can be looked up; Get_CommandInfo() still refuses. The second start
// depends on the file cached by the first, so the two cannot be swapped.
void TestWsdl::errorTextOfTheServiceIsStoredThenShown() {
    ServiceFixture f;
    f.service.setFailure(QStringLiteral("wsdl"), Failure::NotXml);
    // A 200 answer is stored as it is; it reads into no model.
    QVERIFY(f.initSoap());
    QVERIFY(WDoc.TargetNS.isEmpty());
    QVERIFY(f.messages.calls.isEmpty());
    QVERIFY(!ModRRSoap::Get_CommandInfo(EgetTag));
    // The next time it is shown and removed.
    QVERIFY(!f.initSoap());
    QCOMPARE(f.messages.calls.size(), 1);
    QVERIFY(f.messages.calls[0].text.startsWith(QStringLiteral("Database connection failed")));
    QVERIFY(!QFileInfo::exists(f.folder.file(QStringLiteral("RR_Soap8.wsdl"))));
}

void TestWsdl::credentialsOnlyWhenAsked() {
    {
        // The block ends this fixture before the next one is built, so that two of them never
        // exist at once.
        ServiceFixture f;
        QVERIFY(f.initSoap());
        QCOMPARE(f.service.requests.size(), 1);
        QVERIFY(f.service.requests[0].authorization.isEmpty());
    }
    ServiceFixture f;
    f.service.requirePassword(QString::fromLatin1(ServiceFixture::User), QString::fromLatin1(ServiceFixture::Password));
    QVERIFY(f.initSoap());
    // The first request goes out without credentials and is refused; only the answer to that
    // refusal carries them.
    QCOMPARE(f.service.requests.size(), 2);
    QVERIFY(f.service.requests[0].authorization.isEmpty());
    QCOMPARE(f.service.requests[1].basicUser, QString::fromLatin1(ServiceFixture::User));
    QCOMPARE(f.service.requests[1].basicPassword, QString::fromLatin1(ServiceFixture::Password));
    QCOMPARE(WDoc.PortOpCnt, 30);

    // A wrong password is given once, not again and again.
    QFile::remove(WsdlFile);
    RRPassword = QStringLiteral("wrong");
    f.service.requests.clear();
    QVERIFY(!f.initSoap());
    // One request without credentials and one with the wrong password; a third would mean that the
    // refused password was sent again.
    QCOMPARE(f.service.requests.size(), 2);
    QCOMPARE(errorLocations(f.messages), QStringLiteral("RRSoapHtmlGet"));
}

void TestWsdl::noRedirectCarriesCredentials() {
    ServiceFixture f;
    // The target has a valid description and takes the same user and password, so a client that
    // followed the redirect would succeed and be noticed.
    FakeService elsewhere;
    elsewhere.setDescription(QStringLiteral("8"), FakeService::syntheticDescription());
    elsewhere.requirePassword(QString::fromLatin1(ServiceFixture::User), QString::fromLatin1(ServiceFixture::Password));
    f.service.redirectTo(elsewhere.baseUrl(QStringLiteral("/soap2/?wsdl&v=8")));

    QVERIFY(!f.initSoap());
    // Checked before the count, so that credentials sent to the other host are reported as such
    // and not just as an unexpected request.
    for (const auto& r : elsewhere.requests) QVERIFY(r.authorization.isEmpty());
    QVERIFY(elsewhere.requests.isEmpty());
    QVERIFY(!QFileInfo::exists(f.folder.file(QStringLiteral("RR_Soap8.wsdl"))));
    QCOMPARE(errorLocations(f.messages), QStringLiteral("RRSoapHtmlGet"));
}

void TestWsdl::downloadUsesTheProxy() {
    ServiceFixture f;
    // The address names a port where nothing listens; only the proxy answers.
    DBaseUrl = QStringLiteral("http://127.0.0.1:9/soap2/");
    DBaseProxyUse = true;
    DBaseProxyAdr = QStringLiteral("127.0.0.1");
    // The port passes through a signed 16-bit value: 40000, for example, is stored as -25536 and
    // reaches the proxy only if it is read back as unsigned.
    DBaseProxyPrt = std::int16_t(f.service.port());
    QVERIFY(f.initSoap());
    QCOMPARE(f.service.requests.size(), 1);
    QVERIFY(f.service.requests[0].viaProxy);
    // A request through a proxy names the whole address, host and port included, instead of the
    // path alone.
    QCOMPARE(f.service.requests[0].target, QStringLiteral("http://127.0.0.1:9/soap2/?wsdl&v=8"));
}

// The answer is held back for 3000 ms and the deadline is 300 ms. The limit of 2500 ms leaves a
// slow machine room but stays below the delay, so waiting for the answer would fail the test.
void TestWsdl::downloadHasADeadline() {
    ServiceFixture f;
    f.setDeadlineMs(300);
    f.service.setFailure(QStringLiteral("wsdl"), Failure::Delay, 3000);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!f.initSoap());
    QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(errorLocations(f.messages), QStringLiteral("RRSoapHtmlGet"));
    QVERIFY(!QFileInfo::exists(f.folder.file(QStringLiteral("RR_Soap8.wsdl"))));
}

void TestWsdl::readingRules_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("portOps");
    QTest::addColumn<int>("bindOps");
    QTest::addColumn<QString>("reported");
    const QString head = QStringLiteral("<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" targetNamespace=\"urn:t\">");
    // arg() replaces all the %1 at once: "a" gives the operation a with the messages tns:a and
    // tns:aResponse.
    const QString port = QStringLiteral("<portType><operation name=\"%1\"><input message=\"tns:%1\"/><output message=\"tns:%1Response\"/></operation></portType>");
    const QString bind = QStringLiteral("<binding><operation name=\"%1\"><soap:operation soapAction=\"urn:t#%1\"/></operation></binding>");
    // One operation and not two: the lists of the portTypes are not joined.
    QTest::newRow("second portType replaces the first")
        << head + port.arg(QStringLiteral("a")) + port.arg(QStringLiteral("b")) + QStringLiteral("</definitions>") << 1 << 0 << QString();
    // Broken XML gives an empty model and no message, the same result as a document of another
    // kind.
    QTest::newRow("not XML") << QStringLiteral("<html><body>oops") << 0 << 0 << QString();
    QTest::newRow("no definitions") << QStringLiteral("<html/>") << 0 << 0 << QString();
    // What was read before the faulty binding stays, hence one port operation. The sound binding
    // after it is no longer reached, hence no binding operation.
    QTest::newRow("no soapAction stops the reading")
        << head + port.arg(QStringLiteral("a")) +
               QStringLiteral("<binding><operation name=\"a\"><soap:operation/></operation></binding>") + bind.arg(QStringLiteral("b")) +
               QStringLiteral("</definitions>")
        << 1 << 0 << QStringLiteral("RRSoapParse");
    // The error comes before the portType is read, so not even its operation is counted.
    QTest::newRow("no targetNamespace")
        << QStringLiteral("<definitions>") + port.arg(QStringLiteral("a")) + QStringLiteral("</definitions>") << 0 << 0
        << QStringLiteral("RRSoapParse");
    // The element is matched by its name as written, prefix included, so this one is passed over
    // without an error.
    QTest::newRow("prefixed definitions do not count")
        << QStringLiteral("<wsdl:definitions xmlns:wsdl=\"w\" targetNamespace=\"urn:t\">") + port.arg(QStringLiteral("a")) +
               QStringLiteral("</wsdl:definitions>")
        << 0 << 0 << QString();
}

void TestWsdl::readingRules() {
    QFETCH(QString, text);
    QFETCH(int, portOps);
    QFETCH(int, bindOps);
    QFETCH(QString, reported);
    TestSupport::DataFolder folder;
    TestSupport::RecordingMessages messages;
    // RRSoapParse() takes its input from this global and leaves the result in WDoc.
    WsdlText = text;
    ModRRSoap::RRSoapParse();
    QCOMPARE(int(WDoc.PortOpCnt), portOps);
    QCOMPARE(int(WDoc.BindOpCnt), bindOps);
    QCOMPARE(errorLocations(messages), reported);
    // Only the row with two portTypes meets this condition; the name proves that the later one was
    // kept.
    if (portOps == 1 && reported.isEmpty()) QCOMPARE(WDoc.PortOps[0].Name, QStringLiteral("b"));
}

// The class is declared in this source file, so its moc output is included here. The tests defined
// further down belong to the same class and run in the order of their declarations.
BW_TEST_MAIN_CORE(TestWsdl)
#include "tst_wsdl.moc"

// A description beyond the size the client reads is refused whole, and
// nothing is cached.
void TestWsdl::descriptionAboveTheBoundIsRefused() {
    // The added spaces alone reach the bound, so the description pushes the total above it. White
    // space after the root element is allowed in XML, which leaves the size as the only reason to
    // refuse.
    ServiceFixture f(8, FakeService::syntheticDescription() + QByteArray(WebHttp::MaxAnswerBytes, ' '));
    QVERIFY(!f.initSoap());
    QCOMPARE(errorLocations(f.messages), QStringLiteral("RRSoapHtmlGet"));
    // The two spaces after the number keep a longer number with the same first digits from
    // matching.
    QVERIFY(f.messages.calls[0].text.contains(QStringLiteral("Error Number: %1  ").arg(WebErrNo::TooLarge)));
    QVERIFY(f.messages.calls[0].text.contains(QLatin1String("larger than 32 MB")));
    QVERIFY(!QFileInfo::exists(f.folder.file(QStringLiteral("RR_Soap8.wsdl"))));
    // No part of the refused answer may be kept.
    QVERIFY(LastDownload.isEmpty());
    QCOMPARE(WDoc.PortOpCnt, 0);
}

void TestWsdl::cacheAboveTheBoundIsNotRead() {
    ServiceFixture f;
    const QString cache = f.folder.file(QStringLiteral("RR_Soap8.wsdl"));
    f.folder.write(QStringLiteral("RR_Soap8.wsdl"), "<definitions/>");
    // One byte above the bound, and far too large to pass for an error text.
    QVERIFY(QFile::resize(cache, WebHttp::MaxAnswerBytes + 1));  // sparse
    QVERIFY(!f.initSoap());
    QCOMPARE(errorLocations(f.messages), QStringLiteral("ModRRSoap -> InitSoap"));
    QVERIFY(f.messages.calls[0].text.contains(QLatin1String("larger than 32 MB")));
    QVERIFY(WsdlText.isEmpty());
    // Unlike a short error text, the oversized file stays as it is, and no download is tried in
    // its place.
    QCOMPARE(QFileInfo(cache).size(), WebHttp::MaxAnswerBytes + 1);
    QVERIFY(f.service.requests.isEmpty());
}

// A FIFO in the cache's place: never opened, never replaced.
void TestWsdl::cacheThatIsNoRegularFile() {
    ServiceFixture f;
    const QString cache = f.folder.file(QStringLiteral("RR_Soap8.wsdl"));
    QVERIFY(TestSupport::MakeFifo(cache));
    // Opening a FIFO for reading blocks until a writer comes, so without the guard a wrong open
    // would hang the whole run.
    const TestSupport::HangGuard guard(30);
    QVERIFY(!f.initSoap());
    QCOMPARE(f.service.requests.size(), 1);  // as if there were no cache
    // The download itself works; the start fails afterwards, at the place where the cache would be
    // written.
    QCOMPARE(errorLocations(f.messages), QStringLiteral("ModRRSoap -> InitSoap"));
    QVERIFY(f.messages.calls[0].text.contains(QLatin1String("is not a regular file")));
    QVERIFY(!QFileInfo(cache).isFile() && QFileInfo::exists(cache));
}

// The cache write fails on the way to the disk: told, and no cut or empty
// cache is left, the old one kept.
void TestWsdl::cacheWriteThatFails_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::newRow("no cache yet") << QByteArray();
    // The text only marks the row. The test writes an empty file, since one with content would not
    // lead to a download.
    QTest::newRow("an empty old cache") << QByteArray("old");
}

void TestWsdl::cacheWriteThatFails() {
    QFETCH(QByteArray, old);
    ServiceFixture f;
    if (!old.isEmpty()) f.folder.write(QStringLiteral("RR_Soap8.wsdl"), {});  // empty: downloaded again
    {
        // The limit is far below the size of the description, so the write breaks off part of the
        // way. The block ends it before the last start, which needs the room.
        const TestSupport::FileSizeLimit full(4096);
        QVERIFY(!f.initSoap());
    }
    QCOMPARE(errorLocations(f.messages), QStringLiteral("ModRRSoap -> InitSoap"));
    // A missing file and an empty one both read as empty here; the next check tells them apart.
    QCOMPARE(f.folder.read(QStringLiteral("RR_Soap8.wsdl")), QByteArray());
    QCOMPARE(QFileInfo::exists(f.folder.file(QStringLiteral("RR_Soap8.wsdl"))), !old.isEmpty());
    // Hidden files are listed too, so that a temporary file left by the failed write would be
    // counted.
    QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("wsdl"), Qt::CaseInsensitive).size(),
             old.isEmpty() ? 0 : 1);
    // Room again: the next start caches it.
    QVERIFY(f.initSoap());
    QCOMPARE(WDoc.PortOpCnt, 30);
}

// A data folder copied from Windows keeps its cache of another case.
void TestWsdl::cacheOfAnotherCase() {
    ServiceFixture f;
    QVERIFY(f.initSoap());
    QVERIFY(QFile::rename(f.folder.file(QStringLiteral("RR_Soap8.wsdl")), f.folder.file(QStringLiteral("rr_soap8.WSDL"))));
    // Drops the request of the first start, so that an empty list afterwards proves that the
    // renamed file was used.
    f.service.requests.clear();
    QVERIFY(f.initSoap());
    QVERIFY(f.service.requests.isEmpty());
    QCOMPARE(WDoc.PortOpCnt, 30);
}
