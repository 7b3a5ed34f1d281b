// The main window's menus: every item with its caption, shortcut and name.
// The command groups connect their items; each item first commits an open
// in-place editor.
#include "ui/MainForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Builds the menus and ties their items to handlers through object names. CreateMenus makes each
// item with AddItem, which names it and connects CommitEditors; ConnectItems and the command
// groups later look the item up by that name. CreateMenus must therefore run before them, and a
// name changed here has to change there too. Qt calls slots in the order they were connected, so a
// command finds the edits already committed.
QAction* MainForm::AddItem(QMenu& menu, const char* caption, const char* name, const QKeySequence& shortcut) {
    QAction* item = menu.addAction(QString::fromUtf8(caption));
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    // Connected before any command, so it runs first.
    connect(item, &QAction::triggered, this, &MainForm::CommitEditors);
    return item;
}

// The lookup is by exact name. For an unknown one findChild gives null, connect fails with no more
// than a warning at run time, and the item does nothing beyond what AddItem connected.
void MainForm::ConnectItems(std::initializer_list<std::pair<const char*, Handler>> items) {
    for (const auto& [name, handler] : items)
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, handler);
}

void MainForm::CreateMenus() {
    QMenuBar* bar = menuBar();
    // The menu bar owns the menus it adds, so the plain pointers used below need no delete.
    auto menu = [&](const char* caption, const char* name) {
        QMenu* m = bar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QLatin1String(name));
        return m;
    };
    // The function keys are reused by modifier: F1 loads a profile with Shift, clears all banks
    // with Ctrl and opens the home page alone. A new item needs a free combination, since Qt
    // treats a shared one as ambiguous and triggers neither item.
    const auto shift = [](Qt::Key k) { return QKeySequence(Qt::SHIFT | k); };
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };

    QMenu* file = menu("&File", "FileMenu");
    AddItem(*file, "Load Profile", "LoadProfileMenuItem", shift(Qt::Key_F1));
    AddItem(*file, "Save Profile", "SaveProfileMenuItem", shift(Qt::Key_F2));
    AddItem(*file, "Save Profile As", "SaveProfileAsMenuItem", shift(Qt::Key_F3));
    file->addSeparator();
    AddItem(*file, "Load Bank", "LoadBankMenuItem", shift(Qt::Key_F4));
    AddItem(*file, "Save Bank", "SaveBankMenuItem", shift(Qt::Key_F5));
    AddItem(*file, "Save Bank As", "SaveBankAsMenuItem", shift(Qt::Key_F6));
    file->addSeparator();
    AddItem(*file, "Load Search Limits", "LoadSrchMenuItem", shift(Qt::Key_F7));
    AddItem(*file, "Save Search Limits", "SaveSrchMenuItem", shift(Qt::Key_F8));
    AddItem(*file, "Save Search Limits As", "SaveSrchAsMenuItem", shift(Qt::Key_F9));
    file->addSeparator();
    // Qt flips the check mark before triggered is emitted, so a handler for a checkable item sees
    // the new state. The CSV handler sets the mark again, which keeps it on when the window was
    // already open.
    AddItem(*file, "CS&V Import", "CsvImportMenuItem", shift(Qt::Key_F11))->setCheckable(true);
    AddItem(*file, "&Web Import", "WebImportMenuItem", shift(Qt::Key_F12));
    file->addSeparator();
    QAction* exit = AddItem(*file, "E&xit", "ExitMenuItem", ctrl(Qt::Key_X));
    // close sends the same close event as the window's own button, so leaving by the menu needs no
    // steps of its own.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menu("&Edit", "EditMenu");
    AddItem(*edit, "Clear ALL Banks", "ClearBanksMenuItem", ctrl(Qt::Key_F1));
    AddItem(*edit, "Clear Current Bank", "ClearBankMenuItem", ctrl(Qt::Key_F2));
    AddItem(*edit, "Clear Search Limits", "ClearSrchMenuItem", ctrl(Qt::Key_F3));
    edit->addSeparator();
    AddItem(*edit, "Set Factory Defaults", "SetFactoryMenuItem", ctrl(Qt::Key_F4));
    AddItem(*edit, "Set Default Bank", "SetDefBankMenuItem", ctrl(Qt::Key_F5));
    AddItem(*edit, "Set Default Limits", "SetDefLimitsMenuItem", ctrl(Qt::Key_F6));
    edit->addSeparator();
    AddItem(*edit, "Organize Banks", "OrganizeBanksMenuItem", ctrl(Qt::Key_F7));
    AddItem(*edit, "Organize Channels", "OrganizeChansMenuItem", ctrl(Qt::Key_F8));

    QMenu* view = menu("&View", "ViewMenu");
    // The View items are connected on the spot from AddItem's result, so no command group has to
    // look them up.
    connect(AddItem(*view, "Show &Scan Banks", "ShowScanBanksMenu", ctrl(Qt::Key_S)), &QAction::triggered, this,
            &MainForm::ShowScanBanksMenu_Click);
    connect(AddItem(*view, "Show Service &Freqs", "ShowServiceMenuItem", ctrl(Qt::Key_F)), &QAction::triggered, this,
            &MainForm::ShowServiceMenuItem_Click);
    connect(AddItem(*view, "Show &All Channels", "ShowAllChanMenuItem", ctrl(Qt::Key_A)), &QAction::triggered, this,
            &MainForm::ShowAllChanMenuItem_Click);

    QMenu* options = menu("&Options", "OptionsMenu");
    AddItem(*options, "Cable &Type", "CableTypeMenuItem", ctrl(Qt::Key_T))->setCheckable(true);
    AddItem(*options, "CO&M Port", "ComPortMenuItem", ctrl(Qt::Key_M));
    QAction* debug = AddItem(*options, "&Debug Comm", "DebugCommMenuItem", ctrl(Qt::Key_D));
    debug->setCheckable(true);
    // A hidden action doesn't answer its shortcut either, so Ctrl+D has no effect until the item
    // is made visible.
    debug->setVisible(false);
    options->addSeparator();
    AddItem(*options, "&Print Current Bank", "PrintBankMenuItem", ctrl(Qt::Key_P));

    QMenu* scanner = menu("&Scanner", "ScannerMenu");
    AddItem(*scanner, "&Upload All Banks", "UploadAllBanksMenuItem", QKeySequence(Qt::Key_F7));
    AddItem(*scanner, "Upload &Current Bank", "UploadCurrBankMenuItem", QKeySequence(Qt::Key_F8));
    scanner->addSeparator();
    AddItem(*scanner, "Upload Sea&rch Bank", "UploadSrchBankMenuItem", QKeySequence(Qt::Key_F9));

    QMenu* help = menu("&Help", "HelpMenu");
    // The name's unusual capitals must stay as they are, because ConnectHelpCommands looks for
    // this exact spelling.
    AddItem(*help, "@ &HomePage", "HomePageMenuiTem", QKeySequence(Qt::Key_F1));
    AddItem(*help, "@ &RadioReference.com", "RadioRefMenuItem", QKeySequence(Qt::Key_F2));
    AddItem(*help, "Show Possible Comm &Errors", "DisplayErrorsMenuItem", QKeySequence(Qt::Key_F3))->setCheckable(true);
    help->addSeparator();
    AddItem(*help, "&About", "AboutMenuItem", QKeySequence(Qt::Key_F12));

    // Never on the menu bar: shown as the lists' context menu.
    m_popUp = new QMenu(QStringLiteral("PopUp1"), this);
    m_popUp->setObjectName(QStringLiteral("PopUpMenu1"));
    // The menu is a child of the main window, so findChild reaches these items like those on the
    // bar. They are given no shortcut.
    AddItem(*m_popUp, "Clear Selected Entries", "ClearSelectedMenuItem");
    AddItem(*m_popUp, "Set Selected Entries to Default", "UseDefaultsMenuItem");
}
