#pragma once
// Draws the cells of a report-view list: the style's background and
// selection (skipped where the style would draw nothing), then the text on
// one line (cut with an ellipsis). Texts are laid out once and kept (lists
// repeat "True", "False", "000.000000"), not laid out again for every cell
// at every paint as the style does.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

class ReportDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Whether the style's item background would leave `cell` as it is.
    static bool DrawsNothing(const QStyle& style, const QStyleOptionViewItem& cell);
    const QStaticText& Laid(const QString& text, const QFont& font) const;

    mutable QHash<QString, QStaticText> m_laid;
    mutable QFont m_font;
};
