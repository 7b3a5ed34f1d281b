// The About window.
#include "ui/FrmAbout.h"

#include "core/AppInfo.h"
#include "core/Utilities.h"
#include "widgets/Fonts.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>

// Builds the window from an icon, a title and a version label, which as its children are deleted
// with it. The labels are placed in twips inside the size handed to FormBase.
FrmAbout::FrmAbout(QWidget* parent) : FormBase({FrmHeight, FrmWidth}, 120, nullptr, parent) {
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(QStringLiteral("About ") + AppInfo::Title());

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("picIcon"));
    // The program's icon where the desktop gave it one.
    QIcon icon = QApplication::windowIcon();
    // An application without a window icon yields a null one, whose pixmap would leave the label
    // empty.
    if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    // At 15 twips a pixel, the label's 480 twips are just these 32 pixels.
    m_icon->setPixmap(icon.pixmap(32, 32));
    WindowPlacement::PlaceTwips(*m_icon, 240, 240, 480, 480);

    m_title = new QLabel(AppInfo::Title(), this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = Fonts::Serif(24);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    WindowPlacement::PlaceTwips(*m_title, 1050, 240, 4560, 720);

    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_version->setFont(Fonts::SansSerif(9.75));
    WindowPlacement::PlaceTwips(*m_version, 1050, 1140, 4560, 285);

    Place();
    m_version->setText(QStringLiteral("Version ") + ModMain::AppVersion());
}
