// The advanced search window: its five frames, loading, the choice rules
// that set the program-wide search settings, the boxes' typed characters,
// and the Search buttons, which hand the boxes' texts to the import window.
#include "import/FrmSearchRR.h"

#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "import/FrmImportRR.h"
#include "widgets/ClassicFrame.h"
#include "widgets/Fonts.h"
#include "widgets/KeyFilter.h"
#include "widgets/Placed.h"
#include "widgets/PlainText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <functional>
#include <utility>

namespace {

// Editing and moving pass; the clipboard's and undo's keys type control
// characters, which the boxes drop, and Enter is dropped too.
constexpr KeyFilter::Keys BoxKeys = KeyFilter::Backspace | KeyFilter::Delete | KeyFilter::Left | KeyFilter::Right |
                                    KeyFilter::UpDown | KeyFilter::HomeEnd | KeyFilter::Escape | KeyFilter::SelectAll |
                                    KeyFilter::Other;

// A box whose typed characters `map` passes (as the character it gives)
// or drops (a null character). Only typing fills it: no menu to paste
// from, no text dropped on it.
void filterBox(QLineEdit& box, std::function<QChar(QChar)> map) {
    KeyFilter::Rules rules;
    rules.keys = BoxKeys;
    // The map moves into the stored rule, because the filter goes on working long after this
    // function has returned. It sees the typed text one character at a time.
    rules.typed = [map = std::move(map)](const QString& typed) {
        QString out;
        for (QChar c : typed) {
            const QChar passed = map(c);
            // One refused character drops the whole typed piece, not just itself: with numberChar
            // a piece "1a" gives nothing, while "1" alone passes. Input can arrive as several
            // characters at once, so the loop can't assume a single one.
            if (passed.isNull()) return QString();
            out += passed;
        }
        return out;
    };
    KeyFilter::Install(box, std::move(rules));
    box.setContextMenuPolicy(Qt::NoContextMenu);
    box.setAcceptDrops(false);
}

// The || binds tighter than the ?:, so the digit test and the point together form the condition. A
// comma is refused, which leaves the point as the only decimal mark. The test knows nothing of the
// characters already in the box.
QChar numberChar(QChar c) { return (c >= u'0' && c <= u'9') || c == u'.' ? c : QChar(); }
QChar signedNumberChar(QChar c) { return c == u'+' || c == u'-' ? c : numberChar(c); }
// Lower-case letters are raised, so "wqa1" arrives as "WQA1". The ranges are plain ASCII: an
// accented letter is dropped rather than raised.
QChar callSignChar(QChar c) {
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')) return c;
    if (c >= u'a' && c <= u'z') return c.toUpper();
    return {};
}

QLabel* caption(QWidget& frame, const char* name, const char* text, int left, int top, int width) {
    return Placed(new QLabel(QLatin1String(text), &frame), QLatin1String(name), left, top, width, 255);
}

// A maxLength of 0 means no limit of our own and leaves Qt's default; it mustn't reach
// setMaxLength, which would then let no character in.
QLineEdit* box(QWidget& frame, const char* name, int left, int top, int width, int maxLength = 0) {
    auto* b = Placed(new QLineEdit(&frame), QLatin1String(name), left, top, width, 285);
    if (maxLength > 0) b->setMaxLength(maxLength);
    return b;
}

// Options of one set, each at its rectangle; one of the set is on.
template <std::size_t N>
void options(QWidget& frame, std::array<QRadioButton*, N>& set, const char* name, const std::array<const char*, N>& captions,
             const std::array<QRect, N>& at) {
    // The group makes the options of one set exclude each other and nothing else. Radio buttons
    // with the same parent would otherwise form a single set: in the call-sign frame a click on
    // "Kilometers" would switch off the distance "2".
    auto* group = new QButtonGroup(&frame);
    for (std::size_t i = 0; i < N; ++i) {
        set[i] = Placed(new QRadioButton(QLatin1String(captions[i]), &frame), Indexed(name, int(i)), at[i].x(), at[i].y(),
                        at[i].width(), at[i].height());
        group->addButton(set[i]);
    }
}

// The list of a table's names after the select item, or an empty grey one.
void fillList(QComboBox& list, const QList<TypIdName>& table, std::int16_t count) {
    {
        // Refilling stays silent towards listeners; the caller runs the choice rule itself once
        // the list is complete.
        const QSignalBlocker quiet(&list);
        list.clear();
        if (count > 0) {
            // The select item takes position 0 and shifts the names by one: table entry 0 stands
            // at position 1, entry 4 at position 5. The choice rules subtract that 1 again.
            list.addItem(FrmImportRR::SelectItem());
            // Both the count and the table's real size bound the loop, so a count larger than the
            // table can't read past its end.
            for (int i = 0; i < count && i < table.size(); ++i) list.addItem(table[i].name);
            list.setCurrentIndex(0);
        }
    }
    list.setEnabled(count > 0);
    if (count > 0) return FrmImportRR::MakeWhite(list);
    QPalette grey = list.palette();
    // setColor without a colour group sets active, inactive and disabled alike, so the grey also
    // shows while the list is disabled.
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button}) grey.setColor(role, grey.color(QPalette::Button));
    list.setPalette(grey);
}

