#pragma once
// Bank files (".B83") and search files (".S83") in the folder "Banks".

#include <QString>

namespace ModMain {

// Reads one bank file into ProfData[profile].Banks[bank]; a missing file or
// key gives the factory channels. BankName and Changed are the caller's.
void Load_BankInfo(int profile, int bank, const QString& bankName, const QString& path);

// Writes the bank and clears its Changed; false (reported) when the file
// could not be written, and Changed stays set.
bool Save_BankInfo(int profile, int bank, const QString& path);

void Load_SearchInfo(int profile, const QString& path);
bool Save_SearchInfo(int profile, const QString& path);

}  // namespace ModMain
