#pragma once
// The comm log lives in core, so that ResetGlobals() can close it; the
// link's users may keep including it by this name.

#include "core/CommLog.h"
