#pragma once
// The fonts the windows name, as this desktop has them: "MS Sans Serif"
// has no Linux font (fontconfig would hand out a wider one), so Arial,
// served by the metric-compatible Liberation Sans, stands in for it.

#include <QFont>

namespace Fonts {

inline QFont SansSerif(qreal points) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    return f;
}

inline QFont Serif(qreal points) {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(points);
    return f;
}

// "Tahoma" has no Linux font either: Arial stands in, as for "MS Sans Serif".
inline QFont Tahoma(qreal points) { return SansSerif(points); }

// "Courier New", served by the metric-compatible Liberation Mono.
inline QFont Fixed(qreal points) {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(points);
    return f;
}

}  // namespace Fonts
