#pragma once
// What the link's thread is given (the frames of an upload, a port to
// prepare) and what it reports back, one event at a time in the order it
// happened.

#include "core/Platform.h"
#include "link/LinkTimings.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <variant>

enum class UploadResult {
    Completed,  // every frame was exchanged
    TimedOut,   // a frame got no reply in time, or the line went away (RxTimeOut was raised)
    Failed,     // an unexpected failure, already shown to the user
    Refused,    // nothing was sent: another upload runs, or the bank number is wrong
};

// The line settings of a port as the system reports them.
struct PortSettings {
    std::int32_t baudRate = 0;
    std::uint8_t byteSize = 0;
    std::uint8_t parity = 0;   // 0 none, 1 odd, 2 even, 3 mark, 4 space
    std::uint32_t flags = 0;   // the termios control flags
};

// What opening a port would meet: free, no such device, held by a program
// (this one too), or refused to the user.
enum class PortState { Free, Missing, InUse, NoRights };

// Whether the link's port is open, numbered by its changes so that a late
// report never undoes a newer one.
struct PortOpenState {
    bool open = false;
    quint64 change = 0;
};

// One upload, copied when it starts: every frame it will send.
struct UploadPlan {
    enum class Kind { AllChannels, Bank, Search };
    struct Item {
        int number = 0;  // channel 1 to 200 or range 1 to 10
        QByteArray frame;
    };
    Kind kind = Kind::Bank;
    QString device;
    std::int32_t cableType = 3;
    LinkTimings timings;
    QByteArray startFrame;
    QList<Item> items;
    QByteArray stopFrame;
    // Only tests: runs on the link's thread before each item's frame; what
    // it throws is an unexpected failure of the upload.
    std::function<void(int)> beforeItem;
};

// Initialize's check and preparation of a port.
struct PortPreparation {
    QString device;
    int commPort = 0;
    LinkTimings timings;
    // As they stand, kept when the port is open already (nothing is read).
    std::int32_t commStatus = 0;
    std::int32_t baudRate = 9600;
    PortSettings settings;
};

struct PortPrepared {
    bool ok = false;
    std::int32_t commStatus = 0;
    bool powerOn = false;
    std::int32_t baudRate = 9600;
    PortSettings settings;
};

namespace LinkEvent {
struct Sending {
    int number;
    bool search;
};
struct Debug {
    quint8 list;
    QByteArray line;
};
struct TimedOut {};
struct Port {
    PortOpenState state;
};
struct LastCmd {
    QByteArray frame;
};
struct Message {
    QString text;
    MsgIcon icon;
};
struct LogStopped {};
// The last event of a preparation and of an upload.
struct Prepared {
    PortPrepared result;
};
struct Ended {
    UploadResult result;
};
using Any = std::variant<Sending, Debug, TimedOut, Port, LastCmd, Message, LogStopped, Prepared, Ended>;
}  // namespace LinkEvent

// The link thread's events on their way to the window's thread. Push works
// from any thread; `Pushed` then tells the receiver, which connects it
// queued and pops the events on its own thread.
class LinkEventQueue : public QObject {
    Q_OBJECT

public:
    void Push(LinkEvent::Any event);
    std::optional<LinkEvent::Any> Pop();

signals:
    void Pushed();

private:
    QMutex m_mutex;
    std::deque<LinkEvent::Any> m_events;
};
