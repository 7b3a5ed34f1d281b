#pragma once
// One INI file, read and written key by key with the semantics of the
// classic profile-string functions: section and key names compare without
// case, values are trimmed and lose one pair of enclosing quotes, a write
// replaces a key in place, appends new keys and sections and keeps every
// other line. Files are read as UTF-8 (Windows-1252 for lines that are not
// valid UTF-8) and written as UTF-8 with CR LF, replaced atomically.
//
// The parsed lines are kept while the file's size and modification time are
// unchanged; they are compared when the file name is set and after any write
// of the program's own. Between BeginUpdate() and EndUpdate() writes are collected and
// the file is replaced once.

#include "core/ErrorReport.h"

#include <QString>
#include <QList>
#include <QStringList>

class Class_INI {
public:
    QString File_Name() const { return m_file; }
    void setFile_Name(const QString& path);

    // The key's whole value, or empty when the file, section or key is missing.
    QString ReadKey(const QString& section, const QString& key);
    // The same without a copy; valid until the next call on this object.
    QStringView ReadKeyView(const QString& section, const QString& key);

    // Writes one key. Outside an update the file is replaced at once and the
    // result tells whether it was stored; inside an update it always succeeds
    // and EndUpdate() tells.
    bool WriteKey(const QString& section, const QString& key, const QString& value);

    void BeginUpdate();
    // Writes the collected keys; false (and LastError()) when the file was
    // not replaced, in which case the file on disk is as it was.
    bool EndUpdate();

    // Why the last write failed.
    const ErrInfo& LastError() const { return m_lastError; }

    // The text a value is written as, so that reading gives the value back.
    static QString EncodeValue(const QString& value);

    // What tells one version of a file from the next.
    struct Stamp {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 mtimeNs = 0;
        bool operator==(const Stamp&) const = default;
    };

private:
    // One line of the file, parsed once: a stretch of the file's text, or a
    // text of its own once written.
    struct Line {
        enum Kind { Other, Section, Key };
        qsizetype start = 0;  // in m_text, unless owned
        qsizetype length = 0;
        QString own;
        bool owned = false;
        Kind kind = Other;
        qsizetype nameStart = 0;   // section or key name, trimmed, within the line
        qsizetype nameLength = 0;
        qsizetype valueStart = 0;  // where a key's value starts, within the line
        std::size_t nameHash = 0;  // of the name without case
    };

    // The first section of each name, with the first key of each name in it.
    struct SectionIndex {
        int line = 0;
        QList<int> keys;
    };

    QStringView text(const Line& l) const { return l.owned ? QStringView(l.own) : QStringView(m_text).mid(l.start, l.length); }
    QStringView name(const Line& l) const { return text(l).mid(l.nameStart, l.nameLength); }
    QStringView value(const Line& l) const;
    static void parse(Line& l, QStringView text);
    static Line ownLine(QString text);

    void load();
    bool save();
    Stamp currentStamp() const;
    void buildIndex();
    SectionIndex* findSection(QStringView section);
    int findKey(const SectionIndex& section, QStringView key);

    QString m_file;
    QString m_text;  // the file as read; unchanged lines point into it
    QList<Line> m_lines;
    bool m_loaded = false;  // m_lines matches the file of m_stamp
    Stamp m_stamp;
    QList<SectionIndex> m_sections;
    bool m_recheck = true;        // look at the file's stamp at the next access
    quint64 m_seenWrites = 0;     // the program's file writes when the stamp was last checked
    int m_lastSection = -1;       // the section of the last read
    int m_hint = -1;  // position in its section of the last key found; reads mostly go in file order
    int m_updateDepth = 0;
    bool m_dirty = false;
    bool m_updateFailed = false;  // part of the update could not be written
    ErrInfo m_lastError;
};
