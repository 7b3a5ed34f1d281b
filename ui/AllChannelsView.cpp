// The all-channels view: its list and the Print button.
#include "ui/AllChannelsView.h"

#include "ui/ChannelTableModel.h"
#include "ui/ScanBanksView.h"
#include "widgets/WindowPlacement.h"

#include <QPushButton>
#include <QTreeView>

// Lays a report list of the given model's channels over a Print button, all in twips. The list
// ends at 210 + 4980 = 5190, so the button at 5325 stays clear of it.
AllChannelsView::AllChannelsView(ChannelTableModel& model, QWidget* parent)
    : ClassicFrame(QStringLiteral("Channel List"), parent) {
    setObjectName(QStringLiteral("TabFrame_2"));
    ChanLV = MakeReportList(*this, "ChanLV", model, ChannelTableModel::ColumnWidths(true), 90, 210, 8700, 4980);
    PtintChansBtn = new QPushButton(QStringLiteral("Print"), this);
    PtintChansBtn->setObjectName(QStringLiteral("PtintChansBtn"));
    WindowPlacement::PlaceTwips(*PtintChansBtn, 3720, 5325, 1365, 315);
}
