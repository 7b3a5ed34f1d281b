#include "core/IniFile.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

QByteArray cp1252(const char* s) { return QByteArray(s); }

ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

class TestIniFile : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("double quotes removed") << QByteArray("[S]\nK=\"  spaced  \"\n") << "S" << "K" << "  spaced  ";
        QTest::newRow("single quotes removed") << QByteArray("[S]\nK='x'\n") << "S" << "K" << "x";
        QTest::newRow("one pair only") << QByteArray("[S]\nK=\"\"x\"\"\n") << "S" << "K" << "\"x\"";
        QTest::newRow("mismatched quotes stay") << QByteArray("[S]\nK=\"x'\n") << "S" << "K" << "\"x'";
        QTest::newRow("empty value") << QByteArray("[S]\nK=\n") << "S" << "K" << "";
        QTest::newRow("equals inside value") << QByteArray("[S]\nK=a=b\n") << "S" << "K" << "a=b";
        QTest::newRow("first of two keys") << QByteArray("[S]\nK=1\nK=2\n") << "S" << "K" << "1";
        QTest::newRow("comment line skipped") << QByteArray("[S]\n;K=1\nK=2\n") << "S" << "K" << "2";
        QTest::newRow("key before any section") << QByteArray("K=0\n[S]\nX=1\n") << "S" << "K" << "";
        QTest::newRow("blanks around section name") << QByteArray("  [ S ]  \nK=1\n") << "S" << "K" << "1";
        QTest::newRow("no final newline") << QByteArray("[S]\nK=last") << "S" << "K" << "last";
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF[S]\r\nK=v\r\n") << "S" << "K" << "v";
        QTest::newRow("utf-8 text") << QByteArray("[S]\nK=Fe\xC3\xBCrwehr\n") << "S" << "K" << QString::fromUtf8("Feürwehr");
        QTest::newRow("windows-1252 line") << cp1252("[S]\nK=Caf\xE9 \x80 \x93quoted\x94\n") << "S" << "K"
                                           << QString::fromUtf8("Café € “quoted”");
        QTest::newRow("one bad line, others utf-8")
            << QByteArray("[S]\nA=\xC3\xA9\nB=\xE9\n") << "S" << "A" << QString::fromUtf8("é");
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
        const QString value = QString(300, u'x') + QStringLiteral(",end");
        Class_INI ini;
        ini.setFile_Name(folder.file(QStringLiteral("t.ini")));
        QVERIFY(ini.WriteKey(QStringLiteral("S"), QStringLiteral("K"), value));
        Class_INI other;
        other.setFile_Name(ini.File_Name());
        QCOMPARE(other.ReadKey(QStringLiteral("S"), QStringLiteral("K")), value);
    }

    void missingFileReadsEmptyAndCreatesNothing() {
        TestSupport::DataFolder folder;
        Class_INI ini;
        ini.setFile_Name(folder.file(QStringLiteral("none.ini")));
        QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QString());
        QVERIFY(!QFileInfo::exists(ini.File_Name()));
        ini.setFile_Name(folder.path());  // a folder reads as an empty file
        QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QString());
    }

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

    void valuesReadBackAsWritten_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("plain") << "Fire Dispatch" << "Fire Dispatch";
        QTest::newRow("leading blank") << " North" << " North";
        QTest::newRow("trailing blanks") << "South  " << "South  ";
        QTest::newRow("enclosing double quotes") << "\"Q\"" << "\"Q\"";
        QTest::newRow("enclosing single quotes") << "'Q'" << "'Q'";
        QTest::newRow("one quote") << "\"Q" << "\"Q";
        QTest::newRow("line breaks become blanks") << "a\r\nb\nc" << "a  b c";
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
        QVERIFY(writer.WriteKey(QStringLiteral("S"), QStringLiteral("Next"), QStringLiteral("n")));
        Class_INI reader;
        reader.setFile_Name(writer.File_Name());
        QCOMPARE(reader.ReadKey(QStringLiteral("S"), QStringLiteral("K")), readBack);
        QCOMPARE(reader.ReadKey(QStringLiteral("S"), QStringLiteral("Next")), QStringLiteral("n"));
    }

    void windows1252LinesAreRewrittenAsUtf8() {
        TestSupport::DataFolder folder;
        folder.write(QStringLiteral("t.ini"), "[S]\r\nDesc=Caf\xE9\r\n");
        Class_INI ini;
        ini.setFile_Name(folder.file(QStringLiteral("t.ini")));
        QVERIFY(ini.WriteKey(QStringLiteral("S"), QStringLiteral("New"), QStringLiteral("1")));
        QCOMPARE(folder.read(QStringLiteral("t.ini")), QByteArray("[S]\r\nDesc=Caf\xC3\xA9\r\nNew=1\r\n"));
    }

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
        QVERIFY(inodeOf(path) != before);
        Class_INI reader;
        reader.setFile_Name(path);
        QCOMPARE(reader.ReadKey(QStringLiteral("S"), QStringLiteral("K19")), QStringLiteral("19"));
        QCOMPARE(reader.ReadKey(QStringLiteral("S"), QStringLiteral("A")), QStringLiteral("0"));
    }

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
        a.setFile_Name(path);
        QCOMPARE(a.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("by hand"));
        QCOMPARE(a.ReadKey(QStringLiteral("S"), QStringLiteral("L")), QString());
    }

    void refusedWritesFailAndLeaveTheFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only file") << "readonly";
        QTest::newRow("missing folder") << "nofolder";
        QTest::newRow("folder in its place") << "folder";
    }
    void refusedWritesFailAndLeaveTheFile() {
        QFETCH(QString, kind);
        TestSupport::DataFolder folder;
        QString path = folder.file(QStringLiteral("t.ini"));
        QByteArray original = "[S]\r\nK=old\r\n";
        if (kind == u"readonly") {
            folder.write(QStringLiteral("t.ini"), original);
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else if (kind == u"nofolder") {
            path = folder.file(QStringLiteral("missing/t.ini"));
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        Class_INI ini;
        ini.setFile_Name(path);
        QVERIFY(!ini.WriteKey(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new")));
        QVERIFY(ini.LastError().isError());
        QVERIFY(!ini.LastError().Description.isEmpty());
        if (kind == u"readonly") {
            QCOMPARE(folder.read(QStringLiteral("t.ini")), original);
            QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("old"));
        } else {
            QCOMPARE(ini.ReadKey(QStringLiteral("S"), QStringLiteral("K")), QString());
        }
        // The same inside an update: EndUpdate tells.
        ini.BeginUpdate();
        QVERIFY(ini.WriteKey(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new")));
        QVERIFY(!ini.EndUpdate());
        QVERIFY(ini.LastError().isError());
    }
};

BW_TEST_MAIN_CORE(TestIniFile)
#include "tst_inifile.moc"
