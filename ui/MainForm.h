#pragma once
// The main window: the menus, the profile tabs and the three views (scan
// banks, service frequencies, all channels). It owns the serial link and
// saves everything when it closes. The views, the in-place editing and each
// command group live in files of their own:
//   MainFormMenus.cpp     the menus and their actions
//   MainFormViews.cpp     tabs, views, SetMenus and the redraw entry points
//   MainFormEditing.cpp   in-place editing of the channel and search lists
//   MainFormRename.cpp    renaming in the profile and bank name boxes
//   MainFormFile.cpp, MainFormEdit.cpp, MainFormUpload.cpp,
//   MainFormOptions.cpp, MainFormHelp.cpp, MainFormOrganize.cpp,
//   MainFormImport.cpp, MainFormPrint.cpp   one command group each

#include "core/DesignSizes.h"
#include "widgets/MainRedraw.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class AllChannelsView;
class ChannelTableModel;
class FileDialogs;
struct FileDialogRequest;
class FrmAbout;
class FrmDebug;
class FrmErrs;
class FrmSelCable;
class InPlaceEditor;
class PrinterDialog;
class Pro83Comm;
class QAction;
class ClassicFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QTabBar;
class QTreeView;
class ScanBanksView;
class SearchTableModel;
class ServiceFreqsView;

class MainForm : public QMainWindow, public MainRedraw {
    Q_OBJECT

public:
    static constexpr int FrmHeight = DesignSize::MainForm.FrmHeight;
    static constexpr int FrmWidth = DesignSize::MainForm.FrmWidth;

    // Runs the start sequence: tabs filled, the saved port and cable handed
    // to the link, profile 0 and bank 1 shown. The link is initialised from
    // the event loop once the window has been painted (LinkReady).
    // `files` answers the file commands.
    // `printerDialog` answers the print preview's Print; without one the
    // system's printer dialog does.
    explicit MainForm(FileDialogs& files, QWidget* parent = nullptr);
    MainForm(FileDialogs& files, PrinterDialog& printerDialog, QWidget* parent = nullptr);
    ~MainForm() override;

    // MainRedraw
    void Set_BankInfo() override;
    void RefreshBank(int bank) override;
    void RefreshSearch() override;

    // Enables the bank commands on a bank tab (1 to 10) and the search
    // commands on the search tab.
    void SetMenus(int bank);
    // Selects bank tab `bank` (1 to 11), running the bank tab selection.
    void SelectBankTab(int bank);
    // The three views.
    void ShowScanBanksMenu_Click();
    void ShowServiceMenuItem_Click();
    void ShowAllChanMenuItem_Click();

    // The design caption; the title is it plus " [" profile name "]".
    QString BaseTitle() const { return m_baseTitle; }
    void ShowProfileTitle();

    // Commits an open in-place editor and a name box's rename: before a tab
    // change, a menu command or the close, so that an edit never lands in
    // another bank or profile.
    void CommitEditors();

    // A window opened from here, closed (each by its own close) before the
    // main window saves.
    void KeepWindow(QWidget* window);

    // The end of the session (SIGTERM, SIGHUP, the session manager): the
    // close's save runs at once, even while an upload, a request or a modal
    // window runs; modal windows close as on Escape from then on, and the
    // window closes once no wait runs. Only the first call counts.
    void EndSession();

