#pragma once
// The "Channel List" view of the main window (TabFrame 2): all 200
// channels of the current profile and the "Print" button.

#include "widgets/ClassicFrame.h"

class ChannelTableModel;
class QPushButton;
class QTreeView;

class AllChannelsView : public ClassicFrame {
    Q_OBJECT

public:
    AllChannelsView(ChannelTableModel& model, QWidget* parent);

    QTreeView* ChanLV = nullptr;
    QPushButton* PtintChansBtn = nullptr;
};
