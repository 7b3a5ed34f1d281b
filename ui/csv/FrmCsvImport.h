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
    void ShowLine(const QString& line);
    void BankNextLine();
    void BankImport();
    void SearchNextLine();
    void SearchImport();
    // The search frame's error tail: the file closed, the log entry and the
    // "Save Error!" box.
    void SearchError(const ErrInfo& err);
    // Reads the data lines of CsvPath afresh for the choosers of `f`.
    bool ReadFile(const Frame& f, int maxLines, QList<QStringList>& values, const QStringList& defaults, ErrInfo& err);
    static QList<int> Chosen(const Frame& f);

    FileDialogs& m_files;
    MainRedraw& m_main;
    QTabBar* m_typeTab = nullptr;
    std::array<Frame, 2> m_frames{};

    CsvFile m_file;
    QString m_csvPath;
    int m_mode = 0;
    int m_numCols = 0;
};
