// Option buttons that a click only switches on.
#include "widgets/OptionButton.h"

#include <QSignalBlocker>

#include <utility>

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    setAutoExclusive(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (std::exchange(m_switchedByClick, false)) emit switchedOn();
    });
}

void OptionButton::SetQuietly(bool on) {
    const QSignalBlocker quiet(this);
    setChecked(on);
}

void OptionButton::nextCheckState() {
    if (isChecked()) return;
    m_switchedByClick = true;
    setChecked(true);
}
