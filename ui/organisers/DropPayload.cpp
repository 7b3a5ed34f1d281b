/*
 * Turns dragged rows into text and back, and works out the order that a drop leaves. Make writes
 * the text and Numbers reads it back; Arrange works on positions alone. Both of these answer
 * unusable input with an empty list.
 */
#include "ui/organisers/DropPayload.h"

#include "core/Conversions.h"

#include <cmath>

namespace DropPayload {

QString Make(const QStringList& rowTexts) {
    QString text = Marker.toString();
    for (const QString& row : rowTexts) text += u',' + row;
    return text;
}

QList<int> Numbers(QStringView text, int first, int last) {
    const QList<QStringView> parts = text.split(u',');
    if (parts.size() < 2 || parts.front() != Marker) return {};
    QList<int> numbers;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // A text without a leading number reads as 0, which no row carries.
        const double value = ModMain::LeadingNumber(parts[i]).value_or(0);
        // The range is checked before the conversion to int, so a huge number cannot overflow it.
        if (value < first || value > last || value != std::floor(value)) return {};
        const int n = int(value);
        if (numbers.contains(n)) return {};
        numbers.append(n);
    }
    return numbers;
}

QList<int> Arrange(int count, const QList<int>& dragged, int target) {
    QList<int> order;
    for (int p = 1; p <= count; ++p)
        if (!dragged.contains(p)) order.append(p);
    // Each dragged position must be one of the items, and only once.
    if (order.size() + dragged.size() != count) return {};
    const qsizetype at = order.indexOf(target);
    if (at < 0) return {};
    // With 5 items, dragging {4, 2} onto 3 gives 1, 4, 2, 3, 5; dragging {2} onto 5 gives 1, 3, 4,
    // 5, 2.
    const qsizetype insert = !dragged.isEmpty() && target < dragged.front() ? at : at + 1;
    for (qsizetype i = 0; i < dragged.size(); ++i) order.insert(insert + i, dragged[i]);
    return order;
}

}  // namespace DropPayload
