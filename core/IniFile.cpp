#include "core/IniFile.h"

#include "core/TextDecoding.h"

#include <algorithm>

namespace {

bool isLineEnd(char16_t c) { return c == u'\n' || c == u'\r'; }

// A file's text: UTF-8 where the whole file is valid UTF-8, otherwise line
// by line, taking Windows-1252 for the lines that are not. Line ends stay
// as they are.
QString decodeText(QByteArray bytes) {
    // Left in place, the byte order mark could stand before the first "[" and hide that section.
    // save() does not write it back.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QString text;
    if (TextDecoding::DecodeUtf8(bytes, &text)) return text;
    text.clear();
    text.reserve(bytes.size());
    // A CR LF pair passes through as a CR, an empty line and an LF, so both characters are kept.
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = start;
        while (end < bytes.size() && !isLineEnd(char16_t(bytes[end]))) ++end;
        const QByteArrayView part(bytes.constData() + start, end - start);
        text += TextDecoding::DecodeLine(part);
        if (end < bytes.size()) text += QChar(char16_t(bytes[end]));
        start = end + 1;
    }
    return text;
}

// Every file replacement by any instance counts here, so that the others
// look at their files again.
quint64 programWrites = 0;

bool isAscii(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 128; });
}

// Names compare without case: ASCII, which nearly every name is, in one
// pass without allocating; others by their case-folded forms. Both mix a
// character alike, so that a name and its folded form hash the same.
void mixChar(std::uint32_t& h, char16_t u) {
    h = (h ^ (u & 0xFF)) * 16777619u;
    if (u >= 128) h = (h ^ (u >> 8)) * 16777619u;
}

std::uint32_t hashName(QStringView name) {
    std::uint32_t h = 2166136261u;
    for (const QChar c : name) {
        char16_t u = c.unicode();
        if (u >= 128) {
            h = 2166136261u;
            for (const QChar f : name.toString().toCaseFolded()) mixChar(h, f.unicode());
            return h;
        }
        if (u >= u'A' && u <= u'Z') u += 32;
        mixChar(h, u);
    }
    return h;
}

bool sameName(QStringView a, QStringView b) {
    if (isAscii(a) && isAscii(b)) {
        if (a.size() != b.size()) return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            char16_t x = a[i].unicode(), y = b[i].unicode();
            if (x >= u'A' && x <= u'Z') x += 32;
            if (y >= u'A' && y <= u'Z') y += 32;
            if (x != y) return false;
        }
        return true;
    }
    // An ASCII name can equal one that is not: the Kelvin sign folds to "k", and hashName gives
    // both the same hash.
    return a.toString().toCaseFolded() == b.toString().toCaseFolded();
}

// A key's hash: its name's, in its section.
std::uint32_t keyHash(int section, std::uint32_t nameHash) {
    // The section is mixed in so that a key name used in many sections does not pile up in one
    // place. The shifts bring high bits down, because the tables use only the low ones.
    std::uint32_t h = nameHash ^ (std::uint32_t(section) * 0x9E3779B1u);
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    return h;
}

}  // namespace

// ---- the tables

namespace {

// Linear probing: starts at hash & mask and walks on, round the end, to a match or a free slot.
// With 16 slots, hash 31 starts at 15 and goes on at 0. The mask needs a power of two as table
// size, and the walk ends because grow() leaves slots free.
template <typename Table, typename Match>
qint32 probe(const Table& table, std::uint32_t hash, Match match) {
    if (table.empty()) return -1;
    const std::size_t mask = table.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const auto& slot = table[i];
        if (slot.item < 0) return -1;
        if (slot.hash == hash && match(slot.item)) return slot.item;
    }
}

// Does not look for duplicates and needs a free slot, so callers make room first.
template <typename Table>
void place(Table& table, std::uint32_t hash, qint32 item) {
    const std::size_t mask = table.size() - 1;
    std::size_t i = hash & mask;
    while (table[i].item >= 0) i = (i + 1) & mask;
    table[i].hash = hash;
    table[i].item = item;
}

