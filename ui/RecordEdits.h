#pragma once
// The edits of the lists, on the records: the frequency and description
// rules, the flag toggles and the change marks they set.

#include "core/Descriptions.h"
#include "core/Records.h"

#include <QString>
#include <QStringView>

namespace RecordEdits {

enum class Flag { Delay, Priority, LockOut };

// Descriptions pass CleanDesc (core/Descriptions.h).

// Frequency text of the editor: hertz, 0 for text that is not a frequency
// of the scanner's range. Then the lock-out rule: a frequency above 0
// unlocks a locked-out channel and sets its delay; 0 locks the channel out
// and clears its delay. Marks the bank and the profile. Returns the hertz.
double SetChannelFreq(ProfRec& prof, int bank, int slot, QStringView text);
// Marks the bank and the profile.
void SetChannelDesc(ProfRec& prof, int bank, int slot, const QString& text);
// Sets one flag; a lock-out change on a channel with a frequency sets the
// delay to the opposite of the lock-out. Marks the bank and the profile.
void SetChannelFlag(ProfRec& prof, int bank, int slot, Flag flag, bool on);

// `which` 1 the lower, 2 the upper frequency; any other stores nothing.
// Marks the profile (search ranges live in its search file).
double SetSearchFreq(ProfRec& prof, int range, int which, QStringView text);
void SetSearchDesc(ProfRec& prof, int range, const QString& text);

}  // namespace RecordEdits
