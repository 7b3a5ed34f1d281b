// The import window's menus: the XML file commands, the database address,
// the advanced search and the audio feeds, and "E&xit".
#include "import/FrmImportRR.h"

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "import/FrmDBaseLoc.h"
#include "import/FrmFeeds.h"
#include "import/FrmSearchRR.h"
#include "import/FrmViewXml.h"
#include "import/XmlFiles.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Shows the window `slot` holds, made by `make` when none is open; closed,
// it clears `mark` (when there is one) and goes, and the import window's
// close closes it.
template <typename Form, typename Make>
Form* showKept(FrmImportRR& import, QPointer<Form>& slot, QAction* mark, Make make) {
    // The slot becomes null once its window is deleted, but deleteLater leaves a closed window in
    // it for a while; IsLoaded() catches that case, so a window on its way out is not shown again.
    if (!slot || !slot->IsLoaded()) {
        Form* w = make();
        QObject::connect(w, &FormBase::Unloaded, w, &QObject::deleteLater);
        // setChecked() does not emit triggered(), so clearing the mark does not run the menu
        // handler a second time.
        if (mark) QObject::connect(w, &FormBase::Unloaded, mark, [mark] { mark->setChecked(false); });
        import.KeepWindow(*w);
        slot = w;
    }
    // Reached for a window already open as well, which is then just brought to the front.
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

}  // namespace

// The object name is the key by which ConnectMenus finds the item, so the two spellings must
// agree.
QAction* FrmImportRR::AddItem(QMenu& menu, const QString& caption, const char* name) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

void FrmImportRR::CreateMenus(QMenuBar& bar) {
    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    AddItem(*file, QStringLiteral("&Load XML File"), "LoadMenuItem");
    AddItem(*file, QStringLiteral("&Save XML File"), "SaveMenuItem");
    m_viewItem = AddItem(*file, QStringLiteral("Vie&w XML File"), "ViewMenuItem");
    m_viewItem->setCheckable(true);
    file->addSeparator();
    AddItem(*file, QStringLiteral("E&xit"), "ExitMenuItem");

    QMenu* settings = bar.addMenu(QStringLiteral("&Settings"));
    settings->setObjectName(QStringLiteral("SettingsMenu"));
    m_dbaseAddrItem = AddItem(*settings, QStringLiteral("&Database Address"), "DBaseAddrMenuItem");
    m_dbaseAddrItem->setCheckable(true);

    // Both wait for a log-in.
    QMenu* options = bar.addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("OptionsMenu"));
    m_searchFreqsItem = AddItem(*options, QStringLiteral("&Advanced Search"), "SearchFreqsMenuItem");
    m_searchFreqsItem->setCheckable(true);
    m_showFeedsItem = AddItem(*options, QStringLiteral("&Show My Audio Feeds"), "ShowAudioFeedsMenuItem");
    // LogInBtn_Click enables the search after a successful log-in, but the feeds item only if
    // getUserFeedBroadcasts() succeeds too.
    m_searchFreqsItem->setEnabled(false);
    m_showFeedsItem->setEnabled(false);
}

// Needs the items CreateMenus makes, so it must run after it. An item whose name is not found
// gives a null sender, and its click would do nothing.
void FrmImportRR::ConnectMenus() {
    const std::pair<const char*, void (FrmImportRR::*)()> items[] = {
        {"LoadMenuItem", &FrmImportRR::LoadMenuItem_Click},
        {"SaveMenuItem", &FrmImportRR::SaveMenuItem_Click},
        {"ViewMenuItem", &FrmImportRR::ViewMenuItem_Click},
        {"DBaseAddrMenuItem", &FrmImportRR::DBaseAddrMenuItem_Click},
        {"SearchFreqsMenuItem", &FrmImportRR::SearchFreqsMenuItem_Click},
        {"ShowAudioFeedsMenuItem", &FrmImportRR::ShowAudioFeedsMenuItem_Click},
    };
    // The handler is captured by an initializer because a structured binding cannot be captured by
    // name before C++20.
    for (const auto& [name, handler] : items)
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this,
                [this, handler = handler] { m_chain.User([this, handler] { (this->*handler)(); }); });
    // The close waits for a handler still running, so it is no handler itself.
    connect(findChild<QAction*>(QStringLiteral("ExitMenuItem")), &QAction::triggered, this, [this] { Unload(); });
}

void FrmImportRR::LoadMenuItem_Click() { XmlFiles::Load(m_files); }

void FrmImportRR::SaveMenuItem_Click() { XmlFiles::Save(m_files); }

// The items with a mark show their window with it and close it without.
void FrmImportRR::ViewMenuItem_Click() {
    // Qt toggles a checkable item before it emits triggered(), so isChecked() is already the state
    // the user asked for: ticked means open, cleared means close.
    if (!m_viewItem->isChecked()) {
        if (m_viewXml) m_viewXml->Unload();
        return;
    }
    FrmViewXml* viewer = showKept(*this, m_viewXml, m_viewItem, [this] { return new FrmViewXml(this); });
    // The viewer is filled at once from the last exchange, if there was one; without it the window
    // opens as it was made.
    if (!LastXml.isEmpty()) viewer->FillXML();
}

void FrmImportRR::DBaseAddrMenuItem_Click() {
    if (!m_dbaseAddrItem->isChecked()) {
        // The slot is null when the window has been deleted, and then there is nothing to close.
        if (m_dbaseLoc) m_dbaseLoc->Unload();
        return;
    }
    showKept(*this, m_dbaseLoc, m_dbaseAddrItem, [this] { return new FrmDBaseLoc(*this, this); });
}

void FrmImportRR::SearchFreqsMenuItem_Click() {
    if (!m_searchFreqsItem->isChecked()) {
        if (m_searchRR) m_searchRR->Unload();
        return;
    }
    showKept(*this, m_searchRR, m_searchFreqsItem, [this] { return new FrmSearchRR(*this, this); });
}

void FrmImportRR::ShowAudioFeedsMenuItem_Click() {
    // Without feeds no window opens. The item carries no mark, hence the null below, and choosing
    // it again raises the open window instead of closing it.
    if (RRFeedsCnt <= 0) return;
    showKept(*this, m_feeds, nullptr, [this] { return new FrmFeeds(this); });
}
