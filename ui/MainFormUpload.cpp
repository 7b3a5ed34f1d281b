// The Scanner menu's uploads: the progress beside "Sending Chan:" or
// "Sending Srch:", the link's events, and the commands held back while a
// transfer is on the stack.
#include "ui/MainForm.h"

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "link/Pro83Comm.h"
#include "link/ui/FrmDebug.h"
#include "ui/ScanBanksView.h"
#include "widgets/WaitState.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

// What may not start while an upload runs: a second upload, a change of
// port or cable.
constexpr const char* HeldDuringUpload[] = {"UploadAllBanksMenuItem", "UploadCurrBankMenuItem",
                                            "UploadSrchBankMenuItem", "ComPortMenuItem", "CableTypeMenuItem"};

bool validProfile() { return CurProf >= 0 && CurProf < NumProfiles && CurProf < MaxProfiles; }
ErrInfo outOfRange() { return {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")}; }

}  // namespace

void MainForm::ConnectUploadCommands() {
    const auto upload = [this](const char* name, const char* where, const char* caption, auto send) {
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, [this, where, caption, send] {
            if (!validProfile()) return ModMain::Report_Error(QLatin1String(where), 1, outOfRange());
            SendToScanner(QLatin1String(caption), [this, send] { send(*m_link); });
        });
    };
    upload("UploadAllBanksMenuItem", "MainForm -> UploadAllBanksMenuItem", "Sending Chan:",
           [](Pro83Comm& link) { link.SendAllChannels(); });
    // On the search tab this passes 11: the link refuses it with its own message.
    upload("UploadCurrBankMenuItem", "MainForm -> UploadCurrBankMenuItem", "Sending Chan:",
           [](Pro83Comm& link) { link.SendBank(CurBank); });
    upload("UploadSrchBankMenuItem", "MainForm -> UploadSrchBankMenuItem", "Sending Srch:",
           [](Pro83Comm& link) { link.SendSearch(); });

    QLineEdit* progress = m_scanBanks->SndBankTxt;
    connect(m_link, &Pro83Comm::SendingChnl, progress, [progress](quint8 n) { progress->setText(QString::number(n)); });
    connect(m_link, &Pro83Comm::SendingSrch, progress, [progress](quint8 n) { progress->setText(QString::number(n)); });
    connect(m_link, &Pro83Comm::RxTimeOut, this, &MainForm::Pro83Comm_RxTimeOut);
    connect(m_link, &Pro83Comm::DebugInfo, this, &MainForm::Pro83Comm_DebugInfo);
    connect(m_link, &Pro83Comm::UploadEnded, this, [this] { SetUploading(false); });
}

void MainForm::SendToScanner(const QString& caption, const std::function<void()>& send) {
    // Never re-entered: the link would refuse, and the state below belongs
    // to the upload already on the stack.
    if (m_link->IsSending()) return;
    m_scanBanks->SndBankTxt->clear();
    m_scanBanks->SndBankTxt->show();
    m_scanBanks->Label[1]->setText(caption);
    m_scanBanks->Label[1]->show();
    SetUploading(true);
    {
        // The close waits for this to return, whatever the link waits on.
        const WaitState::Scope uploading;
        send();
    }
    // A refused call emits no UploadEnded.
    SetUploading(false);
}

void MainForm::SetUploading(bool on) {
    for (const char* name : HeldDuringUpload) findChild<QAction*>(QLatin1String(name))->setEnabled(!on);
    if (on) return;
    m_scanBanks->SndBankTxt->hide();
    m_scanBanks->Label[1]->hide();
}

void MainForm::Pro83Comm_RxTimeOut() {
    m_link->setComPortOpen(false);
    m_scanBanks->SndBankTxt->hide();
    m_scanBanks->Label[1]->hide();
    Platform::MsgBox(QStringLiteral("Scanner Timed Out while Receiving!\r\nPlease Check Connections to Scanner and Try Again"),
                     MsgButtons::Ok, MsgIcon::Information);
}

void MainForm::Pro83Comm_DebugInfo(quint8 list, const QString& line) {
    if (m_debug && m_debug->FrmLoaded()) m_debug->SetDebugInfo(list, line);
}
