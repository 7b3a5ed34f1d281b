#pragma once
// SIGTERM and SIGHUP as a Qt signal: the handler only writes the signal's
// number into a pipe, and a socket notifier on the pipe emits `received`
// from the event loop, where anything may run.

#include <QObject>

class QSocketNotifier;

class TerminationSignals final : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; one object at a time. Signals that arrive
    // before the event loop runs are kept until it does.
    explicit TerminationSignals(QObject* parent = nullptr);
    // Restores the handlers there were before.
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void Drain();
    QSocketNotifier* m_notifier = nullptr;
};
