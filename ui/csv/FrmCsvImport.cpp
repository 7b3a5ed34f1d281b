// The CSV import window: loading a file, showing its lines, the column
// choosers and the two imports.
#include "ui/csv/FrmCsvImport.h"

#include "core/AppInfo.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "widgets/ClassicFrame.h"
#include "widgets/FileDialogs.h"
#include "widgets/Hourglass.h"
#include "widgets/Fonts.h"
#include "widgets/MainRedraw.h"
#include "widgets/Placed.h"
#include "widgets/TabStrip.h"
#include "ui/csv/CsvImport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

// Caps on the data lines of one import, handed to ReadFile as maxLines: a bank takes as many lines
// as it has channel slots, a search bank as many as it has ranges.
constexpr int BankLines = ChnlsPerBank;
constexpr int SearchLines = NumSrchs;
constexpr std::int32_t BadFileName = 52;
constexpr std::int32_t InputPastEnd = 62;

// NextLine reports the end of the file as a state of its own, so the callers that treat it as an
// error build the number and text here.
ErrInfo pastEnd() { return {InputPastEnd, QStringLiteral("Input past end of file")}; }
// Used when the tab that asks is not the tab the file was loaded on, which includes the case of no
// file at all (m_fileMode -1).
ErrInfo noFile() { return {BadFileName, QStringLiteral("Bad file name or number: no CSV file is loaded on this tab")}; }

}  // namespace

// Both frames are built at the same place in the window and TypeTab_Click shows one of them. The
// load buttons of both tabs share LoadCsv, which tells them apart by m_mode; the other buttons
// have a slot for each tab.
FrmCsvImport::FrmCsvImport(FileDialogs& files, MainRedraw& main, QWidget* parent)
    : FormBase(DesignSize::CsvImport, 150, &CSVWindowPos, parent), m_files(files), m_main(main) {
    setObjectName(QStringLiteral("FrmCsvImport"));
    setWindowTitle(QStringLiteral("CSV Import"));
    setFont(Fonts::SansSerif(8.25));

    // The tabs are added before currentChanged is connected. The first addTab changes the current
    // index, and TypeTab_Click would then reach for frames that BuildFrame has not made yet.
    m_typeTab = TabStrip::Create(*this, "TypeTab", 60, 60, 5460, 4860);
    m_typeTab->addTab(QStringLiteral("Bank Import"));
    m_typeTab->addTab(QStringLiteral("Search Limits Import"));
    BuildFrame(m_frames[0], 0, "Bank Import", "BankBtn", "Import To Bank", "CboList1",
               {QStringLiteral("Descripton"), QStringLiteral("Frequency"), QStringLiteral("Delay"),
                QStringLiteral("Lock-Out"), QStringLiteral("Priority")},
               "Frame1", "Text1");
    BuildFrame(m_frames[1], 1, "Search Limits Import", "SearchBtn", "Import To Search", "CboList2",
               {QStringLiteral("Descripton"), QStringLiteral("Lower Frequency"), QStringLiteral("Upper Frequency")},
               "Frame2", "Text2");

    const Frame& bank = m_frames[0];
    const Frame& search = m_frames[1];
    connect(bank.buttons[0], &QPushButton::clicked, this, &FrmCsvImport::LoadCsv);
    connect(bank.buttons[1], &QPushButton::clicked, this, &FrmCsvImport::BankNextLine);
    connect(bank.buttons[2], &QPushButton::clicked, this, &FrmCsvImport::BankImport);
    connect(search.buttons[0], &QPushButton::clicked, this, &FrmCsvImport::LoadCsv);
    connect(search.buttons[1], &QPushButton::clicked, this, &FrmCsvImport::SearchNextLine);
    connect(search.buttons[2], &QPushButton::clicked, this, &FrmCsvImport::SearchImport);
    connect(m_typeTab, &QTabBar::currentChanged, this, &FrmCsvImport::TypeTab_Click);

    m_csvPath.clear();
    m_mode = 0;
    ClearData();
    // Called by hand because no signal was connected while the tabs were added: it hides the
    // search frame and brings the bank frame to the front.
    TypeTab_Click();
    Place();
}

FrmCsvImport::~FrmCsvImport() = default;

