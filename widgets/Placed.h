#pragma once
// A control named and put at its design rectangle (twips) in its container,
// as the windows build their controls:
//
//     m_saveBtn = Placed(new QPushButton("Save", this), Indexed("CmndBtn", 0), 900, 4800, 1140, 375);

#include "widgets/WindowPlacement.h"

#include <QString>

template <typename W>
W* Placed(W* widget, const QString& name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    WindowPlacement::PlaceTwips(*widget, left, top, width, height);
    return widget;
}

// The name of control `index` of an array of controls: "CmndBtn_0".
inline QString Indexed(const char* name, int index) { return QLatin1String(name) + u'_' + QString::number(index); }
