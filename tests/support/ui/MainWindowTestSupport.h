#pragma once
// GUI test helpers for the main window (BW_TEST_MAIN_GUI tests): the real
// program started into a MainForm with every double installed, and the
// user's clicks, double-clicks, typing, tab picks, menu items and answers
// to modal windows.

#include "tests/support/ModalAnswers.h"
#include "tests/support/RecordingFileDialogs.h"
#include "tests/support/TestSupport.h"
#include "tests/support/printing/PdfPrinterDialog.h"
#include "ui/MainForm.h"

#include <QMap>

#include <functional>
#include <memory>

class InPlaceEditor;
class QAbstractItemView;
class QLineEdit;
class QAction;
class QTabBar;

namespace TestSupport {

// One run of the real program: a fresh data folder, the message boxes,
// keychain, screen and file dialogs as doubles, an empty settings store.
// The serial ports are mapped to `ports` only (none by default), so that
// the link never opens a port of the machine. The printer dialog prints
// into `printedPdf`.
class MainWindowRun {
public:
    MainWindowRun();
    ~MainWindowRun();

    // How far start() goes: the link's Initialize of the start returned,
    // or only the window shown and painted.
    enum class Until { LinkReady, Shown };
    // Starts the program (ModMain::Main) into a shown MainForm; null when
    // it could not be shown. The message boxes of the start (the link's
    // "In Use!" without a port) move from messages.calls to startMessages.
    MainForm* start(Until until = Until::LinkReady);
    // The user's close; true when the window closed.
    bool close();
    // Closes, forgets the program-wide state and starts again in the same
    // data folder, as the next run of the program.
    MainForm* restart();
    // As restart(), but the window goes without its close, as when the
    // program is killed: the next run sees what is on disk now.
    MainForm* restartAfterCrash();
    // A run whose files are all on disk (the first run's close wrote
    // them, "Main.ini" too), with no change marks set.
    MainForm* startWithFiles();
    MainForm* form() const { return m_form.get(); }

    DataFolder folder;
    RecordingMessages messages;
    FakeSecretStore keychain;
    FixedScreen screen;
    RecordingFileDialogs files;
    QString printedPdf = folder.file(QStringLiteral("Printed.pdf"));
    PdfPrinterDialog printer{printedPdf};
    QMap<int, QString> ports;
    QList<MessageCall> startMessages;
    // Runs before each start (and restart), as a setting written before
    // the program is started again.
    std::function<void()> beforeStart;

private:
    std::unique_ptr<MainForm> m_form;
};

class ScannerSim;

// The program started on a three-wire cable and COM `com`, and then the
// simulated scanner (opened here, echoing at once) put on that port: the
// start's own check of the port is not kept waiting by it. The link gets
// the short timings of the link's tests.
MainForm* startWithScanner(MainWindowRun& run, ScannerSim& sim, int com = 1);

// The commands that wait while the link is busy (an upload, Initialize):
// the uploads, the port and the cable, by object name.
QStringList LinkCommands();
// Those of them enabled now.
QStringList enabledLinkCommands(const MainForm& form);

// The menu item (menu bar or pop-up menu) captioned exactly `caption`, as
// "E&xit"; null when there is none.
QAction* menuItem(const MainForm& form, const QString& caption);
// Triggers it as the user does; false when it is missing, hidden or
// disabled.
bool triggerMenuItem(const MainForm& form, const QString& caption);

// A press and release, or a double-click, in the middle of a cell.
void clickCell(QAbstractItemView& list, int row, int column, Qt::MouseButton button = Qt::LeftButton);
void doubleClickCell(QAbstractItemView& list, int row, int column);
// The in-place editor that is open, or null.
InPlaceEditor* openEditor(const MainForm& form);
// Types `text` into the open editor key by key, through its key filter,
// over its whole text (selected first, as by a drag of the mouse) when
// `replace`; Enter at the end when `enter`. False when no editor is open.
bool typeIntoEditor(const MainForm& form, const QString& text, bool enter = false, bool replace = true);
// Empties the open editor as the user does: all selected, then Backspace.
bool clearEditor(const MainForm& form);
// A click on tab `index` (it takes the focus, as the user's does).
void pickTab(QTabBar& tabs, int index);

// Types `text` over a name box's text as the user does, then Enter or a
// move of the focus to the bank tabs. False when the box took no focus.
bool typeIntoNameBox(MainForm& form, QLineEdit& nameBox, const QString& text, bool enter);

// Clears every profile's and bank's change mark.
void clearChangeMarks();

}  // namespace TestSupport
