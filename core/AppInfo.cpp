#include "core/AppInfo.h"

#include <QDir>
#include <QStandardPaths>

namespace AppInfo {

QString Title() { return QStringLiteral("Bandwright"); }
QString CompanyName() { return QStringLiteral("Quorvane"); }
QString ExeName() { return QStringLiteral("Bandwright"); }

QString AppPath() {
    const QString home = qEnvironmentVariable("BANDWRIGHT_HOME");
    if (!home.isEmpty()) return QDir::cleanPath(home);
    // Independent of the QCoreApplication names, which may not be set yet.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(base + u'/' + CompanyName() + u'/' + ExeName());
}

QString BanksPath() { return AppPath() + QStringLiteral("/Banks"); }

QString DataFile(const QString& name) { return AppPath() + u'/' + name; }

}  // namespace AppInfo
