/*
 * Lets the user choose between a two-wire and a three-wire cable. Clicks change only m_selCable;
 * CmdAccept_Click copies it to the global Pro83Cable and on to the link, so Cancel has nothing to
 * undo.
 */
#include "link/ui/FrmSelCable.h"

#include "link/Pro83Comm.h"
#include "link/ui/LinkWindowParts.h"

#include "core/Globals.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FrmSelCable::FrmSelCable(Pro83Comm& link, QWidget* parent)
    : FormBase(DesignSize::SelCable, 120, &SCWindowPos, parent), m_link(link) {
    setWindowTitle(QStringLiteral("Select Cable Type"));
    auto* frame = new QGroupBox(QStringLiteral("Select Your Cable Type"), this);
    auto* options = new QVBoxLayout(frame);
    m_cableOpt = {new QRadioButton(QStringLiteral("Two Wire"), frame),
                  new QRadioButton(QStringLiteral("Three Wire"), frame)};
    for (int i = 0; i < 2; ++i) {
        options->addWidget(m_cableOpt[std::size_t(i)]);
        connect(m_cableOpt[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { m_selCable = i == 0 ? 2 : 3; });
    }
    LinkUi::FrameWithAcceptCancel(*this, frame, m_accept, m_cancel);
    connect(m_accept, &QPushButton::clicked, this, &FrmSelCable::CmdAccept_Click);
    connect(m_cancel, &QPushButton::clicked, this, &FrmSelCable::reject);

    Place();
    m_selCable = Pro83Cable;
    // If Pro83Cable is neither 2 nor 3, no button is checked, and Accept without a click writes
    // the same value back.
    m_cableOpt[0]->setChecked(m_selCable == 2);
    m_cableOpt[1]->setChecked(m_selCable == 3);
}

void FrmSelCable::CmdAccept_Click() {
    // While an upload runs, the window stays open and both the global and the link keep the old
    // cable type.
    if (LinkUi::RefusedWhileSending(m_link, QStringLiteral("cable type"))) return;
    Pro83Cable = m_selCable;
    ProfData[0].Changed = true;
    m_link.setCableType(Pro83Cable);
    accept();
}
