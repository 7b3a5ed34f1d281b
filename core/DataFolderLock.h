#pragma once
// One program per data folder: a lock file in the folder, held from the
// start until the process ends, and taken over when the process that held
// it is gone (killed, crashed).

#include "core/ErrorReport.h"

namespace DataFolderLock {

enum class Outcome {
    Held,    // this process holds the folder now
    InUse,   // another running process holds it (`why` names it)
    Failed,  // the folder or its lock file cannot be made (`why` tells)
};

// Takes the lock of the data folder, making the folder first when it is
// missing. Taking the folder this process holds already succeeds; taking
// another one gives up the first.
Outcome Take(ErrInfo* why = nullptr);

// Gives the lock up; the next start may take it at once.
void Release();

// The lock file's name in the data folder.
QString FileName();

}  // namespace DataFolderLock
