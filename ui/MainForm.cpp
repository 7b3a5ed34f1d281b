// The main window's start sequence, its controls and its close.
#include "ui/MainForm.h"

#include "core/AppInfo.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "core/Startup.h"
#include "link/Pro83Comm.h"
#include "ui/AllChannelsView.h"
#include "ui/ChannelTableModel.h"
#include "ui/ScanBanksView.h"
#include "ui/SearchTableModel.h"
#include "ui/ServiceFreqsView.h"
#include "widgets/ClassicFrame.h"
#include "widgets/Fonts.h"
#include "widgets/FormBase.h"
#include "widgets/TabStrip.h"
#include "widgets/WaitState.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTreeView>

// Starts the main window, defers the link's slow start and saves on close. The models come before
// the controls because the views take them by reference, and the handlers are connected once the
// controls exist. The tab signals follow last, so filling the tabs runs no handler. The first
// paint then posts InitializeLink, which releases the commands held back here. A close passes
// through closeEvent, which puts it off while a wait runs, and SaveForClose.
MainForm::MainForm(FileDialogs& files, QWidget* parent) : QMainWindow(parent), m_files(files) {
    setObjectName(QStringLiteral("MainForm"));
    // 0 lies outside 1 to NumBanks, so no bank counts as current until the tabs have their
    // captions.
    CurBank = 0;
    setWindowTitle(AppInfo::Title());
    setFont(Fonts::SansSerif(8.25));  // the classic controls' default
    m_baseTitle = windowTitle();

    m_link = new Pro83Comm(this);
    m_link->setObjectName(QStringLiteral("Pro83Comm"));
    m_bankModel = new ChannelTableModel(this);
    m_bankModel->setObjectName(QStringLiteral("ChnlsModel"));
    m_bankModel->setEditable(true);
    m_searchModel = new SearchTableModel(this);
    m_searchModel->setObjectName(QStringLiteral("SearchModel"));
    m_searchModel->setEditable(true);
    // Not made editable: m_editable keeps its default of false, so the all-channels list only
    // displays.
    m_allModel = new ChannelTableModel(this);
    m_allModel->setObjectName(QStringLiteral("ChanModel"));
    CreateMenus();
    BuildControls();
    WindowPlacement::Apply(*this, DesignSize::MainForm, 120, &MainWindowPos);
    InitControls();
    // Uses the lists, labels and editors at once, so it has to come after BuildControls.
    ConnectEditing();
    ConnectFileCommands();
    ConnectEditCommands();
    ConnectUploadCommands();
    ConnectOptionCommands();
    ConnectHelpCommands();
    ConnectOrganizeCommands();
    ConnectImportCommands();
    ConnectPrintCommands();

    m_closeRetry.setInterval(20);
    // Tries again every 20 ms. The timer stops before close(), which starts it again if a wait is
    // running by then.
    connect(&m_closeRetry, &QTimer::timeout, this, [this] {
        if (WaitState::Running()) return;
        m_closeRetry.stop();
        close();
    });

    // Profile tabs: "Main", then the names of profiles 1 to 10.
    {
        // Removing and adding tabs moves the current index; the block holds back currentChanged
        // while the strip is half filled.
        const QSignalBlocker quiet(m_profileTab);
        while (m_profileTab->count() > 0) m_profileTab->removeTab(0);
        QStringList captions;
        // Tab i stands for ProfData[i - 1]: i = 2 shows the name in slot 1, and slot 0 has the
        // fixed caption.
        for (int i = 1; i <= NumProfiles; ++i)
            captions << (i == 1 ? QStringLiteral("Main") : ProfData[std::size_t(i - 1)].ProfileName);
        TabStrip::AddTabs(*m_profileTab, captions);
    }
    Set_BankInfo();
    // Banks count from 1 and tabs from 0, hence the - 1.
    TabStrip::SetCaption(*m_scanBanks->BankTab, SearchBank - 1, SrchName);
    CurBank = 1;

    // The saved port and cable reach the link now; its check and
    // preparation (over a second with a port that opens) run once the
    // window has been painted. Until then the uploads, the port and the
    // cable wait.
    m_link->setInDebug(false);
    m_link->setCableType(Pro83Cable);
    m_link->setCommPort(CommPort);
    // Nothing is being sent yet; this borrows the upload lock, which InitializeLink has to
    // release.
    SetUploading(true);

    {
        const QSignalBlocker quiet(m_scanBanks->BankTab);
        m_scanBanks->BankTab->setCurrentIndex(0);
    }
    {
        const QSignalBlocker quiet(m_profileTab);
        m_profileTab->setCurrentIndex(0);
    }
    // The index was set with signals blocked, so the handler is run once by hand.
    ProfileTab_Click();
    connect(m_profileTab, &QTabBar::currentChanged, this, &MainForm::ProfileTab_Click);
    connect(m_scanBanks->BankTab, &QTabBar::currentChanged, this, &MainForm::BankTab_Click);
    ShowScanBanksMenu_Click();
    ShowProfileTitle();
}

