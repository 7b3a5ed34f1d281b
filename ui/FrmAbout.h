#pragma once
// "About Bandwright": the program's icon, title and version. Shown beside
// the main window, not modal.

#include "widgets/FormBase.h"

#include <cstdint>

class QLabel;

class FrmAbout : public FormBase {
    Q_OBJECT

public:
    static constexpr std::int32_t FrmHeight = 3090;
    static constexpr std::int32_t FrmWidth = 5955;

    explicit FrmAbout(QWidget* parent = nullptr);

    QLabel* picIcon() const { return m_icon; }
    QLabel* lblTitle() const { return m_title; }
    QLabel* lblVersion() const { return m_version; }

private:
    QLabel* m_icon = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_version = nullptr;
};
