#pragma once
// An option button of a set that its window keeps exclusive itself, so
// that all of the set may be off. The user's click switches it on, never
// off; the code sets it either way without a signal.

#include <QRadioButton>

class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

    // On or off without switchedOn (or any other signal).
    void SetQuietly(bool on);

signals:
    // The user's click (or Space) switched it on.
    void switchedOn();

protected:
    void nextCheckState() override;

private:
    bool m_switchedByClick = false;
};
