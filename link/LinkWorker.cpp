// The link's thread: the port, the exchange of frames with their echo
// waits and pauses, the uploads and Initialize's preparation.
#include "link/LinkWorker.h"

#include "core/CommLog.h"
#include "core/Wait.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <exception>
#include <new>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

QString Crlf() { return QStringLiteral("\r\n"); }

// ">> " or "<< " + the first four bytes in hexadecimal + the rest.
QByteArray FrameLine(const char* prefix, const QByteArray& bytes, const char* between) {
    // Bytes 01 02 03 04 followed by "AB" give ">> 01020304AB"; the bytes after the fourth go out
    // unconverted.
    return prefix + bytes.left(4).toHex().toUpper() + between + bytes.mid(4);
}

bool LineLost(QSerialPort::SerialPortError e) {
    switch (e) {
    case QSerialPort::NoError:
    case QSerialPort::UnsupportedOperationError:  // DTR on a pseudo-terminal
    case QSerialPort::TimeoutError:
        return false;
    default:
        return true;
    }
}

bool NoRightsTo(const QString& device) {
    // errno is read only after access() has failed. Asking for EACCES keeps a missing device or
    // another failure from being taken for a lack of rights.
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0 && errno == EACCES;
}

// The system's speed codes are constants, not rates, hence the table.
std::int32_t BaudOf(speed_t s) {
    static constexpr std::pair<speed_t, std::int32_t> table[] = {
        {B0, 0},          {B50, 50},         {B75, 75},         {B110, 110},       {B134, 134},
        {B150, 150},      {B200, 200},       {B300, 300},       {B600, 600},       {B1200, 1200},
        {B1800, 1800},    {B2400, 2400},     {B4800, 4800},     {B9600, 9600},     {B19200, 19200},
        {B38400, 38400},  {B57600, 57600},   {B115200, 115200}, {B230400, 230400}, {B460800, 460800},
        {B921600, 921600}};
    for (const auto& [code, baud] : table)
        if (code == s) return baud;
    // An unlisted code gives 0, as B0 does; Prepare then falls back to 9600.
    return 0;
}

}  // namespace

// The order of the checks matters: a missing device is ruled out first, then the user's rights are
// tested, because QSerialPort reports PermissionError both for a locked port and for one the user
// may not open. What is left of that error means that the port is held.
ErrInfo PortOpenFailure(const QString& device, QSerialPort::SerialPortError error, const QString& errorText) {
    if (device.isEmpty() || error == QSerialPort::DeviceNotFoundError || !QFileInfo::exists(device))
        return {8002, QStringLiteral("Invalid Port Number")};
    if (NoRightsTo(device))
        return {ErrNo::PermissionDenied,
                QStringLiteral("Permission denied: your user account may not use %1 (it needs membership of the "
                               "\"dialout\" group)")
                    .arg(device)};
    if (error == QSerialPort::PermissionError) return {8005, QStringLiteral("Port already open")};
    return {8002, errorText};
}

LinkWorker::LinkWorker(LinkEventQueue& events, QObject* parent) : QObject(parent), m_events(events), m_port(this) {
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // Errors of a failed open don't count, as the port isn't open then. The flag stays set
        // until the next successful OpenComPort. This connection is older than the one AwaitEcho
        // makes, so the flag is already set when that one wakes the wait.
        if (LineLost(e) && m_port.isOpen()) m_lineLost = true;
    });
}

LinkWorker::~LinkWorker() {
    if (m_port.isOpen()) m_port.close();
}

void LinkWorker::Stop() {
    // Set before the signal: a Delay that is running is woken by `stopping`, and one that starts
    // later sees the flag and returns at once. The closed port makes the job's next exchange fail.
    m_stopped = true;
    CloseComPort();
    emit stopping();
}

// Called after the port has changed, so that the state and its new number belong together. Open
// and Close return the same number without raising it again, which lets the receiver match the
// answer with the event.
void LinkWorker::PostPort() { m_events.Push(LinkEvent::Port{{m_port.isOpen(), ++m_portChanges}}); }

PortState LinkWorker::Probe(const QString& device) {
    if (device.isEmpty() || !QFileInfo::exists(device)) return PortState::Missing;
    if (m_port.isOpen() && m_openDevice == device) return PortState::InUse;  // our own upload holds it
    QSerialPort probe;
    probe.setPortName(device);
    // The test is a real open and close on a separate object; m_port and its change number stay
    // untouched, and no Port event is sent.
    if (probe.open(QIODevice::ReadWrite)) {
        probe.close();
        return PortState::Free;
    }
    return NoRightsTo(device) ? PortState::NoRights : PortState::InUse;
}

PortOpenState LinkWorker::Open(const QString& device) {
    OpenComPort(device);
    return {m_port.isOpen(), m_portChanges};
}