// Makes room for one more entry: at most three quarters full. A first
// table is made big enough for `expected` entries at once.
template <typename Table>
void grow(Table& table, qsizetype count, qsizetype expected = 0) {
    // With 16 slots the 12th entry still fits (48 <= 48); the 13th doubles the table to 32. A
    // first table for 90 expected entries gets 128 slots, as 64 * 3 is below 360 and 128 * 3 is
    // not.
    if (std::size_t(count + 1) * 4 <= table.size() * 3) return;
    std::size_t size = std::max<std::size_t>(16, table.size() * 2);
    if (table.empty())
        while (size * 3 < std::size_t(expected) * 4) size *= 2;
    // An entry's place depends on the table size, so all are placed anew, from their stored hashes
    // and without reading names.
    Table bigger(size);
    for (const auto& slot : table)
        if (slot.item >= 0) place(bigger, slot.hash, slot.item);
    table.swap(bigger);
}

template <typename Table>
void insert(Table& table, qsizetype count, std::uint32_t hash, qint32 item) {
    grow(table, count);
    place(table, hash, item);
}

// Adds an entry unless one that `match`es is there: one walk for both.
template <typename Table, typename Match>
bool insertFirst(Table& table, qsizetype count, qsizetype expected, std::uint32_t hash, qint32 item, Match match) {
    // Growing comes before the walk, since it moves entries and the free slot found would no
    // longer be the right one.
    grow(table, count, expected);
    const std::size_t mask = table.size() - 1;
    std::size_t i = hash & mask;
    for (; table[i].item >= 0; i = (i + 1) & mask)
        if (table[i].hash == hash && match(table[i].item)) return false;
    table[i].hash = hash;
    table[i].item = item;
    return true;
}

// `name` is a view into the parsed line and must not outlive its text. Kind 0 is left for blank
// lines, comments and lines without "=".
struct Parsed {
    int kind = 0;  // Class_INI's Kind
    QStringView name;
    qsizetype valueStart = 0;
};

Parsed parseLine(QStringView all) {
    Parsed p;
    const QStringView t = all.trimmed();
    if (t.startsWith(QChar(u'['))) {
        // Without a "]" the rest of the line is the name: "[Main" has size 5, so mid(1, 4) gives
        // "Main".
        qsizetype close = t.indexOf(QChar(u']'));
        if (close < 0) close = t.size();
        p.kind = 1;
        p.name = t.mid(1, close - 1).trimmed();
    } else if (!t.startsWith(QChar(u';'))) {
        // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c". The position
        // counts in the untrimmed line, which value() cuts.
        const qsizetype eq = all.indexOf(QChar(u'='));
        if (eq >= 0) {
            p.kind = 2;
            p.name = all.left(eq).trimmed();
            p.valueStart = eq + 1;
        }
    }
    return p;
}

}  // namespace

QStringView Class_INI::text(const Line& l) const {
    // For an owned line `start` is an index into m_own, otherwise an offset in m_text.
    return l.owned ? QStringView(m_own[l.start]) : QStringView(m_text).mid(l.start, l.length);
}

QStringView Class_INI::name(const Line& l) const { return parseLine(text(l)).name; }

QStringView Class_INI::value(const Line& l) const {
    const QStringView all = text(l);
    QStringView v = all.mid(parseLine(all).valueStart).trimmed();
    // Takes off one matching pair of quotes, the counterpart of EncodeValue; a lone quote stays.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) v = v.mid(1, v.size() - 2);
    return v;
}

Class_INI::Line Class_INI::ownLine(QString lineText) {
    Line l;
    l.kind = Kind(parseLine(lineText).kind);
    // The length is taken before the move empties lineText, and `start` is the index that the
    // append will fill.
    l.length = qint32(lineText.size());
    l.start = m_own.size();
    l.owned = true;
    m_own.append(std::move(lineText));
    return l;
}

void Class_INI::setFile_Name(const QString& path) {
    m_recheck = true;
    if (path == m_file) return;
    // A pending update belongs to the file it was begun on; EndUpdate()
    // tells if writing it failed.
    if (m_updateDepth > 0 && m_dirty && !save()) m_updateFailed = true;
    m_file = path;
    m_loaded = false;
    m_lastSection = NoSection;
    m_lines.clear();
    m_own.clear();
    m_sectionSlots.clear();
    m_keySlots.clear();
    m_sectionLines.clear();
    m_dirty = false;
}

