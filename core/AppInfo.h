#pragma once
// The program's identity and its data folder.

#include <QString>

namespace AppInfo {

QString Title();        // "Bandwright"
QString CompanyName();  // "Quorvane"
QString ExeName();      // "Bandwright"

// The addresses the Help menu opens: the program's home page and the public
// site of the frequency-database service.
QString HomePage();
QString ServiceSite();

// The writable data folder: $BANDWRIGHT_HOME, or the user's application data
// folder. No trailing slash.
QString AppPath();
// AppPath() + "/Banks"
QString BanksPath();
// A file in the data folder.
QString DataFile(const QString& name);

}  // namespace AppInfo
