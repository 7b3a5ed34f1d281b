// The import window's controls, its loading and close, and the list and
// option helpers every handler uses.
#include "import/FrmImportRR.h"

#include "core/Conversions.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "core/ServiceGlobals.h"
#include "import/AnswerTree.h"
#include "widgets/ClassicFrame.h"
#include "widgets/Fonts.h"
#include "widgets/KeyFilter.h"
#include "widgets/OptionButton.h"
#include "widgets/PlainText.h"
#include "widgets/Placed.h"
#include "widgets/WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// The client area's width and height (twips), below the menu bar.
constexpr int ClientWidth = 11190;
constexpr int ClientHeight = 7110;
// The right-hand side: a frame on top, the tree below it.
constexpr int RightLeft = 3780;
// The right side ends at 3780 + 7350 = 11130, which leaves 60 twips to the edge of the client
// area.
constexpr int RightWidth = 7350;

// A caption beside a control.
QLabel* caption(QWidget& parent, const QString& name, const QString& text, int left, int top, int width) {
    return Placed(new QLabel(text, &parent), name, left, top, width, 255);
}

// A label that shows what the service sent, as it is.
QLabel* valueLabel(QWidget& parent, const QString& name, int left, int top, int width) {
    QLabel* label = Placed(new QLabel(&parent), name, left, top, width, 255);
    // The text comes from the service, so markup in it must show as characters and not be
    // interpreted.
    PlainText::MakePlain(*label);
    return label;
}

}  // namespace

FrmImportRR::FrmImportRR(FileDialogs& files, MainRedraw& main, QWidget* parent)
    : FormBase(DesignSize::ImportRR, 150, nullptr, parent), m_files(files), m_main(main) {
    setObjectName(QStringLiteral("FrmImportRR"));
    setWindowTitle(QStringLiteral("RadioReference Web Import"));
    setFont(Fonts::SansSerif(8.25));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MenuBar"));
    layout->setMenuBar(bar);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("FrmImportRRClient"));
    client->setMinimumSize(ClientWidth / TwipsPerPixel, ClientHeight / TwipsPerPixel);
    layout->addWidget(client);

    CreateMenus(*bar);
    BuildLogIn(*client);
    BuildCascade(*client);
    BuildFrames(*client);
    m_tv1 = new AnswerTree(client);
    m_tv1->setObjectName(QStringLiteral("TV1"));
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(300);
    // Each start gives one timeout. The precise type keeps to about a millisecond, where Qt's
    // default coarse timer may be off by 5 percent, 15 ms here.
    m_timer1->setSingleShot(true);
    m_timer1->setTimerType(Qt::PreciseTimer);
    // Starts with the conventional layout. It moves the tree and switches both frames, so all
    // three must exist by now.
    Set_TvHeight(false);

    ConnectControls();
    ConnectMenus();
    // Last, because it fills and resets controls that the steps above create.
    Form_Load();
}

FrmImportRR::~FrmImportRR() = default;