void Class_INI::load() {
    // During an update the collected lines are the file.
    if (m_updateDepth > 0 && m_loaded) return;
    if (m_loaded && !m_recheck && m_seenWrites == programWrites) return;
    m_recheck = false;
    m_seenWrites = programWrites;
    // A first read tries the name as given: nearly always the file's own.
    const QString path = m_loaded ? FileIo::Resolve(m_file) : m_file;
    if (m_loaded && !m_unreadable && path == m_path && FileIo::StampOf(path) == m_stamp) return;

    m_path = path;
    m_lines.clear();
    m_own.clear();
    m_text.clear();
    m_stamp = {};
    m_loaded = true;
    m_unreadable = false;
    m_readError = {};
    QByteArray bytes;
    FileIo::ReadStatus status = FileIo::Read(m_path, MaxFileBytes, &bytes, &m_stamp, &m_readError);
    if (status == FileIo::ReadStatus::Missing) {
        // Nothing of that name: the file whose name differs only in case.
        const QString resolved = FileIo::Resolve(m_file);
        if (resolved != m_path) {
            m_path = resolved;
            status = FileIo::Read(m_path, MaxFileBytes, &bytes, &m_stamp, &m_readError);
        }
    }
    switch (status) {
    case FileIo::ReadStatus::Ok: break;
    case FileIo::ReadStatus::Missing: break;  // reads as empty; a write creates it
    default:
        // Reads as empty, and is never written through.
        m_unreadable = true;
        m_stamp = {};
        break;
    }
    m_text = decodeText(std::move(bytes));

    // CR LF, LF and CR alone each end a line.
    const QChar* chars = m_text.constData();
    const qsizetype size = m_text.size();
    qsizetype count = 0, equals = 0, brackets = 0;  // the last two bound the keys and sections
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c == u'\n' || (c == u'\r' && (i + 1 == size || chars[i + 1] != u'\n'))) ++count;
        else if (c == u'=') ++equals;
        else if (c == u'[') ++brackets;
    }
    if (size > 0 && !isLineEnd(chars[size - 1].unicode())) ++count;
    m_lines.reserve(count);
    for (qsizetype start = 0; start < size;) {
        qsizetype end = start;
        while (end < size && !isLineEnd(chars[end].unicode())) ++end;
        Line l;
        l.start = start;
        l.length = qint32(end - start);
        m_lines.append(l);
        start = end + (end + 1 < size && chars[end] == u'\r' && chars[end + 1] == u'\n' ? 2 : 1);
    }
    buildIndex(qMin(equals, count), qMin(brackets, count));
}

void Class_INI::buildIndex(qsizetype keysAtMost, qsizetype sectionsAtMost) {
    m_lastSection = NoSection;
    m_sectionSlots.clear();
    m_keySlots.clear();
    m_sectionLines.clear();
    m_keyCount = 0;
    int current = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        Line& l = m_lines[i];
        const Parsed p = parseLine(text(l));
        l.kind = Kind(p.kind);
        if (l.kind == Section) {
            // A repeated section name: the first one is the section.
            const int ordinal = int(m_sectionLines.size());
            current = insertFirst(m_sectionSlots, ordinal, sectionsAtMost, hashName(p.name), ordinal, [&](qint32 other) {
                          return sameName(name(m_lines[m_sectionLines[other]]), p.name);
                      })
                          ? ordinal
                          : -1;
            if (current >= 0) m_sectionLines.append(qint32(i));
        } else if (l.kind == Key && current >= 0) {
            // A repeated key: the first one is the key.
            const bool added = insertFirst(m_keySlots, m_keyCount, keysAtMost, keyHash(current, hashName(p.name)), qint32(i),
                                           [&](qint32 other) {
                                               return sameName(name(m_lines[other]), p.name) &&
                                                      sectionOfLine(other) == current;
                                           });
            if (added) ++m_keyCount;
        }
    }
}

int Class_INI::findSection(QStringView section) const {
    return probe(m_sectionSlots, hashName(section),
                 [&](qint32 ordinal) { return sameName(name(m_lines[m_sectionLines[ordinal]]), section); });
}

int Class_INI::sectionOfLine(int line) const {
    // The section whose header comes last before the line.
    const auto after = std::upper_bound(m_sectionLines.begin(), m_sectionLines.end(), line);
    return int(after - m_sectionLines.begin()) - 1;
}

int Class_INI::findKey(int section, QStringView key) const {
    return probe(m_keySlots, keyHash(section, hashName(key)), [&](qint32 line) {
        return sameName(name(m_lines[line]), key) && sectionOfLine(line) == section;
    });
}

// The line must already be in m_lines, where its name is read, and the key must not be indexed
// yet.
void Class_INI::addKey(int section, int line) {
    insert(m_keySlots, m_keyCount, keyHash(section, hashName(name(m_lines[line]))), line);
    ++m_keyCount;
}

