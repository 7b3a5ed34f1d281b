#pragma once
// The scanner memory: channels, banks, search ranges and profiles.
// Fixed arrays keep an unused element 0 so that indexes run from 1, as the
// channel numbers, bank numbers and file keys do.

#include <QString>

#include <array>
#include <cstdint>

constexpr int NumBanks = 10;        // scan banks per profile, 1..10
constexpr int ChnlsPerBank = 20;    // channels per bank, 1..20
constexpr int NumSrchs = 10;        // search ranges per profile, 1..10
constexpr int NumChannels = 200;    // channel numbers 1..200 across the banks
constexpr int SearchBank = 11;      // CurBank value that selects the search bank
constexpr int MaxProfiles = 11;     // profile slots 0..10; slot 0 is "Main"

constexpr double MinFreqHz = 25'000'000.0;
constexpr double MaxFreqHz = 956'000'000.0;

struct ChnlRec {
    double Freq = 0;        // hertz; 0 is an empty channel
    QString Desc;           // never holds a comma
    bool Delay = false;
    bool LockOut = false;
    bool Priority = false;
    // Written by the web import only; bank files do not store them.
    bool Imported = false;
    std::uint8_t Mode = 0;
    std::uint8_t AmFm = 0;
};

struct BankRec {
    QString ImportName;
    std::array<ChnlRec, ChnlsPerBank + 1> Chnls{};
    std::int16_t ChnlCount = 0;
    std::uint8_t Revision = 0;
    QString BankName;
    bool Changed = false;
};

struct SrchRec {
    double LowFreq = 0;
    double HighFreq = 0;
    QString SrchDesc;
};

struct ProfRec {
    bool Changed = false;
    QString ProfileName;
    QString SrchName;
    std::array<BankRec, NumBanks + 1> Banks{};
    std::array<SrchRec, NumSrchs + 1> Srchs{};
};

// A saved window position in twips.
struct FormPos {
    std::int32_t Top = 0;
    std::int32_t Left = 0;
};

// A window's design size in twips, offered to the placement helpers.
struct FormSize {
    std::int32_t FrmHeight = 0;
    std::int32_t FrmWidth = 0;
};

// Channel number 1..200 of slot `slot` in bank `bank`.
constexpr int ChannelNumber(int bank, int slot) { return (bank - 1) * ChnlsPerBank + slot; }
