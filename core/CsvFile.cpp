// CSV files read whole and given line by line for the import, and the
// field rules.
#include "core/CsvFile.h"

#include "core/FileIo.h"
#include "core/TextDecoding.h"

#include <algorithm>

namespace {

constexpr std::int32_t BadFileName = 52;
constexpr std::int32_t OutOfStringSpace = 14;
constexpr std::int32_t InputPastEnd = 62;

// What a line of empty fields is made of.
bool blankByte(char c) { return c == ' ' || c == '\t' || c == ','; }

}  // namespace

bool CsvFile::Load(const QString& path, ErrInfo& err) {
    // Read answers Missing for such a path, which would turn into a "File not found" message.
    if (path.isEmpty() || path.contains(QChar(u'\0'))) {
        err = {BadFileName, QStringLiteral("Bad file name or number: %1").arg(path)};
        return false;
    }
    QByteArray bytes;
    ErrInfo why;
    switch (FileIo::Read(path, MaxFileBytes, &bytes, nullptr, &why)) {
    case FileIo::ReadStatus::Ok: break;
    case FileIo::ReadStatus::Missing:
        err = {ErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(path)};
        return false;
    case FileIo::ReadStatus::TooLarge:
        err = {ErrNo::PathFileAccess, QStringLiteral("Path/File access error: %1 is larger than %2 MB, the most a CSV "
                                                     "file may hold")
                                          .arg(path)
                                          .arg(MaxFileBytes >> 20)};
        return false;
    default: err = why; return false;
    }
    // Reached only after a complete read, so a failed load also leaves the reading position of the
    // former copy alone.
    m_bytes = std::move(bytes);
    m_path = path;
    m_loaded = true;
    Rewind();
    return true;
}

void CsvFile::Close() {
    m_bytes = QByteArray();
    m_path.clear();
    m_loaded = false;
    Rewind();
}

void CsvFile::Rewind() {
    m_pos = 0;
    m_lineNumber = 0;
}

// Finds the line end in the raw bytes and decodes only lines that may hold text. m_pos moves past
// a line before the line is judged, so a refused line is not met again, and m_lineNumber counts
// blank lines too, so that messages give the line's place in the file.
CsvFile::Next CsvFile::NextLine(QString& line, ErrInfo& err) {
    if (!m_loaded) {
        err = {BadFileName, QStringLiteral("Bad file name or number: no CSV file is loaded")};
        return Next::Failed;
    }
    const char* const data = m_bytes.constData();
    const char* const end = data + m_bytes.size();
    while (m_pos < m_bytes.size()) {
        const char* const start = data + m_pos;
        const char* stop = start;
        bool blank = true;
        for (; stop < end && *stop != '\n' && *stop != '\r'; ++stop) blank = blank && blankByte(*stop);
        m_pos = stop - data;
        // CR LF is skipped as one line end. In "a\r\nb" stop is at 1 and m_pos becomes 3, the "b";
        // a lone CR or LF moves it by 1.
        if (stop < end) m_pos += *stop == '\r' && stop + 1 < end && stop[1] == '\n' ? 2 : 1;
        ++m_lineNumber;
        const qsizetype length = stop - start;
        // Comes before the blank test, so an overlong line of commas fails as well.
        if (length > MaxLineBytes) {
            err = {OutOfStringSpace, QStringLiteral("Out of string space: line %1 of %2 is longer than %3 bytes")
                                         .arg(m_lineNumber)
                                         .arg(m_path)
                                         .arg(MaxLineBytes)};
            return Next::Failed;
        }
        if (blank) continue;
        QByteArrayView bytes(start, length);
        if (m_lineNumber == 1 && bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
        line = TextDecoding::DecodeLine(bytes);
        // The byte test lets through lines such as "","" or a byte-order mark alone; the decoded
        // text settles those.
        if (!Csv::IsBlank(line)) return Next::Line;
    }
    return Next::End;
}

namespace Csv {

// Each pass takes one field and returns only when no comma follows it. So an empty line gives one
// empty field, and a line ending in a comma gives an empty last field.
QStringList Fields(QStringView line) {
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = line.size();
    for (;;) {
        QString field;
        if (i < n && line[i] == u'"') {
            // For "a,""b"x,d the quoted part gives a,"b and the x after the closing quote is added
            // to it, so the fields are a,"bx and d. A quote that is not closed takes the rest of
            // the line.
            for (++i; i < n; ++i) {
                if (line[i] != u'"') {
                    field += line[i];
                } else if (i + 1 < n && line[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        }
        // Up to the next comma: a whole unquoted field, or what follows a
        // closing quote.
        qsizetype comma = line.indexOf(u',', i);
        const qsizetype stop = comma < 0 ? n : comma;
        field += line.mid(i, stop - i);
        out.append(field);
        if (comma < 0) return out;
        i = comma + 1;
    }
}

int ColumnCount(QStringView header) {
    const QStringList fields = Fields(header);
    qsizetype n = fields.size();
    // Only one empty field is dropped: "a,b," gives 2, and "a,," gives 2 as well. An empty header
    // gives 0.
    if (n > 0 && fields.constLast().isEmpty()) --n;
    return int(std::min<qsizetype>(n, MaxColumns));
}

bool IsBlank(QStringView line) {
    bool quoted = false;
    for (const QChar c : line) {
        if (c == u'"') quoted = true;
        else if (c != u' ' && c != u'\t' && c != u',') return false;
    }
    // Without quotes, such a line can only split into blank fields, so the split is spared.
    if (!quoted) return true;
    // Quotes only, as in "","": the fields tell whether one holds a quote.
    const QStringList fields = Fields(line);
    // Four quotes in a row are one field holding a quote, so that line is not blank.
    return std::all_of(fields.begin(), fields.end(), [](const QString& f) {
        return std::all_of(f.begin(), f.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
    });
}

bool ReadDataLines(CsvFile& file, const QList<int>& chosen, int maxLines, QList<QStringList>& lines, ErrInfo& err) {
    lines.clear();
    file.Rewind();
    QString line;
    CsvFile::Next next = file.NextLine(line, err);
    // NextLine does not set err at the end of the file, so a file without a header line gets its
    // error here.
    if (next == CsvFile::Next::End) err = {InputPastEnd, QStringLiteral("Input past end of file")};
    if (next != CsvFile::Next::Line) return false;
    // The highest chosen column stands for the rest: 3, 1 and 0 give 3, and a line of two fields
    // is refused.
    const int needed = chosen.isEmpty() ? 0 : *std::max_element(chosen.begin(), chosen.end());
    // The count is tested first, so once maxLines is reached no further line is read and a bad
    // line after that does no harm.
    while (lines.size() < maxLines && (next = file.NextLine(line, err)) == CsvFile::Next::Line) {
        QStringList fields = Fields(line);
        if (fields.size() < needed) {
            err = {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range: line %1 has %2 columns, column %3 is chosen")
                                                   .arg(file.LineNumber())
                                                   .arg(fields.size())
                                                   .arg(needed)};
            lines.clear();
            return false;
        }
        lines.append(std::move(fields));
    }
    if (next == CsvFile::Next::Failed) {
        // The result is all or nothing: lines gathered before the failure are dropped.
        lines.clear();
        return false;
    }
    return true;
}

}  // namespace Csv
