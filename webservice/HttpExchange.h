#pragma once
// One synchronous HTTP exchange with the service, on the user-interface
// thread: a local event loop that lets no user input through, a deadline of
// its own, the proxy set explicitly, and credentials given only to the host
// that was asked, only when it asks for them.

#include "core/ErrorReport.h"
#include "core/ServiceGlobals.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

namespace WebHttp {

// Longest wait for one exchange. Only tests shorten it.
constexpr int DefaultDeadlineMs = DefaultHttpDeadlineMs;
int DeadlineMs();
void SetDeadlineMs(int ms);

// Largest answer read; a larger one is refused (the largest real answer is
// about 1.3 MB).
constexpr qint64 MaxAnswerBytes = 32 * 1024 * 1024;

struct Proxy {
    QString host;
    quint16 port = 0;
};

// The proxy of the settings (DBaseProxyUse, DBaseProxyAdr, DBaseProxyPrt),
// or none.
std::optional<Proxy> ProxyFromSettings();

struct Request {
    QUrl url;
    QByteArray verb = "GET";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    std::optional<Proxy> proxy;
    int deadlineMs = DefaultDeadlineMs;
    // Given only to url's own scheme, host and port, and only on a challenge.
    QString user;
    QString password;
};

struct Answer {
    int status = 0;          // HTTP status, 0 when none arrived
    QByteArray body;         // also the body of an HTTP error answer; empty when too large
    ErrInfo error;           // set when the exchange failed
    bool ok() const { return !error.isError(); }
};

// True while an exchange runs; a second one is refused until it ends.
bool Busy();
// True when the last exchange ended at its deadline without an answer.
bool TimedOut();

Answer Exchange(const Request& request);

// The address as it may appear in a message: without user information.
QString SafeUrl(const QUrl& url);

}  // namespace WebHttp
