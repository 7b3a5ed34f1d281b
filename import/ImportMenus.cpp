// The import window's menus: the XML file commands, the database address,
// the advanced search and the audio feeds, and "E&xit".
#include "import/FrmImportRR.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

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
    file->addSeparator();
    AddItem(*file, QStringLiteral("E&xit"), "ExitMenuItem");

    QMenu* settings = bar.addMenu(QStringLiteral("&Settings"));
    settings->setObjectName(QStringLiteral("SettingsMenu"));
    m_dbaseAddrItem = AddItem(*settings, QStringLiteral("&Database Address"), "DBaseAddrMenuItem");

    // Both wait for a log-in.
    QMenu* options = bar.addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("OptionsMenu"));
    m_searchFreqsItem = AddItem(*options, QStringLiteral("&Advanced Search"), "SearchFreqsMenuItem");
    m_showFeedsItem = AddItem(*options, QStringLiteral("&Show My Audio Feeds"), "ShowAudioFeedsMenuItem");
    m_searchFreqsItem->setEnabled(false);
    m_showFeedsItem->setEnabled(false);
}

void FrmImportRR::ConnectMenus() {
    const std::pair<const char*, void (FrmImportRR::*)()> items[] = {
        {"LoadMenuItem", &FrmImportRR::LoadMenuItem_Click},
        {"SaveMenuItem", &FrmImportRR::SaveMenuItem_Click},
        {"ViewMenuItem", &FrmImportRR::ViewMenuItem_Click},
        {"DBaseAddrMenuItem", &FrmImportRR::DBaseAddrMenuItem_Click},
        {"SearchFreqsMenuItem", &FrmImportRR::SearchFreqsMenuItem_Click},
        {"ShowAudioFeedsMenuItem", &FrmImportRR::ShowAudioFeedsMenuItem_Click},
    };
    for (const auto& [name, handler] : items)
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this,
                [this, handler = handler] { m_chain.User([this, handler] { (this->*handler)(); }); });
    // The close waits for a handler still running, so it is no handler itself.
    connect(findChild<QAction*>(QStringLiteral("ExitMenuItem")), &QAction::triggered, this, [this] { Unload(); });
}

// The windows these commands open are not built yet: the items do nothing.
void FrmImportRR::LoadMenuItem_Click() {}
void FrmImportRR::SaveMenuItem_Click() {}
void FrmImportRR::ViewMenuItem_Click() {}
void FrmImportRR::DBaseAddrMenuItem_Click() {}
void FrmImportRR::SearchFreqsMenuItem_Click() {}
void FrmImportRR::ShowAudioFeedsMenuItem_Click() {}