// The place in this list is the column number: item 0 stands for the default value and item k for
// column k. Chosen relies on this when it turns a chooser's index straight into a column, so
// nothing may be put in between or sorted.
QStringList FrmCsvImport::ColNames() {
    QStringList names{QStringLiteral("> Default <")};
    for (int k = 1; k <= Csv::MaxColumns; ++k) names.append(QStringLiteral("Column ") + QString::number(k));
    return names;
}

// Builds one tab's frame. The number of labels sets the number of choosers, five for the bank and
// three for the search ranges, and their order is the order in which Chosen hands the columns on.
// The order of the buttons is fixed too, since the other methods address them by index: 0 loads, 1
// steps, 2 imports.
void FrmCsvImport::BuildFrame(Frame& f, int index, const char* caption, const char* buttonName,
                              const char* importCaption, const char* chooserName, const QStringList& labels,
                              const char* linesName, const char* boxName) {
    f.frame = Placed(new ClassicFrame(QLatin1String(caption), this), Indexed("Frame", index), 120, 420, 5340, 4440);
    const char* const captions[] = {"Load CSV File", "Show Next Line", importCaption};
    for (int i = 0; i < 3; ++i) {
        // The step of 1740 is the width of 1620 plus a gap of 120, which puts the three buttons at
        // 120, 1860 and 3600.
        f.buttons[std::size_t(i)] =
            Placed(new QPushButton(QLatin1String(captions[i]), f.frame), Indexed(buttonName, i), 120 + i * 1740, 300, 1620, 375);
        f.buttons[std::size_t(i)]->setAutoDefault(false);
    }
    // Stepping and importing need a file, so LoadCsv enables these two once it has read a header.
    f.buttons[1]->setEnabled(false);
    f.buttons[2]->setEnabled(false);

    for (int i = 0; i < labels.size(); ++i) {
        const int top = 960 + i * 480;
        Placed(new QLabel(labels[i], f.frame), Indexed(chooserName, i) + QStringLiteral("Label"), 120, top + 30, 1380, 255);
        f.choosers.append(Placed(new QComboBox(f.frame), Indexed(chooserName, i), 1500, top, 1440, 315));
    }

    auto* lines = Placed(new ClassicFrame(QStringLiteral("Line Data"), f.frame), QLatin1String(linesName), 3060, 840, 2160, 3480);
    // Nine boxes of height 285 at a step of 345 end at 270 + 8 * 345 + 285 = 3315, inside the
    // group's height of 3480.
    for (int i = 0; i < LineBoxes; ++i) {
        const int top = 270 + i * 345;
        Placed(new QLabel(QString::number(i + 1) + u')', lines), Indexed(boxName, i) + QStringLiteral("Label"), 120, top + 15,
              330, 255);
        f.lines[std::size_t(i)] = Placed(new QLineEdit(lines), Indexed(boxName, i), 450, top, 1590, 285);
        f.lines[std::size_t(i)]->setReadOnly(true);
    }
}

void FrmCsvImport::ClearData() {
    for (Frame& f : m_frames) {
        for (QComboBox* c : f.choosers) {
            c->clear();
            c->setEnabled(true);
        }
    }
}

void FrmCsvImport::TypeTab_Click() {
    // Index 1 is the search import; the other values, also the -1 of a tab bar without a current
    // tab, count as the bank import, so m_mode can index m_frames.
    m_mode = m_typeTab->currentIndex() == 1 ? 1 : 0;
    // With two frames, 1 - m_mode is the one not chosen. The loaded file is left alone here:
    // m_fileMode still names its own tab, so switching there and back loses nothing.
    m_frames[std::size_t(1 - m_mode)].frame->hide();
    m_frames[std::size_t(m_mode)].frame->show();
    m_frames[std::size_t(m_mode)].frame->raise();
}

void FrmCsvImport::Form_Unload() {
    // Closing the file and setting the mode to -1 belong together: from then on NextLine and
    // ReadFile answer with noFile instead of reading a closed file.
    m_file.Close();
    m_fileMode = -1;
}

