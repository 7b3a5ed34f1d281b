#pragma once
// Twips and target pixels: the screen is taken as 15 twips a pixel in every
// case, the printer (or a PDF) at its own resolution.

#include "core/Platform.h"

#include <QPagedPaintDevice>

#include <cmath>

namespace PageUnits {

constexpr double ScreenTwipsPerPixel = TwipsPerPixel;

// To the nearest whole number, halves to the even neighbour.
inline int Round(double v) { return int(std::nearbyint(v)); }

struct Scale {
    double twipsPerPixelX = ScreenTwipsPerPixel;
    double twipsPerPixelY = ScreenTwipsPerPixel;
    bool printer = false;

    int x(double twips) const { return Round(twips / twipsPerPixelX); }
    int y(double twips) const { return Round(twips / twipsPerPixelY); }
};

// A printer or a PDF writer counts as the printer.
inline Scale ScaleOf(const QPaintDevice& device) {
    if (device.devType() != QInternal::Printer && !dynamic_cast<const QPagedPaintDevice*>(&device)) return {};
    return {1440.0 / device.logicalDpiX(), 1440.0 / device.logicalDpiY(), true};
}

}  // namespace PageUnits
