#pragma once
// The serial link to the PRO-83: probes and prepares a COM port, frames the
// scanner's commands and uploads one bank, all banks or the search bank of
// the current profile. It runs on the user-interface thread; its waits let
// window events run, so it refuses to be re-entered while an upload is on
// the stack.

#include "core/ErrorReport.h"
#include "link/LinkTimings.h"
#include "link/PortMap.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <cstdint>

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

class Pro83Comm : public QObject {
    Q_OBJECT

public:
    explicit Pro83Comm(QObject* parent = nullptr);
    ~Pro83Comm() override;

    // Frames (bytes, never text in a code page).
    static QByteArray BuildStartCom();
    static QByteArray BuildStopCom();
    // Flags arrive as delay, priority, lock-out and travel as lock-out,
    // priority, delay. Empty when the frame cannot be built (reported).
    static QByteArray BuildChanStr(std::uint8_t channel, const QByteArray& freq, bool delay, bool priority,
                                   bool lockOut);
    static QByteArray BuildSearchStr(std::uint8_t range, const QByteArray& lowFreq, const QByteArray& highFreq);
    // Megahertz with three integer digits at least and four decimals, a point
    // whatever the locale; "000.0000" for 0 Hz.
    static QByteArray Freq2Str(double hz);

    std::int32_t CommStatus() const { return m_commStatus; }
    int CommPort() const { return m_commPort; }
    // False (and nothing changes) while an upload runs.
    bool setCommPort(int port);
    bool ComPortOpen() const;
    // Opening is refused while an upload runs; closing always works (the
    // host closes the port in its time-out handler).
    void setComPortOpen(bool open);
    bool InDebug() const { return m_inDebug; }
    void setInDebug(bool on) { m_inDebug = on; }
    std::int32_t CableType() const { return m_cableType; }
    // 2 two-wire, 3 three-wire; false while an upload runs.
    bool setCableType(std::int32_t type);
    bool PowerOn() const { return m_powerOn; }
    // The baud rate Initialize prepared (9600 for a port reading below 110).
    std::int32_t BaudRate() const { return m_baudRate; }
    // The line settings last read by GetPortInfo.
    const PortSettings& LastPortSettings() const { return m_settings; }
    // The last channel or search frame built by an upload.
    const QByteArray& LastCmd() const { return m_lastCmd; }
    bool IsSending() const { return m_sending; }

    enum class PortState { Free, Missing, InUse, NoRights };
    // What opening COM n would meet: free, no such device, held by a
    // program (this one too), or refused to the user.
    PortState ProbePort(int n);
    // COM n names a device and no program holds it.
    bool COMAvailable(int n) { return ProbePort(n) == PortState::Free; }
    // Checks the port and prepares its line settings. False when refused
    // (an upload runs) or when the port cannot be used (the user is told).
    bool Initialize();

    UploadResult SendAllChannels();
    UploadResult SendBank(int bank);
    UploadResult SendSearch();

    // Only tests change the pacing.
    void setTimings(const LinkTimings& t) { m_timings = t; }
    const LinkTimings& timings() const { return m_timings; }
    PortMap& portMap() { return m_portMap; }

signals:
    // List 0: sent frames and status lines; list 1: received lines. Only
    // while InDebug is set.
    void DebugInfo(quint8 list, const QString& line);
    void RxTimeOut();
    void SendingChnl(quint8 channel);
    void SendingSrch(quint8 range);
    // After every upload that started, whatever its end.
    void UploadEnded(UploadResult result);
    // The comm log could not be written and was closed (the user was told).
    void CommLogStopped();

private:
    enum class Kind { AllChannels, Bank, Search };

    UploadResult RunUpload(Kind kind, int bank);
    UploadResult SendItems(Kind kind, int bank, int profile, int& current);
    bool OpenComPort();
    void CloseComPort();
    void Delay(LinkTimings::ms wait);
    bool Get_ResponseTo(const QByteArray& frame);
    bool AwaitEcho(const QByteArray& frame, QByteArray& reply);
    bool GetPortInfo(const QString& device);
    void Log(quint8 list, const QByteArray& line);
    ErrInfo OpenFailure(const QString& device) const;

    QSerialPort m_port;
    QString m_openDevice;  // the device of m_port while it is open
    LinkTimings m_timings = LinkTimings::Protocol();
    PortMap m_portMap;
    int m_commPort = 2;
    bool m_inDebug = false;
    std::int32_t m_cableType = 3;
    std::int32_t m_commStatus = 0;
    bool m_powerOn = false;
    std::int32_t m_baudRate = 9600;
    PortSettings m_settings;
    QByteArray m_lastCmd;
    bool m_sending = false;
    bool m_lineLost = false;  // hang-up or port error during the current wait
};
