#pragma once
// CSV files as the import reads them: the file is read whole once, when it
// is loaded (a regular file of at most MaxFileBytes; a FIFO, device or folder
// is refused without blocking), and every line comes from that copy, so what
// the file on disk does later changes nothing. A line ends at LF, CR LF or
// CR and is at most MaxLineBytes long; a byte-order mark at the start is
// dropped; each line is UTF-8 or else Windows-1252.

#include "core/ErrorReport.h"
#include "core/IniFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class CsvFile {
public:
    static constexpr qsizetype MaxLineBytes = qsizetype(1) << 20;
    static constexpr qint64 MaxFileBytes = Class_INI::MaxFileBytes;

    enum class Next { Line, End, Failed };

    // Reads `path` whole and starts at its first line; false with `err`,
    // and the copy held before kept, when it cannot be read.
    bool Load(const QString& path, ErrInfo& err);
    // Drops the copy.
    void Close();
    bool IsOpen() const { return m_loaded; }
    // Back to the first line.
    void Rewind();

    // The next line that is not blank, without its line end. End after the
    // last line; Failed with `err` when nothing is loaded or for an
    // overlong line (the next call goes on after it).
    Next NextLine(QString& line, ErrInfo& err);
    // The number (from 1) in the file of the line NextLine gave last.
    qint64 LineNumber() const { return m_lineNumber; }

private:
    QByteArray m_bytes;
    QString m_path;
    bool m_loaded = false;
    qsizetype m_pos = 0;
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

// Every field empty or blanks and tabs only: an empty line, or the row of
// empty fields (",,,,") that spreadsheets write for a formatted empty row.
bool IsBlank(QStringView line);

// Up to `maxLines` data lines of `file`, from its start, after its header
// line: the fields of each. Every line must have the columns named in
// `chosen` (from 1; 0 names none); false with `err` naming the first line
// that lacks one, or telling why the file could not be read.
bool ReadDataLines(CsvFile& file, const QList<int>& chosen, int maxLines, QList<QStringList>& lines, ErrInfo& err);

}  // namespace Csv
