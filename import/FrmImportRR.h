#pragma once
// "RadioReference Web Import": the window through which the user logs in to
// the frequency-database service (or a local address) and walks the
// location cascade from a country to a trunked system or an agency.
// Modeless; the main window keeps it. The shell builds the controls; each
// part lives in a file of its own:
//   FrmImportRR.cpp    the controls, loading, the close and the common helpers
//   ImportLogIn.cpp    the log-in values, the log-in, the zip box, the city label
//   ImportCascade.cpp  the four lists, the display types, the arrangement
//   ImportMenus.cpp    the menus and their commands
//   ImportTrees.cpp    the answer trees the cascade shows
//   TreeColumns.cpp    the blank fillers of the trees' columns
//   TickRules.cpp      what a tick in a tree marks, counts and shows
//   HitRules.cpp       the same for the search trees' hits
//   ImportButtons.cpp  the two Import buttons: the ticked records into the bank
//   ImportSearches.cpp the searches the advanced search window starts
//   ImportSearchTrees.cpp  the trees of their answers

#include "core/DesignSizes.h"
#include "core/ServiceRecords.h"
#include "import/HandlerChain.h"
#include "widgets/FormBase.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class AnswerTree;
class FileDialogs;
class FrmDBaseLoc;
class FrmFeeds;
class FrmSearchRR;
class FrmVerifyRRChan;
class FrmViewXml;
class MainRedraw;
class OptionButton;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class QTreeWidget;

class FrmImportRR : public FormBase {
    Q_OBJECT

public:
    static constexpr int LabelCount = 16;
    // The select items: of the place lists (and of CboSystem beside a
    // county), and the one the display types put into CboSystem.
    static QString SelectItem() { return QStringLiteral(">>>  Select  <<<"); }
    static QString SystemSelectItem() { return QStringLiteral(">>> Select <<<"); }

    // `files` and `main` serve the XML files and the import into the bank.
    FrmImportRR(FileDialogs& files, MainRedraw& main, QWidget* parent = nullptr);
    ~FrmImportRR() override;

    // The program-wide MetroID and TagID, set by the advanced search.
    std::int32_t GetMetroID() const;
    void SetMetroID(std::int32_t id);
    std::int32_t GetTagID() const;
    void SetTagID(std::int32_t id);

    // Column texts of the answer trees: `s` filled out with blanks to `n`
    // characters after it (SpcStr) or before it (RSpcStr), never shortened;
    // a tone as RSpcStr, but "CSQ" and "NA" (no tone) as SpcStr.
    static QString SpcStr(const QString& s, std::int16_t n);
    static QString RSpcStr(const QString& s, std::int16_t n);
    static QString SpcCT(const QString& StrIn, std::int16_t nLen);

    // A frequency text with a decimal comma, where the system writes one,
    // as a point; and its number by the leading-number reading.
    static QString ConvertRegional(const QString& freq);
    double Freq2Double(const QString& text);

    // Empties the cascade, the labels, the band plan, the tree and the
    // chosen county; back to the state before a log-in.
    void ResetControls();
    // Ticks "Save" from the log-in values and prepares the description.
    void Reload_DBase();
    // The tree and the frame above it: the trunked system's, or the
    // conventional and agency one.
    void Set_TvHeight(bool isTrunk);

    // A window opened from here (verification, advanced search, XML
    // viewer, audio feeds): closed when this one closes.
    void KeepWindow(FormBase& window);
    // The windows opened from here run the user's handlers that wait in
    // this window's chain.
    HandlerChain& Chain() { return m_chain; }
    // A list the user can choose from: white.
    static void MakeWhite(QComboBox& box);

    // The searches (ImportSearches.cpp), each started by the advanced
    // search window with copies of its boxes' texts (the window closes
    // first): frequencies by the area chosen and a tone, frequencies by a
    // tag, call signs near a point, one call sign's licence, the systems
    // of a system id.
    void StartFreqSearch(QString FreqStr, QString ToneStr);
    void StartFreqsByTag();
    void StartFreqsByCallSign(QString LatStr, QString LonStr);
    void GetCallSignDetails(QString CallSign);
    void GetSysIdDetails(QString SysIdStr);

