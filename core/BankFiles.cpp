/*
 * Moves banks and search ranges between ProfData and the files on disk through the shared IniBanks
 * object, which each function points at its path before it touches a key. Loading hands the stored
 * line, or the factory line when the key gives an empty one, to the ModPro83 parsers. Saving puts
 * its writes between BeginUpdate and EndUpdate and takes the outcome from EndUpdate. Profiles
 * count from 0, but banks, slots and ranges count from 1.
 */
#include "core/BankFiles.h"

#include "core/Conversions.h"
#include "core/Defaults.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"

#include <array>

namespace {

const QString kBankInfo = QStringLiteral("BankInfo");
const QString kChnlInfo = QStringLiteral("ChnlInfo");
const QString kSrchInfo = QStringLiteral("SrchInfo");

// Element 0 stays an empty string, so the numbers from 1 index the array directly: with the prefix
// "Channel", element 7 is "Channel07".
template <std::size_t N>
std::array<QString, N + 1> numberedKeys(const char* prefix) {
    std::array<QString, N + 1> keys;
    for (std::size_t i = 1; i <= N; ++i) keys[i] = QLatin1String(prefix) + ModMain::ZeroPad(int(i), 2);
    return keys;
}

// "Channel01".."Channel20" and "Search01".."Search10".
const QString& channelKey(int slot) {
    // Built once, on the first call. The slot is not checked here and must lie in 1..ChnlsPerBank.
    static const auto keys = numberedKeys<ChnlsPerBank>("Channel");
    return keys[slot];
}
const QString& searchKey(int range) {
    static const auto keys = numberedKeys<NumSrchs>("Search");
    return keys[range];
}

bool validProfile(int profile) { return profile >= 0 && profile < MaxProfiles; }

ErrInfo subscriptError() { return {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")}; }

}  // namespace

namespace ModMain {

void Load_BankInfo(int profile, int bank, const QString& /*bankName*/, const QString& path) {
    const QString where = QStringLiteral("ModMain -> Load_BankInfo");
    if (!validProfile(profile) || bank < 1 || bank > NumBanks) return Report_Error(where, 1, subscriptError());
    BankRec& rec = ProfData[profile].Banks[bank];
    IniBanks.setFile_Name(path);
    rec.Revision = Validate_Byte(IniBanks.ReadKeyView(kBankInfo, QStringLiteral("Revision")), 0, 0, 255);
    for (int slot = 1; slot <= ChnlsPerBank; ++slot) {
        // The file's key uses the slot within the bank, while the factory line is found by the
        // channel's number over all banks.
        const int channel = ChannelNumber(bank, slot);
        QStringView line = IniBanks.ReadKeyView(kChnlInfo, channelKey(slot));
        // Only an empty line is replaced here. The parser replaces a line with the wrong number of
        // items, which is why it needs the channel number too.
        if (line.isEmpty()) line = DefChans[channel];
        ModPro83::ParseChannelLine(rec.Chnls[slot], line, channel);
    }
}

bool Save_BankInfo(int profile, int bank, const QString& path) {
    const QString where = QStringLiteral("ModMain -> Save_BankInfo");
    if (!validProfile(profile) || bank < 1 || bank > NumBanks) {
        Report_Error(where, 1, subscriptError());
        return false;
    }
    const SaveScope saving;
    BankRec& rec = ProfData[profile].Banks[bank];
    IniBanks.setFile_Name(path);
    IniBanks.BeginUpdate();
    IniBanks.WriteKey(kBankInfo, QStringLiteral("Revision"), QStringLiteral("1"));
    for (int slot = 1; slot <= ChnlsPerBank; ++slot)
        IniBanks.WriteKey(kChnlInfo, channelKey(slot), ModPro83::ChannelLine(rec.Chnls[slot]));
    if (!IniBanks.EndUpdate()) {
        // Statement 2 marks a failed write, statement 1 a bad index, so the two reports can be
        // told apart.
        Report_Error(where, 2, IniBanks.LastError());
        return false;
    }
    rec.Changed = false;
    return true;
}

void Load_SearchInfo(int profile, const QString& path) {
    if (!validProfile(profile)) return Report_Error(QStringLiteral("ModMain -> Load_SearchInfo"), 1, subscriptError());
    IniBanks.setFile_Name(path);
    for (int range = 1; range <= NumSrchs; ++range) {
        QStringView line = IniBanks.ReadKeyView(kSrchInfo, searchKey(range));
        // Searches are not split into banks, so the range number serves as key, factory row and
        // record index alike.
        if (line.isEmpty()) line = DefSrchs[range];
        ModPro83::ParseSearchLine(ProfData[profile].Srchs[range], line, range);
    }
}

bool Save_SearchInfo(int profile, const QString& path) {
    const QString where = QStringLiteral("ModMain -> Save_SearchInfo");
    if (!validProfile(profile)) {
        Report_Error(where, 1, subscriptError());
        return false;
    }
    const SaveScope saving;
    IniBanks.setFile_Name(path);
    IniBanks.BeginUpdate();
    for (int range = 1; range <= NumSrchs; ++range)
        IniBanks.WriteKey(kSrchInfo, searchKey(range), ModPro83::SearchLine(ProfData[profile].Srchs[range]));
    if (!IniBanks.EndUpdate()) {
        Report_Error(where, 2, IniBanks.LastError());
        return false;
    }
    return true;
}

}  // namespace ModMain
