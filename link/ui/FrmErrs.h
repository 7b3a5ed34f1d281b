#pragma once
// "Possible Errors Returned": what the error codes on the scanner's display mean.

#include <QDialog>

#include <cstdint>

class QPlainTextEdit;

class FrmErrs : public QDialog {
    Q_OBJECT

public:
    static constexpr std::int32_t FrmHeight = 5160;
    static constexpr std::int32_t FrmWidth = 7560;

    explicit FrmErrs(QWidget* parent = nullptr);

    bool FrmLoaded() const { return m_loaded; }
    QPlainTextEdit* Text1() const { return m_text; }
    // The explanation, lines ending in CR LF.
    static QString ErrorText();

signals:
    // The window has closed: the host unchecks "Show Possible Comm &Errors".
    void Unloaded();

protected:
    void done(int result) override;

private:
    QPlainTextEdit* m_text = nullptr;
    bool m_loaded = false;
};
