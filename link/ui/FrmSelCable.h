#pragma once
// "Select Cable Type": two-wire or three-wire programming cable. Shown
// without blocking; Accept applies the choice to Pro83Cable and the link.

#include "core/DesignSizes.h"
#include "widgets/FormBase.h"

#include <array>
#include <cstdint>

class Pro83Comm;
class QPushButton;
class QRadioButton;

class FrmSelCable : public FormBase {
    Q_OBJECT

public:
    static constexpr std::int32_t FrmHeight = DesignSize::SelCable.FrmHeight;
    static constexpr std::int32_t FrmWidth = DesignSize::SelCable.FrmWidth;

    explicit FrmSelCable(Pro83Comm& link, QWidget* parent = nullptr);

    std::int32_t SelCable() const { return m_selCable; }
    // 0 "Two Wire", 1 "Three Wire".
    QRadioButton* CableOpt(int index) const { return m_cableOpt.at(std::size_t(index)); }
    QPushButton* CmdAccept() const { return m_accept; }
    QPushButton* CmdCancel() const { return m_cancel; }

    // Unloaded: the host unchecks "Cable &Type".

private:
    void CmdAccept_Click();

    Pro83Comm& m_link;
    std::array<QRadioButton*, 2> m_cableOpt{};
    QPushButton* m_accept = nullptr;
    QPushButton* m_cancel = nullptr;
    std::int32_t m_selCable = 0;
};
