// The import window's log-in: the remembered values, the description, the
// account or the local address, the code tables and the country list; the
// zip box and the city label that choose the zip code's state and county.
#include "import/FrmImportRR.h"

#include "core/Globals.h"
#include "core/Platform.h"
#include "core/ServiceGlobals.h"
#include "webservice/HttpExchange.h"
#include "webservice/Readers.h"
#include "webservice/WebErrors.h"
#include "webservice/Wsdl.h"
#include "widgets/Hourglass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace {

const QString LogInWhere = QStringLiteral("RRImpLogin");
const QString ZipWhere = QStringLiteral("FrmImportRR -> ZipCodeTxt_KeyPress");
const QString LabelWhere = QStringLiteral("FrmImportRR -> Label2");
const QString UnitedStates = QStringLiteral("United States");

// How long a local address has to answer.
constexpr int LocalAnswerMs = 2000;

// A zip code is one to five digits; any other text is one the service
// cannot know.
std::optional<std::int32_t> zipNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    return text.toInt();
}

}  // namespace

void FrmImportRR::Reload_DBase() {
    // A password the keychain could not give is there, only unknown: "Save"
    // stays ticked for it, but the description cannot be fetched with it.
    m_remberMeChk->setChecked(!RRUserName.isEmpty() && (!RRPassword.isEmpty() || WebWordUnread));
    if (!RRUserName.isEmpty() && !RRPassword.isEmpty()) SoapReady = ModRRSoap::InitSoap();
}

bool FrmImportRR::LocalAnswers() {
    WebHttp::Request request;
    request.url = QUrl(DBaseUrl);
    request.proxy = WebHttp::ProxyFromSettings();
    request.deadlineMs = LocalAnswerMs;
    const WebHttp::Answer answer = WebHttp::Exchange(request);
    // Any HTTP answer in time will do: what it says is not read.
    return answer.status != 0 && answer.error.Number != WebErrNo::Timeout;
}

void FrmImportRR::LogInBtn_Click() {
    m_loggedIn = false;
    RRUserName = m_uNameTxt->text();
    RRPassword = m_uPassTxt->text();
    RRZipCode = m_zipCodeTxt->text();
    WebName = RRUserName;
    WebWord = RRPassword;
    ZipCode = RRZipCode;
    // The description step reports its own failures.
    if (!SoapReady) {
        SoapReady = ModRRSoap::InitSoap();
        if (!SoapReady) return;
    }

    HandlerChain::DoEvents();
    {
        std::optional<Hourglass> wait(std::in_place);
        switch (DBaseIndex) {
        case 0:
            // A failed request has been reported by its reader.
            if (!ModSOAP::getUserData()) {
                wait.reset();
                HandlerChain::DoEvents();
                return;
            }
            m_loggedIn = !RRUserData.subExpireDate.isEmpty();
            m_label2[12]->setText(RRUserData.subExpireDate);
            break;
        case 1:
            m_loggedIn = LocalAnswers();
            if (m_loggedIn) m_label2[12]->setText(QStringLiteral("UnKnown"));
            break;
        default: break;
        }
        m_logInBtn->setEnabled(!m_loggedIn);
        HandlerChain::DoEvents();
        if (!m_loggedIn) {
            wait.reset();
            Platform::MsgBox(QStringLiteral("NO Response From Web Service..."), MsgButtons::Ok, MsgIcon::Critical);
            return;
        }

        // The code tables, each whole; a failing one is reported by its reader.
        ModSOAP::getTrsFlavor(0);
        ModSOAP::getTrsType(0);
        ModSOAP::getTrsVoice(0);
        ModSOAP::getMode(0);
        ModSOAP::getTag(0);
        ModSOAP::getMetroArea(0);
        ModSOAP::fccGetRadioServiceCode(QStringLiteral("0"));
        m_searchFreqsItem->setEnabled(true);
        m_showFeedsItem->setEnabled(ModSOAP::getUserFeedBroadcasts());
    }

    if (!m_zipCodeTxt->text().isEmpty()) {
        const Hourglass wait;
        m_zipFound = LookUpZip(m_zipCodeTxt->text());
        // The advanced search centres on the zip code's place.
        SearchLatitude = m_label2[13]->text();
        SearchLongitude = m_label2[14]->text();
        if (!m_zipFound) m_zipCodeTxt->clear();
    }

    {
        const Hourglass wait;
        ModSOAP::getCountryList();
    }
    HandlerChain::DoEvents();
    // Without countries nothing can be chosen: "Log In" tries again.
    if (RRCountriesCnt <= 0) {
        m_logInBtn->setEnabled(true);
        return;
    }

    QStringList names;
    for (int i = 0; i < RRCountriesCnt && i < RRCountries.size(); ++i) names << RRCountries[i].name;
    FillList(*m_cboCountry, SelectItem(), names);
    if (m_zipFound) {
        m_label2[15]->setText(RRZipInfo.city);
        SelectByName(*m_cboCountry, UnitedStates, LogInWhere, 13);
    }
}

bool FrmImportRR::LookUpZip(const QString& text) {
    const std::optional<std::int32_t> zip = zipNumber(text);
    // The zip code read before stays in RRZipInfo when the service does not
    // know this one: its place is not shown for it.
    const bool found = zip && ModSOAP::getZipcodeInfo(*zip) && RRZipInfo.stid != 0;
    m_label2[13]->setText(found ? RRZipInfo.lat : QString());
    m_label2[14]->setText(found ? RRZipInfo.lon : QString());
    return found;
}

void FrmImportRR::ZipCodeTxt_Enter() {
    m_zipFound = false;
    if (!m_loggedIn) return;
    RRZipCode = m_zipCodeTxt->text();
    ZipCode = RRZipCode;
    m_zipFound = LookUpZip(RRZipCode);
    if (!m_zipFound) {
        m_zipCodeTxt->clear();
        return;
    }
    // The zip code's country first, as the city label does.
    if (m_cboCountry->currentText() != UnitedStates || RRStatesCnt == 0) {
        if (m_cboCountry->count() == 0) return;
        if (!SelectByName(*m_cboCountry, UnitedStates, ZipWhere, 6)) return;
    }
    HandlerChain::DoEvents();
    if (RRStatesCnt < 1) return;
    m_label2[15]->setText(RRZipInfo.city);
    if (!SelectByName(*m_cboState, ModSOAP::Get_StateName(RRZipInfo.stid), ZipWhere, 9)) return;
    HandlerChain::DoEvents();
    SelectByName(*m_cboCounty, ModSOAP::Get_CountyName(RRZipInfo.ctid), ZipWhere, 11);
}

void FrmImportRR::Label2_Click(int index) {
    if (index != 15 || !m_zipFound) return;
    if (m_cboCountry->currentText() != UnitedStates) {
        if (!SelectByName(*m_cboCountry, UnitedStates, LabelWhere, 2)) return;
        HandlerChain::DoEvents();
    }
    if (RRStatesCnt == 0 && !SelectByName(*m_cboCountry, UnitedStates, LabelWhere, 3)) return;
    SelectByName(*m_cboCounty, ModSOAP::Get_CountyName(RRZipInfo.ctid), LabelWhere, 4);
}
