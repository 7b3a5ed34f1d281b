#pragma once
// Which device is COM n: "Ports.ini" in the data folder names it under
// [Ports] as COM<n>=<device path>; without that key COM n is the n-th serial
// device the system lists, USB adapters (ttyUSB*, then ttyACM*) before
// built-in ports (ttyS*), each in number order.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

class PortMap {
public:
    // The device path of COM n, empty when there is none. A bare name in
    // "Ports.ini" is a device in /dev.
    QString Device(int n);
    // The listed serial devices in COM order (the system's list is read at
    // most every two seconds; a port list walks 255 numbers).
    QStringList ListedDevices();
    // The order of the listing, for any list of device paths.
    static QStringList Ordered(QStringList devices);
    // A port name as QSerialPort takes it: a bare "ttyUSB0" is /dev/ttyUSB0.
    static QString SystemLocation(const QString& name);

private:
    QStringList m_listed;
    QElapsedTimer m_listedAge;
};
