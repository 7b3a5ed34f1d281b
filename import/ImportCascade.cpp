// The location cascade: country, state, county, the display type and the
// system or agency. Each choice empties what lies below it, fetches what
// the next step offers, enables the display types the place has data for
// and switches one on by a fixed preference. A select item only resets.
#include "import/FrmImportRR.h"

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/ServiceGlobals.h"
#include "import/FrmViewXml.h"
#include "webservice/Readers.h"
#include "widgets/Hourglass.h"
#include "widgets/OptionButton.h"
#include "widgets/PlainText.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTreeWidget>

#include <optional>

namespace {

// Text of the FIPS label while no county has been read.
const QString Zeros = QStringLiteral("000000");

// Entry `index` of a table's filled slots; a position the table does not
// hold (it was read again meanwhile) is reported at `where`.
template <typename T>
const T* entry(const QList<T>& table, std::int16_t count, int index, const QString& where, std::int32_t statement) {
    // Callers pass the combo box's index less one, because item 0 is the select item: item 3 reads
    // slot 2. The count is checked beside the size, as the list may be longer than its filled
    // part. The pointer returned leads into the table itself, so it must not be used once that
    // list has changed.
    if (index >= 0 && index < count && index < table.size()) return &table[index];
    ModMain::Report_Error(where, statement, {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")});
    return nullptr;
}

// Keeps the table's order and skips nothing, which entry() depends on: with the select item put in
// front, slot i stands at item i + 1 of the combo box.
template <typename T, typename Name>
QStringList names(const QList<T>& table, std::int16_t count, Name name) {
    QStringList out;
    for (int i = 0; i < count && i < table.size(); ++i) out << name(table[i]);
    return out;
}

QStringList systemNames(const QList<TypTrsSystem>& list, std::int16_t count) {
    return names(list, count, [](const TypTrsSystem& s) { return s.sName; });
}

QStringList agencyNames(const QList<TypAgencyItem>& list, std::int16_t count) {
    return names(list, count, [](const TypAgencyItem& a) { return a.aName; });
}

// Every mark of a category list and its counts of marked children back to none.
void clearMarks(QList<TypCat>& cats) {
    // Goes through the whole lists and not just their filled slots, so a mark beyond the count is
    // cleared too. The total in ConvChanCount is not touched here; the caller has to zero it with
    // the marks.
    for (TypCat& cat : cats) {
        cat.Selected = false;
        cat.SelCount = 0;
        for (TypSubcat& sub : cat.subcats) {
            sub.Selected = false;
            sub.SelCount = 0;
            for (TypFreq& f : sub.freqs) f.Selected = false;
        }
    }
}

}  // namespace

// Item 0 is the select item and -1 means an empty list, so a real county starts at 1. The answer
// decides whether systems and agencies are taken from the county's record or the state's.
bool FrmImportRR::CountyChosen() const { return m_cboCounty->currentIndex() >= 1; }

// The label decides which Import button is set. The conventional one goes by the count passed in;
// for another label the count is just shown, and button 0 goes by GroupCount and SiteChanCount as
// they stand. Callers must therefore store a counter before calling: with SiteChanCount set to 0
// and GroupCount still 4, the button stays enabled until GroupCount is zeroed and shown too.
void FrmImportRR::ShowCount(QLabel& label, std::int16_t count) {
    label.setText(QString::number(count));
    if (&label == m_frqChanLbl)
        m_importBtn[1]->setEnabled(count >= 1);
    else
        m_importBtn[0]->setEnabled(GroupCount >= 1 || SiteChanCount >= 1);
}

void FrmImportRR::CboCountry_Click() {
    const QString where = QStringLiteral("FrmImportRR -> CboCountry");
    HandlerChain::DoEvents();
    m_cnvLoaded = false;
    m_countryIdx = m_cboCountry->currentIndex();
    PlainText::SetToolTip(*m_cboCountry, m_cboCountry->currentText());
    StateID = CountyID = AgencyID = MetroID = TagID = 0;
    m_fipsLbl->setText(Zeros);
    if (m_countryIdx < 1) return;

    {
        const Hourglass wait;
        EmptyList(*m_cboState);
        // Zeroed before the request: if nothing is read, the check below ends the handler, and the
        // zip code handlers take 0 to mean that no states are loaded.
        RRStatesCnt = 0;
        EmptyList(*m_cboCounty);
        EmptyList(*m_cboSystem);
        const TypIdNameCode* country = entry(RRCountries, RRCountriesCnt, m_countryIdx - 1, where, 6);
        if (!country) return;
        ModSOAP::getCountryInfo(country->id);
    }
    if (RRStatesCnt < 1) return;
    FillList(*m_cboState, SelectItem(), names(RRStates, RRStatesCnt, [](const TypIdNameCode& s) { return s.name; }));
    // With a zip code found, the cascade goes on by itself to that code's state. The comparison is
    // in lower case, so the capitals in the service's country name do not matter.
    if (m_zipFound && m_cboCountry->currentText().toLower() == QLatin1String("united states"))
        SelectByName(*m_cboState, ModSOAP::Get_StateName(RRZipInfo.stid), where, 9);
}

void FrmImportRR::CboState_Click() {
    const QString where = QStringLiteral("FrmImportRR -> CboState");
    DisableOptions();
    HandlerChain::DoEvents();
    m_cnvLoaded = false;
    m_fipsLbl->setText(Zeros);
    // The county goes with its state: a search by county never asks for
    // another state's.
    StateID = AgencyID = CountyID = 0;
    m_stateIdx = m_cboState->currentIndex();
    PlainText::SetToolTip(*m_cboState, m_cboState->currentText());
    if (m_stateIdx < 1) return;

    {
        const Hourglass wait;
        // DispType tells where the records come from: 1 the state's agencies, 2 the county's
        // agencies, 3 the county's own categories. CboSystem_Click picks its agency list by it,
        // and the Import button its categories.
        DispType = 1;
        {
            // Clearing a filled combo box changes its current index and signals it; blocked, this
            // does not pass for a choice of county in the middle of the state's.
            const QSignalBlocker quiet(m_cboCounty);
            m_cboCounty->clear();  // it stays enabled
        }
        ClearTree();
        EmptyList(*m_cboSystem);
        const TypIdNameCode* state = entry(RRStates, RRStatesCnt, m_stateIdx - 1, where, 7);
        if (!state) return;
        StateID = state->id;
        // A state that could not be read has no counties, systems or
        // agencies here: never those of the state read before.
        if (!ModSOAP::getStateInfo(StateID)) RRStateInfo = {};
        if (RRStateInfo.countyListCnt > 0)
            FillList(*m_cboCounty, SelectItem(),
                     names(RRStateInfo.countyList, RRStateInfo.countyListCnt, [](const TypIdNameCode& c) { return c.name; }));
    }
    // Type 1 is not offered for a state: its categories come from a county's record. An early
    // return above never gets here, so a state without a record offers no type.
    m_typeOpt[0]->setEnabled(RRStateInfo.trsListCnt >= 1);
    m_typeOpt[2]->setEnabled(RRStateInfo.agencyListCnt >= 1);
    if (m_typeOpt[2]->isEnabled()) SwitchOn(2);
    else if (m_typeOpt[0]->isEnabled()) SwitchOn(0);
}

// Works like CboState_Click one step further down, but keeps StateID, since the county belongs to
// that state.
void FrmImportRR::CboCounty_Click() {
    const QString where = QStringLiteral("FrmImportRR -> CboCounty");
    DisableOptions();
    HandlerChain::DoEvents();
    m_cnvLoaded = false;
    m_countyIdx = m_cboCounty->currentIndex();
    PlainText::SetToolTip(*m_cboCounty, m_cboCounty->currentText());
    m_fipsLbl->setText(Zeros);
    CountyID = AgencyID = 0;
    if (m_countyIdx < 1) return;

    {
        const Hourglass wait;
        DispType = 2;
        EmptyList(*m_cboSystem);
        ClearTree();
        HandlerChain::DoEvents();
        const TypIdNameCode* county =
            entry(RRStateInfo.countyList, RRStateInfo.countyListCnt, m_countyIdx - 1, where, 7);
        if (!county) return;
        CountyID = county->id;
        // Nor a county: nothing is offered for it, and nothing more asked.
        if (!ModSOAP::getCountyInfo(CountyID)) {
            RRCountyInfo = {};
            return;
        }
        m_fipsLbl->setText(RRCountyInfo.fips);
        ModSOAP::getCountyFreqsByTag(CountyID, 0);
        {
            const QSignalBlocker quiet(m_cboSystem);
            m_cboSystem->addItem(SelectItem());
            m_cboSystem->addItems(agencyNames(RRCountyInfo.agencyList, RRCountyInfo.agencyListCnt));
        }
        m_typeOpt[0]->setEnabled(RRCountyInfo.trsListCnt >= 1);
        m_typeOpt[1]->setEnabled(RRCountyInfo.catsCnt >= 1);
        m_typeOpt[2]->setEnabled(RRCountyInfo.agencyListCnt >= 1);
    }
    // The first enabled type in the order categories, agencies, systems is switched on, and the
    // return ends the search. A county with systems and agencies but no categories gets type 2;
    // one with none of the three gets no type.
    for (int preferred : {1, 2, 0})
        if (m_typeOpt[std::size_t(preferred)]->isEnabled()) return SwitchOn(preferred);
}

// Makes `index` the source of the tree: 0 systems, 1 the county's categories, 2 agencies. Old
// marks and counts go first, then the system box is emptied and refilled for types 0 and 2, whose
// tree waits for a choice in it. Type 1 needs no such choice and draws its tree at once.
void FrmImportRR::TypeOpt_Click(int index) {
    m_typeIndex = std::int16_t(index);
    HandlerChain::DoEvents();

    // A new source for the tree: nothing of the old ones stays ticked.
    for (TypSite& site : RRSites) {
        site.Selected = false;
        for (TypSiteFreq& f : site.freqs) f.Selected = false;
    }
    for (TypTgCat& cat : RRTgCats) {
        cat.Selected = false;
        cat.SelCount = 0;
        for (TypTalkgroup& tg : cat.tgs) tg.Selected = false;
    }
    clearMarks(RRCountyInfo.cats);
    ConvChanCount = 0;
    ShowCount(*m_frqChanLbl, ConvChanCount);
    // The counts go with the marks they count.
    SiteChanCount = GroupCount = 0;
    SiteHeld = HeldSite = 0;
    ShowCount(*m_siteChnLbl, SiteChanCount);
    ShowCount(*m_grpIdLbl, GroupCount);
    Set_TvHeight(index == 0);
    // The viewer's tree showed an exchange of the place left behind.
    if (m_viewItem->isChecked() && m_countyIdx > 0 && m_viewXml) m_viewXml->ClearTree();

    {
        const QSignalBlocker quiet(m_cboSystem);
        m_cboSystem->clear();
    }
    m_cboSystem->setEnabled(false);
    if (index == 0 || index == 2) {
        m_cboSystem->setEnabled(true);
        MakeWhite(*m_cboSystem);
        {
            const QSignalBlocker quiet(m_cboSystem);
            m_cboSystem->addItem(SystemSelectItem());
        }
        Select(*m_cboSystem, 0);
    }

    // A chosen county goes before its state: both lists below come from the county's record then,
    // even if the state's is longer.
    const bool county = CountyChosen();
    QStringList items;
    switch (index) {
    case 0:
        items = county ? systemNames(RRCountyInfo.trsList, RRCountyInfo.trsListCnt)
                       : systemNames(RRStateInfo.trsList, RRStateInfo.trsListCnt);
        for (int i = 0; i <= 9; ++i) m_label2[std::size_t(i)]->clear();
        break;
    case 1:
        HandlerChain::DoEvents();
        DispType = 3;
        ConvChanCount = 0;
        ShowCount(*m_frqChanLbl, ConvChanCount);
        RRImpShwCnv();
        break;
    case 2:
        // Set again on each switch, because type 1 leaves DispType at 3, and with that value
        // CboSystem_Click would leave without reading the agency.
        DispType = county ? 2 : 1;
        items = county ? agencyNames(RRCountyInfo.agencyList, RRCountyInfo.agencyListCnt)
                       : agencyNames(RRStateInfo.agencyList, RRStateInfo.agencyListCnt);
        break;
    default: break;
    }
    {
        const QSignalBlocker quiet(m_cboSystem);
        m_cboSystem->addItems(items);
    }
    // Type 1 has left the box disabled and must not get a selection here: CboSystem_Click starts
    // by emptying the tree, which RRImpShwCnv has just been called to fill.
    if (m_cboSystem->isEnabled()) Select(*m_cboSystem, 0);
}

void FrmImportRR::CboSystem_Click() {
    const QString where = QStringLiteral("RRImpSystemCbo");
    HandlerChain::DoEvents();
    PlainText::SetToolTip(*m_cboSystem, m_cboSystem->currentText());
    m_systemIdx = std::int16_t(m_cboSystem->currentIndex());
    ClearTree();
    AgencyID = 0;
    // The select item (0) or an empty box (-1) stops here, with the tree and AgencyID already
    // cleared.
    if (m_systemIdx <= 0) return;

    const Hourglass wait;
    switch (m_typeIndex) {
    case 0: {
        SiteChanCount = 0;
        ShowCount(*m_siteChnLbl, SiteChanCount);
        GroupCount = 0;
        ShowCount(*m_grpIdLbl, GroupCount);
        SiteHeld = HeldSite = 0;
        const TypTrsSystem* system =
            CountyChosen() ? entry(RRCountyInfo.trsList, RRCountyInfo.trsListCnt, m_systemIdx - 1, where, 2)
                           : entry(RRStateInfo.trsList, RRStateInfo.trsListCnt, m_systemIdx - 1, where, 2);
        if (!system) return;
        // Copied out before the readers run, as `system` points into a list and the number is
        // needed for three requests.
        const std::int32_t sid = system->sid;
        // What could not be read shows empty, never the system read before.
        if (!ModSOAP::getTrsSites(sid)) SitesHaveBandplan = false;
        if (!ModSOAP::getTrsDetails(sid)) RRTrsDetails = {};
        // By the flavor's code, as the information panel names it.
        m_typeISystem = ModRRSoap::CvrtSiteFlavor(RRTrsDetails.sType, RRTrsDetails.sFlavor) == QLatin1String("Type I");
        // Sites, details and talkgroup categories are all asked for before either view is built,
        // so neither is drawn from a mix of this system and the last one.
        ModSOAP::getTrsTalkgroupCats(sid);
        RRImpShwTrsDet();
        HandlerChain::DoEvents();
        RRImpShwTrs();
        break;
    }
    case 1:
        ConvChanCount = 0;
        ShowCount(*m_frqChanLbl, ConvChanCount);
        DispType = 3;
        break;
    case 2: {
        ConvChanCount = 0;
        ShowCount(*m_frqChanLbl, ConvChanCount);
        const TypAgencyItem* agency = nullptr;
        // DispType was set by TypeOpt_Click along with the names in the box, so the position
        // chosen fits the list picked here. Another value reads nothing.
        if (DispType == 1)
            agency = entry(RRStateInfo.agencyList, RRStateInfo.agencyListCnt, m_systemIdx - 1, where, 2);
        else if (DispType == 2)
            agency = entry(RRCountyInfo.agencyList, RRCountyInfo.agencyListCnt, m_systemIdx - 1, where, 2);
        else
            break;
        if (!agency) return;
        AgencyID = agency->aid;
        if (!ModSOAP::getAgencyInfo(AgencyID)) RRAgencyInfo = {};
        RRImpShwAgn();
        break;
    }
    default: break;
    }
}
