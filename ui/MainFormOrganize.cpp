// The bank and channel organisers: the main window's command group. Each
// opens modally on the current profile; afterwards the window redraws its
// tabs and lists from what the organiser stored.
#include "ui/MainForm.h"

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "ui/ChannelTableModel.h"
#include "ui/organisers/FrmBankEdit.h"
#include "ui/organisers/FrmChnlEdit.h"

#include <QAction>

namespace {

template <class Organiser>
void organize(MainForm& form, const QString& where) {
    if (CurProf < 0 || CurProf >= NumProfiles || CurProf >= MaxProfiles)
        return ModMain::Report_Error(where, 1, {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")});
    Organiser organiser(ProfData[std::size_t(CurProf)], form, &form);
    organiser.exec();
    form.Set_BankInfo();
    form.SelectBankTab(CurBank);
    form.AllChannelsModel().Reload();
}

}  // namespace

void MainForm::ConnectOrganizeCommands() {
    connect(findChild<QAction*>(QStringLiteral("OrganizeBanksMenuItem")), &QAction::triggered, this,
            [this] { organize<FrmBankEdit>(*this, QStringLiteral("MainForm -> OrganizeBanksMenuItem")); });
    connect(findChild<QAction*>(QStringLiteral("OrganizeChansMenuItem")), &QAction::triggered, this,
            [this] { organize<FrmChnlEdit>(*this, QStringLiteral("MainForm -> OrganizeChansMenuItem")); });
}
