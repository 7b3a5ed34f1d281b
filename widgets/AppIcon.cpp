// The program's icon, from the picture its resource carries.
#include "widgets/AppIcon.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

// A resource of a static library is registered by hand.
static void registerIcons() { Q_INIT_RESOURCE(icons); }

namespace AppIcon {

QIcon Icon() {
    registerIcons();
    return QIcon(QStringLiteral(":/icons/bandwright.svg"));
}

void Install() {
    QGuiApplication::setDesktopFileName(QStringLiteral("bandwright"));
    QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(Icon()); });
}

}  // namespace AppIcon
