// The list edits on the records, with their change marks.
#include "ui/RecordEdits.h"

#include "core/Conversions.h"

namespace RecordEdits {

namespace {

// Writes each list edit straight into the profile's records and sets the change marks with it.
// Channel edits go through channel() and end in markBank, which marks both the bank and its
// profile; search edits mark the profile alone. Bank, slot and range serve directly as subscripts,
// so callers must pass existing ones.
void markBank(ProfRec& prof, int bank) {
    prof.Banks[std::size_t(bank)].Changed = true;
    prof.Changed = true;
}

ChnlRec& channel(ProfRec& prof, int bank, int slot) { return prof.Banks[std::size_t(bank)].Chnls[std::size_t(slot)]; }

}  // namespace

double SetChannelFreq(ProfRec& prof, int bank, int slot, QStringView text) {
    const double hz = ModMain::FreqToDouble(text);
    ChnlRec& c = channel(prof, bank, slot);
    c.Freq = hz;
    // Only a locked-out channel is changed here: retuning one already in use keeps the delay the
    // user chose.
    if (hz > 0 && c.LockOut) {
        c.LockOut = false;
        c.Delay = true;
    } else if (hz == 0) {
        c.LockOut = true;
        c.Delay = false;
    }
    markBank(prof, bank);
    return hz;
}

void SetChannelDesc(ProfRec& prof, int bank, int slot, const QString& text) {
    channel(prof, bank, slot).Desc = CleanDesc(text);
    markBank(prof, bank);
}

void SetChannelFlag(ProfRec& prof, int bank, int slot, Flag flag, bool on) {
    ChnlRec& c = channel(prof, bank, slot);
    switch (flag) {
    case Flag::Delay: c.Delay = on; break;
    case Flag::Priority: c.Priority = on; break;
    case Flag::LockOut:
        c.LockOut = on;
        // Locking out a channel at 0 Hz leaves its delay alone; with a frequency, lock-out on
        // means delay off, and the reverse.
        if (c.Freq > 0) c.Delay = !c.LockOut;
        break;
    }
    markBank(prof, bank);
}

double SetSearchFreq(ProfRec& prof, int range, int which, QStringView text) {
    const double hz = ModMain::FreqToDouble(text);
    SrchRec& r = prof.Srchs[std::size_t(range)];
    if (which == 1) r.LowFreq = hz;
    else if (which == 2) r.HighFreq = hz;
    prof.Changed = true;
    return hz;
}

void SetSearchDesc(ProfRec& prof, int range, const QString& text) {
    prof.Srchs[std::size_t(range)].SrchDesc = CleanDesc(text);
    prof.Changed = true;
}

}  // namespace RecordEdits