void Class_INI::insertLine(int at, Line line) {
    // Hashes do not depend on line numbers, so entries keep their slots and only the stored
    // numbers move up.
    m_lines.insert(at, line);
    for (Slot& slot : m_keySlots)
        if (slot.item >= at) ++slot.item;
    for (qint32& header : m_sectionLines)
        if (header >= at) ++header;
}

QStringView Class_INI::ReadKeyView(const QString& section, const QString& key) {
    load();
    // Keys are mostly read section by section.
    if (m_lastSection == NoSection || section != m_lastSectionName) {
        m_lastSectionName = section;
        m_lastSection = findSection(section);
    }
    const int sec = m_lastSection;
    const int at = sec >= 0 ? findKey(sec, key) : -1;
    return at < 0 ? QStringView() : value(m_lines[at]);
}

QString Class_INI::ReadKey(const QString& section, const QString& key) {
    return ReadKeyView(section, key).toString();
}

QString Class_INI::EncodeValue(const QString& value) {
    QString v = value;
    // A line break inside a value would end the line, and the rest could be read as another key or
    // section.
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    const bool blanksAtEnds = !v.isEmpty() && (v.front().isSpace() || v.back().isSpace());
    const bool quoted = v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front();
    // value() trims and strips one pair of quotes, so such values get an extra pair: a value that
    // is itself quoted comes back with its own quotes.
    if (blanksAtEnds || quoted) return u'"' + v + u'"';
    return v;
}

bool Class_INI::WriteKey(const QString& section, const QString& key, const QString& value) {
    load();
    QString lineText = key + u'=' + EncodeValue(value);
    const int sec = findSection(section);
    if (sec < 0) {
        const int at = int(m_lines.size());
        const int ordinal = int(m_sectionLines.size());
        m_lastSection = NoSection;
        m_lines.append(ownLine(u'[' + section + u']'));
        insert(m_sectionSlots, m_sectionLines.size(), hashName(section), ordinal);
        m_sectionLines.append(at);
        m_lines.append(ownLine(std::move(lineText)));
        addKey(ordinal, at + 1);
    } else if (const int at = findKey(sec, key); at >= 0) {
        Line& l = m_lines[at];
        if (l.owned) {
            l.length = qint32(lineText.size());
            m_own[l.start] = std::move(lineText);
        } else {
            l = ownLine(std::move(lineText));
        }
    } else {
        // After the section's last non-blank line, so that blank lines
        // before the next section stay where they are.
        int insertAt = m_sectionLines[sec] + 1;
        for (int i = insertAt; i < m_lines.size() && m_lines[i].kind != Section; ++i)
            if (!text(m_lines[i]).trimmed().isEmpty()) insertAt = i + 1;
        insertLine(insertAt, ownLine(std::move(lineText)));
        addKey(sec, insertAt);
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
    // save() clears m_lastError, so the error of a file left during the update is kept and put
    // back after a save that succeeds.
    const ErrInfo earlier = m_lastError;
    if (m_dirty && !save()) return false;
    if (!m_updateFailed) return true;
    m_lastError = earlier;
    return false;
}

bool Class_INI::save() {
    // Cleared even if the save fails: those changes are given up, and the next load() reads the
    // file again.
    m_dirty = false;
    m_lastError = {};
    auto fail = [this](const ErrInfo& err) {
        m_lastError = err;
        m_loaded = false;  // memory no longer matches the file; read it again
        return false;
    };
    // What could not be read must not be replaced by what was written to it.
    if (m_unreadable) return fail(m_readError);

    QString all;
    all.reserve(m_text.size() + 64 * m_own.size() + 2 * m_lines.size());
    for (const Line& l : std::as_const(m_lines)) {
        all += text(l);
        all += QLatin1String("\r\n");
    }
    ErrInfo err;
    // Every line goes out as UTF-8 with CR LF, whatever encoding and line end it was read with.
    if (!FileIo::Replace(m_file, all.toUtf8(), err)) return fail(err);
    ++programWrites;
    // Taking over the new count and stamp spares this instance from reading back its own write,
    // while the others see a count they do not know.
    m_seenWrites = programWrites;
    m_path = FileIo::Resolve(m_file);
    m_stamp = FileIo::StampOf(m_path);
    m_loaded = true;
    return true;
}