MainForm::~MainForm() = default;

bool MainForm::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // The base class has handled the paint by now. m_linkStarted lets only the first one through,
    // and the zero timer returns to the event loop first, so the window does not stay blank while
    // the port is checked.
    if (event->type() == QEvent::Paint && !m_linkStarted) {
        m_linkStarted = true;
        QTimer::singleShot(0, this, &MainForm::InitializeLink);
    }
    return handled;
}

void MainForm::InitializeLink() {
    // The window may have been closed between the paint and this call; the link is then left
    // alone.
    if (m_closing) return;
    m_link->Initialize();  // tells of a port it cannot use, over this window
    SetUploading(false);
    m_linkReady = true;
}

void MainForm::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainFormClient"));
    setCentralWidget(central);

    m_frame1 = new ClassicFrame(QStringLiteral("Profiles"), central);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    WindowPlacement::PlaceTwips(*m_frame1, 60, 0, 9195, 6810);
    m_profileTab = TabStrip::Create(*m_frame1, "ProfileTab", 60, 225, 9075, 6210);

    m_scanBanks = new ScanBanksView(*m_bankModel, *m_searchModel, m_frame1);
    m_serviceFreqs = new ServiceFreqsView(m_frame1);
    m_allChannels = new AllChannelsView(*m_allModel, m_frame1);
    // The views share one rectangle inside the tab strip: their right edge, 150 + 8895 = 9045,
    // stays short of the strip's, 60 + 9075 = 9135. Created after the strip, they lie above it.
    for (QWidget* frame : std::initializer_list<QWidget*>{m_scanBanks, m_serviceFreqs, m_allChannels})
        WindowPlacement::PlaceTwips(*frame, 150, 570, 8895, 5805);

    m_profLabel = MakeLabel(*m_frame1, "Label_2", QStringLiteral("Profile Name:"), 2250, 6495, 1260, 255);
    m_profTxt = new QLineEdit(m_frame1);
    m_profTxt->setObjectName(QStringLiteral("ProfTxt"));
    m_profTxt->setMaxLength(24);
    m_profTxt->setText(QStringLiteral("0"));
    WindowPlacement::PlaceTwips(*m_profTxt, 3555, 6480, 2250, 285);

    // The client area holds Frame1; the design height counts the caption
    // and the menu bar as well.
    central->setMinimumSize(m_frame1->geometry().right() + 1 + 60 / TwipsPerPixel, m_frame1->geometry().bottom() + 1);
}

void MainForm::InitControls() {
    // The models give every list its rows for the whole run.
    m_bankModel->ShowBanks(&ProfData[0], 1, 1);
    m_searchModel->ShowProfile(&ProfData[0]);
    // Ten banks of 20 channels give the 200 rows.
    m_allModel->ShowBanks(&ProfData[0], 1, NumBanks);
}

// Entries whose window has been destroyed read as null and are dropped first. A window already
// listed is not added twice, and a null argument only tidies the list.
void MainForm::KeepWindow(QWidget* window) {
    m_windows.removeAll(nullptr);
    if (window && !m_windows.contains(window)) m_windows.append(window);
}

// Works on a copy, since a closing window may change m_windows, and adds the top-level widgets
// that were not registered. Forms are unloaded even when hidden, other dialogs closed only when
// visible.
void MainForm::UnloadOtherWindows() {
    QList<QPointer<QWidget>> windows = m_windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && !windows.contains(w)) windows.append(w);
    for (const QPointer<QWidget>& w : windows) {
        // Closing one window can destroy another further down the list; its QPointer is then null.
        if (!w || w == this) continue;
        if (auto* form = qobject_cast<FormBase*>(w.data())) form->Unload();
        else if (qobject_cast<QDialog*>(w.data()) && w->isVisible()) w->close();
    }
}

void MainForm::closeEvent(QCloseEvent* event) {
    // A handler that waits with events running is still on the stack: the
    // close runs in full once it has returned.
    if (WaitState::Running()) {
        event->ignore();
        m_closeRetry.start();
        return;
    }
    if (m_closing) return event->accept();
    // Set before the save, so that a close event arriving while the other windows unload is
    // accepted without saving again.
    m_closing = true;
    SaveForClose(true);
    event->accept();
}

// The order matters: open editors write their text into the records first, and the other windows
// close before SaveOnClose, so that what they store on closing is there to be saved.
void MainForm::SaveForClose(bool unloadOthers) {
    CommitEditors();
    WindowPlacement::StoreOnClose(*this, MainWindowPos);
    if (unloadOthers) UnloadOtherWindows();
    ModMain::SaveOnClose();
}
