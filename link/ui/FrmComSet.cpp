/*
 * Offers up to sixteen serial ports as radio buttons and stores the chosen one in the global
 * CommPort, only on Accept. ShowPorts probes the ports through the link and fills the buttons,
 * while m_portTag maps each button index to its port number. A click moves m_selPort, which stays
 * private to the window until CmdAccept_Click copies it out. ComSetAccepted is the caller's result
 * flag, and done() clears it for any result other than Accepted.
 */
#include "link/ui/FrmComSet.h"

#include "link/Pro83Comm.h"
#include "link/ui/LinkWindowParts.h"

#include "core/Globals.h"
#include "core/Platform.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

FrmComSet::FrmComSet(Pro83Comm& link, QWidget* parent)
    : FormBase(DesignSize::ComSet, 150, &COMSetWindowPos, parent), m_link(link) {
    setWindowTitle(QStringLiteral("COM Settings"));
    m_selPort = CommPort;
    ComSetAccepted = false;

    auto* frame = new QGroupBox(QStringLiteral("COM Port"), this);
    auto* grid = new QGridLayout(frame);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < PortButtons; ++i) {
        auto* opt = new QRadioButton(frame);
        m_portOpt[std::size_t(i)] = opt;
        group->addButton(opt, i);
        // Buttons fill downwards first: index 9 lands in row 1 of the second column.
        grid->addWidget(opt, i % 8, i / 8);  // two columns of eight
        connect(opt, &QRadioButton::clicked, this, [this, i] { ComPortOpt_Click(i); });
    }
    LinkUi::FrameWithAcceptCancel(*this, frame, m_accept, m_cancel);
    connect(m_accept, &QPushButton::clicked, this, &FrmComSet::CmdAccept_Click);
    connect(m_cancel, &QPushButton::clicked, this, &FrmComSet::CmdCancel_Click);

    Place();
    ShowPorts(m_selPort);
    // Cancel stays disabled until ComPortOpt_Click sees a different port, while Accept can confirm
    // the present one at once.
    m_cancel->setEnabled(false);
    m_accept->setEnabled(true);
    m_accept->setDefault(true);
}

void FrmComSet::ShowPorts(int current) {
    int k = 0;
    QStringList refused;  // ports left out because the user may not open them
    // Probing ends once sixteen buttons are filled, so higher ports are neither listed nor
    // reported as refused.
    for (int p = 1; p <= 255 && k < PortButtons; ++p) {
        const Pro83Comm::PortState state = m_link.ProbePort(p);
        const bool available = state == Pro83Comm::PortState::Free;
        // The current port passes even when it is not free; it then appears checked but disabled.
        if (p != current && !available) {
            if (state == Pro83Comm::PortState::NoRights) refused << m_link.portMap().Device(p);
            continue;
        }
        QRadioButton* opt = m_portOpt[std::size_t(k)];
        m_portTag[std::size_t(k)] = p;
        opt->setText(QStringLiteral("COM") + QString::number(p));
        opt->setEnabled(available);
        // setChecked does not emit clicked, so filling the list never runs ComPortOpt_Click.
        opt->setChecked(p == current);
        ++k;
    }
    for (; k < PortButtons; ++k) {
        // Not choosable: it carries no port number.
        m_portTag[std::size_t(k)] = 0;
        m_portOpt[std::size_t(k)]->setText(QStringLiteral("Not Used"));
        m_portOpt[std::size_t(k)]->setEnabled(false);
    }
    if (!refused.isEmpty() && !DialoutWarned) {
        DialoutWarned = true;
        refused.removeDuplicates();
        Platform::MsgBox(QStringLiteral("Some serial ports are not listed because your user account may not open them: "
                                        "%1.\r\nMembership of the \"dialout\" group gives access to them (log in again "
                                        "after joining it).")
                             .arg(refused.join(QStringLiteral(", "))),
                         MsgButtons::Ok, MsgIcon::Information);
    }
}

void FrmComSet::ComPortOpt_Click(int index) {
    const int p = m_portTag[std::size_t(index)];
    // Tag 0 marks an unused button, and clicking the selected port again must not enable Cancel.
    if (p == 0 || p == m_selPort) return;
    m_selPort = p;
    m_cancel->setEnabled(true);
    m_accept->setEnabled(true);
}

void FrmComSet::CmdAccept_Click() {
    // A refusal returns before anything is stored and leaves the window open.
    if (LinkUi::RefusedWhileSending(m_link, QStringLiteral("COM port"))) return;
    CommPort = m_selPort;
    ComSetAccepted = true;
    accept();
}

void FrmComSet::CmdCancel_Click() {
    ComSetAccepted = false;
    reject();
}

void FrmComSet::done(int result) {
    // Closing by the frame counts as no Accept.
    if (result != QDialog::Accepted) ComSetAccepted = false;
    FormBase::done(result);
}
