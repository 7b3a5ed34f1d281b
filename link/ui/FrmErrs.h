#pragma once
// "Possible Errors Returned": what the error codes on the scanner's display mean.

#include "widgets/FormBase.h"

#include <cstdint>

class QPlainTextEdit;

class FrmErrs : public FormBase {
    Q_OBJECT

public:
    static constexpr std::int32_t FrmHeight = 5160;
    static constexpr std::int32_t FrmWidth = 7560;

    explicit FrmErrs(QWidget* parent = nullptr);

    bool FrmLoaded() const { return IsLoaded(); }
    QPlainTextEdit* Text1() const { return m_text; }
    // The explanation, lines ending in CR LF.
    static QString ErrorText();

    // Unloaded: the host unchecks "Show Possible Comm &Errors".

private:
    QPlainTextEdit* m_text = nullptr;
};
