#pragma once
// Small utilities the windows share: window placement, waiting, file tests,
// renaming, folders, opening an address and the version text.

#include "core/Records.h"

#include <QString>

#include <chrono>
#include <cstdint>

namespace ModMain {

QString AppVersion();  // "major.minor.revision"

// A saved "top,left" text into a position that keeps a window of the given
// design size fully on the screen.
void Set_FormPos(const FormSize& window, const QString& text, FormPos& pos);
std::int32_t AdjFrmTop(std::int32_t top);
std::int32_t AdjFrmleft(std::int32_t left);
// "top,left" as the settings file keeps it.
QString FormPosText(const FormPos& pos);

// Waits on a monotonic clock while window events run.
void Delay(double seconds);
void Delay(std::chrono::milliseconds wait);

bool File_Exists(const QString& path, bool isFolder = false);
std::int32_t File_Size(const QString& path);
bool Rename_File(const QString& source, const QString& destination);
// The message Rename_File refuses with.
void TellRenameRefused();
void Make_Dir(const QString& path);
void Make_BanksDir();
void OpenURL(const QString& address);

// Sets IsXPorVista from a product name (always false on Linux names).
void WindowsInfo();
bool ProductNameIsXPorVista(const QString& productName);

}  // namespace ModMain