// Switches `option` on and runs its rule, also when it was on.
void choose(QRadioButton& option, const std::function<void()>& rule) {
    {
        // With the signal blocked, the toggled handler doesn't run the rule too. The explicit call
        // below runs it exactly once, whether or not the option was already on.
        const QSignalBlocker quiet(&option);
        option.setChecked(true);
    }
    rule();
}

}  // namespace

FrmSearchRR::FrmSearchRR(FrmImportRR& import, QWidget* parent)
    : FormBase(DesignSize, 180, nullptr, parent), m_import(import) {
    setObjectName(QStringLiteral("FrmSearchRR"));
    setWindowTitle(QStringLiteral("Advanced Search Options"));
    setFont(Fonts::SansSerif(8.25));
    // The order matters: ConnectControls uses the pointers the two build steps set, and Form_Load
    // fills and reads those same controls.
    BuildFrequencyFrames();
    BuildCallSignFrames();
    ConnectControls();
    Form_Load();
}

// The index ties three things together: the place in m_startSearchBtn, the frame of the same
// number, and the case StartSearchBtn_Click runs. Renumbering one means renumbering them all.
QPushButton* FrmSearchRR::SearchButton(int index, QWidget& frame, int left, int top) {
    auto* button = Placed(new QPushButton(QStringLiteral("Search"), &frame), Indexed("StartSearchBtn", index), left, top, 1080, 345);
    // An auto-default button in a dialog can be pressed by Enter; switched off, a search isn't
    // started that way.
    button->setAutoDefault(false);
    m_startSearchBtn[std::size_t(index)] = button;
    return button;
}

void FrmSearchRR::BuildFrequencyFrames() {
    QWidget& place = *(m_frame[0] = Placed(new ClassicFrame(QStringLiteral("Search Frequency By Location"), this),
                                           Indexed("Frame", 0), 60, 60, 3660, 1740));
    options<3>(place, m_srchFrqOpt, "SrchFrqOpt", {"State", "County", "Metro"},
               {QRect(120, 300, 840, 285), QRect(1020, 300, 960, 285), QRect(2040, 300, 900, 285)});
    m_cboMetro = Placed(new QComboBox(&place), QStringLiteral("CboMetro"), 120, 660, 3420, 315);
    caption(place, "FreqLbl", "Frequency", 120, 1080, 840);
    m_freqTxt = box(place, "FreqTxt", 960, 1050, 1140, 11);
    caption(place, "ToneLbl", "Tone", 2220, 1080, 480);
    m_toneTxt = box(place, "ToneTxt", 2700, 1050, 840);
    SearchButton(0, place, 2460, 1350);

    QWidget& tags = *(m_frame[1] = Placed(new ClassicFrame(QStringLiteral("Search Frequencies By Tag"), this),
                                          Indexed("Frame", 1), 3780, 60, 3615, 1740));
    options<2>(tags, m_tagOpt, "TagOpt", {"County", "Agency"}, {QRect(120, 300, 1020, 285), QRect(1200, 300, 1020, 285)});
    m_cboTags = Placed(new QComboBox(&tags), QStringLiteral("CboTags"), 120, 660, 3375, 315);
    SearchButton(1, tags, 2415, 1350);
    for (QComboBox* list : {m_cboMetro, m_cboTags}) {
        // Without free text the current position points to a filled item, which the choice rules
        // need to find the table entry.
        list->setEditable(false);
        list->setMaxVisibleItems(20);
    }
}

