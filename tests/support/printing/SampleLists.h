#pragma once
// Lists shaped like the main window's channel list, for the printing tests
// and benchmarks.

#include "printing/ListSnapshot.h"

namespace TestSupport {

// Columns "CH", "Frequency", "Description", "Delay", "Priority", "L/Out"
// at the channel list's widths and alignments, in Arial 9.75 pt.
ListSnapshot ChannelColumns();

// `rows` channels: "001", "150.025000", "Channel 1", "False", "True", "False" ...
ListSnapshot ChannelList(int rows, const QString& description = QStringLiteral("Bank One"), int maxRows = 50);

// The texts of row `n` (from 1) of ChannelList.
QString ChannelNumberText(int n);
QString ChannelDescText(int n);

}  // namespace TestSupport
