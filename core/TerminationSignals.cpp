// The self-pipe behind TerminationSignals.
#include "core/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

// At file scope because a signal handler takes no object pointer; -1 marks that no pipe is open,
// which the constructor and destructor test.
int pipeEnds[2] = {-1, -1};
struct sigaction previous[2];
constexpr int handled[2] = {SIGTERM, SIGHUP};

// Async-signal-safe: one write, errno kept.
void onSignal(int number) {
    const int saved = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    Q_ASSERT(pipeEnds[0] < 0);
    // Non-blocking at both ends: Drain gets an error instead of hanging the event loop once the
    // pipe is empty, and a full pipe cannot stall the handler.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::Drain);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, when the pipe and its notifier already exist, so the handler has a
    // descriptor to write to from its first run.
    for (int i = 0; i < 2; ++i) ::sigaction(handled[i], &action, &previous[i]);
}

TerminationSignals::~TerminationSignals() {
    if (pipeEnds[0] < 0) return;
    // The old handlers return before the pipe closes; otherwise a late signal would write to a
    // closed or reused descriptor.
    for (int i = 0; i < 2; ++i) ::sigaction(handled[i], &previous[i], nullptr);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignals::Drain() {
    char bytes[16];
    for (;;) {
        const ssize_t n = ::read(pipeEnds[0], bytes, sizeof bytes);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        for (ssize_t i = 0; i < n; ++i) emit received(int(bytes[i]));
    }
}
