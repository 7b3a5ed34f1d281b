#include "webservice/HttpExchange.h"

#include "core/Globals.h"
#include "webservice/WebErrors.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace WebHttp {

namespace {
int g_deadlineMs = DefaultDeadlineMs;
bool g_busy = false;

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

struct BusyGuard {
    BusyGuard() { g_busy = true; }
    ~BusyGuard() { g_busy = false; }
};
}  // namespace

int DeadlineMs() { return g_deadlineMs; }
void SetDeadlineMs(int ms) { g_deadlineMs = ms > 0 ? ms : DefaultDeadlineMs; }

std::optional<Proxy> ProxyFromSettings() {
    if (!DBaseProxyUse) return std::nullopt;
    return Proxy{DBaseProxyAdr, quint16(DBaseProxyPrt)};
}

bool Busy() { return g_busy; }

QString SafeUrl(const QUrl& url) { return url.toDisplayString(QUrl::RemoveUserInfo); }

Answer Exchange(const Request& request) {
    Answer answer;
    if (g_busy) {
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
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    bool timedOut = false;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    deadline.start(request.deadlineMs);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen()) answer.body = reply->readAll();
    if (timedOut) {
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
