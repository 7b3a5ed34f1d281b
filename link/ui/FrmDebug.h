#pragma once
// "Debug": every frame sent and every reply, in two lists, and the switch
// of the comm log "Debug.log". The host sets the link's InDebug while it
// is open and hands it the link's DebugInfo lines.

#include "widgets/FormBase.h"

#include <array>
#include <cstdint>

class Pro83Comm;
class QCheckBox;
class QListWidget;

class FrmDebug : public FormBase {
    Q_OBJECT

public:
    static constexpr std::int32_t FrmHeight = 3570;
    static constexpr std::int32_t FrmWidth = 6840;

    explicit FrmDebug(Pro83Comm& link, QWidget* parent = nullptr);

    bool FrmLoaded() const { return IsLoaded(); }
    // Adds `line` at the end of list `list` (0 sent and status, 1 received)
    // and selects it.
    void SetDebugInfo(quint8 list, const QString& line);

    QListWidget* LogWnd(int index) const { return m_logWnd.at(std::size_t(index)); }
    QCheckBox* Check1() const { return m_check; }

    // Unloaded: the host unchecks "&Debug Comm".

protected:
    // Closes the comm log and ends the link's debug lines.
    void Form_Unload() override;

private:
    void Check1_Toggled(bool on);

    Pro83Comm& m_link;
    std::array<QListWidget*, 2> m_logWnd{};
    QCheckBox* m_check = nullptr;
    QString m_logPath;
};