void FrmImportRR::BuildLogIn(QWidget& client) {
    caption(client, QStringLiteral("UNameLbl"), QStringLiteral("UserName:"), 60, 150, 1020);
    m_uNameTxt = Placed(new QLineEdit(&client), QStringLiteral("UNameTxt"), 1140, 120, 2460, 285);
    caption(client, QStringLiteral("UPassLbl"), QStringLiteral("PassWord:"), 60, 510, 1020);
    m_uPassTxt = Placed(new QLineEdit(&client), QStringLiteral("UPassTxt"), 1140, 480, 2460, 285);
    m_uPassTxt->setEchoMode(QLineEdit::Password);
    m_remberMeChk = Placed(new QCheckBox(QStringLiteral("Save"), &client), QStringLiteral("RemberMeChk"), 1140, 870, 960, 285);
    m_remberMeChk->setToolTip(QStringLiteral("Remember Me"));
    m_logInBtn = Placed(new QPushButton(QStringLiteral("Log In"), &client), QStringLiteral("LogInBtn"), 2400, 840, 1200, 345);
    m_logInBtn->setAutoDefault(false);

    QLabel* zipLabel = caption(client, QStringLiteral("ZipCodeLbl"), QStringLiteral("ZipCode:"), 60, 1350, 1020);
    m_zipCodeTxt = Placed(new QLineEdit(&client), QStringLiteral("ZipCodeTxt"), 1140, 1320, 960, 285);
    m_zipCodeTxt->setMaxLength(5);
    for (QWidget* w : {static_cast<QWidget*>(zipLabel), static_cast<QWidget*>(m_zipCodeTxt)})
        w->setToolTip(QStringLiteral("United States ONLY!"));

    // The account's expiry and the zip code's place.
    const char* const captions[] = {"Expiration Date:", "Latitude:", "Longitude:", "City:"};
    const char* const tips[] = {"Expiration Date", "City's Latitude", "City's Longitude", "City Name"};
    for (int i = 0; i < 4; ++i) {
        const int top = 1740 + i * 300;
        caption(client, Indexed("ZipInfoLbl", i), QLatin1String(captions[i]), 60, top, 1260);
        QLabel* value = valueLabel(client, Indexed("Label2", 12 + i), 1380, top, 2220);
        value->setToolTip(QLatin1String(tips[i]));
        // Entries 12 to 15 of the array BuildFrames fills from 0 to 11. Entry 15, the city, is the
        // one that takes clicks.
        m_label2[std::size_t(12 + i)] = value;
    }
    m_label2[15]->setCursor(Qt::PointingHandCursor);
}

void FrmImportRR::BuildCascade(QWidget& client) {
    const char* const captions[] = {"Country:", "State / Province:", "County:", "System:"};
    const char* const names[] = {"CboCountry", "CboState", "CboCounty", "CboSystem"};
    // Pointers to the members, so that one loop can create all four boxes and store each in its
    // own member.
    QComboBox** boxes[] = {&m_cboCountry, &m_cboState, &m_cboCounty, &m_cboSystem};
    for (int i = 0; i < 4; ++i) {
        // The last row, i = 3, has its caption at 2985 + 3 * 630 = 4875 and its box at 5100. The
        // box ends at 5415, above the first option at 5580.
        const int top = 2985 + i * 630;
        caption(client, Indexed("CboLbl", i), QLatin1String(captions[i]), 60, top, 3540);
        *boxes[i] = Placed(new QComboBox(&client), QLatin1String(names[i]), 60, top + 225, 3540, 315);
        (*boxes[i])->setEditable(false);
        (*boxes[i])->setMaxVisibleItems(20);
    }
    const char* const options[] = {"Trunking", "Conventional", "Agencies"};
    for (int i = 0; i < 3; ++i)
        m_typeOpt[std::size_t(i)] =
            Placed(new OptionButton(QLatin1String(options[i]), &client), Indexed("TypeOpt", i), 120, 5580 + i * 330, 1800, 285);
}

