#pragma once
// The program's start: program-wide state prepared in a fixed order, then
// the main window shown.

#include <functional>

namespace ModMain {

// Takes the data folder's lock, runs the start-up steps and then
// `showMainWindow`; false when the folder is in use by another copy (told,
// nothing written) or the main window could not be shown, in which case
// the program ends.
bool Main(const std::function<bool()>& showMainWindow);

// What closing the main window does for the data: the changed profiles,
// then the remembered values.
void SaveOnClose();

}  // namespace ModMain
