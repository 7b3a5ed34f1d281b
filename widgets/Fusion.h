#pragma once
// Whether a style is Qt's Fusion, whose drawing some controls repeat in a
// cheaper way (and leave to the style otherwise).

#include <QStyle>

inline bool IsFusionStyle(const QStyle& style) { return qstrcmp(style.metaObject()->className(), "QFusionStyle") == 0; }
