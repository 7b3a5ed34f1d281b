// Line-by-line reading of CSV files for the import, and the field rules.
#include "core/CsvFile.h"

#include "core/FileIo.h"
#include "core/TextDecoding.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr std::int32_t BadFileName = 52;
constexpr std::int32_t DeviceIo = 57;
constexpr std::int32_t OutOfStringSpace = 14;
constexpr std::int32_t InputPastEnd = 62;
constexpr qsizetype ChunkBytes = 64 * 1024;

}  // namespace

CsvFile::~CsvFile() { Close(); }

bool CsvFile::Open(const QString& path, ErrInfo& err) {
    Close();
    // The system call would take a NUL as the end of the path and open a different file from the
    // one named.
    if (path.isEmpty() || path.contains(QChar(u'\0'))) {
        err = {BadFileName, QStringLiteral("Bad file name or number: %1").arg(path)};
        return false;
    }
    const int fd = FileIo::OpenForReading(path, err);
    if (fd < 0) return false;
    m_fd = fd;
    m_path = path;
    return true;
}

void CsvFile::Close() {
    if (m_fd >= 0) ::close(m_fd);
    // The -1 makes a second Close harmless, as when the destructor follows an explicit call. The
    // other resets let the object be used for another file.
    m_fd = -1;
    m_buffer.clear();
    m_pos = 0;
    m_eof = false;
    m_skipLf = false;
    m_lineNumber = 0;
}

bool CsvFile::fill(ErrInfo& err) {
    // Bytes already handed out are dropped and the next chunk is appended behind the rest, so
    // m_pos restarts at 0.
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    const qsizetype had = m_buffer.size();
    m_buffer.resize(had + ChunkBytes);
    ssize_t n;
    do n = ::read(m_fd, m_buffer.data() + had, size_t(ChunkBytes));
    while (n < 0 && errno == EINTR);
    m_buffer.resize(had + (n > 0 ? n : 0));
    if (n < 0) {
        err = {DeviceIo, QStringLiteral("Device I/O error: %1: %2").arg(m_path, QString::fromLocal8Bit(std::strerror(errno)))};
        return false;
    }
    // Only a read of zero bytes marks the end; a short read does not, and readLine then simply
    // asks again.
    m_eof = n == 0;
    return true;
}

CsvFile::Next CsvFile::readLine(QByteArray& bytes, ErrInfo& err) {
    bytes.clear();
    bool any = false;
    for (;;) {
        if (m_pos >= m_buffer.size()) {
            if (m_eof) break;
            if (!fill(err)) return Next::Failed;
            continue;
        }
        // The LF of a CR LF may lie in the next chunk, so the CR is remembered in a flag instead
        // of looking ahead. The LF is skipped before any is set, so a file ending in CR LF yields
        // no extra empty line.
        if (m_skipLf) {
            m_skipLf = false;
            if (m_buffer[m_pos] == '\n') ++m_pos;
            continue;
        }
        any = true;
        const char* start = m_buffer.constData() + m_pos;
        const qsizetype left = m_buffer.size() - m_pos;
        qsizetype end = 0;
        while (end < left && start[end] != '\n' && start[end] != '\r') ++end;
        // Checked before appending, so the buffer for a line stays within the limit even when the
        // file has no line ends at all. The line is not counted yet, hence the + 1 in the message.
        if (bytes.size() + end > MaxLineBytes) {
            err = {OutOfStringSpace, QStringLiteral("Out of string space: line %1 of %2 is longer than %3 bytes")
                                         .arg(m_lineNumber + 1)
                                         .arg(m_path)
                                         .arg(MaxLineBytes)};
            return Next::Failed;
        }
        bytes.append(start, end);
        m_pos += end;
        // Without a line end in the buffer the loop goes on to fill(), and the piece already
        // appended is kept.
        if (end < left) {
            m_skipLf = start[end] == '\r';
            ++m_pos;
            break;
        }
    }
    // An empty line has set any, so it is told apart from the end of the file. A last line without
    // a line end still counts as a line.
    if (!any) return Next::End;
    // Blank lines are counted here too, before NextLine skips them, so LineNumber matches what an
    // editor shows.
    if (++m_lineNumber == 1 && bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    return Next::Line;
}

CsvFile::Next CsvFile::NextLine(QString& line, ErrInfo& err) {
    if (m_fd < 0) {
        err = {BadFileName, QStringLiteral("Bad file name or number: no CSV file is open")};
        return Next::Failed;
    }
    QByteArray bytes;
    for (;;) {
        const Next next = readLine(bytes, err);
        if (next != Next::Line) return next;
        line = TextDecoding::DecodeLine(bytes);
        if (!Csv::IsBlank(line)) return Next::Line;
    }
}

namespace Csv {

// The line a,"b ""c"", d",e gives the three fields a, then b "c", d, then e. An empty line gives
// one empty field, and a trailing comma adds an empty one.
QStringList Fields(QStringView line) {
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = line.size();
    for (;;) {
        QString field;
        // A quote is special only as the first character of a field. An unclosed one runs to the
        // end of the line, commas included.
        if (i < n && line[i] == u'"') {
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
        // Text after a closing quote is joined to the field: "ab"c gives abc.
        field += line.mid(i, stop - i);
        out.append(field);
        if (comma < 0) return out;
        i = comma + 1;
    }
}

int ColumnCount(QStringView header) {
    const QStringList fields = Fields(header);
    qsizetype n = fields.size();
    if (n > 0 && fields.constLast().isEmpty()) --n;
    return int(std::min<qsizetype>(n, MaxColumns));
}

bool IsBlank(QStringView line) {
    for (const QChar c : line)
        if (c != u' ' && c != u'\t') return false;
    return true;
}

bool ReadDataLines(CsvFile& file, const QList<int>& chosen, int maxLines, QList<QStringList>& lines, ErrInfo& err) {
    lines.clear();
    QString line;
    CsvFile::Next next = file.NextLine(line, err);
    // A file with no line that could be the header is an error, while a header without data lines
    // succeeds with an empty list.
    if (next == CsvFile::Next::End) err = {InputPastEnd, QStringLiteral("Input past end of file")};
    if (next != CsvFile::Next::Line) return false;
    const int needed = chosen.isEmpty() ? 0 : *std::max_element(chosen.begin(), chosen.end());
    // The size is tested first, so no line beyond maxLines is read, and an error further on in the
    // file goes unnoticed.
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
    // Lines read before the failure are discarded, so the caller gets either a complete result or
    // none.
    if (next == CsvFile::Next::Failed) {
        lines.clear();
        return false;
    }
    return true;
}

}  // namespace Csv
