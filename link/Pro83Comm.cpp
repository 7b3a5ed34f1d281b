/*
 * Carries an upload from the stored profile to the scanner. RunUpload guards it and cleans up,
 * SendItems opens the port and goes through the start, item and stop frames, and Get_ResponseTo
 * writes one frame and waits for its echo. The waits run window events, so m_sending stays set for
 * the whole upload and turns away a second upload, Initialize and changes of port or cable.
 * Closing the port remains possible and ends a wait for an echo, as does a lost line, which
 * m_lineLost records.
 */
#include "link/Pro83Comm.h"

#include "core/CommLog.h"

#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/Wait.h"
#include "core/Platform.h"
#include "core/Records.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScopeGuard>

#include <exception>
#include <new>

#include <cerrno>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

QString Crlf() { return QStringLiteral("\r\n"); }

// ">> " or "<< " + the first four bytes in hexadecimal + the rest.
QByteArray FrameLine(const char* prefix, const QByteArray& bytes, const char* between) {
    // For the start frame the hexadecimal part reads 81040101; its payload and checksum follow as
    // raw bytes.
    return prefix + bytes.left(4).toHex().toUpper() + between + bytes.mid(4);
}

// Only a true result sets m_lineLost or wakes AwaitEcho, so the errors listed as false leave an
// upload running.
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

std::int32_t BaudOf(speed_t s) {
    static constexpr std::pair<speed_t, std::int32_t> table[] = {
        {B0, 0},          {B50, 50},         {B75, 75},         {B110, 110},       {B134, 134},
        {B150, 150},      {B200, 200},       {B300, 300},       {B600, 600},       {B1200, 1200},
        {B1800, 1800},    {B2400, 2400},     {B4800, 4800},     {B9600, 9600},     {B19200, 19200},
        {B38400, 38400},  {B57600, 57600},   {B115200, 115200}, {B230400, 230400}, {B460800, 460800},
        {B921600, 921600}};
    for (const auto& [code, baud] : table)
        if (code == s) return baud;
    // A speed outside the table reads as 0, which Initialize replaces by 9600.
    return 0;
}

}  // namespace

Pro83Comm::Pro83Comm(QObject* parent) : QObject(parent) {
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // Errors of a failed open() arrive while the port is not open and must not count as a lost
        // line.
        if (LineLost(e) && m_port.isOpen()) m_lineLost = true;
    });
}

Pro83Comm::~Pro83Comm() { CloseComPort(); }

bool Pro83Comm::setCommPort(int port) {
    if (m_sending) return false;
    m_commPort = port;
    return true;
}

bool Pro83Comm::ComPortOpen() const { return m_port.isOpen(); }

void Pro83Comm::setComPortOpen(bool open) {
    if (open == m_port.isOpen()) return;
    if (open) {
        // Refused without a message during an upload; ComPortOpen() tells the caller how it ended.
        if (!m_sending) OpenComPort();
    } else {
        CloseComPort();
    }
}

bool Pro83Comm::setCableType(std::int32_t type) {
    if (m_sending) return false;
    m_cableType = type;
    return true;
}

// Why a device could not be opened, in the words the user needs.
ErrInfo Pro83Comm::OpenFailure(const QString& device) const {
    // Reads the error left in m_port, so OpenComPort has to call this before clearError().
    if (device.isEmpty() || m_port.error() == QSerialPort::DeviceNotFoundError || !QFileInfo::exists(device))
        return {8002, QStringLiteral("Invalid Port Number")};
    // errno means something only after access() has failed, hence the order of the two tests.
    if (::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0 && errno == EACCES)
        return {ErrNo::PermissionDenied,
                QStringLiteral("Permission denied: your user account may not use %1 (it needs membership of the "
                               "\"dialout\" group)")
                    .arg(device)};
    // Missing rights were ruled out above, so a PermissionError is taken as a port that is held
    // already.
    if (m_port.error() == QSerialPort::PermissionError) return {8005, QStringLiteral("Port already open")};
    return {8002, m_port.errorString()};
}

Pro83Comm::PortState Pro83Comm::ProbePort(int n) {
    const QString device = m_portMap.Device(n);
    if (device.isEmpty() || !QFileInfo::exists(device)) return PortState::Missing;
    // Answered before the trial open, which would collide with our own handle. m_openDevice keeps
    // its last value after a close, so it counts only together with isOpen().
    if (m_port.isOpen() && m_openDevice == device) return PortState::InUse;  // our own upload holds it
    QSerialPort probe;
    probe.setPortName(device);
    // The answer holds for this moment only, since the probe lets go of the device at once.
    if (probe.open(QIODevice::ReadWrite)) {
        probe.close();
        return PortState::Free;
    }
    if (::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0 && errno == EACCES) return PortState::NoRights;
    return PortState::InUse;
}

