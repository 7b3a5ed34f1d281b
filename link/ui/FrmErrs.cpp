/*
 * Shows a fixed, read-only explanation of the scanner's error codes; ErrorText builds it and the
 * constructor puts it in the text box.
 */
#include "link/ui/FrmErrs.h"


#include <QPlainTextEdit>
#include <QVBoxLayout>

QString FrmErrs::ErrorText() {
    // Nine spaces match the length of "C-Err -> ", so continuation lines start under the
    // explanation. This alignment relies on the fixed-pitch font and the missing line wrap set in
    // the constructor.
    const QString indent(9, u' ');
    const QString packet = indent + QStringLiteral("indicates the packet number where the error occurred.");
    const QStringList lines{
        QStringLiteral("C-Err -> communication error while receiving data"),
        packet,
        QString(),
        QStringLiteral("S-Err -> scanner received a checksum error while receiving data."),
        packet,
        QString(),
        QStringLiteral("d-Err -> while receiving data, End, d-Err"),
        indent + QStringLiteral("and its frame number appear."),
        QString(),
        QStringLiteral("L-Err -> length field error while receiving data."),
        packet,
        QString(),
        QStringLiteral("T-Err -> Timeout occured while waiting for data."),
        packet,
    };
    // join puts CR LF only between lines, so the last line gets its own here.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

FrmErrs::FrmErrs(QWidget* parent) : FormBase({FrmHeight, FrmWidth}, 120, nullptr, parent) {
    setWindowTitle(QStringLiteral("Possible Errors Returned"));
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFont(QStringLiteral("Courier New")));
    m_text->setPlainText(ErrorText());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    Place();
}
