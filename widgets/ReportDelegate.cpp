// A report-view cell: background by the style, text from the kept layouts.
#include "widgets/ReportDelegate.h"

#include "widgets/Fusion.h"

#include <QApplication>
#include <QPainter>

const QStaticText& ReportDelegate::Laid(const QString& text, const QFont& font) const {
    if (font != m_font || m_laid.size() > 4096) {
        m_laid.clear();
        m_font = font;
    }
    auto it = m_laid.find(text);
    if (it == m_laid.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
        it = m_laid.insert(text, laid);
    }
    return *it;
}

bool ReportDelegate::DrawsNothing(const QStyle& style, const QStyleOptionViewItem& cell) {
    // Fusion fills the selection and the cell's brush, draws the check box,
    // the icon and the focus frame; a cell with none of them stays as the
    // row left it. Other styles (a style sheet's as well) may draw hovered
    // or plain cells.
    const QStyle::State drawn = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;
    const QStyleOptionViewItem::ViewItemFeatures marks =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    return !(cell.state & drawn) && !(cell.features & marks) && cell.backgroundBrush.style() == Qt::NoBrush &&
           IsFusionStyle(style);
}

void ReportDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (!DrawsNothing(*style, opt)) style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    if (text.isEmpty()) return;

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = opt.rect.adjusted(margin, 0, -margin, 0);
    const QFontMetrics& fm = opt.fontMetrics;
    const QStaticText* laid = &Laid(text, opt.font);
    if (laid->size().width() > area.width()) laid = &Laid(fm.elidedText(text, Qt::ElideRight, area.width()), opt.font);
    const int width = int(laid->size().width() + 0.5);
    int x = area.left();
    if (opt.displayAlignment & Qt::AlignRight) x = area.right() + 1 - width;
    else if (opt.displayAlignment & Qt::AlignHCenter) x = area.left() + (area.width() - width) / 2;
    const int y = area.top() + (area.height() - fm.height()) / 2;
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(area);
    painter->drawStaticText(QPoint(x, y), *laid);
    painter->restore();
}
