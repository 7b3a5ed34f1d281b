#include "link/ui/FrmSelCable.h"

#include "link/Pro83Comm.h"
#include "link/ui/LinkWindowParts.h"
#include "ui/base/WindowPlacement.h"

#include "core/Globals.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FrmSelCable::FrmSelCable(Pro83Comm& link, QWidget* parent) : QDialog(parent), m_link(link) {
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

    WindowPlacement::Apply(*this, DesignSize::SelCable, 120, &SCWindowPos);
    m_selCable = Pro83Cable;
    m_cableOpt[0]->setChecked(m_selCable == 2);
    m_cableOpt[1]->setChecked(m_selCable == 3);
    m_isLoaded = true;
}

void FrmSelCable::CmdAccept_Click() {
    if (LinkUi::RefusedWhileSending(m_link, QStringLiteral("cable type"))) return;
    Pro83Cable = m_selCable;
    ProfData[0].Changed = true;
    m_link.setCableType(Pro83Cable);
    accept();
}

void FrmSelCable::done(int result) {
    if (m_isLoaded) {
        SCWindowPos = WindowPlacement::Capture(*this);
        m_isLoaded = false;
        emit Unloaded();
    }
    QDialog::done(result);
}
