/*
 * Turns a COM number into a device path: a name in the ini file wins, and otherwise the number
 * indexes the sorted list of the system's serial devices. Device asks for the ini key on each
 * call, while the listing is kept in the object and shared by calls that follow within two
 * seconds.
 */
#include "link/PortMap.h"

#include "core/AppInfo.h"
#include "core/IniFile.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>
#include <tuple>

namespace {

constexpr qint64 ListValidMs = 2000;

// Sort key: kind of device, then its number, then its name.
std::tuple<int, long long, QString> OrderKey(const QString& device) {
    const QString name = QFileInfo(device).fileName();
    int kind = 3;
    if (name.startsWith(QLatin1String("ttyUSB"))) kind = 0;
    else if (name.startsWith(QLatin1String("ttyACM"))) kind = 1;
    else if (name.startsWith(QLatin1String("ttyS"))) kind = 2;
    qsizetype digits = name.size();
    while (digits > 0 && name.at(digits - 1).isDigit()) --digits;
    // Fifteen digits always fit a long long. ttyUSB10 gives 10 and so follows ttyUSB2; a name
    // without a trailing number gets -1 and precedes the numbered ones of its kind.
    const long long number = digits < name.size() ? name.mid(digits).left(15).toLongLong() : -1;
    return {kind, number, name};
}

}  // namespace

QStringList PortMap::Ordered(QStringList devices) {
    std::stable_sort(devices.begin(), devices.end(),
                     [](const QString& a, const QString& b) { return OrderKey(a) < OrderKey(b); });
    return devices;
}

QString PortMap::SystemLocation(const QString& name) {
    if (name.isEmpty() || name.startsWith(u'/') || name.startsWith(QLatin1String("./")) || name.startsWith(QLatin1String("../")))
        return name;
    return QStringLiteral("/dev/") + name;
}

QStringList PortMap::ListedDevices() {
    // The timer is invalid until the first listing, so the first call reads the system's list.
    if (!m_listedAge.isValid() || m_listedAge.elapsed() > ListValidMs) {
        QStringList devices;
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) devices.append(info.systemLocation());
        m_listed = Ordered(devices);
        m_listedAge.start();
    }
    return m_listed;
}

QString PortMap::Device(int n) {
    if (n < 1) return {};
    Class_INI ini;
    ini.setFile_Name(AppInfo::DataFile(QStringLiteral("Ports.ini")));
    const QString named = ini.ReadKey(QStringLiteral("Ports"), QStringLiteral("COM") + QString::number(n));
    // The named device is not checked for existence here; ProbePort and GetPortInfo do that.
    if (!named.isEmpty()) return SystemLocation(named);
    const QStringList listed = ListedDevices();
    return n <= listed.size() ? listed.at(n - 1) : QString();
}