bool Pro83Comm::GetPortInfo(const QString& device) {
    // Reset first, so that each failed return leaves 0; only a complete read of the settings sets
    // 1.
    m_commStatus = 0;
    // A device that is not there cannot be opened: no lock file is written
    // and removed for it (a millisecond and more of every start).
    if (device.isEmpty() || !QFileInfo::exists(device)) return false;
    {
        // The lock and the exclusive open keep out a second program.
        QSerialPort probe;
        probe.setPortName(device);
        if (!probe.open(QIODevice::ReadWrite)) return false;
    }
    // The probe is closed by the end of its block; its exclusive hold would make this open fail.
    // O_NONBLOCK keeps the call from waiting for a carrier, and O_NOCTTY keeps the device from
    // becoming the controlling terminal.
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    termios tio{};
    const bool read = ::tcgetattr(fd, &tio) == 0;
    ::close(fd);
    if (!read) return false;
    m_settings.baudRate = BaudOf(cfgetospeed(&tio));
    switch (tio.c_cflag & CSIZE) {
    case CS5: m_settings.byteSize = 5; break;
    case CS6: m_settings.byteSize = 6; break;
    case CS7: m_settings.byteSize = 7; break;
    default: m_settings.byteSize = 8; break;
    }
    // CMSPAR turns odd and even into mark and space: with PARENB and CMSPAR set, PARODD gives 3
    // and its absence 4.
    if (!(tio.c_cflag & PARENB)) m_settings.parity = 0;
    else if (tio.c_cflag & CMSPAR) m_settings.parity = (tio.c_cflag & PARODD) ? 3 : 4;
    else m_settings.parity = (tio.c_cflag & PARODD) ? 1 : 2;
    m_settings.flags = std::uint32_t(tio.c_cflag);
    m_commStatus = 1;
    return true;
}

bool Pro83Comm::Initialize() {
    if (m_sending) return false;
    // A port that is already open is not probed, and m_baudRate keeps its earlier value.
    m_powerOn = m_port.isOpen();
    if (!m_powerOn) {
        const QString device = m_portMap.Device(m_commPort);
        if (!GetPortInfo(device)) {
            const QString com = QStringLiteral("COM") + QString::number(m_commPort);
            const ErrInfo why = OpenFailure(device);
            // Only missing rights get their own message; every other reason, a missing device
            // included, is shown as in use.
            if (why.Number == ErrNo::PermissionDenied)
                Platform::MsgBox(com + QStringLiteral(": Permission Denied!") + Crlf() + why.Description,
                                 MsgButtons::Ok, MsgIcon::Critical);
            else
                Platform::MsgBox(com + QStringLiteral(": In Use!") + Crlf() +
                                     QStringLiteral("Please Select a Different COM Port..."),
                                 MsgButtons::Ok, MsgIcon::Critical);
            return false;
        }
        m_baudRate = m_settings.baudRate;
    }
    if (m_inDebug)
        emit DebugInfo(0, QStringLiteral("Setttings=%1,%2,%3,%4")
                              .arg(m_settings.baudRate)
                              .arg(m_settings.parity)
                              .arg(m_settings.byteSize)
                              .arg(QString::number(m_settings.flags, 16).toUpper()));
    // A port reading 75 is prepared for 9600, one reading 110 stays at 110.
    if (m_baudRate < 110) m_baudRate = 9600;
    m_sending = true;  // the waits below let window events run
    const auto done = qScopeGuard([this] { m_sending = false; });
    Delay(m_timings.initBefore);
    // Asked after the wait, because a window handler may have closed the port during it.
    if (m_port.isOpen()) {
        m_port.setBaudRate(m_baudRate);
        // Lowered first, so that raising it is a real change on the line even if it was up before.
        m_port.setDataTerminalReady(false);
        m_port.setDataTerminalReady(true);
        m_port.clearError();
    }
    Delay(m_timings.initAfter);
    if (m_inDebug) emit DebugInfo(0, QStringLiteral("ComState Ok"));
    return true;
}

bool Pro83Comm::OpenComPort() {
    // An open port is kept with the settings it has; those below apply to a fresh open only.
    if (m_port.isOpen()) return true;
    const QString device = m_portMap.Device(m_commPort);
    // QSerialPort stores settings made while it is closed and applies them in open().
    m_port.setPortName(device);
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (device.isEmpty() || !m_port.open(QIODevice::ReadWrite)) {
        const ErrInfo why = OpenFailure(device);
        m_port.clearError();
        Platform::MsgBox(QStringLiteral("PortOpen: %1-%2").arg(why.Number).arg(why.Description), MsgButtons::Ok,
                         MsgIcon::Critical);
        return false;
    }
    m_port.setDataTerminalReady(true);  // fails on a pseudo-terminal, which needs none
    m_port.clearError();
    m_openDevice = device;
    // The only place that clears the flag: once the line is lost, each exchange fails until the
    // port is opened again.
    m_lineLost = false;
    return true;
}

