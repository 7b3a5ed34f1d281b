#pragma once
// "COM Settings": picks the COM port among those that can be used now. The
// host shows it modally; after Accept (ComSetAccepted) it hands CommPort to
// the link and initialises it again.

#include "core/DesignSizes.h"
#include "widgets/FormBase.h"

#include <array>
#include <cstdint>

class Pro83Comm;
class QPushButton;
class QRadioButton;

class FrmComSet : public FormBase {
    Q_OBJECT

public:
    static constexpr int PortButtons = 16;
    static constexpr std::int32_t FrmHeight = DesignSize::ComSet.FrmHeight;
    static constexpr std::int32_t FrmWidth = DesignSize::ComSet.FrmWidth;

    explicit FrmComSet(Pro83Comm& link, QWidget* parent = nullptr);

    int SelPort() const { return m_selPort; }
    // Lists the free ports 1..255, lowest first, plus `current` (disabled
    // when it cannot be opened now); at most 16. The rest read "Not Used".
    // Ports left out because the user may not open them are named to the
    // user once per run.
    void ShowPorts(int current);

    QRadioButton* ComPortOpt(int index) const { return m_portOpt.at(std::size_t(index)); }
    QPushButton* CmdAccept() const { return m_accept; }
    QPushButton* CmdCancel() const { return m_cancel; }

protected:
    void done(int result) override;

private:
    void ComPortOpt_Click(int index);
    void CmdAccept_Click();
    void CmdCancel_Click();

    Pro83Comm& m_link;
    std::array<QRadioButton*, PortButtons> m_portOpt{};
    std::array<int, PortButtons> m_portTag{};  // 0: the button lists no port
    QPushButton* m_accept = nullptr;
    QPushButton* m_cancel = nullptr;
    int m_selPort = 0;
};
