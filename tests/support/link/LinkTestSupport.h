#pragma once
// Helpers for the link's tests: a COM number mapped to a device, short
// timings, and a recorder of the link's events in the order they come.

#include "link/LinkTimings.h"
#include "link/Pro83Comm.h"

#include <QMap>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

namespace TestSupport {

// Writes COM<n>=<device> into "Ports.ini" of the current data folder.
void MapPort(int n, const QString& device);

// Maps every COM number 1..255: those in `ports` to their device, all
// others to a device that does not exist, so that the machine's own serial
// ports stay out of a test.
void MapOnlyPorts(const QMap<int, QString>& ports);

// The protocol's pacing shortened for the upload logic tests.
LinkTimings ShortTimings();

// The least time an upload of these frames can take at the scanner's
// pace: the pause after every frame plus the line time of every frame and
// its echo (`echoed`) at ten bits a byte.
std::chrono::nanoseconds ProtocolMinimum(const QList<QByteArray>& frames, LinkTimings::ms pause, bool echoed,
                                         std::chrono::nanoseconds byteTime);

// Every event of a link as one text each: "chnl 41", "srch 3", "timeout",
// "debug0 >> ...", "debug1 << ...", "ended 0".
class LinkEvents : public QObject {
    Q_OBJECT
public:
    explicit LinkEvents(Pro83Comm& link);
    QStringList events;
    QStringList only(const QString& prefix) const;
    int count(const QString& prefix) const { return int(only(prefix).size()); }
};

}  // namespace TestSupport
