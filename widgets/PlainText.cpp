// Tool tips and labels without markup.
#include "widgets/PlainText.h"

#include <QLabel>
#include <QTextDocument>
#include <QWidget>

namespace PlainText {

void SetToolTip(QWidget& widget, const QString& text) {
    // A tool tip is read as markup when it looks like some; one written as
    // markup of the escaped text shows every character, blanks included.
    widget.setToolTip(text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpacePre));
}

QString ShownToolTip(const QWidget& widget) {
    const QString tip = widget.toolTip();
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText();
}

void MakePlain(QLabel& label) { label.setTextFormat(Qt::PlainText); }

}  // namespace PlainText
