#include "core/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

// A file's text: UTF-8 where the whole file is valid UTF-8, otherwise line
// by line, taking Windows-1252 for the lines that are not.
QString decodeText(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QString text;
    if (decodeUtf8(bytes, &text)) return text;
    text.clear();
    text.reserve(bytes.size());
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype nl = bytes.indexOf('\n', start);
        if (nl < 0) nl = bytes.size();
        const QByteArrayView line(bytes.constData() + start, nl - start);
        QString l;
        text += decodeUtf8(line, &l) ? l : decodeCp1252(line);
        if (nl < bytes.size()) text += u'\n';
        start = nl + 1;
    }
    return text;
}

// Every file replacement by any instance counts here, so that the others
// look at their files again.
quint64 programWrites = 0;

std::size_t hashName(QStringView name) {
    std::size_t h = 1469598103934665603ull;
    for (const QChar c : name) {
        char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z') u += 32;
        else if (u >= 128) u = c.toCaseFolded().unicode();
        h = (h ^ u) * 1099511628211ull;
    }
    return h;
}

// Names compare without case; ASCII, which every name of ours is, without
// allocating.
bool sameName(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y) continue;
        if (x >= 128 || y >= 128) return a.compare(b, Qt::CaseInsensitive) == 0;
        if (x >= u'A' && x <= u'Z') x += 32;
        if (y >= u'A' && y <= u'Z') y += 32;
        if (x != y) return false;
    }
    return true;
}

}  // namespace

void Class_INI::setFile_Name(const QString& path) {
    m_recheck = true;
    if (path == m_file) return;
    // A pending update belongs to the file it was begun on; EndUpdate()
    // tells if writing it failed.
    if (m_updateDepth > 0 && m_dirty && !save()) m_updateFailed = true;
    m_file = path;
    m_loaded = false;
    m_lines.clear();
    m_sections.clear();
    m_dirty = false;
}

namespace {

Class_INI::Stamp stampOf(const struct stat& st) {
    Class_INI::Stamp s;
    if (!S_ISREG(st.st_mode)) return s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return s;
}

}  // namespace

// The whole file with the stamp of what was read; false when it cannot be
// read or is no ordinary file.
static bool readWhole(const QString& path, QByteArray* bytes, Class_INI::Stamp* stamp) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        *stamp = stampOf(st);
        bytes->resize(qsizetype(st.st_size));
        qsizetype done = 0;
        while (done < bytes->size()) {
            const ssize_t n = ::read(fd, bytes->data() + done, size_t(bytes->size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ok = false;
            if (n <= 0) break;
            done += n;
        }
        bytes->resize(done);
        // A file that grew meanwhile: the rest too.
        char more[4096];
        for (ssize_t n; ok && done == qsizetype(st.st_size) && (n = ::read(fd, more, sizeof more)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                ok = false;
                break;
            }
            bytes->append(more, n);
        }
    }
    ::close(fd);
    return ok;
}

Class_INI::Stamp Class_INI::currentStamp() const {
    struct stat st {};
    if (::stat(QFile::encodeName(m_file).constData(), &st) != 0) return {};
    return stampOf(st);
}

void Class_INI::parse(Line& l, QStringView all) {
    const QStringView t = all.trimmed();
    auto place = [&](QStringView name) {
        name = name.trimmed();
        l.nameStart = name.data() - all.data();
        l.nameLength = name.size();
        l.nameHash = hashName(name);
    };
    if (t.startsWith(QChar(u'['))) {
        qsizetype close = t.indexOf(QChar(u']'));
        if (close < 0) close = t.size();
        l.kind = Line::Section;
        place(t.mid(1, close - 1));
    } else if (!t.startsWith(QChar(u';'))) {
        const qsizetype eq = all.indexOf(QChar(u'='));
        if (eq >= 0) {
            l.kind = Line::Key;
            place(all.left(eq));
            l.valueStart = eq + 1;
        }
    }
}

Class_INI::Line Class_INI::ownLine(QString text) {
    Line l;
    l.own = std::move(text);
    l.owned = true;
    parse(l, l.own);
    return l;
}

QStringView Class_INI::value(const Line& l) const {
    QStringView v = text(l).mid(l.valueStart).trimmed();
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) v = v.mid(1, v.size() - 2);
    return v;
}

void Class_INI::load() {
    // During an update the collected lines are the file.
    if (m_updateDepth > 0 && m_loaded) return;
    if (m_loaded && !m_recheck && m_seenWrites == programWrites) return;
    m_recheck = false;
    m_seenWrites = programWrites;
    if (m_loaded && currentStamp() == m_stamp) return;

    m_lines.clear();
    m_sections.clear();
    m_text.clear();
    m_stamp = {};
    m_loaded = true;
    QByteArray bytes;
    if (!readWhole(m_file, &bytes, &m_stamp)) {  // missing or unreadable reads as empty
        m_stamp = {};
        return;
    }
    m_text = decodeText(std::move(bytes));
    const qsizetype size = m_text.size();
    const QChar* chars = m_text.constData();
    m_lines.reserve(size / 24 + 4);  // lines of bank files run about 40 characters
    for (qsizetype start = 0; start < size;) {
        qsizetype end = start;
        while (end < size && chars[end] != u'\n') ++end;
        Line l;
        l.start = start;
        l.length = (end > start && chars[end - 1] == u'\r') ? end - start - 1 : end - start;
        parse(l, text(l));
        m_lines.append(l);
        start = end + 1;
    }
    buildIndex();
}

