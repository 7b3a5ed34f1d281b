// The audio feeds window: its list and its rows.
#include "import/FrmFeeds.h"

#include "core/Globals.h"
#include "core/Platform.h"
#include "core/ServiceGlobals.h"
#include "widgets/Fonts.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

// Builds a six-column list that fills the window and loads it once, from the globals RRFeeds and
// RRFeedsCnt. Form_Load comes last because it adds its rows to the list made before it. Later
// changes to the globals do not reach an open window.
FrmFeeds::FrmFeeds(QWidget* parent) : FormBase(DesignSize::Feeds, 150, &FeedsWindowPos, parent) {
    setObjectName(QStringLiteral("FrmFeeds"));
    setWindowTitle(QStringLiteral("My Audio Feeds"));
    setFont(Fonts::SansSerif(8.25));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_lv1 = new QTreeWidget(this);
    m_lv1->setObjectName(QStringLiteral("Lv1"));
    m_lv1->setRootIsDecorated(false);
    m_lv1->setUniformRowHeights(true);
    m_lv1->setHeaderLabels({QStringLiteral("Feed Id"), QStringLiteral("Description"), QStringLiteral("Hostname"),
                            QStringLiteral("Port"), QStringLiteral("Mount"), QStringLiteral("Password")});
    // Twips: the columns share the design width.
    const int widths[] = {750, 1950, 2100, 600, 780, 930};
    for (int c = 0; c < 6; ++c) m_lv1->setColumnWidth(c, widths[c] / TwipsPerPixel);
    // The last column takes whatever width is left, so its 930 above is only a starting value.
    m_lv1->header()->setStretchLastSection(true);
    layout->addWidget(m_lv1);
    Form_Load();
}

void FrmFeeds::Form_Load() {
    Place();
    QList<QTreeWidgetItem*> rows;
    // Count and list are separate globals; testing both keeps a count larger than the list from
    // reading past its end.
    for (int i = 0; i < RRFeedsCnt && i < RRFeeds.size(); ++i) {
        const TypFeed& f = RRFeeds[i];
        rows << new QTreeWidgetItem(QStringList{QString::number(f.feedId), f.descr, f.hostname, f.port, f.mount,
                                                f.password.isEmpty() ? QString() : PasswordMask()});
    }
    m_lv1->addTopLevelItems(rows);
}
