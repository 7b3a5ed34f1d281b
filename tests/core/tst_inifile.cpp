/*
 * Exercises Class_INI against real files: a test puts exact bytes in a folder of its own, points
 * the object at a path with setFile_Name, then checks what ReadKey returns and which bytes
 * WriteKey leaves on disk. Reading is lenient about line ends, encodings, quotes and case, while
 * writing settles on UTF-8 with CRLF and leaves unrelated lines in place. Between BeginUpdate and
 * EndUpdate, changes stay in memory and the disk result is told at the end. Tests often read back
 * through a second object, so that the result does not rest on the state of the writer. The later
 * tests cover refused and failed writes, names that differ in case, and what a replaced file
 * keeps.
 */
#include "core/IniFile.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Passes the bytes through unchanged; the name only marks a literal as Windows-1252 where it is
// used. The text ends at its first NUL, so a literal with an embedded zero byte would be cut.
QByteArray cp1252(const char* s) { return QByteArray(s); }

// Tells a replaced file from one rewritten in place, since writing into an existing file keeps its
// inode number. It follows links and gives 0 when stat fails, so a comparison means something only
// while the path exists.
ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// Qt Test runs the private slots in order and calls a slot once per row of the _data slot with the
// same name. Tests share no members, so each one builds its own folder and objects and can run
// alone.
class TestIniFile : public QObject {
    Q_OBJECT

private slots:
    // Each row is a whole file, the section and key to ask for, and the value that must come back.
    // A missing key, a missing section and an empty value all read as an empty string, so ReadKey
    // alone cannot tell them apart.
    void readKey_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QByteArray basic = "[Settings]\r\nCommPort=3\r\n[RadioRef]\r\nDBaseVersion = 18 \r\n";
        QTest::newRow("plain") << basic << "Settings" << "CommPort" << "3";
        QTest::newRow("names ignore case") << basic << "SETTINGS" << "commport" << "3";
        QTest::newRow("value trimmed") << basic << "RadioRef" << "DBaseVersion" << "18";
        QTest::newRow("missing key") << basic << "Settings" << "Pro83Cable" << "";
        QTest::newRow("missing section") << basic << "Nowhere" << "CommPort" << "";
        QTest::newRow("key of another section") << basic << "RadioRef" << "CommPort" << "";
        // Quotes come off after the outer blanks are trimmed, so blanks inside the quotes survive.
        // This is what lets a value begin or end with a blank.
        QTest::newRow("double quotes removed") << QByteArray("[S]\nK=\"  spaced  \"\n") << "S" << "K" << "  spaced  ";
        QTest::newRow("single quotes removed") << QByteArray("[S]\nK='x'\n") << "S" << "K" << "x";
        // Only the outermost pair goes: ""x"" reads as "x" with its inner quotes kept. Stripping
        // until none are left would damage values that really are quoted.
        QTest::newRow("one pair only") << QByteArray("[S]\nK=\"\"x\"\"\n") << "S" << "K" << "\"x\"";
        QTest::newRow("mismatched quotes stay") << QByteArray("[S]\nK=\"x'\n") << "S" << "K" << "\"x'";
        QTest::newRow("empty value") << QByteArray("[S]\nK=\n") << "S" << "K" << "";
        // The line is split at its first equals sign, so K=a=b gives the key K and the value a=b.
        QTest::newRow("equals inside value") << QByteArray("[S]\nK=a=b\n") << "S" << "K" << "a=b";
        QTest::newRow("first of two keys") << QByteArray("[S]\nK=1\nK=2\n") << "S" << "K" << "1";
        QTest::newRow("comment line skipped") << QByteArray("[S]\n;K=1\nK=2\n") << "S" << "K" << "2";
        // K=0 stands above any header and so belongs to no section; it must not leak into the
        // first one that follows.
        QTest::newRow("key before any section") << QByteArray("K=0\n[S]\nX=1\n") << "S" << "K" << "";
        QTest::newRow("blanks around section name") << QByteArray("  [ S ]  \nK=1\n") << "S" << "K" << "1";
        QTest::newRow("no final newline") << QByteArray("[S]\nK=last") << "S" << "K" << "last";
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF[S]\r\nK=v\r\n") << "S" << "K" << "v";
        QTest::newRow("utf-8 text") << QByteArray("[S]\nK=Fe\xC3\xBCrwehr\n") << "S" << "K" << QString::fromUtf8("Feürwehr");
        // The byte E9 followed by a blank is not valid UTF-8, which brings in the fallback. Bytes
        // 80, 93 and 94 are the euro sign and curly quotes in Windows-1252 but control characters
        // in Latin-1, so the row also tells those two encodings apart.
        QTest::newRow("windows-1252 line") << cp1252("[S]\nK=Caf\xE9 \x80 \x93quoted\x94\n") << "S" << "K"
                                           << QString::fromUtf8("Café € “quoted”");
        // The fallback works line by line. Line B is not valid UTF-8, yet A must still read as é;
        // decoding the whole file as Windows-1252 would turn its bytes C3 A9 into two characters.
        QTest::newRow("one bad line, others utf-8")
            << QByteArray("[S]\nA=\xC3\xA9\nB=\xE9\n") << "S" << "A" << QString::fromUtf8("é");
        // Old Mac files end their lines with CR alone.
        QTest::newRow("CR alone ends a line") << QByteArray("[Profiles]\rProfile01=Fire\rProfile02=EMS\r") << "Profiles"
                                              << "Profile02" << "EMS";
        QTest::newRow("CR alone, no final line end") << QByteArray("[S]\rA=1\rK=v") << "S" << "K" << "v";
        // Here the bad byte stands right before a lone CR. The line must still end there, or K=v
        // would become part of the value of A.
        QTest::newRow("CR alone in a Windows-1252 file") << QByteArray("[S]\rA=\xE9\rK=v\r") << "S" << "K" << "v";
        QTest::newRow("mixed line ends") << QByteArray("[S]\r\nA=1\nB=2\rK=v\r\n") << "S" << "K" << "v";
        // The text opens with a lone CR, a CRLF and a lone LF, and has a CR and a CRLF after the
        // header. None of the empty lines this makes may end the section or hide the key.
        QTest::newRow("empty lines of every kind") << QByteArray("\r\r\n\n[S]\r\r\nK=v") << "S" << "K" << "v";
        // Only the file's first byte-order mark is dropped; another one is a
        // character of its line, which is then no key of that name.
        QTest::newRow("mark inside the text") << QByteArray("[S]\r\n\xEF\xBB\xBFK=v\r\n") << "S" << "K" << "";
        // The first mark is dropped and the second stays in front of [S], so that line is no
        // section header. K=v then belongs to no section and reads as empty.
        QTest::newRow("second mark at the start")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\nK=v\r\n") << "S" << "K" << "";
        QTest::newRow("mark inside a Windows-1252 file")
            << QByteArray("[S]\r\nA=\xE9\r\n\xEF\xBB\xBFK=v\r\n") << "S" << "K" << "";
        // U+FEFF does not count as white space, so trimming the value must leave it at the end.
        QTest::newRow("mark inside a value") << QByteArray("[S]\nK=a\xEF\xBB\xBF\n") << "S" << "K" << QStringLiteral("a\uFEFF");
    }
    void readKey() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        TestSupport::DataFolder folder;
        folder.write(QStringLiteral("t.ini"), content);
        Class_INI ini;
        ini.setFile_Name(folder.file(QStringLiteral("t.ini")));
        QCOMPARE(ini.ReadKey(section, key), expected);
    }

    // A long value comes back whole; a cut would turn a channel line into
    // the factory line of its slot.
    void longValueReadsWhole() {
        TestSupport::DataFolder folder;
        // 300 characters plus ",end" make 304. The distinct tail shows that the end of the value
        // arrived and not just its beginning.
        const QString value = QString(300, u'x') + QStringLiteral(",end");
        Class_INI ini;
        ini.setFile_Name(folder.file(QStringLiteral("t.ini")));
        QVERIFY(ini.WriteKey(QStringLiteral("S"), QStringLiteral("K"), value));
        Class_INI other;
        other.setFile_Name(ini.File_Name());
        QCOMPARE(other.ReadKey(QStringLiteral("S"), QStringLiteral("K")), value);
    }

    // Reading must have no side effect: asking a missing file for a key gives an empty string and
    // must not create the file.
    void missingFileReadsEmptyAndCreatesNothing() {
        TestSupport::DataFolder folder;
        Class_INI ini;
        ini.setFile_Name(folder.file(QStringLiteral("none.ini")));
        QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QString());
        QVERIFY(!QFileInfo::exists(ini.File_Name()));
        ini.setFile_Name(folder.path());  // a folder reads as an empty file
        QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QString());
    }

    // Four writes cover the four cases. Version replaces the line "version=0.9" where it stands
    // and takes the caller's spelling. CommPort is new and goes after the last filled line of its
    // section, ahead of the blank line. RadioRef is a new section and goes to the end. "scanbanks"
    // finds [ScanBanks], whose header keeps its spelling while the key line becomes BANK01. The LF
    // line ends of the whole file become CRLF.
    void writeKeepsEveryOtherLine() {
        TestSupport::DataFolder folder;
        folder.write(QStringLiteral("t.ini"),
                     "; hand-written\n[Settings]\nversion=0.9\nOther = keep me\n\n[ScanBanks]\nBank01=Fire\n");
        Class_INI ini;
        ini.setFile_Name(folder.file(QStringLiteral("t.ini")));
        QVERIFY(ini.WriteKey(QStringLiteral("Settings"), QStringLiteral("Version"), QStringLiteral("1.0.0")));
        QVERIFY(ini.WriteKey(QStringLiteral("Settings"), QStringLiteral("CommPort"), QStringLiteral("4")));
        QVERIFY(ini.WriteKey(QStringLiteral("RadioRef"), QStringLiteral("DBaseIndex"), QStringLiteral("1")));
        QVERIFY(ini.WriteKey(QStringLiteral("scanbanks"), QStringLiteral("BANK01"), QStringLiteral("Police")));
        QCOMPARE(folder.read(QStringLiteral("t.ini")),
                 QByteArray("; hand-written\r\n[Settings]\r\nVersion=1.0.0\r\nOther = keep me\r\nCommPort=4\r\n\r\n"
                            "[ScanBanks]\r\nBANK01=Police\r\n[RadioRef]\r\nDBaseIndex=1\r\n"));
    }

    // The first WriteKey creates the file, and sections and keys then follow in the order they
    // were written, with no blank lines between them. A null value still writes its line,
    // "Channel02=", and does not remove the key.
    void newFileLayout() {
        TestSupport::DataFolder folder;
        Class_INI ini;
        ini.setFile_Name(folder.file(QStringLiteral("b.B83")));
        QVERIFY(ini.WriteKey(QStringLiteral("BankInfo"), QStringLiteral("Revision"), QStringLiteral("1")));
        QVERIFY(ini.WriteKey(QStringLiteral("ChnlInfo"), QStringLiteral("Channel01"), QStringLiteral("40.500000,A,False,False,False")));
        QVERIFY(ini.WriteKey(QStringLiteral("ChnlInfo"), QStringLiteral("Channel02"), QString()));
        QCOMPARE(folder.read(QStringLiteral("b.B83")),
                 QByteArray("[BankInfo]\r\nRevision=1\r\n[ChnlInfo]\r\nChannel01=40.500000,A,False,False,False\r\nChannel02=\r\n"));
        QCOMPARE(ini.ReadKey(QStringLiteral("ChnlInfo"), QStringLiteral("Channel02")), QString());
    }

    // Reading trims blanks and removes one pair of quotes, so a value such as " North" or "Q" in
    // quotes has to be stored in a form that survives this. The two columns differ only in the
    // rows with line breaks.
    void valuesReadBackAsWritten_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("plain") << "Fire Dispatch" << "Fire Dispatch";
        QTest::newRow("leading blank") << " North" << " North";
        QTest::newRow("trailing blanks") << "South  " << "South  ";
        QTest::newRow("enclosing double quotes") << "\"Q\"" << "\"Q\"";
        QTest::newRow("enclosing single quotes") << "'Q'" << "'Q'";
        QTest::newRow("one quote") << "\"Q" << "\"Q";
        // Each CR and each LF becomes one blank, so CRLF gives two: a, CR, LF, b, LF, c reads back
        // as a, two blanks, b, one blank, c. A break written as it is would split the value over
        // several lines.
        QTest::newRow("line breaks become blanks") << "a\r\nb\nc" << "a  b c";
        // The break first turns into a trailing blank, which must then be protected from trimming
        // like any other.
        QTest::newRow("trailing line break") << "x\n" << "x ";
        QTest::newRow("utf-8") << QString::fromUtf8("Ünion ☎") << QString::fromUtf8("Ünion ☎");
    }
    void valuesReadBackAsWritten() {
        QFETCH(QString, value);
        QFETCH(QString, readBack);
        TestSupport::DataFolder folder;
        Class_INI writer;
        writer.setFile_Name(folder.file(QStringLiteral("t.ini")));
        QVERIFY(writer.WriteKey(QStringLiteral("S"), QStringLiteral("K"), value));
        // A second key after the tested one shows that the value neither spilled into the next
        // line nor swallowed it.
        QVERIFY(writer.WriteKey(QStringLiteral("S"), QStringLiteral("Next"), QStringLiteral("n")));
        Class_INI reader;
        reader.setFile_Name(writer.File_Name());
        QCOMPARE(reader.ReadKey(QStringLiteral("S"), QStringLiteral("K")), readBack);
        QCOMPARE(reader.ReadKey(QStringLiteral("S"), QStringLiteral("Next")), QStringLiteral("n"));
    }

    // Every line and character but the first mark survives a write, in a
    // file that is UTF-8 and in one that falls back to Windows-1252.
    void writeKeepsOtherMarksAndLineEnds_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("written");
        // The leading mark goes and the lone CRs become CRLF. The line with the inner mark is not
        // named K, so it is kept as it is and K=new is added after A=1, the last line of the
        // section.
        QTest::newRow("utf-8") << QByteArray("\xEF\xBB\xBF[S]\r\xEF\xBB\xBFK=old\rA=1")
                               << QByteArray("[S]\r\n\xEF\xBB\xBFK=old\r\nA=1\r\nK=new\r\n");
        // Saving turns the single byte E9 into C3 A9, its UTF-8 form, while the mark in the next
        // line keeps its three bytes. Had that line been decoded as Windows-1252 too, the mark
        // would have come out as three separate characters.
        QTest::newRow("windows-1252") << QByteArray("[S]\nD=Caf\xE9\n\xEF\xBB\xBFK=old\n")
                                      << QByteArray("[S]\r\nD=Caf\xC3\xA9\r\n\xEF\xBB\xBFK=old\r\nK=new\r\n");
    }
    void writeKeepsOtherMarksAndLineEnds() {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, written);
        TestSupport::DataFolder folder;
        folder.write(QStringLiteral("t.ini"), content);
        Class_INI ini;
        ini.setFile_Name(folder.file(QStringLiteral("t.ini")));
        QVERIFY(ini.WriteKey(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new")));
        QCOMPARE(folder.read(QStringLiteral("t.ini")), written);
        Class_INI reader;
        reader.setFile_Name(ini.File_Name());
        QCOMPARE(reader.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("new"));
    }

    // Thousands of sections and keys, found by hash: first of a name wins,
    // case does not count, and keys stay in their sections.
    void manyNamesAreFound() {
        // The file holds 300 sections of 30 keys, and each value is section * 100 + key. As keys
        // stay below 100, no two values are equal: 701 can only be Key1 of Sec7, so a hit in the
        // wrong place shows.
        TestSupport::DataFolder folder;
        QByteArray content;
        for (int s = 0; s < 300; ++s) {
            content += "[Sec" + QByteArray::number(s) + "]\r\n";
            for (int k = 0; k < 30; ++k)
                content += "Key" + QByteArray::number(k) + "=" + QByteArray::number(s * 100 + k) + "\r\n";
        }
        // These repeats differ in case from the originals. They must lose to the earlier entries,
        // so Sec7/Key1 stays 701 and Sec8/Key2 stays 802.
        content += "[SEC7]\r\nKey1=repeated section\r\n[Sec8]\r\nKEY2=repeated key\r\n";
        folder.write(QStringLiteral("t.ini"), content);
        Class_INI ini;
        ini.setFile_Name(folder.file(QStringLiteral("t.ini")));
        // The steps of 37 and 7 sample 9 sections and 5 keys in each, 45 lookups spread from Sec0
        // to Sec296, with the case changed in both names.
        for (int s = 0; s < 300; s += 37)
            for (int k = 0; k < 30; k += 7)
                QCOMPARE(ini.ReadKey(QStringLiteral("sec%1").arg(s), QStringLiteral("KEY%1").arg(k)), QString::number(s * 100 + k));
        QCOMPARE(ini.ReadKey(QStringLiteral("Sec7"), QStringLiteral("Key1")), QStringLiteral("701"));
        QCOMPARE(ini.ReadKey(QStringLiteral("Sec8"), QStringLiteral("Key2")), QStringLiteral("802"));
        QCOMPARE(ini.ReadKey(QStringLiteral("Sec8"), QStringLiteral("Key30")), QString());
        // Writes in the middle move every later line; all are still found.
        QVERIFY(ini.WriteKey(QStringLiteral("Sec3"), QStringLiteral("New"), QStringLiteral("n")));
        // This replaces a value in the last section, which the insertion into Sec3 has just moved
        // down by a line. A stale position would change or find the wrong line.
        QVERIFY(ini.WriteKey(QStringLiteral("Sec299"), QStringLiteral("Key29"), QStringLiteral("last")));
        QCOMPARE(ini.ReadKey(QStringLiteral("Sec3"), QStringLiteral("New")), QStringLiteral("n"));
        QCOMPARE(ini.ReadKey(QStringLiteral("Sec4"), QStringLiteral("Key0")), QStringLiteral("400"));
        QCOMPARE(ini.ReadKey(QStringLiteral("Sec299"), QStringLiteral("Key29")), QStringLiteral("last"));
        QCOMPARE(ini.ReadKey(QStringLiteral("Sec4"), QStringLiteral("New")), QString());
        QCOMPARE(ini.ReadKey(QString::fromUtf8("Ünknown"), QStringLiteral("Key0")), QString());
        QVERIFY(ini.WriteKey(QString::fromUtf8("Straße"), QString::fromUtf8("Ärger"), QStringLiteral("u")));
        Class_INI reader;
        reader.setFile_Name(ini.File_Name());
        QCOMPARE(reader.ReadKey(QString::fromUtf8("STRASSE"), QString::fromUtf8("ärger")), QString());  // no full folding
        // Case is ignored beyond ASCII, so Ä matches ä, but one character is compared with one
        // character: ß matches itself and not SS.
        QCOMPARE(reader.ReadKey(QString::fromUtf8("STRAßE"), QString::fromUtf8("ärger")), QStringLiteral("u"));
    }

    // A write stores the whole text again, so even a line it does not touch changes its bytes: é
    // goes from E9 to C3 A9. The character read from it stays the same.
    void windows1252LinesAreRewrittenAsUtf8() {
        TestSupport::DataFolder folder;
        folder.write(QStringLiteral("t.ini"), "[S]\r\nDesc=Caf\xE9\r\n");
        Class_INI ini;
        ini.setFile_Name(folder.file(QStringLiteral("t.ini")));
        QVERIFY(ini.WriteKey(QStringLiteral("S"), QStringLiteral("New"), QStringLiteral("1")));
        QCOMPARE(folder.read(QStringLiteral("t.ini")), QByteArray("[S]\r\nDesc=Caf\xC3\xA9\r\nNew=1\r\n"));
    }

    // Inside an update WriteKey changes just the copy in memory, which ReadKey already sees, while
    // the file keeps its bytes and its inode. EndUpdate then stores all 20 keys.
    void updateReplacesTheFileOnce() {
        TestSupport::DataFolder folder;
        folder.write(QStringLiteral("t.ini"), "[S]\r\nA=0\r\n");
        const QString path = folder.file(QStringLiteral("t.ini"));
        const ino_t before = inodeOf(path);
        Class_INI ini;
        ini.setFile_Name(path);
        ini.BeginUpdate();
        for (int i = 0; i < 20; ++i)
            QVERIFY(ini.WriteKey(QStringLiteral("S"), QStringLiteral("K%1").arg(i), QString::number(i)));
        QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K7")), QStringLiteral("7"));  // sees its own writes
        QCOMPARE(folder.read(QStringLiteral("t.ini")), QByteArray("[S]\r\nA=0\r\n"));         // disk untouched so far
        QCOMPARE(inodeOf(path), before);
        QVERIFY(ini.EndUpdate());
        // A changed inode number shows that a new file took the place of the old one, and that the
        // old one was not overwritten where it stood.
        QVERIFY(inodeOf(path) != before);
        Class_INI reader;
        reader.setFile_Name(path);
        QCOMPARE(reader.ReadKey(QStringLiteral("S"), QStringLiteral("K19")), QStringLiteral("19"));
        QCOMPARE(reader.ReadKey(QStringLiteral("S"), QStringLiteral("A")), QStringLiteral("0"));
    }

    // Two objects on the same path must not work from stale copies. Each one sees what the other
    // wrote without a new setFile_Name, and when b writes L it must build on the K that a stored.
    void changesByOthersAreSeen() {
        TestSupport::DataFolder folder;
        const QString path = folder.file(QStringLiteral("t.ini"));
        Class_INI a, b;
        a.setFile_Name(path);
        b.setFile_Name(path);
        QVERIFY(a.WriteKey(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("1")));
        QCOMPARE(b.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("1"));
        QVERIFY(a.WriteKey(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("2")));
        QCOMPARE(b.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("2"));
        QVERIFY(b.WriteKey(QStringLiteral("S"), QStringLiteral("L"), QStringLiteral("3")));
        QCOMPARE(a.ReadKey(QStringLiteral("S"), QStringLiteral("L")), QStringLiteral("3"));
        // Another program's change is seen once the file is pointed at again.
        folder.write(QStringLiteral("t.ini"), "[S]\r\nK=by hand\r\n");
        // Setting the same path again is not a no-op: it makes the object read the file afresh.
        // The key L is then gone, as the text written by hand does not have it.
        a.setFile_Name(path);
        QCOMPARE(a.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("by hand"));
        QCOMPARE(a.ReadKey(QStringLiteral("S"), QStringLiteral("L")), QString());
    }

    // Each kind names what stands at the path before the write. The first five are refused for
    // what the path is, the last one for its size.
    void refusedWritesFailAndLeaveTheFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only file") << "readonly";
        QTest::newRow("missing folder") << "nofolder";
        QTest::newRow("folder in its place") << "folder";
        QTest::newRow("FIFO in its place") << "fifo";
        QTest::newRow("device in its place") << "device";
        QTest::newRow("larger than any file of ours") << "huge";
    }
    void refusedWritesFailAndLeaveTheFile() {
        QFETCH(QString, kind);
        TestSupport::DataFolder folder;
        QString path = folder.file(QStringLiteral("t.ini"));
        QByteArray original = "[S]\r\nK=old\r\n";
        if (kind == u"readonly") {
            folder.write(QStringLiteral("t.ini"), original);
            // The folder stays writable, and on Unix that is enough to rename a new file over a
            // read-only one. The refusal therefore has to come from the permissions of the file
            // itself.
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else if (kind == u"nofolder") {
            path = folder.file(QStringLiteral("missing/t.ini"));
        } else if (kind == u"fifo") {
            QVERIFY(TestSupport::MakeFifo(path));
        } else if (kind == u"device") {
            // /dev/zero never reports an end of file, so code that read it to the end would not
            // return.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == u"huge") {
            folder.write(QStringLiteral("t.ini"), original);
            // One byte above the limit is the smallest size that must be refused. The start of the
            // file still holds K=old, yet the read below must give an empty string and not a value
            // from part of the file.
            QVERIFY(QFile::resize(path, Class_INI::MaxFileBytes + 1));  // sparse: no room taken
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        const TestSupport::HangGuard guard(20);  // nothing may block on a FIFO or device
        Class_INI ini;
        ini.setFile_Name(path);
        QVERIFY(!ini.WriteKey(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new")));
        QVERIFY(ini.LastError().isError());
        QVERIFY(!ini.LastError().Description.isEmpty());
        if (kind == u"readonly") {
            QCOMPARE(folder.read(QStringLiteral("t.ini")), original);
            // The refused value must not linger in memory either: the object goes on reading what
            // the disk holds.
            QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("old"));
        } else if (kind == u"fifo" || kind == u"device" || kind == u"huge") {
            // Never written through and never replaced.
            QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QString());
            const QFileInfo fi(path);
            // Each check of the form "kind is not X, or condition" applies to its own kind and
            // passes for the others, so one block serves all three.
            QVERIFY(kind != u"huge" || fi.size() == Class_INI::MaxFileBytes + 1);
            QVERIFY(kind != u"device" || fi.isSymLink());
            struct stat st {};
            // lstat looks at the name itself and does not open it, so this check cannot block on
            // the FIFO.
            QVERIFY(::lstat(QFile::encodeName(path).constData(), &st) == 0);
            QVERIFY(kind != u"fifo" || S_ISFIFO(st.st_mode));
        } else {
            QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QString());
        }
        // The same inside an update: EndUpdate tells.
        ini.BeginUpdate();
        // WriteKey succeeds here because nothing goes to the disk yet. A caller who updates in
        // bulk has to check EndUpdate, as the success of the single writes says nothing about the
        // file.
        QVERIFY(ini.WriteKey(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new")));
        QVERIFY(!ini.EndUpdate());
        QVERIFY(ini.LastError().isError());
    }

    // A write that fails on the way to the disk (here: the file size limit,
    // as a full disk would) is told, and the old file stays whole; a file
    // that did not exist is not left behind empty.
    void failedWriteKeepsTheOldFile_data() {
        // An empty original stands for a file that does not exist; the test then writes none
        // beforehand.
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<bool>("update");
        QTest::newRow("existing file, one key") << QByteArray("[S]\r\nK=old\r\nL=keep\r\n") << false;
        QTest::newRow("existing file, an update") << QByteArray("[S]\r\nK=old\r\nL=keep\r\n") << true;
        QTest::newRow("new file") << QByteArray() << false;
    }
    void failedWriteKeepsTheOldFile() {
        QFETCH(QByteArray, original);
        QFETCH(bool, update);
        TestSupport::DataFolder folder;
        const QString path = folder.file(QStringLiteral("t.ini"));
        if (!original.isEmpty()) folder.write(QStringLiteral("t.ini"), original);
        Class_INI ini;
        ini.setFile_Name(path);
        // Starts as true so that the check below passes only if the store itself reported a
        // failure.
        bool stored = true;
        {
            // Even the smallest file written here, "[S]" and "K=new" with their line ends, takes 5
            // + 7 = 12 bytes and exceeds 8. The limit lasts until the enclosing block ends; the
            // checks and the last write need it gone.
            const TestSupport::FileSizeLimit full(8);  // less than any file it writes
            if (update) {
                ini.BeginUpdate();
                for (int i = 0; i < 20; ++i) ini.WriteKey(QStringLiteral("S"), QStringLiteral("K%1").arg(i), QStringLiteral("v"));
                stored = ini.EndUpdate();
            } else {
                stored = ini.WriteKey(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new"));
            }
        }
        QVERIFY(!stored);
        QVERIFY(ini.LastError().isError());
        QVERIFY(ini.LastError().Description.contains(path));
        QCOMPARE(QFileInfo::exists(path), !original.isEmpty());
        QCOMPARE(folder.read(QStringLiteral("t.ini")), original);
        // Hidden names are listed too, so a temporary file left behind by the failed write would
        // show up here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), original.isEmpty() ? QStringList() : QStringList{"t.ini"});
        // The failed change is dropped from memory as well, after a single write and after an
        // update alike. Otherwise callers would see a value that was never stored.
        QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K")), original.isEmpty() ? QString() : QStringLiteral("old"));
        // Room again: the next write stores it.
        QVERIFY(ini.WriteKey(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new")));
        QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("new"));
    }

    // A folder copied from Windows: a name that no file has exactly finds
    // the one that differs only in case, and saves go to it.
    void namesDifferingInCase_data() {
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("asked");
        QTest::newRow("file") << "PROFILES.INI" << "Profiles.ini";
        // Both parts of the path differ in case, so the match has to work for the folder as well
        // as for the file name.
        QTest::newRow("folder and file") << "banks/BANK01.b83" << "Banks/Bank01.B83";
    }
    void namesDifferingInCase() {
        QFETCH(QString, onDisk);
        QFETCH(QString, asked);
        TestSupport::DataFolder folder;
        folder.write(onDisk, "[S]\r\nK=from windows\r\n");
        Class_INI ini;
        ini.setFile_Name(folder.file(asked));
        QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("from windows"));
        QVERIFY(ini.WriteKey(QStringLiteral("S"), QStringLiteral("L"), QStringLiteral("saved")));
        // On a file system that ignores case the asked name does exist, but then it must lead to
        // the very same file. On one that heeds case it must not exist, or the save would have
        // made a second file.
        QVERIFY(!QFileInfo::exists(folder.file(asked)) || QFileInfo(folder.file(asked)).canonicalFilePath() == QFileInfo(folder.file(onDisk)).canonicalFilePath());
        QVERIFY(folder.read(onDisk).endsWith("L=saved\r\n"));
        // Counts files in all subfolders, as a stray copy could also have landed in a new "Banks"
        // folder beside "banks".
        QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) files += it.next().isEmpty() ? 0 : 1;
        QCOMPARE(files, 1);
    }

    void exactNameComesFirst() {
        TestSupport::DataFolder folder;
        folder.write(QStringLiteral("main.ini"), "[S]\r\nK=lower\r\n");
        folder.write(QStringLiteral("Main.ini"), "[S]\r\nK=exact\r\n");
        Class_INI ini;
        ini.setFile_Name(folder.file(QStringLiteral("Main.ini")));
        QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("exact"));
        // No file has this exact name and both differ from it only in case. Capital M sorts before
        // small m, so Main.ini is chosen, and the choice does not depend on the order in which the
        // folder lists its entries.
        ini.setFile_Name(folder.file(QStringLiteral("MAIN.INI")));
        QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("exact"));  // first in name order
    }

    // A file whose name is near the system's 255 bytes is replaced as
    // often as any other: the temporary's name does not grow with it.
    void longNamesAreReplacedAgain_data() {
        QTest::addColumn<int>("bytes");
        for (int bytes : {240, 249, 252, 255}) QTest::addRow("%d bytes", bytes) << bytes;
    }
    void longNamesAreReplacedAgain() {
        QFETCH(int, bytes);
        TestSupport::DataFolder folder;
        // The name is plain ASCII, so characters equal bytes: 240 gives 236 times x plus the 4 of
        // ".B83". At 255 there is no room left for a temporary name made by adding a suffix.
        const QString name = QString(bytes - 4, u'x') + QStringLiteral(".B83");
        Class_INI ini;
        ini.setFile_Name(folder.file(name));
        // The first round creates the file and the next two replace it, so a failure that needs an
        // existing file shows from the second value on.
        for (const char* value : {"one", "two", "three"}) {
            QVERIFY2(ini.WriteKey(QStringLiteral("S"), QStringLiteral("K"), QLatin1String(value)),
                     qPrintable(ini.LastError().Description));
            QVERIFY(folder.read(name).contains(value));
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // What the replaced file keeps: its permissions, and a link stays a
    // link to the file it names.
    void replacingKeepsPermissionsAndLinks() {
        TestSupport::DataFolder folder;
        folder.write(QStringLiteral("own.ini"), "[S]\r\nK=old\r\n");
        // Access for the owner alone is narrower than what a new file usually gets, so a
        // replacement that did not copy the permissions would be noticed.
        const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QVERIFY(QFile::setPermissions(folder.file(QStringLiteral("own.ini")), own));
        QVERIFY(QFile::link(folder.file(QStringLiteral("own.ini")), folder.file(QStringLiteral("link.ini"))));
        Class_INI ini;
        ini.setFile_Name(folder.file(QStringLiteral("link.ini")));
        QVERIFY(ini.WriteKey(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new")));
        // Renaming a new file over the path as given would have put a plain file where the link
        // was and left own.ini with the old value.
        QVERIFY(QFileInfo(folder.file(QStringLiteral("link.ini"))).isSymLink());
        QVERIFY(folder.read(QStringLiteral("own.ini")).contains("K=new"));
        // Qt also reports the rights of the current user, in the bits 0x0F00. The mask removes
        // them, since they are not part of the expected value and would make the comparison fail.
        QCOMPARE(QFile::permissions(folder.file(QStringLiteral("own.ini"))) & 0xF0FF, own);  // owner, group, others
        // The two entries are own.ini and link.ini; a third would be a leftover temporary file.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    }
};

// The .moc file is included at the end because the Q_OBJECT class is defined in this .cpp and not
// in a header; its generated code needs the full class above it.
BW_TEST_MAIN_CORE(TestIniFile)
#include "tst_inifile.moc"
