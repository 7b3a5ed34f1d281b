// The scan-banks view and the report lists and labels of the main window.
#include "ui/ScanBanksView.h"

#include "ui/ChannelTableModel.h"
#include "ui/SearchTableModel.h"
#include "widgets/Fonts.h"
#include "widgets/InPlaceEditor.h"
#include "widgets/ListUtils.h"
#include "widgets/TabStrip.h"
#include "widgets/WindowPlacement.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTreeView>

// Builds the scan-banks view from small helpers that create a control, name it and place it in
// twips. Each control is a child of the widget it is placed on, which deletes it. The constructor
// makes the tab strip first, so that the lists, created later as its siblings, lie above its
// panel. MakeReportList and MakeLabel also serve callers outside this view.
QTreeView* MakeReportList(QWidget& parent, const char* name, QAbstractItemModel& model, const QList<int>& widths,
                          int left, int top, int width, int height) {
    auto* list = new QTreeView(&parent);
    list->setObjectName(QLatin1String(name));
    list->setFont(Fonts::SansSerif(9.75));
    // Set before the widths: a header has sections to size only once a model supplies the columns.
    list->setModel(&model);
    ListUtils::SetupReportView(*list, widths);
    WindowPlacement::PlaceTwips(*list, left, top, width, height);
    return list;
}

QLabel* MakeLabel(QWidget& parent, const char* name, const QString& caption, int left, int top, int width, int height) {
    auto* label = new QLabel(caption, &parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(Fonts::SansSerif(9.75));
    WindowPlacement::PlaceTwips(*label, left, top, width, height);
    return label;
}

namespace {
QLineEdit* makeBox(QWidget& parent, const char* name, int left, int top, int width, int height) {
    auto* box = new QLineEdit(&parent);
    box->setObjectName(QLatin1String(name));
    WindowPlacement::PlaceTwips(*box, left, top, width, height);
    return box;
}
}  // namespace

ScanBanksView::ScanBanksView(ChannelTableModel& bankModel, SearchTableModel& searchModel, QWidget* parent)
    : ClassicFrame(QStringLiteral("Scan Banks"), parent) {
    setObjectName(QStringLiteral("TabFrame_0"));
    BankTab = TabStrip::Create(*this, "BankTab", 60, 240, 8775, 5040);
    QStringList captions;
    // Placeholder captions, Bank1 to Bank10, which Set_BankInfo replaces with the names of the
    // profile. "Search" follows as the eleventh tab, index 10.
    for (int b = 1; b <= 10; ++b) captions << QStringLiteral("Bank") + QString::number(b);
    TabStrip::AddTabs(*BankTab, captions << QStringLiteral("Search"));

    // Both lists take the same rectangle, so only one may be visible at a time; showCurrentList
    // picks it by the current bank tab. The rectangle stays inside that of the tab strip: 150 +
    // 8580 = 8730, against 60 + 8775 = 8835.
    ChnlsLv = MakeReportList(*this, "ChnlsLv", bankModel, ChannelTableModel::ColumnWidths(false), 150, 600, 8580, 4500);
    SearchLV = MakeReportList(*this, "SearchLV", searchModel, SearchTableModel::ColumnWidths(), 150, 600, 8580, 4500);

    Label[0] = MakeLabel(*this, "Label_0", QStringLiteral("Bank Name:"), 2235, 5400, 1155, 255);
    BankTxt = makeBox(*this, "BankTxt", 3405, 5385, 2250, 285);
    BankTxt->setMaxLength(24);
    BankTxt->setText(QStringLiteral("0"));
    Label[1] = MakeLabel(*this, "Label_1", QStringLiteral("Sending Bank:"), 6195, 5400, 1350, 255);
    // This label and SndBankTxt stay hidden until SendToScanner shows them, with a caption that
    // fits the upload. They adjoin exactly: 6195 + 1350 = 7545.
    Label[1]->hide();
    SndBankTxt = makeBox(*this, "SndBankTxt", 7545, 5385, 360, 285);
    SndBankTxt->hide();

    FreqTxt = new InPlaceEditor(this);
    FreqTxt->setObjectName(QStringLiteral("FreqTxt"));
    FreqTxt->setMaxLength(10);
    WindowPlacement::PlaceTwips(*FreqTxt, 135, 5400, 975, 285);
    DescTxt = new InPlaceEditor(this);
    DescTxt->setObjectName(QStringLiteral("DescTxt"));
    WindowPlacement::PlaceTwips(*DescTxt, 1185, 5400, 990, 285);
}