void FrmImportRR::BuildFrames(QWidget& client) {
    // The trunked system: its details, band plan, ticked counts and import.
    m_frame1 = Placed(new ClassicFrame(QStringLiteral("Trunking Information"), &client), QStringLiteral("Frame1"), RightLeft,
                     0, RightWidth, 3405);
    const char* const captions[] = {"Type:", "Flavor:", "Voice:", "FleetMap:", "Updated:", "System ID:",
                                    "Sites:", "Groups:", "CT:", "Wacn:", "Latitude:", "Longitude:"};
    for (int i = 0; i < 12; ++i) {
        // Six rows in each of two columns: i = 7, "Groups:", is column 1, row 1, so its caption
        // stands at 2940, 645 and its value at 3840.
        const int column = i / 6, top = 300 + (i % 6) * 345;
        const int left = column == 0 ? 120 : 2940;
        caption(*m_frame1, Indexed("TrsLbl", i), QLatin1String(captions[i]), left, top, 900);
        m_label2[std::size_t(i)] = valueLabel(*m_frame1, Indexed("Label2", i), left + 900, top, column == 0 ? 1860 : 1140);
    }
    auto* frame4 = Placed(new ClassicFrame(QStringLiteral("Band Plan:"), m_frame1), QStringLiteral("Frame4"), 5040, 180, 2190,
                         2340);
    m_lv1 = Placed(new QTreeWidget(frame4), QStringLiteral("Lv1"), 75, 270, 2040, 1980);
    m_lv1->setRootIsDecorated(false);
    m_lv1->setHeaderLabels({QStringLiteral("Base"), QStringLiteral("OffSet"), QStringLiteral("Step")});
    // A base ("851.0125") needs more room than an offset; the step takes
    // what is left.
    m_lv1->setColumnWidth(0, 780 / TwipsPerPixel);
    m_lv1->setColumnWidth(1, 600 / TwipsPerPixel + 2);
    // Set to the smallest width first, so the stretch below only adds the room that is left and
    // the three columns need no scrolling sideways.
    m_lv1->setColumnWidth(2, m_lv1->header()->minimumSectionSize());
    m_lv1->header()->setStretchLastSection(true);
    caption(*m_frame1, QStringLiteral("SiteChnCaption"), QStringLiteral("Channels:"), 120, 2730, 900);
    m_siteChnLbl = valueLabel(*m_frame1, QStringLiteral("SiteChnLbl"), 1020, 2730, 900);
    caption(*m_frame1, QStringLiteral("GrpIdCaption"), QStringLiteral("Group ID's:"), 2940, 2730, 900);
    m_grpIdLbl = valueLabel(*m_frame1, QStringLiteral("GrpIdLbl"), 3840, 2730, 900);
    // A child of its frame, as the second button is of the other, so Set_TvHeight hides each
    // import button together with its frame.
    m_importBtn[0] = Placed(new QPushButton(QStringLiteral("Import"), m_frame1), Indexed("ImportBtn", 0), 5880, 2640, 1215, 375);
    m_importBtn[0]->setToolTip(QStringLiteral("Import Site Info and TalkGroups"));

    // Conventional frequencies and agencies.
    m_frame2 = Placed(new ClassicFrame(QStringLiteral("Conventional / Agency Frequencies"), &client), QStringLiteral("Frame2"),
                     RightLeft, 0, RightWidth, 2070);
    caption(*m_frame2, QStringLiteral("FipsCaption"), QStringLiteral("NOAA SAME FIPS:"), 120, 360, 1620);
    m_fipsLbl = valueLabel(*m_frame2, QStringLiteral("FipsLbl"), 1740, 360, 1500);
    caption(*m_frame2, QStringLiteral("ClassesLbl"), QStringLiteral("Classes: B = Base,  M = Mobile, R = Repeater, F = Fixed"),
            120, 840, 6000);
    caption(*m_frame2, QStringLiteral("FrqChanCaption"), QStringLiteral("Channels:"), 120, 1440, 900);
    m_frqChanLbl = valueLabel(*m_frame2, QStringLiteral("FrqChanLbl"), 1020, 1440, 900);
    m_importBtn[1] = Placed(new QPushButton(QStringLiteral("Import"), m_frame2), Indexed("ImportBtn", 1), 5880, 1380, 1215, 375);
    // Both start disabled, the same state ResetControls returns them to.
    for (QPushButton* b : m_importBtn) {
        b->setAutoDefault(false);
        b->setEnabled(false);
    }
}

