/*
 * Shows the link's traffic in two lists side by side and lets a check box open and close the
 * shared DebugFile. The box mirrors the state of the log: a failed open or the link's
 * CommLogStopped signal unticks it. Unloading the window closes the log and switches off the
 * link's debug flag.
 */
#include "link/ui/FrmDebug.h"

#include "core/CommLog.h"
#include "link/Pro83Comm.h"

#include "core/AppInfo.h"
#include "core/Platform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

FrmDebug::FrmDebug(Pro83Comm& link, QWidget* parent)
    : FormBase({FrmHeight, FrmWidth}, 120, nullptr, parent), m_link(link) {
    setWindowTitle(QStringLiteral("Debug"));
    auto* lists = new QHBoxLayout;
    for (std::size_t i = 0; i < m_logWnd.size(); ++i) {
        QListWidget* list = new QListWidget(this);
        m_logWnd[i] = list;
        lists->addWidget(list);
        // A line too long for the list can be read whole as its tooltip.
        connect(list, &QListWidget::itemClicked, list, [list](QListWidgetItem* item) { list->setToolTip(item->text()); });
    }
    m_check = new QCheckBox(QStringLiteral("Log Comm To File \"Debug.log\""), this);
    connect(m_check, &QCheckBox::toggled, this, &FrmDebug::Check1_Toggled);
    // Logging that stopped after a failure is no longer ticked.
    connect(&m_link, &Pro83Comm::CommLogStopped, this, [this] {
        // With signals live, unticking would call Check1_Toggled(false) and close DebugFile from
        // inside the link's notification.
        const QSignalBlocker quiet(m_check);
        m_check->setChecked(false);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(m_check);

    Place();
}

void FrmDebug::SetDebugInfo(quint8 list, const QString& line) {
    // A line for an unknown list number is dropped.
    if (list >= m_logWnd.size()) return;
    QListWidget* w = m_logWnd[list];
    w->addItem(line);
    // Making the newest row current also scrolls it into view.
    w->setCurrentRow(w->count() - 1);
}

void FrmDebug::Check1_Toggled(bool on) {
    if (!on) {
        DebugFile.Close();
        return;
    }
    m_logPath = AppInfo::DataFile(QStringLiteral("Debug.log"));
    ErrInfo err;
    if (DebugFile.Open(m_logPath, err)) return;
    DebugFile.Close();
    Platform::MsgBox(QStringLiteral("FrmDebug Error: %1 - %2 - Check1").arg(err.Number).arg(err.Description) +
                         QStringLiteral("\r\n") + m_logPath,
                     MsgButtons::Ok);
    // The box is unticked silently, because toggled(false) would enter this method again.
    const QSignalBlocker quiet(m_check);
    m_check->setChecked(false);
}

void FrmDebug::Form_Unload() {
    DebugFile.Close();
    m_link.setInDebug(false);
}
