#include "core/Wait.h"

#include "core/Globals.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace Wait {

namespace {

// Whole milliseconds left, rounded up so that the timer never ends a wait early.
std::chrono::milliseconds left(const QDeadlineTimer& deadline) {
    const qint64 ns = std::max<qint64>(0, deadline.remainingTimeNSecs());
    return std::chrono::milliseconds((ns + 999'999) / 1'000'000);
}

void runIdleActions() {
    if (WaitDepth > 0) return;  // another wait began meanwhile; its end runs them
    // The queue is emptied before the actions run, so one that calls WhenIdle adds to a fresh list
    // and not to the one being walked.
    const auto actions = std::exchange(WhenWaitsEnd, {});
    for (const auto& [context, action] : actions)
        if (context) action();
}

// Only the program's own thread counts its waits: the link waits on a
// thread of its own and defers no window's close.
bool onProgramThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void scheduleIdleActions() {
    if (!WhenWaitsEnd.isEmpty()) QTimer::singleShot(0, &runIdleActions);
}

}  // namespace

void Loop::wake() {
    m_woken = true;
    m_loop.quit();
}

bool Loop::runUntil(QDeadlineTimer deadline) {
    if (!m_woken && !deadline.hasExpired()) {
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        const auto flags = m_input == Input::Excluded ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
        const bool counted = onProgramThread();
        if (counted) ++WaitDepth;
        while (!m_woken && !deadline.hasExpired()) {
            if (!deadline.isForever()) timer.start(left(deadline));
            m_loop.exec(flags);
        }
        if (counted) {
            WaitDepth = std::max(0, WaitDepth - 1);
            if (WaitDepth == 0) scheduleIdleActions();
        }
    }
    return std::exchange(m_woken, false);
}

void For(std::chrono::milliseconds time, Input input) {
    if (time.count() <= 0) return;
    Loop(input).run(time);
}

int Depth() { return WaitDepth; }

void WhenIdle(QObject* context, std::function<void()> action) {
    WhenWaitsEnd.append({QPointer<QObject>(context), std::move(action)});
    if (WaitDepth == 0) scheduleIdleActions();
}

}  // namespace Wait
