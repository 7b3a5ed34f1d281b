// The Options menu: the cable type and comm debug windows beside the main
// window, the COM-port window modal.
#include "ui/MainForm.h"

#include "core/Globals.h"
#include "link/Pro83Comm.h"
#include "link/ui/FrmComSet.h"
#include "link/ui/FrmDebug.h"
#include "link/ui/FrmSelCable.h"

#include <QAction>

void MainForm::ConnectOptionCommands() {
    connect(findChild<QAction*>(QStringLiteral("CableTypeMenuItem")), &QAction::triggered, this,
            &MainForm::CableTypeMenuItem_Click);
    connect(findChild<QAction*>(QStringLiteral("ComPortMenuItem")), &QAction::triggered, this,
            &MainForm::ComPortMenuItem_Click);
    connect(findChild<QAction*>(QStringLiteral("DebugCommMenuItem")), &QAction::triggered, this,
            &MainForm::DebugCommMenuItem_Click);
}

namespace {

// Shows a window beside the main window that unchecks `item` when it closes.
template <typename Form>
void showChecked(MainForm& host, QPointer<Form>& window, Form* made, QAction* item) {
    window = made;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(made, &Form::Unloaded, item, [item] { item->setChecked(false); });
    host.KeepWindow(made);
    made->show();
}

}  // namespace

void MainForm::CableTypeMenuItem_Click(bool checked) {
    QAction* item = findChild<QAction*>(QStringLiteral("CableTypeMenuItem"));
    if (!checked) {
        if (m_selCable) m_selCable->Unload();
        return;
    }
    if (m_selCable && m_selCable->IsLoaded()) return m_selCable->raise();
    showChecked(*this, m_selCable, new FrmSelCable(*m_link, this), item);
}

void MainForm::ComPortMenuItem_Click() {
    {
        FrmComSet window(*m_link, this);
        window.exec();
    }
    if (!ComSetAccepted) return;
    m_link->setCommPort(CommPort);
    // Initialize waits with events running and refuses uploads meanwhile.
    SetUploading(true);
    m_link->Initialize();
    SetUploading(false);
    ProfData[0].Changed = true;  // the port is saved at the close
}

void MainForm::DebugCommMenuItem_Click(bool checked) {
    QAction* item = findChild<QAction*>(QStringLiteral("DebugCommMenuItem"));
    if (!checked) {
        m_link->setInDebug(false);
        if (m_debug) m_debug->Unload();
        return;
    }
    if (!m_debug || !m_debug->IsLoaded()) showChecked(*this, m_debug, new FrmDebug(*m_link, this), item);
    m_link->setInDebug(true);
}