    // Controls other windows use.
    QPushButton* LogInBtn() const { return m_logInBtn; }
    QComboBox* CboState() const { return m_cboState; }
    QComboBox* CboCounty() const { return m_cboCounty; }
    QComboBox* CboSystem() const { return m_cboSystem; }
    QAction* SearchFreqsMenuItem() const { return m_searchFreqsItem; }
    QAction* DBaseAddrMenuItem() const { return m_dbaseAddrItem; }
    QAction* ViewMenuItem() const { return m_viewItem; }

    // What the answer trees work with.
    AnswerTree* TV1() const { return m_tv1; }
    QString Tv1Tag() const;
    QTreeWidget* Lv1() const { return m_lv1; }
    QLabel* Label2(int index) const { return m_label2[std::size_t(index)]; }
    QTimer* Timer1() const { return m_timer1; }
    FileDialogs& Files() const { return m_files; }
    MainRedraw& Main() const { return m_main; }

    // The window's own state.
    bool LoggedIn() const { return m_loggedIn; }
    bool ZipFound() const { return m_zipFound; }
    std::int32_t CountryIdx() const { return m_countryIdx; }
    std::int32_t StateIdx() const { return m_stateIdx; }
    std::int32_t CountyIdx() const { return m_countyIdx; }
    std::int16_t SystemIdx() const { return m_systemIdx; }
    std::int16_t TypeIndex() const { return m_typeIndex; }
    bool CnvLoaded() const { return m_cnvLoaded; }
    bool TypeISystem() const { return m_typeISystem; }
    // The one ticked site of a trunked tree (1 while held) and its number.
    std::int16_t SiteHeld = 0;
    std::int16_t HeldSite = 0;
    // Copies of the last searches' hits: the frequency search's and the tag
    // search's, with their counts.
    QList<TypSearchFreq> SrchFreqs;
    std::int16_t SrchFreqsCnt = 0;
    QList<TypFreq> TagFreqs;
    std::int16_t TagFreqsCnt = 0;

protected:
    void Form_Unload() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building (FrmImportRR.cpp).
    void BuildLogIn(QWidget& client);
    void BuildCascade(QWidget& client);
    void BuildFrames(QWidget& client);
    void Form_Load();
    // Connects the controls' user events to their handlers.
    void ConnectControls();

    // Helpers of every handler (FrmImportRR.cpp).
    // Selects position `index` of `box` and runs its choice handler, also
    // when the position was already selected.
    void Select(QComboBox& box, int index);
    // Selects the item named `text`; a name the list lacks is reported at
    // `where` and gives false.
    bool SelectByName(QComboBox& box, const QString& text, const QString& where, std::int32_t statement);
    // Emptying: no items, disabled, the window's colour, no tool tip.
    // Filling: the select item and the names, enabled, white, position 0
    // selected (its handler runs).
    static void EmptyList(QComboBox& box);
    void FillList(QComboBox& box, const QString& selectItem, const QStringList& names);
    // Switches option `index` on (the others off) and runs its handler.
    void SwitchOn(int index);
    void DisableOptions();
    void ClearTree();

    // Log-in (ImportLogIn.cpp).
    void LogInBtn_Click();
    // The local address's test fetch: true when an answer came within 2 s.
    static bool LocalAnswers();
    void ZipCodeTxt_Enter();
    void Label2_Click(int index);
    // Looks the box's zip code up; true when the service knows it.
    bool LookUpZip(const QString& text);
    void ShowZipPlace();

    // The cascade (ImportCascade.cpp).
    void CboCountry_Click();
    void CboState_Click();
    void CboCounty_Click();
    void CboSystem_Click();
    void TypeOpt_Click(int index);
    bool CountyChosen() const;
    // The count beside "Channels:" or "Group ID's:", and the enabling of
    // the Import button of its frame.
    void ShowCount(QLabel& label, std::int16_t count);

    // Menus (ImportMenus.cpp).
    void CreateMenus(QMenuBar& bar);
    QAction* AddItem(QMenu& menu, const QString& caption, const char* name);
    void ConnectMenus();
    void LoadMenuItem_Click();
    void SaveMenuItem_Click();
    void ViewMenuItem_Click();
    void DBaseAddrMenuItem_Click();
    void SearchFreqsMenuItem_Click();
    void ShowAudioFeedsMenuItem_Click();

