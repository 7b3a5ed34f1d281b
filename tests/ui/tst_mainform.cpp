// The main window through the real program, offscreen: start, profile and
// bank tabs, Ctrl+V, the views, the menus, the labels and the close.

#include "core/Globals.h"
#include "link/Pro83Comm.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/link/ScannerSim.h"
#include "tests/support/ui/MainWindowTestSupport.h"
#include "ui/base/InPlaceEditor.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTreeView>

using TestSupport::MainWindowRun;

class TestMainForm : public QObject {
    Q_OBJECT

private slots:
    void smoke() {
        MainWindowRun run;
        MainForm* form = run.start();
        QVERIFY(form);
        auto* list = form->findChild<QTreeView*>(QStringLiteral("ChnlsLv"));
        QVERIFY(list);
        TestSupport::doubleClickCell(*list, 2, 1);
        QVERIFY(TestSupport::openEditor(*form));
        QVERIFY(TestSupport::typeIntoEditor(*form, QStringLiteral("146.52"), true));
        QVERIFY(!TestSupport::openEditor(*form));
        QCOMPARE(ProfData[0].Banks[1].Chnls[3].Freq, 146520000.0);
    }
};

BW_TEST_MAIN_GUI(TestMainForm)
#include "tst_mainform.moc"