void Pro83Comm::CloseComPort() {
    // Makes a repeated close harmless: the time-out path, a host's handler and the guard in
    // RunUpload may all close the same port.
    if (!m_port.isOpen()) return;
    // Emits aboutToClose, which wakes a waiting AwaitEcho.
    m_port.close();
    m_port.clearError();
}

void Pro83Comm::Delay(LinkTimings::ms wait) { ModMain::Delay(wait); }

void Pro83Comm::Log(quint8 list, const QByteArray& line) {
    if (DebugFile.IsOpen()) {
        ErrInfo err;
        // A failed write closes the log, so later lines skip this branch and the user is told
        // once. The upload itself goes on.
        if (!DebugFile.WriteLine(line, err)) {
            Platform::MsgBox(QStringLiteral("Comm log: %1 - %2").arg(err.Number).arg(err.Description) + Crlf() +
                                 DebugFile.Path() + Crlf() + QStringLiteral("Logging has stopped."),
                             MsgButtons::Ok, MsgIcon::Exclamation);
            emit CommLogStopped();
        }
    }
    // Latin-1 maps each byte to one character, so raw frame bytes reach the list without loss.
    if (m_inDebug) emit DebugInfo(list, QString::fromLatin1(line));
}

// Waits for the scanner's echo of `frame`: until nothing more is waiting and
// the reply is at least as long as the frame. False on the deadline, when the
// port is closed meanwhile, and when the line goes away.
bool Pro83Comm::AwaitEcho(const QByteArray& frame, QByteArray& reply) {
    // One deadline covers the whole echo; bytes that trickle in do not extend it.
    const QDeadlineTimer deadline(m_timings.replyTimeout, Qt::PreciseTimer);
    Wait::Loop wait(Wait::Input::Allowed);
    // Connected before the first check of the port, so a signal that comes between a check and the
    // wait is not missed: it ends the next run at once.
    wait.wakeOn(&m_port, &QSerialPort::readyRead);
    wait.wakeOn(&m_port, &QSerialPort::aboutToClose);
    const QMetaObject::Connection lost =
        connect(&m_port, &QSerialPort::errorOccurred, &m_port, [&wait](QSerialPort::SerialPortError e) {
            if (LineLost(e)) wait.wake();
        });
    // The handler refers to the local `wait`, so it must be disconnected before `wait` is
    // destroyed. Being declared later, this guard runs first.
    const auto done = qScopeGuard([lost] { QObject::disconnect(lost); });
    for (;;) {
        if (!m_port.isOpen() || m_lineLost) return false;
        // Read before the deadline is tested, so an echo that arrived at the last moment still
        // counts.
        reply += m_port.readAll();
        if (reply.size() >= frame.size() && m_port.bytesAvailable() == 0) return true;
        if (deadline.hasExpired()) return false;
        wait.runUntil(deadline);
    }
}

bool Pro83Comm::Get_ResponseTo(const QByteArray& frame) {
    if (!m_port.isOpen()) return false;
    if (frame.isEmpty()) return false;  // the builder failed and said so
    Log(0, FrameLine(">> ", frame, ""));
    bool ok = m_port.write(frame) == frame.size();
    // Starts the sending now instead of at a later turn of the event loop.
    m_port.flush();
    QByteArray reply;
    if (ok && m_cableType == 2) {
        m_port.readAll();  // no receive line: whatever came is noise
        // Stands in for the echo, so the log shows a reply line here as it does with a three-wire
        // cable.
        reply = frame;
        Delay(m_timings.settle);
        // Window events ran during the delay, so the port may have been closed or the line lost.
        ok = m_port.isOpen() && !m_lineLost;
    } else if (ok) {
        ok = AwaitEcho(frame, reply);
    }
    if (!ok) {
        // A short write, a closed port and a lost line are logged in the same words as a missed
        // deadline.
        Log(1, QByteArrayLiteral("<< Rx TimedOut..."));
        return false;
    }
    Log(1, FrameLine("<< ", reply, " "));
    return true;
}

UploadResult Pro83Comm::SendAllChannels() { return RunUpload(Kind::AllChannels, 0); }

UploadResult Pro83Comm::SendSearch() { return RunUpload(Kind::Search, 0); }

UploadResult Pro83Comm::SendBank(int bank) {
    if (bank < 1 || bank > NumBanks) {
        // During an upload the refusal is silent, like the one in RunUpload.
        if (!m_sending)
            Platform::MsgBox(QStringLiteral("SendBank: %1-Subscript out of range").arg(ErrNo::SubscriptOutOfRange) +
                                 Crlf() +
                                 QStringLiteral("Bank %1 is not a scan bank (1 to 10); nothing was sent.").arg(bank),
                             MsgButtons::Ok, MsgIcon::Critical);
        return UploadResult::Refused;
    }
    return RunUpload(Kind::Bank, bank);
}

