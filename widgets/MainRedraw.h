#pragma once
// The main window's redraw entry points, for windows of other libraries.
// They redraw from ProfData(CurProf) and change no data and no flag.

class MainRedraw {
public:
    virtual ~MainRedraw() = default;
    // Bank tab captions 1 to 10 from the current profile's bank names.
    virtual void Set_BankInfo() = 0;
    // The bank name box and the channel list from bank `bank` (1 to 10);
    // another number is reported and nothing is redrawn.
    virtual void RefreshBank(int bank) = 0;
    // The name box (SrchName) and the search list.
    virtual void RefreshSearch() = 0;
};
