/*
 * Builds the factory channel and search tables as text lines, and converts such lines to records
 * and back. The factory lines have the same comma-separated layout as the lines in the saved
 * files, so one parser serves both. SetDefChans and SetDefSearch have to run before lines are
 * parsed, because the parsers fall back on these tables when a line has the wrong number of items.
 * ChannelLine and SearchLine write the items in the order in which the parsers read them, so the
 * two sides must change together.
 */
#include "core/Defaults.h"

#include "core/Conversions.h"
#include "core/Globals.h"

#include <array>

namespace {

// Factory frequencies of channels 1..150 in units of 100 Hz, bank by bank.
constexpr int kFactoryFreqs[150] = {
    405000, 525250, 1215000, 1220000, 1222000, 1227000, 1227500, 1228000, 1229000, 1229500, 1230000, 1231000, 1234500, 1314500, 1316750, 1465200, 1467600, 1468800, 1469400, 1481500,
    1516250, 1519550, 1540100, 1540700, 1541300, 1541450, 1541600, 1541750, 1541900, 1542050, 1542200, 1542350, 1542500, 1542650, 1542800, 1542950, 1543100, 1543250, 1543400, 1543550,
    1543700, 1543850, 1544000, 1544150, 1544300, 1544450, 1545700, 1546000, 1551600, 1551750, 1552050, 1552200, 1552350, 1552650, 1552800, 1552950, 1553250, 1553400, 1553550, 1553700,
    1553850, 1554000, 1554750, 1564250, 1564500, 1564750, 1565750, 1566250, 1568000, 1569250, 1570500, 1571000, 1571250, 1574250, 1623000, 1632000, 4152000, 4157000, 4460000, 4508000,
    4540000, 4600250, 4600500, 4600750, 4601000, 4601250, 4601500, 4601750, 4602000, 4602250, 4602500, 4602750, 4603000, 4603250, 4603500, 4603750, 4604000, 4604250, 4604500, 4604750,
    4605000, 4605250, 4605500, 4605750, 4606000, 4606250, 4606500, 4607000, 4607500, 4608000, 4608500, 4609000, 4609250, 4609500, 4609750, 4625500, 4625625, 4625750, 4625875, 4626000,
    4626125, 4626250, 4626375, 4626500, 4626625, 4626750, 4626875, 4627000, 4627125, 4627250, 4629500, 4629750, 4645000, 4645500, 4648750, 4670625, 4675625, 4675875, 4676125, 4676375,
    4676625, 4676875, 4677125, 4677625, 4678125, 4678500, 4678750, 4679000, 4695000, 4695500,
};

constexpr int kChannelItems = 5;
constexpr int kSearchItems = 3;

// The comma-separated items of a line when there are exactly N of them.
template <std::size_t N>
bool splitItems(QStringView line, std::array<QStringView, N>& items) {
    std::size_t count = 0;
    const QChar* start = line.data();
    const QChar* const end = start + line.size();
    // The end of the line is treated like a comma, so the last item is stored by the same code. An
    // empty line therefore counts as one empty item.
    for (const QChar* p = start;; ++p) {
        if (p != end && *p != u',') continue;
        if (count == N) return false;
        // The items are views into the line and stay usable only as long as its text does; the
        // parsers copy what they keep.
        items[count++] = QStringView(start, p - start);
        if (p == end) break;
        start = p + 1;
    }
    return count == N;
}

}  // namespace

namespace ModPro83 {

void SetDefChans() {
    DefChans[0] = QStringLiteral("0000.000,Edit-Me,False,False,True");
    for (int n = 1; n <= NumChannels; ++n) {
        const QString desc = QStringLiteral(",Chan #") + ModMain::ZeroPad(n, 3);
        if (n <= 150) {
            // Channels count from 1 and the table from 0. Channel 15 has 1316750, which splits
            // into 131 and 6750 and gives "0131.6750,Chan #015,False,False,False".
            const int f = kFactoryFreqs[n - 1];
            DefChans[n] = ModMain::ZeroPad(f / 10000, 4) + u'.' + ModMain::ZeroPad(f % 10000, 4) + desc +
                          QStringLiteral(",False,False,False");
        } else {
            // Channels beyond the table get frequency zero and are locked out by the last item.
            DefChans[n] = QStringLiteral("0000.000") + desc + QStringLiteral(",False,False,True");
        }
    }
}

void SetDefSearch() {
    // The position in the list is the range number, so entry 0 has to stay for "Search #1" to be
    // found at index 1.
    DefSrchs = {
        QStringLiteral("000.000,000.000,Edit-Me"),
        QStringLiteral("025.000,027.995,Search #1"),
        QStringLiteral("028.000,029.695,Search #2"),
        QStringLiteral("029.700,049.995,Search #3"),
        QStringLiteral("050.000,054.000,Search #4"),
        QStringLiteral("137.000,143.995,Search #5"),
        QStringLiteral("144.000,147.995,Search #6"),
        QStringLiteral("406.000,419.99375,Search #7"),
        QStringLiteral("420.000,449.99375,Search #8"),
        QStringLiteral("450.000,469.99375,Search #9"),
        QStringLiteral("806.000,956.000,Search #10"),
    };
}

void ParseChannelLine(ChnlRec& rec, QStringView line, int channel) {
    std::array<QStringView, kChannelItems> items;
    // The second split runs only when the first fails and overwrites whatever that one left in
    // items. A comma inside the description makes six items, so the whole line is then replaced by
    // the factory one. If both fail, the record keeps its values.
    if (!splitItems(line, items) && !splitItems(DefChans[channel], items)) return;  // factory table not built
    // A frequency that is out of range becomes 0 here, without the line being rejected.
    rec.Freq = ModMain::FreqToDouble(items[0]);
    rec.Desc = items[1].toString();
    rec.Priority = ModMain::Validate_Bool(items[2], false);
    rec.Delay = ModMain::Validate_Bool(items[3], false);
    rec.LockOut = ModMain::Validate_Bool(items[4], false);
}

void ParseSearchLine(SrchRec& rec, QStringView line, int range) {
    std::array<QStringView, kSearchItems> items;
    if (!splitItems(line, items) && !splitItems(DefSrchs[range], items)) return;
    rec.LowFreq = ModMain::FreqToDouble(items[0]);
    rec.HighFreq = ModMain::FreqToDouble(items[1]);
    rec.SrchDesc = items[2].toString();
}

void Set_Channel(int bank, int slot, const QString& line) {
    // Works on the current profile. Bank and slot index the arrays directly, so the caller has to
    // pass numbers within range.
    ParseChannelLine(ProfData[CurProf].Banks[bank].Chnls[slot], line, ChannelNumber(bank, slot));
}

void Set_Search(int range, const QString& line) {
    ParseSearchLine(ProfData[CurProf].Srchs[range], line, range);
}

QString ChannelLine(const ChnlRec& rec) {
    // The description is written as it stands, so it must hold no comma if the line is to be read
    // back as five items.
    return ModMain::FreqToString(rec.Freq) + u',' + rec.Desc + u',' + ModMain::BoolToString(rec.Priority) + u',' +
           ModMain::BoolToString(rec.Delay) + u',' + ModMain::BoolToString(rec.LockOut);
}

QString SearchLine(const SrchRec& rec) {
    return ModMain::FreqToString(rec.LowFreq) + u',' + ModMain::FreqToString(rec.HighFreq) + u',' + rec.SrchDesc;
}

}  // namespace ModPro83