void Class_INI::buildIndex() {
    m_sections.clear();
    m_lastSection = -1;
    m_hint = -1;
    SectionIndex* current = nullptr;
    for (int i = 0; i < m_lines.size(); ++i) {
        const Line& l = m_lines[i];
        if (l.kind == Line::Section) {
            // A repeated section name: the first one is the section.
            current = findSection(name(l)) ? nullptr : &m_sections.emplace_back(SectionIndex{i, {}});
        } else if (l.kind == Line::Key && current) {
            bool repeated = false;
            for (int k : std::as_const(current->keys))
                repeated = repeated || (m_lines[k].nameHash == l.nameHash && sameName(name(m_lines[k]), name(l)));
            if (!repeated) current->keys.append(i);
        }
    }
}

Class_INI::SectionIndex* Class_INI::findSection(QStringView section) {
    // Reads mostly stay in one section.
    if (m_lastSection >= 0 && m_lastSection < m_sections.size() &&
        sameName(name(m_lines[m_sections[m_lastSection].line]), section))
        return &m_sections[m_lastSection];
    for (int i = 0; i < m_sections.size(); ++i) {
        if (sameName(name(m_lines[m_sections[i].line]), section)) {
            m_lastSection = i;
            return &m_sections[i];
        }
    }
    return nullptr;
}

int Class_INI::findKey(const SectionIndex& section, QStringView key) {
    const int n = int(section.keys.size());
    const std::size_t hash = hashName(key);
    for (int step = 0; step < n; ++step) {
        const int k = (m_hint + 1 + step) % n;
        const Line& l = m_lines[section.keys[k]];
        if (l.nameHash == hash && sameName(name(l), key)) {
            m_hint = k;
            return section.keys[k];
        }
    }
    return -1;
}

QStringView Class_INI::ReadKeyView(const QString& section, const QString& key) {
    load();
    const SectionIndex* sec = findSection(section);
    const int at = sec ? findKey(*sec, key) : -1;
    return at < 0 ? QStringView() : value(m_lines[at]);
}

QString Class_INI::ReadKey(const QString& section, const QString& key) {
    return ReadKeyView(section, key).toString();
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
    Line line = ownLine(key + u'=' + EncodeValue(value));
    SectionIndex* sec = findSection(section);
    if (!sec) {
        m_sections.append(SectionIndex{int(m_lines.size()), {int(m_lines.size()) + 1}});
        m_lines.append(ownLine(u'[' + section + u']'));
        m_lines.append(std::move(line));
    } else if (const int at = findKey(*sec, key); at >= 0) {
        m_lines[at] = std::move(line);
    } else {
        // After the section's last non-blank line, so that blank lines
        // before the next section stay where they are.
        int insertAt = sec->line + 1;
        for (int i = sec->line + 1; i < m_lines.size() && m_lines[i].kind != Line::Section; ++i)
            if (!text(m_lines[i]).trimmed().isEmpty()) insertAt = i + 1;
        for (SectionIndex& s : m_sections) {
            if (s.line >= insertAt) ++s.line;
            for (int& k : s.keys)
                if (k >= insertAt) ++k;
        }
        m_lines.insert(insertAt, std::move(line));
        sec->keys.append(insertAt);
        m_hint = int(sec->keys.size()) - 1;
    }
    m_dirty = true;
    if (m_updateDepth > 0) return true;
    return save();
}

void Class_INI::BeginUpdate() {
    if (m_updateDepth++ == 0) {
        m_lastError = {};
        m_updateFailed = false;
        load();
    }
}

bool Class_INI::EndUpdate() {
    if (m_updateDepth == 0) return true;
    if (--m_updateDepth > 0) return true;
    const ErrInfo earlier = m_lastError;
    if (m_dirty && !save()) return false;
    if (!m_updateFailed) return true;
    m_lastError = earlier;
    return false;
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

    QString all;
    all.reserve(m_text.size() + 64 * m_lines.size());
    for (const Line& l : std::as_const(m_lines)) {
        all += text(l);
        all += QLatin1String("\r\n");
    }
    const QByteArray bytes = all.toUtf8();
    QSaveFile out(m_file);
    if (!out.open(QIODevice::WriteOnly))
        return fail(ErrNo::PathFileAccess, QStringLiteral("Path/File access error: %1: %2").arg(m_file, out.errorString()));
    if (out.write(bytes) != bytes.size() || !out.commit()) {
        const QString why = out.errorString();
        out.cancelWriting();
        return fail(why.contains(QLatin1String("space"), Qt::CaseInsensitive) ? ErrNo::DiskFull : ErrNo::PathFileAccess,
                    QStringLiteral("Path/File access error: %1: %2").arg(m_file, why));
    }
    ++programWrites;
    m_seenWrites = programWrites;
    m_stamp = currentStamp();
    m_loaded = true;
    return true;
}
