// The application's override cursor, pushed and popped.
#include "widgets/Hourglass.h"

#include <QApplication>

Hourglass::Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Hourglass::~Hourglass() { QApplication::restoreOverrideCursor(); }