void FrmSearchRR::BuildCallSignFrames() {
    QWidget& area = *(m_frame[2] = Placed(new ClassicFrame(QStringLiteral("Search CallSigns By Area"), this),
                                          Indexed("Frame", 2), 60, 1860, 3660, 1635));
    caption(area, "LatLbl", "Latitude", 120, 330, 840);
    m_latTxt = box(area, "LatTxt", 960, 300, 1140);
    caption(area, "LonLbl", "Longitude", 120, 690, 840);
    m_lonTxt = box(area, "LonTxt", 960, 660, 1140);
    options<3>(area, m_distOpt, "DistOpt", {"1", "2", "3"},
               {QRect(120, 1080, 480, 285), QRect(660, 1080, 480, 285), QRect(1200, 1080, 480, 285)});
    options<3>(area, m_rangeOpt, "RangeOpt", {"Statute Miles", "Nautical Miles", "Kilometers"},
               {QRect(2220, 270, 1380, 285), QRect(2220, 570, 1380, 285), QRect(2220, 870, 1380, 285)});
    SearchButton(2, area, 2460, 1200);

    QWidget& licence = *(m_frame[3] = Placed(new ClassicFrame(QStringLiteral("Get CallSign Details"), this),
                                             Indexed("Frame", 3), 3780, 1860, 3615, 780));
    caption(licence, "CallSignLbl", "CallSign", 120, 360, 840);
    m_callSignTxt = box(licence, "CallSignTxt", 960, 330, 1200, 9);
    SearchButton(3, licence, 2415, 300);

    QWidget& sysid = *(m_frame[4] = Placed(new ClassicFrame(QStringLiteral("Search Trunking Site By System ID"), this),
                                           Indexed("Frame", 4), 3780, 2700, 3615, 795));
    caption(sysid, "SysIdLbl", "System ID", 120, 360, 840);
    m_sysIdTxt = box(sysid, "SysIdTxt", 960, 330, 1200, 5);
    SearchButton(4, sysid, 2415, 300);
}