void FrmImportRR::ConnectControls() {
    // The user's actions go through m_chain.User, which drops one that comes while another handler
    // is still running, so two handlers never interleave through clicks.
    connect(m_logInBtn, &QPushButton::clicked, this, [this] { m_chain.User([this] { LogInBtn_Click(); }); });

    // The zip box takes digits and "." and moves with Left and Right; the
    // clipboard's keys pass; Enter looks the zip code up.
    KeyFilter::Rules zip;
    zip.keys = KeyFilter::Left | KeyFilter::Right | KeyFilter::Delete | KeyFilter::Backspace | KeyFilter::Clipboard;
    // Passes one character at a time: "9" is accepted, while a text of several characters, even
    // "90210", gives an empty string.
    zip.typed = [](const QString& t) { return t.size() == 1 && (t.front().isDigit() || t.front() == u'.') ? t : QString(); };
    zip.enter = [this] { m_chain.User([this] { ZipCodeTxt_Enter(); }); };
    KeyFilter::Install(*m_zipCodeTxt, std::move(zip));

    // The user's own password, or the user's "forget": the one the keychain
    // could not give is no longer kept for them.
    connect(m_uPassTxt, &QLineEdit::textEdited, this, [] { WebWordUnread = false; });
    // clicked comes from the user's action; setting the box from code does not send it.
    connect(m_remberMeChk, &QCheckBox::clicked, this, [](bool on) {
        if (!on) WebWordUnread = false;
    });

    const std::pair<QComboBox*, void (FrmImportRR::*)()> lists[] = {{m_cboCountry, &FrmImportRR::CboCountry_Click},
                                                                    {m_cboState, &FrmImportRR::CboState_Click},
                                                                    {m_cboCounty, &FrmImportRR::CboCounty_Click},
                                                                    {m_cboSystem, &FrmImportRR::CboSystem_Click}};
    // activated is also sent when the user picks the current entry again, and not when code sets
    // the index; for that case Select calls the handler itself.
    for (const auto& [box, handler] : lists)
        connect(box, &QComboBox::activated, this, [this, handler = handler] { m_chain.User([this, handler] { (this->*handler)(); }); });
    for (int i = 0; i < 3; ++i)
        connect(m_typeOpt[std::size_t(i)], &OptionButton::switchedOn, this, [this, i] {
            // The click switched it on; the others go off before the handler.
            for (int k = 0; k < 3; ++k)
                if (k != i) m_typeOpt[std::size_t(k)]->SetQuietly(false);
            m_chain.User([this, i] { TypeOpt_Click(i); });
        });
    // A tick the chain drops (a handler is running) leaves the box as it was.
    connect(m_tv1, &AnswerTree::NodeCheck, this, [this](int index) {
        // Read right after the call, so this relies on User either running the function before it
        // returns or dropping it. The captured reference is valid for the same reason.
        bool ran = false;
        m_chain.User([&] {
            ran = true;
            TV1_NodeCheck(index);
        });
        // The box had already changed when the signal came, so a dropped tick is undone by
        // flipping it back.
        if (!ran) m_tv1->SetChecked(index, !m_tv1->Checked(index));
    });
    connect(m_tv1, &AnswerTree::NodeClick, this, [this](int index) { m_chain.User([this, index] { TV1_NodeClick(index); }); });
    for (int i = 0; i < 2; ++i)
        connect(m_importBtn[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { m_chain.User([this, i] { ImportBtn_Click(i); }); });
    // Not the user's: it runs also while a handler waits.
    connect(m_timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Of the labels, only the city's takes clicks.
    m_label2[15]->installEventFilter(this);
}

// A QLabel has no click signal, so releasing the left button on the city label stands for one. The
// event still goes on to FormBase.
bool FrmImportRR::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_label2[15] && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        m_chain.User([this] { Label2_Click(15); });
    return FormBase::eventFilter(watched, event);
}

void FrmImportRR::Form_Load() {
    m_loggedIn = false;
    m_zipFound = false;
    Place();
    m_searchFreqsItem->setEnabled(false);
    // The window works on its own copies of the stored log-in; WebName and WebWord are written
    // again only in Form_Unload.
    RRUserName = WebName;
    RRPassword = WebWord;
    RRZipCode = ZipCode;
    m_uNameTxt->setText(RRUserName);
    m_uPassTxt->setText(RRPassword);
    m_zipCodeTxt->setText(RRZipCode);
    // These ids are globals and would otherwise keep the choices of an earlier window.
    StateID = CountyID = AgencyID = MetroID = TagID = 0;
    FreqSearchScope = 0;
    // Must come before Reload_DBase: run after it, this would wipe whatever the reload put into
    // the controls.
    ResetControls();
    Reload_DBase();
    SetTv1Tag(QStringLiteral("*"));
}

// While a handler waits, DeferClose keeps the function and returns true. The kept call enters done
// again with the same result and, with nothing waiting any more, goes on to FormBase.
void FrmImportRR::done(int result) {
    // A handler waiting below on the stack finishes first; then the close
    // runs in full.
    if (m_chain.DeferClose([this, result] { done(result); })) return;
    FormBase::done(result);
}

void FrmImportRR::Form_Unload() {
    // The box decides on every close: unticked, the stored name and password are emptied, even if
    // they were filled when the window opened.
    if (m_remberMeChk->isChecked()) {
        WebName = m_uNameTxt->text();
        WebWord = m_uPassTxt->text();
    } else {
        WebName.clear();
        WebWord.clear();
    }
    // The member list is emptied before the loop, so a window that touches it while closing cannot
    // disturb the iteration. A QPointer turns null when its window is deleted, hence the test.
    for (const QPointer<FormBase>& w : std::exchange(m_windows, {}))
        if (w) w->Unload();
    ProfData[0].Changed = true;
}

void FrmImportRR::KeepWindow(FormBase& window) {
    // Entries of windows deleted since are dropped here, so the list does not grow with each
    // opening. A window is kept once, and Form_Unload closes it together with this one.
    m_windows.removeAll(nullptr);
    if (!m_windows.contains(&window)) m_windows.append(&window);
}

// Returns the window to its state before the log-in. Form_Load uses it, and so does the database
// location window after a save. No list or option handler runs on the way, because the boxes are
// emptied with their signals blocked and the options are set quietly.
void FrmImportRR::ResetControls() {
    DisableOptions();
    for (QComboBox* box : {m_cboCountry, m_cboState, m_cboCounty, m_cboSystem}) {
        EmptyList(*box);
        box->setToolTip(QString());
    }
    // Clears the account's expiry and the zip code's place too, not just the trunked system's
    // details.
    for (QLabel* label : m_label2) label->clear();
    m_lv1->clear();
    ClearTree();
    // No answer on show: nothing ticked before (hits of a search included)
    // can be imported until a new tree is there.
    SetTv1Tag(QStringLiteral("*"));
    for (QLabel* count : {m_frqChanLbl, m_siteChnLbl, m_grpIdLbl}) count->clear();
    for (QPushButton* button : m_importBtn) button->setEnabled(false);
    // The chosen county: nothing, with one empty entry in each list.
    RRCountyInfo = {};
    // One default entry each, so reading index 0 is valid even when no county is chosen.
    RRCountyInfo.cats.resize(1);
    RRCountyInfo.trsList.resize(1);
    RRCountyInfo.agencyList.resize(1);
    // Back before the log-in: the options wait for the next one.
    m_searchFreqsItem->setEnabled(false);
    m_showFeedsItem->setEnabled(false);
}

// The ids are kept in globals, not in the window, so these four read and write a value shared with
// the rest of the program.
std::int32_t FrmImportRR::GetMetroID() const { return MetroID; }
void FrmImportRR::SetMetroID(std::int32_t id) { MetroID = id; }
std::int32_t FrmImportRR::GetTagID() const { return TagID; }
void FrmImportRR::SetTagID(std::int32_t id) { TagID = id; }

QString FrmImportRR::ConvertRegional(const QString& freq) {
    // Where the decimal sign is a comma, "851,0125" becomes "851.0125"; otherwise the text is
    // returned untouched, commas included.
    if (!DecimalComma) return freq;
    QString text = freq;
    return text.replace(u',', u'.');
}

double FrmImportRR::Freq2Double(const QString& text) {
    const std::optional<double> n = ModMain::LeadingNumber(ConvertRegional(text));
    // An unreadable text is reported and gives 0, so a caller cannot tell it from a real 0 by the
    // result alone.
    if (n) return *n;
    ModMain::Report_Error(QStringLiteral("FrmImportRR -> Freq2Double"), 1, {ErrNo::Overflow, QStringLiteral("Overflow")});
    return 0;
}

void FrmImportRR::Select(QComboBox& box, int index) {
    {
        // The signals are blocked while the index changes, and the handler is then called once by
        // hand, even if the index was already the current one. The call does not pass through
        // m_chain.User, which would drop it while another handler is running.
        const QSignalBlocker quiet(&box);
        box.setCurrentIndex(index);
    }
    if (&box == m_cboCountry) CboCountry_Click();
    else if (&box == m_cboState) CboState_Click();
    else if (&box == m_cboCounty) CboCounty_Click();
    else if (&box == m_cboSystem) CboSystem_Click();
}

bool FrmImportRR::SelectByName(QComboBox& box, const QString& text, const QString& where, std::int32_t statement) {
    // The whole text must match, with its case: "ohio" does not find "Ohio". On a miss the
    // selection stays, no handler runs and the caller gets false.
    const int index = box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        ModMain::Report_Error(where, statement,
                              {380, QStringLiteral("Invalid property value: ") + box.objectName() +
                                        QStringLiteral(" holds no \"") + text + QStringLiteral("\"")});
        return false;
    }
    Select(box, index);
    return true;
}

