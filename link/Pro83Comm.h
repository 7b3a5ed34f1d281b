#pragma once
// The serial link to the PRO-83: probes and prepares a COM port, frames the
// scanner's commands and uploads one bank, all banks or the search bank of
// the current profile. The port, the exchanges and the pauses live on the
// link's own thread (LinkWorker), so no window, request or busy handler can
// hold an upload; an upload sends the records as they were when it started.
// The calls themselves return when the transfer has ended, with window
// events running meanwhile, and the link's events reach the window's thread
// one at a time in the order they happened. It refuses to be re-entered
// while an upload or Initialize runs.

#include "core/ErrorReport.h"
#include "link/LinkJobs.h"
#include "link/LinkTimings.h"
#include "link/PortMap.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>

#include <cstdint>
#include <functional>

class LinkWorker;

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
    // Whether the port is open, as of the link's event being handled now.
    bool ComPortOpen() const { return m_portOpen.open; }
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
    // The line settings last read by the port check.
    const PortSettings& LastPortSettings() const { return m_settings; }
    // The last channel or search frame built by an upload.
    const QByteArray& LastCmd() const { return m_lastCmd; }
    // An upload or Initialize runs.
    bool IsSending() const { return m_sending; }

    using PortState = ::PortState;
    // What opening COM n would meet.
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
    // Only tests: runs on the link's thread before each item's frame; what
    // it throws is an unexpected failure of the upload.
    void setBeforeItem(std::function<void(int)> hook) { m_beforeItem = std::move(hook); }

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
    // The last event of an upload or of Initialize has been handled.
    void JobEnded();

private:
    // Where a job's end is noted; a job started from a handler of the link's
    // own events has its own.
    struct JobEnd {
        bool done = false;
        UploadResult result = UploadResult::Failed;
        bool prepared = false;
    };

    UploadResult RunUpload(UploadPlan::Kind kind, int bank);
    UploadPlan MakePlan(UploadPlan::Kind kind, int bank, int profile);
    // Starts `job` on the link's thread and waits, with window events
    // running, until its last event has been handled.
    JobEnd RunJob(std::function<void(LinkWorker&)> job);
    // Runs `call` on the link's thread and returns when it has.
    void Call(const std::function<void(LinkWorker&)>& call);
    void Drain();
    void Dispatch(LinkEvent::Any& event);
    void NotePort(const PortOpenState& state);

    LinkEventQueue m_events;
    QThread m_thread;
    LinkWorker* m_worker = nullptr;
    JobEnd* m_job = nullptr;
    bool m_dispatching = false;

    LinkTimings m_timings = LinkTimings::Protocol();
    PortMap m_portMap;
    int m_commPort = 2;
    bool m_inDebug = false;
    std::int32_t m_cableType = 3;
    std::int32_t m_commStatus = 0;
    bool m_powerOn = false;
    std::int32_t m_baudRate = 9600;
    PortSettings m_settings;
    PortOpenState m_portOpen;
    QByteArray m_lastCmd;
    bool m_sending = false;
    std::function<void(int)> m_beforeItem;
};
