// Printing the current bank, the search ranges and the channel list: a copy
// of the list shown in the modal print preview, 50 rows a page.
#include "ui/MainForm.h"

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "printing/ui/FrmPrntPrev.h"
#include "printing/ui/QtPrinterDialog.h"
#include "printing/ui/ViewSnapshot.h"
#include "ui/AllChannelsView.h"
#include "ui/ScanBanksView.h"

#include <QAction>
#include <QPushButton>
#include <QTreeView>

namespace {

constexpr std::int32_t RowsPerPage = 50;

// The system's printer dialog, made when the window was given none.
struct SystemPrinterDialog : QObject {
    using QObject::QObject;
    QtPrinterDialog dialog;
};

ErrInfo outOfRange() { return {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")}; }
bool validProfile() { return CurProf >= 0 && CurProf < NumProfiles && CurProf < MaxProfiles; }

}  // namespace

MainForm::MainForm(FileDialogs& files, PrinterDialog& printerDialog, QWidget* parent) : MainForm(files, parent) {
    m_printerDialog = &printerDialog;
}

PrinterDialog& MainForm::Printers() {
    if (!m_printerDialog) m_printerDialog = &(new SystemPrinterDialog(this))->dialog;
    return *m_printerDialog;
}

void MainForm::ConnectPrintCommands() {
    connect(findChild<QAction*>(QStringLiteral("PrintBankMenuItem")), &QAction::triggered, this, [this] {
        if (!validProfile()) return ModMain::Report_Error(QStringLiteral("MainForm -> PrintBankMenuItem"), 1, outOfRange());
        if (CurBank >= 1 && CurBank <= NumBanks)
            ShowPrintPreview(*m_scanBanks->ChnlsLv, ProfData[std::size_t(CurProf)].Banks[std::size_t(CurBank)].BankName);
        else if (CurBank == SearchBank)
            ShowPrintPreview(*m_scanBanks->SearchLV, SrchName);
        else
            ModMain::Report_Error(QStringLiteral("MainForm -> PrintBankMenuItem"), 2, outOfRange());
    });
    connect(m_allChannels->PtintChansBtn, &QPushButton::clicked, this, [this] {
        CommitEditors();
        ShowPrintPreview(*m_allChannels->ChanLV, QStringLiteral("All Channels For ") + ProfName);
    });
}

void MainForm::ShowPrintPreview(QTreeView& list, const QString& description) {
    // The preview takes its copy of the list, title and page size when it is made.
    FrmPrntPrev preview(SnapshotOf(list, description, RowsPerPage), Printers(), this);
    preview.exec();
}
