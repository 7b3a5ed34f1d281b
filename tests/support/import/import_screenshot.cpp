// Starts the real program offscreen against the tests' fake service and
// its world, logs in to the import window with the world's account, walks
// to a trunked system and saves a picture of the window:
// bandwright_import_screenshot OUT.png. The data folder is the one the
// environment names (BANDWRIGHT_HOME); no real account or network is used.
#include "core/AppInfo.h"
#include "core/IniFile.h"
#include "core/Startup.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "tests/support/TestSupport.h"
#include "tests/support/import/ImportWorld.h"
#include "tests/support/import/WebImportRun.h"
#include "tests/support/link/LinkTestSupport.h"
#include "ui/MainForm.h"
#include "widgets/QtFileDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

#include <memory>

namespace World = TestSupport::ImportWorld;

namespace {

// The settings point at the fake service; no serial port of the machine
// is opened.
void prepareFolder(const TestSupport::FakeService& service) {
    Class_INI ini;
    ini.setFile_Name(AppInfo::DataFile(QStringLiteral("Main.ini")));
    const QString section = QStringLiteral("RadioRef");
    ini.WriteKey(section, QStringLiteral("DBaseVersion"), QStringLiteral("999"));
    ini.WriteKey(section, QStringLiteral("DBaseIndex"), QStringLiteral("0"));
    ini.WriteKey(section, QStringLiteral("DBaseEndUsr"), service.baseUrl());
    TestSupport::MapOnlyPorts({});
}

bool walkToTheSystem(FrmImportRR& w) {
    using namespace TestSupport;
    w.findChild<QLineEdit*>(QStringLiteral("UNameTxt"))->setText(QLatin1String(World::User));
    w.findChild<QLineEdit*>(QStringLiteral("UPassTxt"))->setText(QLatin1String(World::Password));
    if (!click(*w.LogInBtn()) || !w.LoggedIn()) return false;
    if (!steps(w, {"country:United States", "state:Ohio", "county:Franklin", "option:0", "system:Columbus TRS"}))
        return false;
    // One site ticked and clicked: its band plan shows.
    return tick(*w.TV1(), QStringLiteral("c1s1")) && clickNode(*w.TV1(), QStringLiteral("c1s1"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(AppInfo::CompanyName());
    QApplication::setApplicationName(AppInfo::ExeName());
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: bandwright_import_screenshot OUT.png\n";
        return 2;
    }
    // Message boxes are answered and told on stderr; the keychain is one in
    // memory.
    TestSupport::RecordingMessages messages;
    TestSupport::FakeSecretStore keychain;
    TestSupport::FakeService service;
    World::Install(service);
    prepareFolder(service);

    QtFileDialogs files;
    std::unique_ptr<MainForm> form;
    if (!ModMain::Main([&] {
            form = std::make_unique<MainForm>(files);
            form->show();
            return form->isVisible();
        }))
        return 1;
    FrmImportRR* w = nullptr;
    if (TestSupport::triggerMenuItem(*form, QStringLiteral("&Web Import")))
        for (FrmImportRR* shown : form->findChildren<FrmImportRR*>()) w = shown;
    const bool walked = w && walkToTheSystem(*w);
    for (const TestSupport::MessageCall& m : messages.calls)
        if (!m.text.contains(QLatin1String("In Use!"))) QTextStream(stderr) << m.text << '\n';
    if (!walked) {
        QTextStream(stderr) << "could not walk to the trunked system\n";
        return 1;
    }
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    const bool saved = w->grab().save(args[1]);
    form.reset();  // no close: the data folder stays as it was
    return saved ? 0 : 1;
}
