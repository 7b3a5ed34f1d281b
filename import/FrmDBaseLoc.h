#pragma once
// "DataBase Location": where the web service is reached (the service or a
// local address), the version of its interface and an HTTP proxy. A version
// choice applies at once; "Save" stores the location and proxy and makes
// the import window start over; "Cancel" or any other close puts the
// version and address back as they were when the window opened.
// Modeless, opened and closed by the import window's "&Database Address".

#include "core/Records.h"
#include "widgets/FormBase.h"

#include <QMap>
#include <QString>

#include <array>
#include <cstdint>

class FrmImportRR;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmDBaseLoc : public FormBase {
    Q_OBJECT

public:
    // The window keeps no position: its design size lives here.
    static constexpr FormSize DesignSize{5310, 4260};
    static constexpr int LocationService = 0, LocationLocal = 1;
    // The version options by index: 1 "Classic", 2 to 10 "Version n",
    // 99 "Latest" (version 999), 100 "User Defined".
    static constexpr int Latest = 99, UserDefined = 100;
    static QString BadAddressMessage() {
        return QStringLiteral("The address must begin with http:// or https:// and name a host.");
    }

    FrmDBaseLoc(FrmImportRR& import, QWidget* parent = nullptr);

    bool FormReady() const { return m_formReady; }
    std::int16_t LocIndex() const { return m_locIndex; }

    QRadioButton* LocationOpt(int index) const { return m_locationOpt[std::size_t(index)]; }
    QRadioButton* RRVerOpt(int index) const { return m_rrVerOpt.value(index); }
    QLineEdit* LocalTxt() const { return m_localTxt; }
    QLineEdit* RRVerTxt() const { return m_rrVerTxt; }
    QCheckBox* UseProxyChk() const { return m_useProxyChk; }
    QLineEdit* ProxyAdrTxt() const { return m_proxyAdrTxt; }
    QLineEdit* ProxyPrtTxt() const { return m_proxyPrtTxt; }
    QPushButton* CmndBtn(int index) const { return m_cmndBtn[std::size_t(index)]; }

protected:
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLocation();
    void BuildVersions();
    void BuildProxy();
    void ConnectControls();
    void Form_Load();

    void LocationOpt_Click(int index);
    void LocalTxt_Change();
    void LocalTxt_LostFocus();
    void RRVerOpt_Click(int index);
    void Set_UserDefined();
    void RRVerTxt_Change();
    void RRVerTxt_LostFocus();
    void UseProxyChk_Click();
    void ProxyAdrTxt_Change();
    void ProxyPrtTxt_Change();
    void CmndBtn_Click(int index);
    bool Save();

    // The address box as the location shows it: black and not editable for
    // the service, white for a local address.
    void ShowAddressBox(bool editable);

    FrmImportRR& m_import;
    std::array<QRadioButton*, 2> m_locationOpt{};
    QMap<int, QRadioButton*> m_rrVerOpt;
    QLineEdit* m_localTxt = nullptr;
    QLineEdit* m_rrVerTxt = nullptr;
    QCheckBox* m_useProxyChk = nullptr;
    QLineEdit* m_proxyAdrTxt = nullptr;
    QLineEdit* m_proxyPrtTxt = nullptr;
    std::array<QPushButton*, 2> m_cmndBtn{};

    bool m_formReady = false;
    std::int16_t m_locIndex = 0;
    // What a close without "Save" puts back.
    std::int16_t m_openedVersion = 0;
    QString m_openedUrl;
    bool m_saved = false;
    // The version box was edited since it took the focus.
    bool m_versionEdited = false;
};
