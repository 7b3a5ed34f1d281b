#pragma once
// The link's own thread: it owns the serial port, and runs the uploads and
// Initialize's preparation with their frames, echo waits and pauses, so
// that nothing the windows do (a modal window, a web request's wait, a busy
// handler) can hold them. Everything it has to tell goes into the event
// queue in the order it happened. Pro83Comm starts its jobs and makes its
// quick calls; nothing else touches it.

#include "core/ErrorReport.h"
#include "link/LinkJobs.h"

#include <QObject>
#include <QSerialPort>
#include <QString>

class LinkWorker : public QObject {
    Q_OBJECT

public:
    explicit LinkWorker(LinkEventQueue& events, QObject* parent = nullptr);
    ~LinkWorker() override;

    // Jobs: each ends with its last event (Prepared, Ended).
    void Upload(const UploadPlan& plan);
    void Prepare(const PortPreparation& request);

    // Quick calls.
    PortState Probe(const QString& device);
    PortOpenState Open(const QString& device);
    PortOpenState Close();
    // Initialize's line settings on a port that is open already.
    void SetLine(std::int32_t baudRate);

    // The port closes and a running job ends at its next step, so that the
    // thread can stop.
    void Stop();

signals:
    void stopping();

private:
    UploadResult SendItems(const UploadPlan& plan, int& current);
    bool OpenComPort(const QString& device);
    void CloseComPort();
    void Delay(LinkTimings::ms wait);
    bool Get_ResponseTo(const QByteArray& frame);
    bool AwaitEcho(const QByteArray& frame, QByteArray& reply);
    bool GetPortInfo(const QString& device, PortSettings& settings, QSerialPort::SerialPortError& error);
    void Log(quint8 list, const QByteArray& line);
    void SetLastCmd(const QByteArray& frame);
    void PostPort();

    LinkEventQueue& m_events;
    QSerialPort m_port;
    QString m_openDevice;  // the device of m_port while it is open
    quint64 m_portChanges = 0;
    bool m_lineLost = false;  // hang-up or port error during the current wait
    std::int32_t m_cableType = 3;
    LinkTimings m_timings;
    QByteArray m_lastCmd;
    bool m_stopped = false;
};

// Why `device` could not be opened, in the words the user needs; `error` is
// what the serial port said.
ErrInfo PortOpenFailure(const QString& device, QSerialPort::SerialPortError error, const QString& errorText);
