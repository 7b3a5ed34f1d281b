#pragma once
// The "Scan Banks" view of the main window (TabFrame 0): the bank tabs over
// the channel list and the search list, the name box, the hidden upload
// progress and the two in-place editors.

#include "widgets/ClassicFrame.h"

#include <array>

class ChannelTableModel;
class QAbstractItemModel;
class InPlaceEditor;
class QLabel;
class QLineEdit;
class QTabBar;
class QTreeView;
class SearchTableModel;

class ScanBanksView : public ClassicFrame {
    Q_OBJECT

public:
    ScanBanksView(ChannelTableModel& bankModel, SearchTableModel& searchModel, QWidget* parent);

    QTabBar* BankTab = nullptr;
    QTreeView* ChnlsLv = nullptr;
    QTreeView* SearchLV = nullptr;
    // 0 "Bank Name:", 1 "Sending Bank:" (hidden).
    std::array<QLabel*, 2> Label{};
    QLineEdit* BankTxt = nullptr;
    QLineEdit* SndBankTxt = nullptr;
    InPlaceEditor* FreqTxt = nullptr;
    InPlaceEditor* DescTxt = nullptr;
};

// A report-view list of the main window at a design rectangle (twips).
QTreeView* MakeReportList(QWidget& parent, const char* name, QAbstractItemModel& model, const QList<int>& widths,
                          int left, int top, int width, int height);

// A label of the main window.
QLabel* MakeLabel(QWidget& parent, const char* name, const QString& caption, int left, int top, int width, int height);
