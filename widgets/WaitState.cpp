// The count of marked waits and the nested-loop probe.
#include "widgets/WaitState.h"

#include "core/Wait.h"

#include <QThread>

namespace WaitState {

namespace {
int scopes = 0;
int outerLevel = 0;
std::function<bool()> probe;

bool nestedLoop() { return QThread::currentThread()->loopLevel() > outerLevel; }
}  // namespace

bool Running() { return scopes > 0 || Wait::Depth() > 0 || (probe ? probe() : nestedLoop()); }

Scope::Scope() { ++scopes; }
Scope::~Scope() { --scopes; }

void setProbe(std::function<bool()> p) { probe = std::move(p); }

void setOuterLoopLevel(int level) { outerLevel = level; }

}  // namespace WaitState
