/*
 * Prepares and observes the serial link in tests. The port helpers write the COM entries in
 * Ports.ini under the current data folder, so that folder must be in place before they are called.
 * LinkEvents turns the link's signals into one list of texts, which lets a test compare order
 * across different signals.
 */
#include "tests/support/link/LinkTestSupport.h"

#include "core/AppInfo.h"
#include "core/IniFile.h"

namespace TestSupport {

void MapPort(int n, const QString& device) {
    Class_INI ini;
    ini.setFile_Name(AppInfo::DataFile(QStringLiteral("Ports.ini")));
    ini.WriteKey(QStringLiteral("Ports"), QStringLiteral("COM") + QString::number(n), device);
}

void MapOnlyPorts(const QMap<int, QString>& ports) {
    Class_INI ini;
    ini.setFile_Name(AppInfo::DataFile(QStringLiteral("Ports.ini")));
    ini.BeginUpdate();
    // With only 3 in `ports`, COM3 gets its device and the other 254 numbers get the missing path.
    for (int n = 1; n <= 255; ++n)
        ini.WriteKey(QStringLiteral("Ports"), QStringLiteral("COM") + QString::number(n),
                     ports.value(n, QStringLiteral("/dev/bandwright-no-such-port")));
    ini.EndUpdate();
}

LinkTimings ShortTimings() {
    using ms = LinkTimings::ms;
    // Fields not assigned here keep the defaults of LinkTimings.
    LinkTimings t;
    t.replyTimeout = ms(250);
    t.pauseAll = ms(2);
    t.pauseBank = ms(4);
    t.settle = ms(2);
    t.initBefore = ms(5);
    t.initAfter = ms(5);
    return t;
}

std::chrono::nanoseconds ProtocolMinimum(const QList<QByteArray>& frames, LinkTimings::ms pause, bool echoed,
                                         std::chrono::nanoseconds byteTime) {
    std::chrono::nanoseconds total{0};
    // A 28-byte echoed frame at 1 ms a byte with a 4 ms pause adds 4 + 28 * 2 = 60 ms.
    for (const QByteArray& f : frames) total += pause + byteTime * (f.size() * (echoed ? 2 : 1));
    return total;
}

LinkEvents::LinkEvents(Pro83Comm& link) {
    // `this` as context ends the connection when the recorder is destroyed, so the link may
    // outlive it.
    connect(&link, &Pro83Comm::SendingChnl, this, [this](quint8 n) { events << QStringLiteral("chnl %1").arg(n); });
    connect(&link, &Pro83Comm::SendingSrch, this, [this](quint8 n) { events << QStringLiteral("srch %1").arg(n); });
    connect(&link, &Pro83Comm::RxTimeOut, this, [this] { events << QStringLiteral("timeout"); });
    connect(&link, &Pro83Comm::DebugInfo, this,
            [this](quint8 list, const QString& line) { events << QStringLiteral("debug%1 %2").arg(list).arg(line); });
    connect(&link, &Pro83Comm::UploadEnded, this,
            [this](UploadResult r) { events << QStringLiteral("ended %1").arg(int(r)); });
}

// Matches by prefix and keeps the order: "debug" finds both lists, "debug0" just one.
QStringList LinkEvents::only(const QString& prefix) const {
    QStringList out;
    for (const QString& e : events)
        if (e.startsWith(prefix)) out << e;
    return out;
}

}  // namespace TestSupport
