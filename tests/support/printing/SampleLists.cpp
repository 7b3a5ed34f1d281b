// Channel lists for the printing tests and benchmarks.
#include "tests/support/printing/SampleLists.h"

namespace TestSupport {

ListSnapshot ChannelColumns() {
    using A = PrintColumn::Align;
    ListSnapshot s;
    s.FontName = QStringLiteral("Arial");
    s.FontSize = 9.75;
    // The widths add up to 8250. ChannelList() fills its cells in this same column order.
    s.Columns = {{QStringLiteral("CH"), 450, A::Left, {}},         {QStringLiteral("Frequency"), 1185, A::Right, {}},
                 {QStringLiteral("Description"), 4215, A::Left, {}}, {QStringLiteral("Delay"), 800, A::Center, {}},
                 {QStringLiteral("Priority"), 800, A::Center, {}},   {QStringLiteral("L/Out"), 800, A::Center, {}}};
    return s;
}

// Pads with zeros to three digits: 7 gives "007", while 1000 keeps its four digits.
QString ChannelNumberText(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }
QString ChannelDescText(int n) { return QStringLiteral("Channel ") + QString::number(n); }

ListSnapshot ChannelList(int rows, const QString& description, int maxRows) {
    ListSnapshot s = ChannelColumns();
    s.description = description;
    s.MaxRows = maxRows;
    const auto flag = [](bool b) { return PrintCell{b ? QStringLiteral("True") : QStringLiteral("False"), false, {}, {}}; };
    for (int n = 1; n <= rows; ++n) {
        // Steps of 0.025 with six decimals: row 1 gives "150.025000" and row 40 gives
        // "151.000000".
        const QString freq = QString::number(150.0 + n * 0.025, 'f', 6);
        // Delay is True in even rows, Priority in multiples of 3 and L/Out in multiples of 5. Row
        // 6 reads True, True, False, and row 30 is the first with all three True.
        s.Rows.push_back({PrintCell{ChannelNumberText(n), false, {}, {}}, PrintCell{freq, false, {}, {}},
                          PrintCell{ChannelDescText(n), false, {}, {}}, flag(n % 2 == 0), flag(n % 3 == 0),
                          flag(n % 5 == 0)});
    }
    return s;
}

}  // namespace TestSupport