void FrmSearchRR::ConnectControls() {
    const auto onOption = [this](const auto& set, void (FrmSearchRR::*rule)(int)) {
        for (std::size_t i = 0; i < set.size(); ++i)
            connect(set[i], &QRadioButton::toggled, this, [this, rule, i](bool on) {
                // A change of option fires toggled twice, off for the old one and on for the new.
                // Only the second counts: from "County" to "Metro" just SrchFrqOpt_Click(2) runs.
                if (on) (this->*rule)(int(i));
            });
    };
    onOption(m_srchFrqOpt, &FrmSearchRR::SrchFrqOpt_Click);
    onOption(m_tagOpt, &FrmSearchRR::TagOpt_Click);
    onOption(m_distOpt, &FrmSearchRR::DistOpt_Click);
    onOption(m_rangeOpt, &FrmSearchRR::RangeOpt_Click);
    // activated comes from the user's choice, not from a change made in code, so filling the lists
    // doesn't trigger these rules and Form_Load calls them directly.
    connect(m_cboMetro, &QComboBox::activated, this, &FrmSearchRR::CboMetro_Click);
    connect(m_cboTags, &QComboBox::activated, this, &FrmSearchRR::CboTags_Click);
    // A search waits for the service: it runs in the import window's
    // chain, which holds the user's input to both windows meanwhile.
    for (int i = 0; i < 5; ++i)
        connect(m_startSearchBtn[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { m_import.Chain().User([this, i] { StartSearchBtn_Click(i); }); });

    filterBox(*m_freqTxt, numberChar);
    filterBox(*m_toneTxt, numberChar);
    filterBox(*m_latTxt, signedNumberChar);
    filterBox(*m_lonTxt, signedNumberChar);
    filterBox(*m_callSignTxt, callSignChar);
    // System ids share the call sign's filter: digits and letters, raised to capitals.
    filterBox(*m_sysIdTxt, callSignChar);
}

void FrmSearchRR::Form_Load() {
    Place();
    m_latTxt->setText(SearchLatitude);
    m_lonTxt->setText(SearchLongitude);
    // The call-sign searches are the service's own: none at a local address.
    for (int i : {2, 3}) {
        // A disabled frame takes its boxes and options with it.
        m_frame[std::size_t(i)]->setEnabled(DBaseIndex == 0);
        m_startSearchBtn[std::size_t(i)]->setEnabled(DBaseIndex == 0);
    }
    fillList(*m_cboMetro, RRMetros, RRMetrosCnt);
    // An empty table leaves the list without even the select item; the rule is then skipped and
    // SearchName stays as it was.
    if (m_cboMetro->count() > 0) CboMetro_Click();
    fillList(*m_cboTags, RRTags, RRTagsCnt);
    if (m_cboTags->count() > 0) CboTags_Click();
    // The options must come after the lists. fillList enables the metro list and both list rules
    // write SearchName; SrchFrqOpt_Click(0) then disables that list and puts the state's name in
    // place. Each new window thus starts with FreqSearchScope 0, TagSearchScope 1, CallSignRange 1
    // and RangeUnit 0.
    choose(*m_srchFrqOpt[0], [this] { SrchFrqOpt_Click(0); });
    choose(*m_tagOpt[0], [this] { TagOpt_Click(0); });
    choose(*m_distOpt[0], [this] { DistOpt_Click(0); });
    choose(*m_rangeOpt[0], [this] { RangeOpt_Click(0); });
}

void FrmSearchRR::SrchFrqOpt_Click(int index) {
    // Disabled for every scope first; only the "Metro" case switches it on again.
    m_cboMetro->setEnabled(false);
    switch (index) {
    case 0:
        FreqSearchScope = 0;
        // The name is copied at this moment from the import window's list, not looked up again
        // later by this rule.
        SearchName = m_import.CboState()->currentText();
        break;
    case 1:
        FreqSearchScope = 1;
        SearchName = m_import.CboCounty()->currentText();
        break;
    case 2:
        FreqSearchScope = 2;
        // Neither the state's nor the county's name may linger here; CboMetro_Click supplies the
        // name when the user picks an area.
        SearchName.clear();
        m_cboMetro->setEnabled(true);
        break;
    default: break;
    }
}

void FrmSearchRR::CboMetro_Click() {
    SearchName = m_cboMetro->currentText();
    PlainText::SetToolTip(*m_cboMetro, SearchName);
    // The select item keeps the metro area chosen before.
    const int p = m_cboMetro->currentIndex();
    // Position 3 gives RRMetros[2]. The test also turns away -1, which a list without a selection
    // reports, and positions beyond the count or the table.
    if (p > 0 && p <= RRMetrosCnt && p <= RRMetros.size()) m_import.SetMetroID(RRMetros[p - 1].id);
}

void FrmSearchRR::CboTags_Click() {
    // SearchName is the same variable the metro list and the location options write, so the latest
    // choice among them stands.
    SearchName = m_cboTags->currentText();
    PlainText::SetToolTip(*m_cboTags, SearchName);
    const int p = m_cboTags->currentIndex();
    if (p > 0 && p <= RRTagsCnt && p <= RRTags.size()) m_import.SetTagID(RRTags[p - 1].id);
}

void FrmSearchRR::TagOpt_Click(int index) {
    // "County" is the first option, the scope's second value.
    if (index == 0) TagSearchScope = 1;
    else if (index == 1) TagSearchScope = 0;
}

// The stored value equals the caption: index 0 is "1", so CallSignRange becomes 1.
void FrmSearchRR::DistOpt_Click(int index) { CallSignRange = index + 1; }

// The index itself is the unit: 0 statute miles, 1 nautical miles, 2 kilometers. Reordering the
// captions would change what RangeUnit means.
void FrmSearchRR::RangeOpt_Click(int index) { RangeUnit = index; }

void FrmSearchRR::StartSearchBtn_Click(int index) {
    // Each search closes this window first; the texts go as they were.
    switch (index) {
    // The text calls are evaluated before the search begins, so it works on copies. Nothing of
    // this window is used after the call, and that should stay so, since the window is closed by
    // then.
    case 0: m_import.StartFreqSearch(m_freqTxt->text(), m_toneTxt->text()); break;
    // No text goes along: the tag and its scope were already stored by CboTags_Click and
    // TagOpt_Click.
    case 1: m_import.StartFreqsByTag(); break;
    case 2: m_import.StartFreqsByCallSign(m_latTxt->text(), m_lonTxt->text()); break;
    case 3: m_import.GetCallSignDetails(m_callSignTxt->text()); break;
    case 4: m_import.GetSysIdDetails(m_sysIdTxt->text()); break;
    default: break;
    }
}