void FrmImportRR::EmptyList(QComboBox& box) {
    {
        const QSignalBlocker quiet(&box);
        box.clear();
    }
    box.setEnabled(false);
    // A default palette takes back the white that MakeWhite set, so an empty list looks inactive
    // again.
    box.setPalette(QPalette());
}

void FrmImportRR::MakeWhite(QComboBox& box) {
    QPalette white = box.palette();
    // Both roles are needed because, depending on the style, a box that cannot be edited is
    // painted with the button colour instead of the base colour.
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button}) white.setColor(role, Qt::white);
    box.setPalette(white);
}

void FrmImportRR::FillList(QComboBox& box, const QString& selectItem, const QStringList& names) {
    {
        // Adding the first entry to an empty box makes it current and would signal a change before
        // the other names are there.
        const QSignalBlocker quiet(&box);
        box.clear();
        // This entry takes index 0, so names[k] is found at index k + 1: the third name, names[2],
        // is at 3.
        box.addItem(selectItem);
        box.addItems(names);
    }
    box.setEnabled(true);
    MakeWhite(box);
    // Runs the box's handler for entry 0, so filling a list always ends as if that entry had been
    // chosen. It comes last, when the box is complete and enabled.
    Select(box, 0);
}

void FrmImportRR::SwitchOn(int index) {
    // Turns the chosen option on and the other two off without a signal; the handler is then
    // called directly, once, and so also works while another handler is running.
    for (int k = 0; k < 3; ++k) m_typeOpt[std::size_t(k)]->SetQuietly(k == index);
    TypeOpt_Click(index);
}

void FrmImportRR::DisableOptions() {
    for (OptionButton* option : m_typeOpt) {
        option->setEnabled(false);
        // Switched off quietly, so no TypeOpt_Click follows.
        option->SetQuietly(false);
    }
}

void FrmImportRR::ClearTree() { m_tv1->Clear(); }

QString FrmImportRR::Tv1Tag() const { return m_tv1->Tag(); }
void FrmImportRR::SetTv1Tag(const QString& tag) { m_tv1->SetTag(tag); }

// Shows one of the two frames and fits the tree below it. The trunking frame is 3405 high and the
// tree starts at 3465; the other is 2070 high and the tree starts at 2130. Both layouts leave a
// gap of 60 and end at the same height, 3465 + 3585 = 2130 + 4920 = 7050, so a change to a frame's
// height must be matched here.
void FrmImportRR::Set_TvHeight(bool isTrunk) {
    m_frame1->setVisible(isTrunk);
    m_frame2->setVisible(!isTrunk);
    if (isTrunk)
        WindowPlacement::PlaceTwips(*m_tv1, RightLeft, 3465, RightWidth, 3585);
    else
        WindowPlacement::PlaceTwips(*m_tv1, RightLeft, 2130, RightWidth, 4920);
}