// Works in two halves. Until the header has been read it touches locals alone, so a cancel or an
// error can return at once; after that the file, its tab, its path and the column count change
// together, and both frames are brought in line with them.
void FrmCsvImport::LoadCsv() {
    const QString where = QStringLiteral("CSV Load");
    FileDialogRequest request;
    request.title = m_mode == 0 ? QStringLiteral("Import Bank from CSV") : QStringLiteral("Import Search Bank from CSV");
    request.fileName = QStringLiteral("*.csv");
    request.filter = QStringLiteral("*.csv");
    request.defaultExtension = QStringLiteral("csv");
    request.folder = AppInfo::AppPath();
    request.owner = this;
    const FileDialogAnswer answer = m_files.Open(request);
    // A cancel is no error and ends without a message. It is tested first because an answer
    // without a chosen file is reported as a failure on the next line.
    if (answer.outcome == FileDialogAnswer::Outcome::Cancelled) return;
    if (!answer.chosen()) return ModMain::Report_Error(where, 2, answer.error);

    // The file is read here, once; a file that cannot be taken leaves the
    // one loaded before as it was.
    CsvFile loaded;
    QString header;
    ErrInfo err;
    if (!ReadHeader(loaded, answer.path, header, err)) return ModMain::Report_Error(where, 3, err);
    // The header line has already been taken from the file that moves in here, so "Show Next Line"
    // goes on with the line after it.
    m_file = std::move(loaded);
    m_fileMode = m_mode;
    m_csvPath = answer.path;
    m_numCols = Csv::ColumnCount(header);

    // The other tab's choices were made for another file: it starts over.
    Frame& other = m_frames[std::size_t(1 - m_mode)];
    // Its two buttons are greyed as well, since there is one m_file for both tabs and it now
    // belongs to this one.
    for (QComboBox* c : other.choosers) c->clear();
    for (QLineEdit* box : other.lines) box->clear();
    other.buttons[1]->setEnabled(false);
    other.buttons[2]->setEnabled(false);

    Frame& f = m_frames[std::size_t(m_mode)];
    // One more than the column count, for the default item: a header of 4 columns offers ">
    // Default <" and "Column 1" to "Column 4". With more columns than ColNames has names, mid()
    // stops at the end of the list.
    const QStringList items = ColNames().mid(0, m_numCols + 1);
    for (QComboBox* c : f.choosers) {
        c->clear();
        c->addItems(items);
        // The choosers start on the default, so a column is imported once the user has picked it.
        c->setCurrentIndex(0);
    }
    for (int i = 0; i < (m_mode == 0 ? 5 : LineBoxes); ++i) f.lines[std::size_t(i)]->clear();
    ShowLine(header);
    f.buttons[1]->setEnabled(true);
    f.buttons[2]->setEnabled(true);
}

// Static, so that it cannot touch the window's loaded file: the caller takes `file` over after a
// true result. On false, `err` holds the reason for the report.
bool FrmCsvImport::ReadHeader(CsvFile& file, const QString& path, QString& header, ErrInfo& err) {
    const Hourglass wait;
    if (!file.Load(path, err)) return false;
    const CsvFile::Next next = file.NextLine(header, err);
    // A file that ends before its first line has no header and counts as a failed load.
    if (next == CsvFile::Next::End) err = pastEnd();
    return next == CsvFile::Next::Line;
}

void FrmCsvImport::ShowLine(const QString& line) {
    const QStringList fields = Csv::Fields(line);
    Frame& f = m_frames[std::size_t(m_mode)];
    // Stops at whichever runs out first, the boxes or the fields; of a line with 12 fields the
    // first nine are shown.
    for (int i = 0; i < LineBoxes && i < fields.size(); ++i) {
        QLineEdit* box = f.lines[std::size_t(i)];
        box->setText(fields[i]);
        // A field longer than the box shows its start.
        box->setCursorPosition(0);
    }
}

CsvFile::Next FrmCsvImport::NextLine(int mode, QString& line, ErrInfo& err) {
    // One file object serves both tabs, so its owner is checked before a line is taken; otherwise
    // a request from the wrong tab would move the other tab's reading position.
    if (m_fileMode != mode) {
        err = noFile();
        return CsvFile::Next::Failed;
    }
    const Hourglass wait;
    return m_file.NextLine(line, err);
}

void FrmCsvImport::BankNextLine() {
    QString line;
    ErrInfo err;
    switch (NextLine(0, line, err)) {
    case CsvFile::Next::Line: return ShowLine(line);
    // For the end of the file the text comes from pastEnd(), not from `err`, which is filled for
    // Failed.
    case CsvFile::Next::End: return ModMain::Report_Error(QStringLiteral("CSV BankBtn"), 1, pastEnd());
    case CsvFile::Next::Failed: return ModMain::Report_Error(QStringLiteral("CSV BankBtn"), 1, err);
    }
}

