#pragma once
// The application's style for scroll bars, drawn in bands of a few rows.
// Qt's raster engine splits a fill of 96 rows or more across its thread
// pool and waits for it: a list's tall scroll bar made some thirty thread
// wake-ups per paint, and under load they cost more time than the drawing.
// Drawn band by band, each under that height, the pixels are the same and
// no fill is split.

#include <QProxyStyle>

class QScrollBar;

class BandedScrollBarStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Gives `bar` the one shared instance (made on first use, owned by the
    // application object).
    static void Apply(QScrollBar& bar);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    explicit BandedScrollBarStyle(const QString& baseKey);
};
