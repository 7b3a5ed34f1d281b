#pragma once
// One INI file, read and written key by key with the semantics of the
// classic profile-string functions: section and key names compare without
// case, values are trimmed and lose one pair of enclosing quotes, a write
// replaces a key in place, appends new keys and sections and keeps every
// other line. Files are read as UTF-8 (Windows-1252 for lines that are not
// valid UTF-8; CR LF, LF and CR alone end a line) and written as UTF-8 with
// CR LF, replaced atomically. Only regular files are read or replaced.
//
// The parsed lines are kept while the file's size and modification time are
// unchanged; they are compared when the file name is set and after any write
// of the program's own. Sections and keys are found by hash, so reading
// stays linear in the file's size. Between BeginUpdate() and EndUpdate()
// writes are collected and the file is replaced once.

#include "core/ErrorReport.h"
#include "core/FileIo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class Class_INI {
public:
    // Larger files are not ours: they read as missing and are never replaced.
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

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

private:
    enum Kind : quint8 { Other, Section, Key };

    // One line of the file: a stretch of the file's text, or a text of its
    // own once written. Names and values are found in it when asked for.
    struct Line {
        qsizetype start = 0;  // in m_text, or the index in m_own
        qint32 length = 0;
        Kind kind = Other;
        bool owned = false;
    };

    // Open addressing by hash. A section's slot holds its ordinal, a key's
    // slot its line.
    struct Slot {
        quint32 hash = 0;
        qint32 item = -1;  // -1: free
    };
    using Table = std::vector<Slot>;

    QStringView text(const Line& l) const;
    QStringView name(const Line& l) const;
    QStringView value(const Line& l) const;
    Line ownLine(QString text);

    void load();
    bool save();
    // The tables are made at once for the number of entries given.
    void buildIndex(qsizetype keysAtMost, qsizetype sectionsAtMost);
    int findSection(QStringView section) const;  // ordinal, -1 when missing
    int findKey(int section, QStringView key) const;  // line, -1 when missing
    int sectionOfLine(int line) const;
    void addKey(int section, int line);
    void insertLine(int at, Line line);

    QString m_file;
    QString m_path;   // the file actually used (m_file, or its name in other case)
    QString m_text;   // the file as read; unchanged lines point into it
    QList<Line> m_lines;
    QStringList m_own;  // the texts of written lines
    Table m_sectionSlots;
    Table m_keySlots;
    qsizetype m_keyCount = 0;
    QList<qint32> m_sectionLines;  // ordinal -> line of the section's first header
    static constexpr int NoSection = -2;
    QString m_lastSectionName;        // the section the last read looked up
    int m_lastSection = NoSection;    // and its ordinal (-1: missing)
    bool m_loaded = false;  // m_lines matches the file of m_stamp
    FileIo::Stamp m_stamp;
    bool m_unreadable = false;  // something is there that must not be replaced
    ErrInfo m_readError;
    bool m_recheck = true;        // look at the file's stamp at the next access
    quint64 m_seenWrites = 0;     // the program's file writes when the stamp was last checked
    int m_updateDepth = 0;
    bool m_dirty = false;
    bool m_updateFailed = false;  // part of the update could not be written
    ErrInfo m_lastError;
};
