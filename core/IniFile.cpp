#include "core/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <sys/stat.h>

#include <array>

namespace {

// Windows-1252 in 0x80..0x9F; the rest is Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeCp1252(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *d++ = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return out;
}

bool decodeUtf8(QByteArrayView bytes, QString* out) {
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *out = dec.decode(bytes);
    return !dec.hasError();
}

// Lines of a file: UTF-8 where the whole file is valid UTF-8, otherwise line
// by line, taking Windows-1252 for the lines that are not.
QStringList decodeLines(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    if (bytes.isEmpty()) return {};
    const bool endsWithNewline = bytes.endsWith('\n');

    QStringList lines;
    QString text;
    if (decodeUtf8(bytes, &text)) {
        lines = text.split(u'\n');
    } else {
        for (QByteArrayView line : bytes.split('\n')) {
            QString l;
            lines.append(decodeUtf8(line, &l) ? l : decodeCp1252(line));
        }
    }
    if (endsWithNewline) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    return lines;
}

QString trimmedBlank(QStringView s) { return s.trimmed().toString(); }

// True for a section header line; its name goes to *name.
bool isSection(const QString& line, QString* name = nullptr) {
    const QStringView t = QStringView(line).trimmed();
    if (!t.startsWith(u'[')) return false;
    qsizetype close = t.indexOf(u']');
    if (close < 0) close = t.size();
    if (name) *name = t.mid(1, close - 1).trimmed().toString();
    return true;
}

bool isComment(const QString& line) {
    return QStringView(line).trimmed().startsWith(u';');
}

}  // namespace

void Class_INI::setFile_Name(const QString& path) {
    if (path == m_file) return;
    // A pending update belongs to the file it was begun on.
    if (m_updateDepth > 0 && m_dirty) save();
    m_file = path;
    m_loaded = false;
    m_lines.clear();
    m_dirty = false;
}

Class_INI::Stamp Class_INI::currentStamp() const {
    Stamp s;
    struct stat st {};
    const QByteArray native = QFile::encodeName(m_file);
    if (::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        s.exists = true;
        s.device = st.st_dev;
        s.inode = st.st_ino;
        s.size = st.st_size;
        s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    }
    return s;
}

void Class_INI::load() {
    // During an update the collected lines are the file.
    if (m_updateDepth > 0 && m_loaded) return;
    const Stamp now = currentStamp();
    if (m_loaded && now == m_stamp) return;
    m_lines.clear();
    m_stamp = now;
    m_loaded = true;
    if (!now.exists) return;
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly)) return;  // unreadable reads as empty
    m_lines = decodeLines(f.readAll());
}

int Class_INI::findSection(const QString& section) const {
    for (int i = 0; i < m_lines.size(); ++i) {
        QString name;
        if (isSection(m_lines.at(i), &name) && name.compare(section, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

int Class_INI::findKey(int sectionLine, const QString& key, QString* value) const {
    for (int i = sectionLine + 1; i < m_lines.size(); ++i) {
        const QString& line = m_lines.at(i);
        if (isSection(line)) break;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || isComment(line)) continue;
        if (QStringView(line).left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) continue;
        if (value) {
            QString v = trimmedBlank(QStringView(line).mid(eq + 1));
            if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
                v = v.mid(1, v.size() - 2);
            *value = v;
        }
        return i;
    }
    return -1;
}

QString Class_INI::ReadKey(const QString& section, const QString& key) {
    load();
    const int sec = findSection(section);
    if (sec < 0) return {};
    QString value;
    if (findKey(sec, key, &value) < 0) return {};
    return value;
}

QString Class_INI::EncodeValue(const QString& value) {
    QString v = value;
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    const bool blanksAtEnds = !v.isEmpty() && (v.front().isSpace() || v.back().isSpace());
    const bool quoted = v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front();
    if (blanksAtEnds || quoted) return u'"' + v + u'"';
    return v;
}

bool Class_INI::WriteKey(const QString& section, const QString& key, const QString& value) {
    load();
    const QString line = key + u'=' + EncodeValue(value);
    const int sec = findSection(section);
    if (sec < 0) {
        m_lines.append(u'[' + section + u']');
        m_lines.append(line);
    } else {
        const int at = findKey(sec, key, nullptr);
        if (at >= 0) {
            m_lines[at] = line;
        } else {
            // After the section's last non-blank line, so that blank lines
            // before the next section stay where they are.
            int insertAt = sec + 1;
            for (int i = sec + 1; i < m_lines.size() && !isSection(m_lines.at(i)); ++i)
                if (!m_lines.at(i).trimmed().isEmpty()) insertAt = i + 1;
            m_lines.insert(insertAt, line);
        }
    }
    m_dirty = true;
    if (m_updateDepth > 0) return true;
    return save();
}

void Class_INI::BeginUpdate() {
    if (m_updateDepth++ == 0) {
        m_lastError = {};
        load();
    }
}

bool Class_INI::EndUpdate() {
    if (m_updateDepth == 0) return true;
    if (--m_updateDepth > 0) return true;
    if (!m_dirty) return true;
    return save();
}

bool Class_INI::save() {
    m_dirty = false;
    m_lastError = {};
    auto fail = [this](std::int32_t number, const QString& why) {
        m_lastError = {number, why};
        m_loaded = false;  // memory no longer matches the file; read it again
        return false;
    };

    struct stat st {};
    const QByteArray native = QFile::encodeName(m_file);
    if (::stat(native.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return fail(ErrNo::PathFileAccess, QStringLiteral("Path/File access error: %1 is a folder").arg(m_file));
        // The owner's write bit is the read-only attribute, for root too.
        if (!(st.st_mode & S_IWUSR))
            return fail(ErrNo::PermissionDenied, QStringLiteral("Permission denied: %1 is read-only").arg(m_file));
    }

    QByteArray bytes;
    for (const QString& l : std::as_const(m_lines)) {
        bytes += l.toUtf8();
        bytes += "\r\n";
    }
    QSaveFile out(m_file);
    if (!out.open(QIODevice::WriteOnly))
        return fail(ErrNo::PathFileAccess, QStringLiteral("Path/File access error: %1: %2").arg(m_file, out.errorString()));
    if (out.write(bytes) != bytes.size() || !out.commit()) {
        const QString why = out.errorString();
        out.cancelWriting();
        return fail(why.contains(QLatin1String("space"), Qt::CaseInsensitive) ? ErrNo::DiskFull : ErrNo::PathFileAccess,
                    QStringLiteral("Path/File access error: %1: %2").arg(m_file, why));
    }
    m_stamp = currentStamp();
    m_loaded = true;
    return true;
}