    Pro83Comm& Link() { return *m_link; }
    // The link's Initialize of the start has returned.
    bool LinkReady() const { return m_linkReady; }
    FileDialogs& Files() { return m_files; }
    ChannelTableModel& BankModel() { return *m_bankModel; }
    SearchTableModel& SearchModel() { return *m_searchModel; }
    ChannelTableModel& AllChannelsModel() { return *m_allModel; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building (MainForm.cpp, MainFormMenus.cpp).
    void BuildControls();
    void CreateMenus();
    void InitControls();
    QAction* AddItem(QMenu& menu, const char* caption, const char* name, const QKeySequence& shortcut = {});
    // Connects the items named to their handlers.
    using Handler = void (MainForm::*)();
    void ConnectItems(std::initializer_list<std::pair<const char*, Handler>> items);

    // Views and tabs (MainFormViews.cpp).
    void ProfileTab_Click();
    void BankTab_Click();
    void BankTab_KeyPress(int charCode);
    void ShowView(int frame, QAction* own);
    void Label_DblClick(int index);
    void ShowPopUp(QTreeView& list, const QString& tag, const QPoint& globalPos);

    // In-place editing (MainFormEditing.cpp).
    void ConnectEditing();
    void ChnlsLv_DblClick(const QPoint& at);
    void SearchLV_DblClick(const QPoint& at);
    void FreqTxt_LostFocus(const QString& text);
    void DescTxt_LostFocus(const QString& text);
    void AttachEditors(QTreeView& list);
    // The row (-1 for none) and column under `at` of `list`, which then
    // holds both editors.
    int HitCell(QTreeView& list, const QPoint& at, int& column);

    // Clear and default commands (MainFormEdit.cpp).
    void ClearBanksMenuItem_Click();
    void ClearBankMenuItem_Click();
    void ClearSrchMenuItem_Click();
    void SetFactoryMenuItem_Click();
    void SetDefBankMenuItem_Click();
    void SetDefLimitsMenuItem_Click();
    void ClearSelectedMenuItem_Click();
    void UseDefaultsMenuItem_Click();
    // Writes slots 1 to 20 of banks `first` to `last` (cleared, or their
    // factory lines), redrawing after each bank.
    void ResetBanks(int first, int last, bool factory, const char* where);
    void ResetSearch(bool factory, const char* where);
    void ResetSelectedEntries(bool factory, const char* where);

    // File commands (MainFormFile.cpp).
    void LoadProfileMenuItem_Click();
    void SaveProfileMenuItem_Click();
    void SaveProfileAsMenuItem_Click();
    void LoadBankMenuItem_Click();
    void SaveBankMenuItem_Click();
    void SaveBankAsMenuItem_Click();
    void LoadSrchMenuItem_Click();
    void SaveSrchMenuItem_Click();
    void SaveSrchAsMenuItem_Click();
    // Runs a file dialog; the chosen file's path and name, or false when
    // none came (told or reported as the command asks).
    bool ChooseFile(bool save, const FileDialogRequest& request, const char* where, QString& path, QString& name);
    void ShowSearchName();

    // Renaming in the name boxes (MainFormRename.cpp). An edited mark per
    // box, set by typing; the rename runs on the loss of the focus, on
    // Enter and from CommitEditors.
    void ConnectNameBoxes();
    void ProfTxt_LostFocus();
    void BankTxt_LostFocus();
    void CommitNameBoxes();
    // Profiles 1 to 10 never share a settings file: false (told) for a
    // reserved name or one that another profile has.
    bool ProfileNameFree(const QString& name);
    // A name as it becomes a file's: ValidateFName, without blanks at the
    // ends (the settings files do not keep them).
    static QString CleanName(const QString& text);

    // Command groups, one file each.
    void ConnectFileCommands();
    void ConnectEditCommands();
    void ConnectUploadCommands();
    void ConnectOptionCommands();
    void ConnectHelpCommands();
    void ConnectOrganizeCommands();
    void ConnectImportCommands();
    void ConnectPrintCommands();

    // Uploads (MainFormUpload.cpp): the progress shown beside `caption`
    // while `send` runs. SetUploading disables the commands that must wait
    // for the link (uploads, port, cable) and, when it enables them again,
    // hides the progress.
    void SendToScanner(const QString& caption, const std::function<void()>& send);
    void SetUploading(bool on);
    void Pro83Comm_RxTimeOut();
    void Pro83Comm_DebugInfo(quint8 list, const QString& line);

    // Options and Help (MainFormOptions.cpp, MainFormHelp.cpp).
    void CableTypeMenuItem_Click(bool checked);
    void ComPortMenuItem_Click();
    void DebugCommMenuItem_Click(bool checked);
    void DisplayErrorsMenuItem_Click(bool checked);
    void AboutMenuItem_Click();

    // Printing (MainFormPrint.cpp).
    void ShowPrintPreview(QTreeView& list, const QString& description);
    PrinterDialog& Printers();

    // The start's Initialize, after the first paint (MainForm.cpp).
    void InitializeLink();
    // The close (MainForm.cpp) and the end of the session
    // (MainFormSession.cpp). SaveForClose stores what the close stores;
    // the other windows are unloaded only when no wait runs in them.
    void UnloadOtherWindows();
    void SaveForClose(bool unloadOthers);
    void ContinueSessionEnd();

    FileDialogs& m_files;
    Pro83Comm* m_link = nullptr;
    QString m_baseTitle;

    ClassicFrame* m_frame1 = nullptr;
    QTabBar* m_profileTab = nullptr;
    QLineEdit* m_profTxt = nullptr;
    QLabel* m_profLabel = nullptr;
    ScanBanksView* m_scanBanks = nullptr;
    ServiceFreqsView* m_serviceFreqs = nullptr;
    AllChannelsView* m_allChannels = nullptr;
    QMenu* m_popUp = nullptr;

    ChannelTableModel* m_bankModel = nullptr;
    SearchTableModel* m_searchModel = nullptr;
    ChannelTableModel* m_allModel = nullptr;

    // The edit in progress.
    float MouseX = 0;
    float MouseY = 0;
    int CurRow = 1;
    int CurSrchRow = 1;
    int CurSrchCol = 1;

    // The name boxes' edited marks, and a rename in progress.
    bool m_profTxtEdited = false;
    bool m_bankTxtEdited = false;
    bool m_renaming = false;

    QPointer<FrmSelCable> m_selCable;
    QPointer<FrmDebug> m_debug;
    QPointer<FrmErrs> m_errs;
    QPointer<FrmAbout> m_about;
    PrinterDialog* m_printerDialog = nullptr;  // null until the system's is needed

    QList<QPointer<QWidget>> m_windows;
    QTimer m_closeRetry;  // a close asked for while a wait runs
    bool m_closing = false;
    bool m_linkStarted = false;
    bool m_linkReady = false;

    // The end of the session: asked for, its save done, retried while
    // another save is on the stack.
    bool m_sessionEnding = false;
    bool m_sessionSaved = false;
    QTimer m_sessionRetry;
};
