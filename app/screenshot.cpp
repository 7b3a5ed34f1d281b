// Starts the real program offscreen into its main window and saves a
// picture of it: bandwright_screenshot OUT.png [profile-tab bank-tab].
#include "core/AppInfo.h"
#include "core/Startup.h"
#include "ui/MainForm.h"
#include "widgets/QtFileDialogs.h"

#include <QApplication>
#include <QTabBar>
#include <QTextStream>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(AppInfo::CompanyName());
    QApplication::setApplicationName(AppInfo::ExeName());
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: bandwright_screenshot OUT.png [profile-tab bank-tab]\n";
        return 2;
    }
    QtFileDialogs files;
    std::unique_ptr<MainForm> form;
    if (!ModMain::Main([&] {
            form = std::make_unique<MainForm>(files);
            form->show();
            return form->isVisible();
        }))
        return 1;
    if (args.size() >= 4) {
        form->findChild<QTabBar*>(QStringLiteral("ProfileTab"))->setCurrentIndex(args[2].toInt());
        form->SelectBankTab(args[3].toInt() + 1);
    }
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    const bool saved = form->grab().save(args[1]);
    form.reset();  // no close: the data folder stays as it was
    return saved ? 0 : 1;
}
