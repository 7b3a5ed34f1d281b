#include "core/AppInfo.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace AppInfo {

QString Title() { return QStringLiteral("Bandwright"); }
QString CompanyName() { return QStringLiteral("Quorvane"); }
QString ExeName() { return QStringLiteral("Bandwright"); }
QString HomePage() { return QStringLiteral("https://bandwright.quorvane.example/"); }
QString ServiceSite() { return QStringLiteral("https://www.radioreference.com/"); }

QString AppPath() {
    // Asked for with every file path: worked out again only when the
    // variable changes (tests give every case its own folder).
    static QByteArray lastHome;
    static QString lastPath;
    const QByteArray home = qgetenv("BANDWRIGHT_HOME");
    if (!lastPath.isEmpty() && home == lastHome) return lastPath;
    lastHome = home;
    if (!home.isEmpty()) {
        lastPath = QDir::cleanPath(QFile::decodeName(home));
    } else {
        // Independent of the QCoreApplication names, which may not be set yet.
        const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        lastPath = QDir::cleanPath(base + u'/' + CompanyName() + u'/' + ExeName());
    }
    return lastPath;
}

QString BanksPath() {
    static QString lastApp, lastBanks;
    const QString app = AppPath();
    if (app != lastApp || lastBanks.isEmpty()) {
        lastApp = app;
        lastBanks = app + QStringLiteral("/Banks");
    }
    return lastBanks;
}

QString DataFile(const QString& name) { return AppPath() + u'/' + name; }

}  // namespace AppInfo
