#pragma once
// Texts from a file or the service, shown as they are: a label or a tool
// tip never reads "<b>", "<img src=x>" or "&amp;" in them as markup.

#include <QString>

class QLabel;
class QWidget;

namespace PlainText {

// The tool tip shows `text` literally; "" removes it.
void SetToolTip(QWidget& widget, const QString& text);

// What a tool tip set so shows to the user.
QString ShownToolTip(const QWidget& widget);

// A label that shows its text literally.
void MakePlain(QLabel& label);

}  // namespace PlainText
