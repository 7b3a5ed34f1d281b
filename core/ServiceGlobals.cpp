#include "core/ServiceGlobals.h"

void ResetServiceGlobals() {}
