#pragma once
// "CSV Import": fills the current bank with up to 20 channels, or the
// profile's search bank with up to 10 search ranges, from the columns of a
// CSV file that the user picks. Modeless; redraws the main window's lists
// through MainRedraw after an import.

#include "core/CsvFile.h"
#include "core/DesignSizes.h"
#include "widgets/FormBase.h"

#include <QList>
#include <QString>

#include <array>

class FileDialogs;
class MainRedraw;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabBar;

class FrmCsvImport : public FormBase {
    Q_OBJECT

public:
    static constexpr int LineBoxes = 9;

    FrmCsvImport(FileDialogs& files, MainRedraw& main, QWidget* parent = nullptr);
    ~FrmCsvImport() override;

    // 0 the bank import, 1 the search-range import.
    int Mode() const { return m_mode; }
    QString CsvPath() const { return m_csvPath; }
    int NumCols() const { return m_numCols; }
    // The item names a column chooser can show: "> Default <", then
    // "Column 1" to "Column 30".
    static QStringList ColNames();

protected:
    void Form_Unload() override;

private:
    struct Frame {
        QGroupBox* frame = nullptr;
        std::array<QPushButton*, 3> buttons{};  // "Load CSV File", "Show Next Line", the import
        QList<QComboBox*> choosers;
        std::array<QLineEdit*, LineBoxes> lines{};
    };

    void BuildFrame(Frame& f, int index, const char* caption, const char* buttonName, const char* importCaption,
                    const char* chooserName, const QStringList& labels, const char* linesName, const char* boxName);
    void ClearData();
    void TypeTab_Click();
    void LoadCsv();
    // Loads `path` into `file` and reads its header line.
    static bool ReadHeader(CsvFile& file, const QString& path, QString& header, ErrInfo& err);
    void ShowLine(const QString& line);
    // The next line of the file loaded on the tab of `mode`.
    CsvFile::Next NextLine(int mode, QString& line, ErrInfo& err);
    void BankNextLine();
    void BankImport();
    void SearchNextLine();
    void SearchImport();
    // The search frame's error tail: the file closed, the log entry and the
    // "Save Error!" box.
    void SearchError(const ErrInfo& err);
    // The values of the data lines of the file loaded on the tab of `mode`,
    // for its choosers.
    bool ReadFile(int mode, int maxLines, QList<QStringList>& values, const QStringList& defaults, ErrInfo& err);
    static QList<int> Chosen(const Frame& f);

    FileDialogs& m_files;
    MainRedraw& m_main;
    QTabBar* m_typeTab = nullptr;
    std::array<Frame, 2> m_frames{};

    // The file as it was read at its load, and the tab it was loaded on
    // (-1: none).
    CsvFile m_file;
    int m_fileMode = -1;
    QString m_csvPath;
    int m_mode = 0;
    int m_numCols = 0;
};