    // The answer trees (ImportTrees.cpp).
    void SetTv1Tag(const QString& tag);
    void RRImpShwCnv();
    void RRImpShwAgn();
    void RRImpShwTrsDet();
    void RRImpShwTrs();

    // What every search does first: the search window closed, the tree
    // emptied and, unless `keepLayout`, the conventional frame shown in
    // place of the trunked one. Then the answer's tree, or "nothing found".
    void SearchStart(bool keepLayout);
    static void SearchEnd(bool found, const std::function<void()>& build);
    // The search trees (ImportSearchTrees.cpp).
    void RRShwSrchFrqs(std::int16_t count);
    void RRShwTagFrqs();
    void RRShwCallSigns();
    void RRShwCallSignDetails();
    void RRShwSysIdDetails();

    // The tick rules (TickRules.cpp, HitRules.cpp). The user's tick of node
    // `index`, whose box is already the new one; a click on a node; the
    // refusals' timer.
    void TV1_NodeCheck(int index);
    void TV1_NodeClick(int index);
    void Timer1_Timer();
    // A tick in a search tree: true when the hits' rules took it.
    bool TV1_HitCheck(int index, std::int16_t c, std::int16_t s);
    void SiteRules(int index, std::int16_t s, std::int16_t d, bool on);
    void TalkgroupRules(int index, std::int16_t s, std::int16_t d, bool on);
    void CategoryRules(QList<TypCat>& cats, std::int16_t catsCnt, int index, std::int16_t s, std::int16_t d, bool on);
    // "You can only Import One Site at a time"; the node's box is cleared
    // 300 ms later, unless its tree has gone or its site has been ticked.
    void Refuse(int index);
    bool SiteMarked(int index) const;

    // The Import buttons (ImportButtons.cpp): 1 the frequencies of the
    // tree on show, 0 the ticked site's channels; then the verification.
    void ImportBtn_Click(int index);

    FileDialogs& m_files;
    MainRedraw& m_main;
    HandlerChain m_chain{*this};

    QLineEdit* m_uNameTxt = nullptr;
    QLineEdit* m_uPassTxt = nullptr;
    QCheckBox* m_remberMeChk = nullptr;
    QPushButton* m_logInBtn = nullptr;
    QLineEdit* m_zipCodeTxt = nullptr;
    std::array<QLabel*, LabelCount> m_label2{};
    QComboBox* m_cboCountry = nullptr;
    QComboBox* m_cboState = nullptr;
    QComboBox* m_cboCounty = nullptr;
    QComboBox* m_cboSystem = nullptr;
    std::array<OptionButton*, 3> m_typeOpt{};
    QGroupBox* m_frame1 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QTreeWidget* m_lv1 = nullptr;
    QLabel* m_siteChnLbl = nullptr;
    QLabel* m_grpIdLbl = nullptr;
    QLabel* m_fipsLbl = nullptr;
    QLabel* m_frqChanLbl = nullptr;
    std::array<QPushButton*, 2> m_importBtn{};
    AnswerTree* m_tv1 = nullptr;
    QTimer* m_timer1 = nullptr;
    struct Refusal {
        int generation = 0;
        int index = 0;
        qint64 due = 0;  // on the monotonic clock, ms
    };
    QList<Refusal> m_refusals;

    QList<QPointer<FormBase>> m_windows;
    QPointer<FrmDBaseLoc> m_dbaseLoc;
    QPointer<FrmViewXml> m_viewXml;
    QPointer<FrmFeeds> m_feeds;
    QPointer<FrmVerifyRRChan> m_verify;
    QPointer<FrmSearchRR> m_searchRR;

    QAction* m_searchFreqsItem = nullptr;
    QAction* m_showFeedsItem = nullptr;
    QAction* m_dbaseAddrItem = nullptr;
    QAction* m_viewItem = nullptr;

    bool m_loggedIn = false;
    bool m_zipFound = false;
    std::int32_t m_countryIdx = 0;
    std::int32_t m_stateIdx = 0;
    std::int32_t m_countyIdx = 0;
    std::int16_t m_systemIdx = 0;
    std::int16_t m_typeIndex = 0;
    bool m_cnvLoaded = false;
    bool m_typeISystem = false;
};
