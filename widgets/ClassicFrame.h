#pragma once
// A frame with an optional caption, drawn as the classic etched rectangle.
// The style's own group box paints a scaled picture per frame, which made
// the first paint of the main window several times slower.

#include <QGroupBox>

class ClassicFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit ClassicFrame(const QString& caption = {}, QWidget* parent = nullptr);
    explicit ClassicFrame(QWidget* parent) : ClassicFrame(QString(), parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What qDrawShadeRect draws for a sunken rectangle `r` of line width 1.
    void DrawEtchedRect(QPainter& p, const QRect& r) const;
};
