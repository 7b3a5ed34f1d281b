#pragma once
// CSV files as the import reads them, line by line: only a regular file is
// opened (a FIFO, device or folder is refused without blocking), a line ends
// at LF, CR LF or CR, a line is at most MaxLineBytes long, a byte-order mark
// at the start is dropped, and each line is UTF-8 or else Windows-1252.

#include "core/ErrorReport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class CsvFile {
public:
    static constexpr qsizetype MaxLineBytes = qsizetype(1) << 20;

    enum class Next { Line, End, Failed };

    CsvFile() = default;
    ~CsvFile();
    CsvFile(const CsvFile&) = delete;
    CsvFile& operator=(const CsvFile&) = delete;

    // Opens `path` for reading from its start; false with `err` otherwise.
    bool Open(const QString& path, ErrInfo& err);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // The next line that is not blank, without its line end. End at the
    // end of the file; Failed with `err` for a file that is not open, a
    // read error or an overlong line.
    Next NextLine(QString& line, ErrInfo& err);
    // The number (from 1) in the file of the line NextLine gave last.
    qint64 LineNumber() const { return m_lineNumber; }

private:
    Next readLine(QByteArray& bytes, ErrInfo& err);
    bool fill(ErrInfo& err);

    int m_fd = -1;
    QString m_path;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_eof = false;
    bool m_skipLf = false;  // the last line ended at a CR: an LF after it is part of that end
    qint64 m_lineNumber = 0;
};

namespace Csv {

// The most columns a header offers.
constexpr int MaxColumns = 30;

// The fields of a line, split at ",". A field that starts with a double
// quote runs to its closing quote, commas included, and loses the quotes;
// "" inside it is one quote. Other fields are taken as they stand.
QStringList Fields(QStringView line);

// The columns a header line gives: its fields, less a last one that is
// empty (a trailing comma), at most MaxColumns.
int ColumnCount(QStringView header);

// Empty, or blanks and tabs only.
bool IsBlank(QStringView line);

// Up to `maxLines` data lines of `file`, opened at its start, after its
// header line: the fields of each. Every line must have the columns named
// in `chosen` (from 1; 0 names none); false with `err` naming the first
// line that lacks one, or telling why the file could not be read.
bool ReadDataLines(CsvFile& file, const QList<int>& chosen, int maxLines, QList<QStringList>& lines, ErrInfo& err);

}  // namespace Csv