// On a port that is closed already, this returns the old number and sends no event.
PortOpenState LinkWorker::Close() {
    CloseComPort();
    return {false, m_portChanges};
}

bool LinkWorker::GetPortInfo(const QString& device, PortSettings& settings, QSerialPort::SerialPortError& error) {
    error = QSerialPort::DeviceNotFoundError;
    // A device that is not there cannot be opened: no lock file is written
    // and removed for it (a millisecond and more of every start).
    if (device.isEmpty() || !QFileInfo::exists(device)) return false;
    {
        // The lock and the exclusive open keep out a second program.
        QSerialPort probe;
        // The probe lives only in this block: its destructor closes the device and gives up the
        // exclusive hold, without which the open() below could fail.
        probe.setPortName(device);
        if (!probe.open(QIODevice::ReadWrite)) {
            error = probe.error();
            return false;
        }
    }
    // From here on a false result comes with NoError: the device could be opened, but its settings
    // could not be read.
    error = QSerialPort::NoError;
    // O_NOCTTY keeps the device from becoming the process's controlling terminal, and O_NONBLOCK
    // keeps open() from waiting for a carrier.
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    termios tio{};
    const bool read = ::tcgetattr(fd, &tio) == 0;
    ::close(fd);
    if (!read) return false;
    settings.baudRate = BaudOf(cfgetospeed(&tio));
    switch (tio.c_cflag & CSIZE) {
    case CS5: settings.byteSize = 5; break;
    case CS6: settings.byteSize = 6; break;
    case CS7: settings.byteSize = 7; break;
    default: settings.byteSize = 8; break;
    }
    // CMSPAR turns odd and even into mark and space: PARENB alone is 2 (even), PARENB with CMSPAR
    // and PARODD is 3 (mark).
    if (!(tio.c_cflag & PARENB)) settings.parity = 0;
    else if (tio.c_cflag & CMSPAR) settings.parity = (tio.c_cflag & PARODD) ? 3 : 4;
    else settings.parity = (tio.c_cflag & PARODD) ? 1 : 2;
    settings.flags = std::uint32_t(tio.c_cflag);
    return true;
}

// Both ways out push Prepared as the last event. When the link's port is open already, nothing is
// probed: the request's values are passed back and only the line is set again.
void LinkWorker::Prepare(const PortPreparation& request) {
    PortPrepared out;
    out.commStatus = request.commStatus;  // unchanged unless the port is checked
    out.powerOn = m_port.isOpen();
    out.baudRate = request.baudRate;
    out.settings = request.settings;
    m_timings = request.timings;
    if (!out.powerOn) {
        QSerialPort::SerialPortError error = QSerialPort::NoError;
        // Stays 0 if the check fails, so the failure report carries status 0 and ok false.
        out.commStatus = 0;
        if (!GetPortInfo(request.device, out.settings, error)) {
            const QString com = QStringLiteral("COM") + QString::number(request.commPort);
            const ErrInfo why = PortOpenFailure(request.device, error, QString());
            m_events.Push(LinkEvent::Message{
                why.Number == ErrNo::PermissionDenied
                    ? com + QStringLiteral(": Permission Denied!") + Crlf() + why.Description
                    : com + QStringLiteral(": In Use!") + Crlf() + QStringLiteral("Please Select a Different COM Port..."),
                MsgIcon::Critical});
            m_events.Push(LinkEvent::Prepared{out});
            return;
        }
        out.commStatus = 1;
        out.baudRate = out.settings.baudRate;
    }
    // A port at 9600 baud, no parity, 8 bits and flags 0xCBD gives "9600,0,8,CBD" after the equals
    // sign. The line goes to the event queue only, not through Log to the comm log.
    m_events.Push(LinkEvent::Debug{0, QStringLiteral("Setttings=%1,%2,%3,%4")
                                          .arg(out.settings.baudRate)
                                          .arg(out.settings.parity)
                                          .arg(out.settings.byteSize)
                                          .arg(QString::number(out.settings.flags, 16).toUpper())
                                          .toLatin1()});
    // Catches the 0 of an unknown speed, and also 50 and 75 baud. The settings and the line above
    // keep the rate as it was read.
    if (out.baudRate < 110) out.baudRate = 9600;
    Delay(m_timings.initBefore);
    // Asked again because the port may have closed during the wait. If it was not open, the two
    // delays simply follow each other.
    if (m_port.isOpen()) SetLine(out.baudRate);
    Delay(m_timings.initAfter);
    m_events.Push(LinkEvent::Debug{0, QByteArrayLiteral("ComState Ok")});
    out.ok = true;
    m_events.Push(LinkEvent::Prepared{out});
}

