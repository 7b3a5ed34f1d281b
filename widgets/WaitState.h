#pragma once
// Whether some handler is waiting with window events running (a pause, an
// upload, a web request, a modal window). Work that must not run under such
// a handler (the main window's close) waits until it has returned.

#include <functional>

namespace WaitState {

// True while a wait runs: one of core's waits, a marked one, or what the
// probe sees.
bool Running();

// Marks a wait for its lifetime, for waits the probe cannot see.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

// What else tells of a wait. The default sees any event loop nested in the
// program's own (see setOuterLoopLevel); nullptr restores it.
void setProbe(std::function<bool()> probe);

// The event-loop level at which the program's own loop runs: 1 once
// QApplication::exec runs, 0 (the default) where no loop runs, as in tests.
void setOuterLoopLevel(int level);

}  // namespace WaitState
