#include "webservice/HttpExchange.h"

#include "core/Globals.h"
#include "core/Wait.h"
#include "webservice/WebErrors.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace WebHttp {

namespace {

// An absent port counts as the scheme's usual one, so an https address without a port equals the
// same host with port 443, and http goes with 80.
bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// Ties HttpBusy to a scope, so that every way out of Exchange clears it again.
struct BusyGuard {
    BusyGuard() { HttpBusy = true; }
    ~BusyGuard() { HttpBusy = false; }
};

}  // namespace

int DeadlineMs() { return HttpDeadlineMs; }
// Zero or a negative value brings back the default deadline.
void SetDeadlineMs(int ms) { HttpDeadlineMs = ms > 0 ? ms : DefaultDeadlineMs; }

std::optional<Proxy> ProxyFromSettings() {
    if (!DBaseProxyUse) return std::nullopt;
    return Proxy{DBaseProxyAdr, quint16(DBaseProxyPrt)};
}

bool Busy() { return HttpBusy; }
bool TimedOut() { return HttpTimedOut; }

QString SafeUrl(const QUrl& url) { return url.toDisplayString(QUrl::RemoveUserInfo); }

Answer Exchange(const Request& request) {
    Answer answer;
    if (HttpBusy) {
        answer.error = {WebErrNo::Busy, QStringLiteral("A request to the web service is already running.")};
        return answer;
    }
    if (!request.url.isValid() || (request.url.scheme() != QLatin1String("http") &&
                                   request.url.scheme() != QLatin1String("https"))) {
        answer.error = {WebErrNo::BadRequest,
                        QStringLiteral("Not a web address: ") + SafeUrl(request.url)};
        return answer;
    }
    BusyGuard busy;
    HttpTimedOut = false;

    QNetworkAccessManager manager;
    // Set on the manager, the proxy also applies to loopback addresses.
    if (request.proxy)
        manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, request.proxy->host, request.proxy->port));
    else
        manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));

    bool challenged = false;
    QObject::connect(&manager, &QNetworkAccessManager::authenticationRequired,
                     [&](QNetworkReply* reply, QAuthenticator* auth) {
                         // One answer per exchange, to the host that was asked.
                         if (challenged || request.user.isEmpty() || !sameOrigin(reply->url(), request.url))
                             return;
                         challenged = true;
                         auth->setUser(request.user);
                         auth->setPassword(request.password);
                     });

    QNetworkRequest req(request.url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& h : request.headers) req.setRawHeader(h.first, h.second);

    QNetworkReply* reply = manager.sendCustomRequest(req, request.verb, request.body);
    // The body is taken as it comes, so that an answer beyond the bound is
    // dropped before it fills the memory.
    bool tooLarge = false;
    auto take = [&] {
        if (tooLarge) return;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > MaxAnswerBytes || answer.body.size() + reply->bytesAvailable() > MaxAnswerBytes) {
            tooLarge = true;
            answer.body.clear();
            reply->abort();
            return;
        }
        answer.body += reply->readAll();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, take);
    QObject::connect(reply, &QNetworkReply::readyRead, take);

    Wait::Loop wait(Wait::Input::Excluded);
    wait.wakeOn(reply, &QNetworkReply::finished);
    const bool timedOut = !reply->isFinished() && !wait.run(std::chrono::milliseconds(request.deadlineMs));
    HttpTimedOut = timedOut;
    if (timedOut) reply->abort();
    if (!tooLarge && reply->isOpen()) take();

    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLarge) {
        answer.error = {WebErrNo::TooLarge,
                        QStringLiteral("The answer of the web service is larger than %1 MB and was not read.")
                            .arg(MaxAnswerBytes / (1024 * 1024))};
    } else if (timedOut) {
        answer.error = {WebErrNo::Timeout,
                        QStringLiteral("The web service did not answer within %1 seconds.")
                            .arg(QString::number(request.deadlineMs / 1000.0, 'g', 3))};
    } else if (answer.status >= 300 || (answer.status == 0 && reply->error() == QNetworkReply::NoError)) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        answer.error = {WebErrNo::HttpStatus,
                        QStringLiteral("HTTP %1 %2").arg(answer.status).arg(reason).trimmed()};
    } else if (reply->error() != QNetworkReply::NoError) {
        QString text = reply->errorString();
        text.replace(reply->url().toString(), SafeUrl(reply->url()));
        text.replace(request.url.toString(), SafeUrl(request.url));
        answer.error = {WebErrNo::Network, text};
    }
    return answer;
}

}  // namespace WebHttp
