// The CSV reader on real files: line ends where the reads split them, line
// numbers, the line limit, and the field rules.

#include "core/CsvFile.h"
#include "tests/support/TestSupport.h"

namespace {

// Every line NextLine gives, with its number, then how the reading ended.
QStringList readAll(const QString& path) {
    // The whole run becomes one list of strings, so a test compares lines, numbers and ending at
    // once. A line reads number:first 12 characters/length, which keeps the very long ones
    // readable: 65535 letters show as "1:aaaaaaaaaaaa/65535".
    CsvFile file;
    ErrInfo err;
    if (!file.Load(path, err)) return {QStringLiteral("load failed: ") + err.Description};
    QStringList out;
    QString line;
    CsvFile::Next next;
    // The result that stops the loop is kept in `next`, since it tells a normal end from a
    // failure.
    while ((next = file.NextLine(line, err)) == CsvFile::Next::Line)
        out << QString::number(file.LineNumber()) + u':' + line.left(12) + u'/' + QString::number(line.size());
    out << (next == CsvFile::Next::End ? QStringLiteral("end") : QStringLiteral("failed %1").arg(err.Number));
    return out;
}

}  // namespace

class TestCsvFile : public QObject {
    Q_OBJECT

private slots:
    void lines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        const qsizetype chunk = 64 * 1024;
        QTest::newRow("CR LF split between two reads")
            << QByteArray(QByteArray(chunk - 1, 'a') + "\r\nb\r\n") << QStringList{"1:aaaaaaaaaaaa/65535", "2:b/1", "end"};
        // Here the byte after the boundary is no LF, so the CR ends the line by itself. The last
        // line has no line end and is still given.
        QTest::newRow("CR alone at the end of a read")
            << QByteArray(QByteArray(chunk - 1, 'a') + "\rb\rc") << QStringList{"1:aaaaaaaaaaaa/65535", "2:b/1", "3:c/1", "end"};
        QTest::newRow("a line across reads") << QByteArray(QByteArray(3 * chunk, 'x') + "\ny")
                                             << QStringList{"1:xxxxxxxxxxxx/196608", "2:y/1", "end"};
        QTest::newRow("blank lines counted, not given")
            << QByteArray("\n \r\n\t\na\r\r\nb") << QStringList{"4:a/1", "6:b/1", "end"};
        // Row 4 is one quoted field holding a single quote character, so it is not blank.
        QTest::newRow("rows of empty fields are blank")
            << QByteArray(",,,,,\r\n , ,\t\r\n\"\",\"\"\r\n\"\"\"\"\r\n,a,\r\n") << QStringList{"4:\"\"\"\"/4", "5:,a,/3", "end"};
        // The literals are split because a and b are hex digits and would otherwise be read as
        // part of \xBF. The second mark stays in the text as a character, hence length 2.
        QTest::newRow("byte-order mark only at the start")
            << QByteArray("\xEF\xBB\xBF" "a\n\xEF\xBB\xBF" "b\n") << QStringList{"1:a/1", QString::fromUtf8("2:\uFEFFb/2"), "end"};
        QTest::newRow("the longest line") << QByteArray(CsvFile::MaxLineBytes, 'z')
                                          << QStringList{"1:zzzzzzzzzzzz/1048576", "end"};
        // The load still succeeds: the line before is given first, and NextLine reports the error
        // on reaching the long one.
        QTest::newRow("one byte more") << QByteArray(QByteArray("ok\n") + QByteArray(CsvFile::MaxLineBytes + 1, 'z') + "\n")
                                       << QStringList{"1:ok/2", "failed 14"};
    }

    void lines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        TestSupport::DataFolder data;
        data.write(QStringLiteral("f.csv"), bytes);
        QCOMPARE(readAll(data.file(QStringLiteral("f.csv"))), lines);
    }

    // The lines come from the copy read at the load, from the start again
    // after a rewind, whatever happens to the file meanwhile.
    void linesComeFromTheCopy() {
        TestSupport::DataFolder data;
        const QString path = data.file(QStringLiteral("f.csv"));
        data.write(QStringLiteral("f.csv"), "one\ntwo\n");
        CsvFile file;
        ErrInfo err;
        QVERIFY(file.Load(path, err));
        data.write(QStringLiteral("f.csv"), "other\n");
        QString line;
        QCOMPARE(file.NextLine(line, err), CsvFile::Next::Line);
        QCOMPARE(line, QStringLiteral("one"));
        QVERIFY(QFile::remove(path));
        // One line has been taken already; without the rewind the list would hold only "two".
        file.Rewind();
        QStringList all;
        while (file.NextLine(line, err) == CsvFile::Next::Line) all << line;
        QCOMPARE(all, (QStringList{"one", "two"}));

        // A refused load keeps the copy held before.
        QVERIFY(!file.Load(path, err));
        QCOMPARE(err.Number, 53);
        // The loop above read to the end, so the copy must be rewound before it can give a line
        // again.
        file.Rewind();
        QCOMPARE(file.NextLine(line, err), CsvFile::Next::Line);
        QCOMPARE(line, QStringLiteral("one"));
    }

    // `columns` is less than the number of fields where the last field is empty: that one is not
    // counted, but only that one, so ",," has three fields and two columns.
    void fields_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("columns");
        QTest::newRow("plain") << "a, b ,c" << QStringList{"a", " b ", "c"} << 3;
        QTest::newRow("trailing comma") << "a,b," << QStringList{"a", "b", ""} << 2;
        QTest::newRow("empty fields") << ",," << QStringList{"", "", ""} << 2;
        QTest::newRow("quoted") << "\"a,b\",\"say \"\"x\"\"\",\"\"" << QStringList{"a,b", "say \"x\"", ""} << 2;
        QTest::newRow("text after the closing quote") << "\"a\"b,c" << QStringList{"ab", "c"} << 2;
        QTest::newRow("unclosed quote runs to the end") << "x,\"a,b" << QStringList{"x", "a,b"} << 2;
        // A quote opens a quoted field only as its first character. The lone quote after the comma
        // does so and leaves that field empty.
        QTest::newRow("a quote inside a plain field") << "a\"b,\"" << QStringList{"a\"b", ""} << 1;
        QTest::newRow("thirty at the most") << QStringLiteral("c,").repeated(35) << QStringList() << 30;
    }

    void fields() {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QFETCH(int, columns);
        // An empty list marks a row that checks the column count alone.
        if (!fields.isEmpty()) QCOMPARE(Csv::Fields(line), fields);
        QCOMPARE(Csv::ColumnCount(line), columns);
    }
};

BW_TEST_MAIN_CORE(TestCsvFile)
#include "tst_csvfile.moc"