void LinkWorker::SetLine(std::int32_t baudRate) {
    if (!m_port.isOpen()) return;
    m_port.setBaudRate(baudRate);
    // Dropping DTR first makes sure that raising it is a real change on the line.
    m_port.setDataTerminalReady(false);
    m_port.setDataTerminalReady(true);
    // A DTR call that the device doesn't support leaves an error behind, which must not be taken
    // for a later one.
    m_port.clearError();
}

bool LinkWorker::OpenComPort(const QString& device) {
    // An open port stays on its device with its settings; the argument is not looked at then.
    if (m_port.isOpen()) return true;
    m_port.setPortName(device);
    // QSerialPort keeps these values while closed and applies them when it opens.
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (device.isEmpty() || !m_port.open(QIODevice::ReadWrite)) {
        // Built before clearError(), which would wipe the error and its text.
        const ErrInfo why = PortOpenFailure(device, m_port.error(), m_port.errorString());
        m_port.clearError();
        m_events.Push(LinkEvent::Message{QStringLiteral("PortOpen: %1-%2").arg(why.Number).arg(why.Description),
                                         MsgIcon::Critical});
        return false;
    }
    m_port.setDataTerminalReady(true);  // fails on a pseudo-terminal, which needs none
    m_port.clearError();
    m_openDevice = device;
    // Forgets a loss from an earlier connection; otherwise AwaitEcho would fail at once on the new
    // one.
    m_lineLost = false;
    PostPort();
    return true;
}

void LinkWorker::CloseComPort() {
    // Lets several places close the port in turn, as SendItems and then Upload do, with one Port
    // event for one real closing.
    if (!m_port.isOpen()) return;
    m_port.close();
    m_port.clearError();
    m_openDevice.clear();
    PostPort();
}

// Only `stopping` cuts a pause short; closing the port alone does not. After Stop a job runs
// through its remaining steps without pausing.
void LinkWorker::Delay(LinkTimings::ms wait) {
    if (m_stopped) return;
    Wait::Loop pause;
    pause.wakeOn(this, &LinkWorker::stopping);
    pause.run(wait);
}

void LinkWorker::Log(quint8 list, const QByteArray& line) {
    ErrInfo err;
    // A failed write is reported only if it comes with an error. The line still reaches the window
    // as a Debug event, after the message and LogStopped.
    if (!DebugFile.WriteLine(line, err) && err.isError()) {
        m_events.Push(LinkEvent::Message{QStringLiteral("Comm log: %1 - %2").arg(err.Number).arg(err.Description) +
                                             Crlf() + DebugFile.Path() + Crlf() +
                                             QStringLiteral("Logging has stopped."),
                                         MsgIcon::Exclamation});
        m_events.Push(LinkEvent::LogStopped{});
    }
    m_events.Push(LinkEvent::Debug{list, line});
}

void LinkWorker::SetLastCmd(const QByteArray& frame) {
    m_lastCmd = frame;
    m_events.Push(LinkEvent::LastCmd{frame});
}

// Waits for the scanner's echo of `frame`: until nothing more is waiting and
// the reply is at least as long as the frame. False on the deadline, when the
// port is closed meanwhile, and when the line goes away.
bool LinkWorker::AwaitEcho(const QByteArray& frame, QByteArray& reply) {
    // One deadline covers the whole echo: with 12 seconds, bytes that arrive after 11 leave one
    // second for the rest.
    const QDeadlineTimer deadline(m_timings.replyTimeout, Qt::PreciseTimer);
    Wait::Loop wait;
    wait.wakeOn(&m_port, &QSerialPort::readyRead);
    wait.wakeOn(&m_port, &QSerialPort::aboutToClose);
    wait.wakeOn(this, &LinkWorker::stopping);
    const QMetaObject::Connection lost =
        connect(&m_port, &QSerialPort::errorOccurred, &m_port, [&wait](QSerialPort::SerialPortError e) {
            if (LineLost(e)) wait.wake();
        });
    // The lambda holds a reference to `wait`, so the connection must end first. The guard is
    // declared after `wait` and is therefore destroyed before it, on every return.
    const auto done = qScopeGuard([lost] { QObject::disconnect(lost); });
    for (;;) {
        // A lost line is checked before reading, and a full reply before the deadline, so an echo
        // that is complete just as time runs out still counts.
        if (!m_port.isOpen() || m_lineLost) return false;
        reply += m_port.readAll();
        // The length decides: for a 20-byte frame, 12 bytes keep the loop waiting and 8 more end
        // it.
        if (reply.size() >= frame.size() && m_port.bytesAvailable() == 0) return true;
        if (deadline.hasExpired()) return false;
        wait.runUntil(deadline);
    }
}

