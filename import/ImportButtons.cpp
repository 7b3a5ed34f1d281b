// The two Import buttons: what the tree on show has ticked goes into the
// current bank from slot 1, after a question, and the verification window
// opens on that bank. While it is open, the buttons only bring it to the
// front.
#include "import/FrmImportRR.h"

#include "core/Conversions.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "core/ServiceGlobals.h"
#include "import/FrmVerifyRRChan.h"
#include "import/ImportToBank.h"

#include <QComboBox>

#include <optional>

namespace {

const QString Question = QStringLiteral("OverWrite *ALL* Data in the Current Bank?\r\n"
                                        "Selecting [No] keeps the channels after the imported ones.");
const QString SearchTabShown = QStringLiteral("The main window shows the search limits.\r\n"
                                              "Choose the bank to import into on its bank tab, then import again.");

// The frequencies of the tree on show; none from another tree, or when
// nothing of it is ticked.
std::optional<ImportToBank::Import> frequencySource(const FrmImportRR& w) {
    using namespace ImportToBank;
    const QString tag = w.Tv1Tag();
    Import import;
    if (tag == QLatin1String("SearchFreqs"))
        import = SearchHits(w.SrchFreqs, w.SrchFreqsCnt);
    else if (tag == QLatin1String("SearchTaqs"))
        import = TagHits(w.TagFreqs, w.TagFreqsCnt);
    else if ((tag == QLatin1String("StateConv") || tag == QLatin1String("CountyAgency")) && DispType == 3)
        import = Categories(RRCountyInfo.cats, RRCountyInfo.catsCnt,
                            ModMain::ValidateFName(w.CboCounty()->currentText()) + QStringLiteral("-Conventional"));
    else if ((tag == QLatin1String("StateConv") || tag == QLatin1String("CountyAgency")) && (DispType == 1 || DispType == 2))
        import = Categories(RRAgencyInfo.cats, RRAgencyInfo.catsCnt, ModMain::ValidateFName(w.CboSystem()->currentText()));
    else
        return std::nullopt;
    if (!import.HasChannels()) return std::nullopt;
    return import;
}

// The ticked site's channels; with talkgroups ticked alone (they are not
// imported), the system's name only.
std::optional<ImportToBank::Import> siteSource(const FrmImportRR& w) {
    using namespace ImportToBank;
    if (w.Tv1Tag() != QLatin1String("CountyTrs")) return std::nullopt;
    Import import = Sites(RRSites, RRSitesCnt, ModMain::ValidateFName(w.CboSystem()->currentText()));
    if (!import.HasChannels() && !AnyTalkgroup(RRTgCats, RRTgCatsCnt)) return std::nullopt;
    return import;
}

}  // namespace

void FrmImportRR::ImportBtn_Click(int index) {
    if (m_verify && m_verify->IsLoaded()) {
        m_verify->show();
        m_verify->raise();
        m_verify->activateWindow();
        return;
    }
    const std::optional<ImportToBank::Import> import = index == 1 ? frequencySource(*this) : siteSource(*this);
    if (!import) return;
    // There is no bank 11 to import into.
    if (CurProf < 0 || CurProf >= NumProfiles || CurBank < 1 || CurBank > NumBanks) {
        Platform::MsgBox(SearchTabShown, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    const MsgResult answer = Platform::MsgBox(Question, MsgButtons::YesNoCancel, MsgIcon::Question);
    if (answer != MsgResult::Yes && answer != MsgResult::No) return;

    // The bank is fixed here: whatever the main window shows later, the
    // verification works on this one.
    const int prof = CurProf, bank = CurBank;
    BankRec& target = ProfData[std::size_t(prof)].Banks[std::size_t(bank)];
    const BankRec before = target;
    ImportToBank::Apply(target, *import, answer == MsgResult::Yes);
    ImportToBank::Redraw(Main(), prof, bank);
    if (!import->HasChannels()) return;

    auto* verify = new FrmVerifyRRChan(prof, bank, before, Main(), this);
    connect(verify, &FormBase::Unloaded, verify, &QObject::deleteLater);
    KeepWindow(*verify);
    m_verify = verify;
    verify->show();
    verify->raise();
    verify->activateWindow();
}