void FrmCsvImport::SearchNextLine() {
    QString line;
    ErrInfo err;
    switch (NextLine(1, line, err)) {
    case CsvFile::Next::Line: return ShowLine(line);
    case CsvFile::Next::End: return SearchError(pastEnd());
    case CsvFile::Next::Failed: return SearchError(err);
    }
}

QList<int> FrmCsvImport::Chosen(const Frame& f) {
    QList<int> chosen;
    // currentIndex() is -1 for an empty chooser, and max() turns that into 0, the default item.
    // The result has one entry for each chooser, in their order on the form.
    for (const QComboBox* c : f.choosers) chosen.append(std::max(0, c->currentIndex()));
    return chosen;
}

// Gathers the lines in a list of their own and fills `values` after the whole read has succeeded.
// It is emptied first, so a caller that gets false never sees rows from a failed read.
bool FrmCsvImport::ReadFile(int mode, int maxLines, QList<QStringList>& values, const QStringList& defaults,
                            ErrInfo& err) {
    values.clear();
    if (m_fileMode != mode) {
        err = noFile();
        return false;
    }
    const Hourglass wait;
    const QList<int> chosen = Chosen(m_frames[std::size_t(mode)]);
    QList<QStringList> lines;
    if (!Csv::ReadDataLines(m_file, chosen, maxLines, lines, err)) return false;
    // as_const keeps the range-for from detaching, that is copying, the shared Qt list.
    for (const QStringList& fields : std::as_const(lines)) values.append(CsvImport::Values(fields, chosen, defaults));
    return true;
}

void FrmCsvImport::BankImport() {
    const QString where = QStringLiteral("CSV BankBtn");
    // Only a scan bank takes channels: the search tab is refused before
    // anything is asked or written.
    if (CurBank < 1 || CurBank > NumBanks || CurProf < 0 || CurProf >= NumProfiles) {
        Platform::MsgBox(QStringLiteral("The main window shows the search limits.\r\n"
                                        "Choose the bank to import into on its bank tab, then import again."),
                         MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    const Frame& f = m_frames[0];
    f.buttons[1]->setEnabled(false);
    if (Platform::MsgBox(QStringLiteral("OverWrite *ALL* Data in the Current Bank?"), MsgButtons::YesNo,
                         MsgIcon::Question) != MsgResult::Yes)
        return;
    // Every line is read and checked before the bank changes.
    QList<QStringList> values;
    ErrInfo err;
    // WriteChannels is reached after a complete read, so an error here leaves the bank's old
    // channels in place.
    if (!ReadFile(0, BankLines, values, CsvImport::BankDefaults(), err)) return ModMain::Report_Error(where, 4, err);
    CsvImport::WriteChannels(ProfData[std::size_t(CurProf)], CurBank, values);
    m_main.RefreshBank(CurBank);
}

// Unlike the bank import this asks no question first, and it does not need a bank tab to be chosen
// in the main window: the ranges belong to the profile, so CurProf alone is checked.
void FrmCsvImport::SearchImport() {
    const Frame& f = m_frames[1];
    f.buttons[1]->setEnabled(false);
    if (CurProf < 0 || CurProf >= NumProfiles)
        return SearchError({ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")});
    QList<QStringList> values;
    ErrInfo err;
    if (!ReadFile(1, SearchLines, values, CsvImport::SearchDefaults(), err)) return SearchError(err);
    CsvImport::WriteSearches(ProfData[std::size_t(CurProf)], values);
    // On a bank tab the name box shows the bank's name; the search list is
    // redrawn when its tab is chosen.
    if (CurBank == SearchBank) m_main.RefreshSearch();
}

// Writes the log entry before it shows the box, both with the same number, text and path. The path
// is that of the last file LoadCsv accepted, since a failed load does not change m_csvPath.
void FrmCsvImport::SearchError(const ErrInfo& err) {
    // The copy stays: the same file can still be imported.
    const QString where = QStringLiteral("CSV -> SearchBtn");
    ModMain::SaveToErrorLog(where, err.Number, err.Description + u' ' + m_csvPath);
    Platform::messages().MsgBox(where + QStringLiteral(" Error: ") + QString::number(err.Number) + QStringLiteral(" - ") +
                                    err.Description + u' ' + m_csvPath,
                                MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Save Error!"));
}