UploadResult Pro83Comm::RunUpload(Kind kind, int bank) {
    // SendItems indexes ProfData with this number and does not check it again.
    if (m_sending || CurProf < 0 || CurProf >= MaxProfiles) return UploadResult::Refused;
    m_sending = true;
    const int profile = CurProf;  // the profile of this upload, whatever the user switches to meanwhile
    int current = 0;              // channel or range being sent, for the failure message
    UploadResult result = UploadResult::Failed;
    {
        // Closes the port before it clears m_sending, and runs before UploadEnded is emitted. A
        // handler of that signal thus finds the port closed and can start the next upload.
        const auto ended = qScopeGuard([this] {
            CloseComPort();
            m_sending = false;
        });
        try {
            result = SendItems(kind, bank, profile, current);
        } catch (const std::exception& e) {
            // Running out of memory gets number 7; other exceptions share one number and bring
            // their own text.
            const bool noMemory = dynamic_cast<const std::bad_alloc*>(&e) != nullptr;
            const char* name = kind == Kind::AllChannels ? "SendAll" : kind == Kind::Bank ? "SendBank" : "SendSearch";
            QString text = QStringLiteral("%1: %2-%3")
                               .arg(QLatin1String(name))
                               .arg(noMemory ? 7 : ErrNo::InvalidProcedureCall)
                               .arg(noMemory ? QStringLiteral("Out of memory") : QString::fromLocal8Bit(e.what()));
            if (kind == Kind::Bank) text += Crlf() + QStringLiteral("CH:%1 ").arg(current) + QString::fromLatin1(m_lastCmd);
            Platform::MsgBox(text, MsgButtons::Ok, MsgIcon::Critical);
            result = UploadResult::Failed;
        }
    }
    emit UploadEnded(result);
    return result;
}

UploadResult Pro83Comm::SendItems(Kind kind, int bank, int profile, int& current) {
    const LinkTimings::ms pause = kind == Kind::Bank ? m_timings.pauseBank : m_timings.pauseAll;
    const auto timedOut = [this] {
        // Closed before the signal, so handlers of RxTimeOut find the port closed, unlike after a
        // failed stop frame.
        CloseComPort();
        emit RxTimeOut();
        return UploadResult::TimedOut;
    };

    // The result is not needed: with the port closed, Get_ResponseTo refuses the start frame and
    // the upload ends as timed out.
    OpenComPort();
    // RunUpload shows this frame when a bank upload fails; clearing it keeps a frame of an earlier
    // upload out of that message.
    if (kind == Kind::Bank) m_lastCmd.clear();
    if (!Get_ResponseTo(BuildStartCom())) return timedOut();
    Delay(pause);

    if (kind == Kind::Search) {
        for (int range = 1; range <= NumSrchs; ++range) {
            // Set before the frame is built, so a failure while building it is put down to the
            // right item.
            current = range;
            emit SendingSrch(quint8(range));
            const SrchRec& rec = ProfData[profile].Srchs[range];
            m_lastCmd = BuildSearchStr(std::uint8_t(range), Freq2Str(rec.LowFreq), Freq2Str(rec.HighFreq));
            if (!Get_ResponseTo(m_lastCmd)) return timedOut();
            Delay(pause);
        }
    } else {
        // For bank 3 both limits are 3 and the outer loop runs once; an all-channels upload goes
        // from 1 to NumBanks.
        const int first = kind == Kind::Bank ? bank : 1;
        const int last = kind == Kind::Bank ? bank : NumBanks;
        for (int b = first; b <= last; ++b) {
            for (int slot = 1; slot <= ChnlsPerBank; ++slot) {
                const int n = ChannelNumber(b, slot);
                current = n;
                emit SendingChnl(quint8(n));
                // Read from the live profile just before sending, so a change made during the
                // upload reaches channels that have not gone out yet.
                const ChnlRec& rec = ProfData[profile].Banks[b].Chnls[slot];
                m_lastCmd = BuildChanStr(std::uint8_t(n), Freq2Str(rec.Freq), rec.Delay, rec.Priority, rec.LockOut);
                if (!Get_ResponseTo(m_lastCmd)) return timedOut();
                Delay(pause);
            }
        }
    }

    UploadResult result = UploadResult::Completed;
    // All items have been exchanged by now. A failure here changes the result but still passes
    // through the pause and the close below.
    if (!Get_ResponseTo(BuildStopCom())) {
        emit RxTimeOut();  // the port is still open; the host may close it
        result = UploadResult::TimedOut;
    }
    Delay(pause);
    CloseComPort();
    return result;
}