// Sends one frame and waits for its answer. A closed port or an empty frame gives false without a
// log line; later failures are logged as a timeout, including a write that did not take the whole
// frame.
bool LinkWorker::Get_ResponseTo(const QByteArray& frame) {
    if (!m_port.isOpen()) return false;
    if (frame.isEmpty()) return false;  // the builder failed and said so
    Log(0, FrameLine(">> ", frame, ""));
    bool ok = m_port.write(frame) == frame.size();
    // write() only fills QSerialPort's buffer; flush() hands over what the port takes now, before
    // the reply time starts.
    m_port.flush();
    QByteArray reply;
    if (ok && m_cableType == 2) {
        m_port.readAll();  // no receive line: whatever came is noise
        // The frame stands in for the reply, so the log shows the same pair of lines as with the
        // other cables.
        reply = frame;
        Delay(m_timings.settle);
        // Without an echo, success means only that the port survived the settling time.
        ok = m_port.isOpen() && !m_lineLost;
    } else if (ok) {
        ok = AwaitEcho(frame, reply);
    }
    if (!ok) {
        Log(1, QByteArrayLiteral("<< Rx TimedOut..."));
        return false;
    }
    Log(1, FrameLine("<< ", reply, " "));
    return true;
}

// Exceptions end here, so Ended is pushed after a failure too, and the receiver can count on it as
// the last event.
void LinkWorker::Upload(const UploadPlan& plan) {
    m_cableType = plan.cableType;
    m_timings = plan.timings;
    // SendItems writes it through a reference, so the number is still known after an exception has
    // left that method.
    int current = 0;  // channel or range being sent, for the failure message
    UploadResult result = UploadResult::Failed;
    const auto failed = [&](std::int32_t number, const QString& description) {
        using Kind = UploadPlan::Kind;
        const char* name = plan.kind == Kind::AllChannels ? "SendAll" : plan.kind == Kind::Bank ? "SendBank" : "SendSearch";
        QString text = QStringLiteral("%1: %2-%3").arg(QLatin1String(name)).arg(number).arg(description);
        // Running out of memory on channel 17 of a bank gives "SendBank: 7-Out of memory", then a
        // line with "CH:17 " and the last frame set.
        if (plan.kind == Kind::Bank) text += Crlf() + QStringLiteral("CH:%1 ").arg(current) + QString::fromLatin1(m_lastCmd);
        m_events.Push(LinkEvent::Message{text, MsgIcon::Critical});
        result = UploadResult::Failed;
    };
    try {
        result = SendItems(plan, current);
    } catch (const std::bad_alloc&) {
        failed(7, QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        failed(ErrNo::InvalidProcedureCall, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        failed(ErrNo::InvalidProcedureCall, QStringLiteral("Unexpected failure"));
    }
    // Needed after an exception, which leaves the port open; otherwise the port is closed already
    // and nothing happens. It comes before Ended so that the Port event precedes the job's last
    // one.
    CloseComPort();
    m_events.Push(LinkEvent::Ended{result});
}

UploadResult LinkWorker::SendItems(const UploadPlan& plan, int& current) {
    const bool bank = plan.kind == UploadPlan::Kind::Bank;
    const LinkTimings::ms pause = bank ? m_timings.pauseBank : m_timings.pauseAll;
    const auto timedOut = [this] {
        // Closing first puts the Port event ahead of TimedOut in the queue.
        CloseComPort();
        m_events.Push(LinkEvent::TimedOut{});
        return UploadResult::TimedOut;
    };

    // The result isn't needed: after a failed open, which has shown its message, the start frame
    // meets a closed port and the upload ends as TimedOut.
    OpenComPort(plan.device);
    // Clears the frame of an earlier upload, which a failure message would otherwise quote.
    if (bank) SetLastCmd({});
    if (!Get_ResponseTo(plan.startFrame)) return timedOut();
    Delay(pause);

    for (const UploadPlan::Item& item : plan.items) {
        // Set before anything in this round can throw, so that a failure is reported with this
        // item's number.
        current = item.number;
        m_events.Push(LinkEvent::Sending{item.number, plan.kind == UploadPlan::Kind::Search});
        if (plan.beforeItem) plan.beforeItem(item.number);
        SetLastCmd(item.frame);
        if (!Get_ResponseTo(item.frame)) return timedOut();
        // The last item is followed by a pause too, before the stop frame. For 200 channels at 250
        // ms these pauses alone take 50 seconds.
        Delay(pause);
    }

    UploadResult result = UploadResult::Completed;
    // Unlike the earlier frames, a missing reply here doesn't return at once: every item has been
    // exchanged, so the pause and the normal closing still follow, and the Port event comes after
    // TimedOut.
    if (!Get_ResponseTo(plan.stopFrame)) {
        m_events.Push(LinkEvent::TimedOut{});  // the port is still open; the host may close it
        result = UploadResult::TimedOut;
    }
    Delay(pause);
    CloseComPort();
    return result;
}
