#pragma once
// The program's one way to wait: a local event loop under a deadline on the
// monotonic clock, ended early by the signals it is told to watch. Pauses
// and the link let user input through; web and keychain requests keep it
// out. On the user-interface thread window events run meanwhile, so windows
// ask Depth() before closing and defer with WhenIdle(). The link's own
// thread paces its uploads with it too.
//
//     Wait::Loop wait(Wait::Input::Excluded);
//     wait.wakeOn(job, &Job::finished);
//     job->start();
//     if (!wait.run(5s)) ...  // no answer in time

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>

#include <chrono>
#include <functional>

namespace Wait {

enum class Input { Allowed, Excluded };

class Loop {
public:
    explicit Loop(Input input = Input::Allowed) : m_input(input) {}
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // Ends the current (or the next) run when `sender` emits `signal`.
    template <typename Sender, typename Signal>
    void wakeOn(const Sender* sender, Signal signal) {
        QObject::connect(sender, signal, &m_loop, [this] { wake(); });
    }
    // Ends the current run; a wake before run() ends the next one at once.
    void wake();

    // Runs events until woken or until the deadline has passed (never
    // earlier). True when woken.
    bool runUntil(QDeadlineTimer deadline);
    bool run(std::chrono::milliseconds timeout) { return runUntil(QDeadlineTimer(timeout, Qt::PreciseTimer)); }

private:
    QEventLoop m_loop;
    Input m_input;
    bool m_woken = false;
};

// Waits `time` with window events running.
void For(std::chrono::milliseconds time, Input input = Input::Allowed);

// How many waits are running now on the program's thread, nested ones
// counted: above 0 a handler is waiting somewhere below on the stack. Waits
// on other threads are not counted.
int Depth();

// Runs `action` once no wait runs any more, from the event loop (at the next
// turn when none runs now). Dropped when `context` is destroyed first.
void WhenIdle(QObject* context, std::function<void()> action);

}  // namespace Wait
