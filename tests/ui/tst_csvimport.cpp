// The CSV import window through the real program, offscreen: small CSV
// files picked in the scripted file dialog, the columns chosen, the import
// answered, then the records, the files after the close and the next run.

#include "core/CsvFile.h"
#include "core/Defaults.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ui/MainWindowTestSupport.h"
#include "ui/csv/FrmCsvImport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>

#include <sys/stat.h>

using TestSupport::MainWindowRun;

namespace {

// Bank lines as the bank file writes them: frequency, description,
// priority, delay, lock-out.
QStringList channelLines(int bank, int from, int to) {
    // Slots count from 1 and both ends are included, so a range such as 1 to 0 gives an empty
    // list; the row without data lines relies on that. The lines come from the profile that is
    // current at the call, so a test that switches the profile tab reads other records afterwards.
    QStringList out;
    for (int slot = from; slot <= to; ++slot)
        out << ModPro83::ChannelLine(ProfData[std::size_t(CurProf)].Banks[std::size_t(bank)].Chnls[std::size_t(slot)]);
    return out;
}

// Same contract as channelLines: ranges count from 1, both ends count, and the current profile is
// read. A line holds the lower limit, the upper limit and the description.
QStringList searchLines(int from, int to) {
    QStringList out;
    for (int r = from; r <= to; ++r) out << ModPro83::SearchLine(ProfData[std::size_t(CurProf)].Srchs[std::size_t(r)]);
    return out;
}

// The values of `prefix` + two digits keys of an INI text, in key order.
QStringList fileLines(const QByteArray& file, const QString& prefix, int from, int to) {
    // A key that is absent yields "(missing)" in its place instead of shortening the list, so a
    // comparison fails at the right position. Should a key occur twice, the last one counts.
    QStringList out;
    const QStringList lines = QString::fromUtf8(file).split(QStringLiteral("\r\n"));
    for (int n = from; n <= to; ++n) {
        // Two digits with a leading zero: prefix "Channel" and n = 7 look for "Channel07=". The
        // equals sign belongs to the key, so that the rest of the line is the value alone.
        const QString key = prefix + QStringLiteral("%1=").arg(n, 2, 10, QLatin1Char('0'));
        QString value = QStringLiteral("(missing)");
        for (const QString& l : lines)
            if (l.startsWith(key)) value = l.mid(key.size());
        out << value;
    }
    return out;
}

// One run of the program with the CSV window open.
class CsvRun {
public:
    // A run after one that saved every profile, so that nothing starts
    // marked changed.
    bool open() {
        // A failed start is returned as false rather than asserted here, because the QtTest macros
        // would leave just this helper; the callers wrap open() in QVERIFY so that the test itself
        // stops.
        form = run.start();
        if (!form) return false;
        // The tests read these flags to learn whether an import wrote anything, so both levels are
        // cleared: the profile's own flag and that of each of its banks.
        for (ProfRec& p : ProfData) {
            p.Changed = false;
            for (BankRec& b : p.Banks) b.Changed = false;
        }
        if (!form || !TestSupport::triggerMenuItem(*form, QStringLiteral("CS&V Import"))) return false;
        // The window is looked up as a child of the main form, so it exists only after the menu
        // item has been triggered. Both its existence and its visibility are required, since the
        // mouse clicks that follow need a shown window.
        window = form->findChild<FrmCsvImport*>();
        return window && window->isVisible();
    }

    // Gives null when no child has that name and type. The helpers below use the result directly,
    // so a renamed widget has to be renamed here as well.
    template <typename T>
    T* child(const QString& name) const {
        return window->findChild<T*>(name);
    }
    // The index picks the action within a frame: 0 loads a file, 1 shows the next line and 2
    // imports. "BankBtn" with index 2 is therefore the child "BankBtn_2".
    QPushButton* button(const char* name, int index) const {
        return child<QPushButton>(QLatin1String(name) + u'_' + QString::number(index));
    }
    // Mode 0 is the bank frame, any other value the search frame. The bank choosers stand in the
    // order description, frequency, delay, lock-out, priority; the search choosers in the order
    // description, lower limit, upper limit.
    QComboBox* chooser(int mode, int index) const {
        return child<QComboBox>((mode == 0 ? QStringLiteral("CboList1_") : QStringLiteral("CboList2_")) +
                                QString::number(index));
    }
    // The texts of every line box of one frame, including the empty ones, so the list has
    // LineBoxes entries however many fields the shown line has.
    QStringList lineBoxes(int mode) const {
        QStringList out;
        for (int i = 0; i < FrmCsvImport::LineBoxes; ++i)
            out << child<QLineEdit>((mode == 0 ? QStringLiteral("Text1_") : QStringLiteral("Text2_")) + QString::number(i))
                       ->text();
        return out;
    }
    // The tab index is the mode number, and load() reads the mode back from the window. A test has
    // to pick the tab before it loads.
    void pickMode(int mode) { TestSupport::pickTab(*child<QTabBar>(QStringLiteral("TypeTab")), mode); }

    // Writes into the run's own folder and returns the full path, ready for load(). An earlier
    // file of the same name is replaced, which the tests on changed files use.
    QString write(const QString& name, const QByteArray& bytes) {
        run.folder.write(name, bytes);
        return run.folder.file(name);
    }
    // "Load CSV File" of the current frame with `path` chosen.
    void load(const QString& path) {
        // The answer is queued before the click, because the dialog is opened and answered while
        // the click is being handled.
        run.files.chooseNext(path);
        const char* name = window->Mode() == 0 ? "BankBtn" : "SearchBtn";
        QTest::mouseClick(button(name, 0), Qt::LeftButton);
    }
    // Call it after load(), which fills the choosers; before that they are empty. Entry 0 is the
    // default and entry n is column n, so {1, 2, 0} means column 1, column 2 and the default. A
    // list shorter than the row of choosers leaves the rest as they are.
    void choose(int mode, const QList<int>& columns) {
        for (int i = 0; i < columns.size(); ++i) chooser(mode, i)->setCurrentIndex(columns[i]);
    }
    // Filtered from the recorded message boxes, so a question such as the overwrite prompt does
    // not count, and clearing messages.calls empties this list too.
    QList<TestSupport::MessageCall> errors() const { return run.messages.errorDialogs(); }

    MainWindowRun run;
    // Set by open() and valid for that start of the program. After a restart the tests go on with
    // ProfData and not with this pointer.
    MainForm* form = nullptr;
    // A guarded pointer, because the window is deleted some time after it unloads; it then turns
    // null, which the position test waits for.
    QPointer<FrmCsvImport> window;
};

// Joins the rows with CR LF and also ends the last one, so that the text can be appended to a
// header or followed by more rows.
QByteArray lines(const QList<QByteArray>& l) { return l.join("\r\n") + "\r\n"; }

}  // namespace

// Every test function, and every data row of one, builds its own CsvRun and so starts the program
// afresh. The records are checked through the globals ProfData, CurProf and CurBank that the
// running program works on, which is why texts taken "before" must be read after open() and before
// the import.
class TestCsvImport : public QObject {
    Q_OBJECT

private slots:
    // Mind the two orders: `columns` follows the choosers (description, frequency, delay,
    // lock-out, priority), while an expected line runs frequency, description, priority, delay,
    // lock-out. The first non-blank line of each file is the header and never becomes a channel.
    void bankImport_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QList<int>>("columns");  // description, frequency, delay, lock-out, priority
        QTest::addColumn<QStringList>("expected"); // channels 1.. as the bank file writes them

        const QByteArray header = "Name,Freq,Delay,LO,Pri,\r\n";
        // With each chooser at 0 the fields are not looked at, so the short rows "b" and "c" are
        // as good as the full one: three data lines give three identical default channels.
        QTest::newRow("every chooser at the default")
            << QByteArray(header + "a,1,2,3,4\r\nb\r\nc\r\n") << QList<int>{0, 0, 0, 0, 0}
            << QStringList(3, QStringLiteral("102.100000,UnKnown,False,False,False"));
        // Results are held between 25 and 956: 999.0 ends at 956, while 24.5, -5.0 and an empty
        // field end at 25. A number without a decimal point counts as hertz, so 146520000 becomes
        // 146.52, but plain 146 is far below the range and becomes 25. Leading zeros and a leading
        // blank do no harm.
        QTest::newRow("frequencies")
            << QByteArray(header + lines({"a,146.520000", "b,146.52", "c,999.000000", "d,146520000", "e,146", "f,",
                                          "g,24.5", "h,146.5200", "i,0462.5625", "j,-5.0", "k, 155.34"}))
            << QList<int>{1, 2, 0, 0, 0}
            << QStringList{"146.520000,a,False,False,False", "146.520000,b,False,False,False",
                           "956.000000,c,False,False,False", "146.520000,d,False,False,False",
                           "25.000000,e,False,False,False",  "25.000000,f,False,False,False",
                           "25.000000,g,False,False,False",  "146.520000,h,False,False,False",
                           "462.562500,i,False,False,False", "25.000000,j,False,False,False",
                           "155.340000,k,False,False,False"};
        // "True", "T" and "1" switch a flag on, and the case matters: "true", "t" and "TRUE" leave
        // it off, as do "Yes", "0" and an empty field. The frequency chooser stays at 0, so the
        // 150 in column 2 is ignored and 102.1 is stored.
        QTest::newRow("flags")
            << QByteArray(header + lines({"a,150,True,T,1", "b,150,true,Yes,0", "c,150,,t,TRUE"}))
            << QList<int>{1, 0, 3, 4, 5}
            << QStringList{"102.100000,a,True,True,True", "102.100000,b,False,False,False",
                           "102.100000,c,False,False,False"};
        QByteArray many = "Desc,Freq\r\n";
        for (int i = 1; i <= 25; ++i) many += "Line " + QByteArray::number(i) + "," + QByteArray::number(100 + i) + ".5\r\n";
        QStringList twenty;
        for (int i = 1; i <= 20; ++i) twenty << QStringLiteral("%1.500000,Line %2,False,False,False").arg(100 + i).arg(i);
        QTest::newRow("25 lines fill 20 channels") << many << QList<int>{1, 2, 0, 0, 0} << twenty;
        // A quoted comma belongs to the field but is stored as a hyphen, because the bank line
        // itself is separated by commas. A doubled quote inside a quoted field becomes one quote,
        // and a quote in the middle of an unquoted field is an ordinary character. The quoted
        // empty frequency ends at the lower limit, 25.
        QTest::newRow("quoted fields")
            << QByteArray("\"Name, long\",Freq\r\n\"Police, Dispatch\",\"154.130\"\r\n\"Say \"\"hi\"\"\",\"\"\r\n"
                          "plain \"quote,155.0\r\n")
            << QList<int>{1, 2, 0, 0, 0}
            << QStringList{"154.130000,Police- Dispatch,False,False,False", "25.000000,Say \"hi\",False,False,False",
                           "155.000000,plain \"quote,False,False,False"};
        // The mark must not become part of the first header name, and all the line ends count
        // although they are mixed in one file. The literal is split after \xBF because the F of
        // "Freq" would otherwise be read as another hex digit. The field "x" is no number and
        // gives 25.
        QTest::newRow("byte-order mark, LF and CR line ends")
            << QByteArray("\xEF\xBB\xBF" "Freq,Desc\nx,y\r150.5,Caf\xC3\xA9\n") << QList<int>{2, 1, 0, 0, 0}
            << QStringList{"25.000000,y,False,False,False", "150.500000,Caf\u00e9,False,False,False"};
        // These bytes are not valid UTF-8, so they have to be read in the other encoding. The
        // bytes 80 and 96 tell it from Latin-1, where they would be control characters and not a
        // euro sign and a dash.
        QTest::newRow("Windows-1252 text")
            << QByteArray("Freq,Desc\r\n150.5,Caf\xE9 \x80 \x96\r\n") << QList<int>{2, 1, 0, 0, 0}
            << QStringList{"150.500000,Caf\u00e9 \u20ac \u2013,False,False,False"};
        // The comma turns into a hyphen, the tab and the control character each into a blank, so
        // the stored description stays on one line and in one field. The literal is split because
        // "d" is a hex digit and would extend \x01.
        QTest::newRow("commas and control characters in descriptions")
            << QByteArray("Freq,Desc\r\n150.5,\"a,b\tc\x01" "d\"\r\n") << QList<int>{2, 1, 0, 0, 0}
            << QStringList{"150.500000,a-b c d,False,False,False"};
        // Blank also means lines of nothing but spaces or tabs, and the rule holds before the
        // header too: "Desc,Freq" is the header here although it is the second line.
        QTest::newRow("blank lines are skipped")
            << QByteArray("\r\nDesc,Freq\r\n\r\na,150\r\n   \r\n\t\r\nb,151\r\n\r\n") << QList<int>{1, 0, 0, 0, 0}
            << QStringList{"102.100000,a,False,False,False", "102.100000,b,False,False,False"};
        // Separators, blanks and empty quotes do not make a row, neither as header nor as data.
        // The field of four quote marks is different: it stands for one quote character, so that
        // row is imported with it as description.
        QTest::newRow("rows of empty fields are blank")
            << QByteArray(",,,,\r\nDesc,Freq,,,\r\n,,,,\r\na,150.0\r\n,,,,,\r\n , ,\t\r\n\"\",\"\",\r\n\"\"\"\",152.5\r\nb,151.0\r\n,,,,\r\n")
            << QList<int>{1, 2, 0, 0, 0}
            << QStringList{"150.000000,a,False,False,False", "152.500000,\",False,False,False",
                           "151.000000,b,False,False,False"};
        // There are nine line boxes, but a column beyond them can still be chosen. The data row
        // has a thirteenth field with a frequency in it; the frequency chooser stays at 0, so the
        // default 102.1 is expected.
        QByteArray wide = "c1";
        QByteArray row = "v1";
        for (int i = 2; i <= 12; ++i) {
            wide += ",c" + QByteArray::number(i);
            row += ",v" + QByteArray::number(i);
        }
        QTest::newRow("columns past nine") << QByteArray(wide + "\r\n" + row + ",160.25\r\n")
                                           << QList<int>{12, 0, 0, 0, 0}
                                           << QStringList{"102.100000,v12,False,False,False"};
        // An import of nothing still asks its question but must change no channel and set no
        // Changed flag.
        QTest::newRow("no data lines") << QByteArray("Desc,Freq\r\n") << QList<int>{1, 2, 0, 0, 0} << QStringList{};
    }

    // Follows one import through all the places it has to reach: the records in memory, the list
    // on the main window, the bank file written at the close and the records read back by the next
    // run.
    void bankImport() {
        QFETCH(QByteArray, csv);
        QFETCH(QList<int>, columns);
        QFETCH(QStringList, expected);
        CsvRun r;
        QVERIFY(r.open());
        // The tabs count from 0 and the banks from 1, so tab 2 is bank 3. A bank other than the
        // first shows that the import uses the current bank and not a fixed one.
        TestSupport::pickTab(*r.form->findChild<QTabBar*>(QStringLiteral("BankTab")), 2);  // bank 3
        QCOMPARE(CurBank, 3);
        // Taken after the bank is picked and before the import. Entry 0 is channel 1, so
        // before.mid(n) is what channels n + 1 onwards must still hold.
        const QStringList before = channelLines(3, 1, ChnlsPerBank);
        // Noted now because the bank's name is also its file name, needed after the program has
        // closed.
        const QString bankName = ProfData[0].Banks[3].BankName;

        r.load(r.write(QStringLiteral("in.csv"), csv));
        r.choose(0, columns);
        // Queued before the click, since the question is asked and answered while the click is
        // handled.
        r.run.messages.answerNext(MsgResult::Yes);
        QTest::mouseClick(r.button("BankBtn", 2), Qt::LeftButton);
        QCOMPARE(r.run.messages.calls.size(), 1);
        QCOMPARE(r.run.messages.calls[0].text, QStringLiteral("OverWrite *ALL* Data in the Current Bank?"));
        QCOMPARE(r.run.messages.calls[0].buttons, MsgButtons::YesNo);
        QCOMPARE(r.run.messages.calls[0].icon, MsgIcon::Question);

        // The number of channels the import should fill. With three expected lines, channels 1 to
        // 3 must match them and channels 4 onwards must match the old ones.
        const int n = int(expected.size());
        QCOMPARE(channelLines(3, 1, n), expected);
        QCOMPARE(channelLines(3, n + 1, ChnlsPerBank), before.mid(n));
        // Both flags depend on whether anything was written; a file without data lines leaves them
        // clear.
        QCOMPARE(ProfData[0].Banks[3].Changed, n > 0);
        QCOMPARE(ProfData[0].Changed, n > 0);
        // The list shows the bank.
        auto* list = r.form->findChild<QAbstractItemView*>(QStringLiteral("ChnlsLv"));
        // Column 1 of the list shows the frequency, which is the first field of a bank line. The
        // condition also guards expected[0], which does not exist for the row without data.
        if (n > 0) QCOMPARE(list->model()->index(0, 1).data().toString(), expected[0].section(u',', 0, 0));

        QVERIFY(r.run.close());
        // Without imported lines nothing was marked changed, so the test does not count on the
        // bank file having been written.
        if (n > 0) {
            const QByteArray file = r.run.folder.read(QStringLiteral("Banks/") + bankName + QStringLiteral(".B83"));
            QCOMPARE(fileLines(file, QStringLiteral("Channel"), 1, ChnlsPerBank), expected + before.mid(n));
        }
        QVERIFY(r.run.restart());
        // After the restart the records come from the files, so this also catches a value that is
        // written correctly but read back differently.
        QCOMPARE(channelLines(3, 1, ChnlsPerBank), expected + before.mid(n));
        QVERIFY(r.errors().isEmpty());
    }

    // Here `columns` is one number, the columns the choosers offer, and `boxes` is the text of the
    // nine line boxes right after the load, which show the header line.
    void loadFillsTheChoosersAndTheLineBoxes_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("boxes");
        // The comma at the end of the line opens no sixth column: five names, five columns.
        QTest::newRow("five names and a trailing comma")
            << QByteArray("A,B,C,D,E,\r\n") << 5 << QStringList{"A", "B", "C", "D", "E", "", "", "", ""};
        // A quote after a leading blank does not open a quoted field, so the comma behind B
        // separates as usual and the line has three columns. Blanks and quote marks stay in the
        // boxes.
        QTest::newRow("blanks and quotes kept as they stand")
            << QByteArray(" A , \"B,C\" ,\r\n") << 3 << QStringList{" A ", " \"B", "C\" ", "", "", "", "", "", ""};
        // This header has no line end at all and is still read. Of its forty names thirty can be
        // chosen, and the boxes show the first nine.
        QByteArray wide = "h1";
        for (int i = 2; i <= 40; ++i) wide += ",h" + QByteArray::number(i);
        QStringList nine;
        for (int i = 1; i <= 9; ++i) nine << QStringLiteral("h%1").arg(i);
        QTest::newRow("forty columns: thirty offered, nine shown") << wide << 30 << nine;
    }

    // Runs the same file through both frames, which must treat a header alike although one has
    // five choosers and the other three.
    void loadFillsTheChoosersAndTheLineBoxes() {
        QFETCH(QByteArray, csv);
        QFETCH(int, columns);
        QFETCH(QStringList, boxes);
        CsvRun r;
        QVERIFY(r.open());
        for (int mode = 0; mode < 2; ++mode) {
            r.pickMode(mode);
            r.load(r.write(QStringLiteral("in.csv"), csv));
            QCOMPARE(r.window->NumCols(), columns);
            const int choosers = mode == 0 ? 5 : 3;
            for (int i = 0; i < choosers; ++i) {
                QComboBox* c = r.chooser(mode, i);
                // One entry more than there are columns, because the default stands at index 0.
                // For thirty columns that makes 31 entries, with "Column 30" at index 30.
                QCOMPARE(c->count(), columns + 1);
                QCOMPARE(c->currentIndex(), 0);
                QCOMPARE(c->itemText(0), QStringLiteral("> Default <"));
                QCOMPARE(c->itemText(columns), QStringLiteral("Column %1").arg(columns));
            }
            QCOMPARE(r.lineBoxes(mode), boxes);
        }
        QVERIFY(r.errors().isEmpty());
    }

    void theFileDialogAndItsCancel() {
        CsvRun r;
        QVERIFY(r.open());
        QCOMPARE(r.window->windowTitle(), QStringLiteral("CSV Import"));
        for (int mode = 0; mode < 2; ++mode) {
            r.pickMode(mode);
            const char* name = mode == 0 ? "BankBtn" : "SearchBtn";
            r.run.files.cancelNext();
            QTest::mouseClick(r.button(name, 0), Qt::LeftButton);
            // The request is recorded at the click. The reference points into the list of calls,
            // so it is used up before the next dialog is opened.
            const FileDialogRequest& q = r.run.files.calls.constLast().request;
            QCOMPARE(q.title, mode == 0 ? QStringLiteral("Import Bank from CSV") : QStringLiteral("Import Search Bank from CSV"));
            QCOMPARE(q.fileName, QStringLiteral("*.csv"));
            QCOMPARE(q.filter, QStringLiteral("*.csv"));
            QCOMPARE(q.defaultExtension, QStringLiteral("csv"));
            QCOMPARE(q.folder, r.run.folder.path());
            QVERIFY(!r.run.files.calls.constLast().save);
            // A cancel enables nothing and is no error.
            QVERIFY(!r.button(name, 1)->isEnabled());
            QVERIFY(!r.button(name, 2)->isEnabled());
        }
        // After a load, a cancel keeps the file and where it stands.
        r.pickMode(0);
        // Three lines, to see the position: the click below shows "first", then the dialog is
        // cancelled, and the next click must show "second". A cancel that started the file again
        // would show "first" once more.
        r.load(r.write(QStringLiteral("in.csv"), "A\r\nfirst\r\nsecond\r\n"));
        QTest::mouseClick(r.button("BankBtn", 1), Qt::LeftButton);
        r.run.files.cancelNext();
        QTest::mouseClick(r.button("BankBtn", 0), Qt::LeftButton);
        QVERIFY(r.button("BankBtn", 1)->isEnabled());
        QTest::mouseClick(r.button("BankBtn", 1), Qt::LeftButton);
        QCOMPARE(r.lineBoxes(0)[0], QStringLiteral("second"));
        QVERIFY(r.run.messages.calls.isEmpty());

        r.pickMode(1);
        // A dialog that fails is an error, unlike one that is cancelled. The number after "@
        // Line:" tells the step of the load and not a line of the file: 2 for the dialog here, 3
        // for a file that cannot be taken.
        r.run.files.failNext({32768, QStringLiteral("Not Enough Memory!")});
        QTest::mouseClick(r.button("SearchBtn", 0), Qt::LeftButton);
        QCOMPARE(r.errors().size(), 1);
        QVERIFY(r.errors()[0].text.startsWith(QStringLiteral("An Error Occured In CSV Load @ Line:2")));
        QCOMPARE(r.run.messages.calls.size(), 1);
    }

    void showNextLineToTheEnd() {
        CsvRun r;
        QVERIFY(r.open());
        // The blank line is skipped, so the second click shows the row that starts with 3. That
        // row has ten fields for nine boxes: 3 to 11 are shown and 12 is not.
        r.load(r.write(QStringLiteral("in.csv"), "A,B,C\r\n1,2\r\n\r\n3,4,5,6,7,8,9,10,11,12\r\n"));
        QCOMPARE(r.lineBoxes(0), (QStringList{"A", "B", "C", "", "", "", "", "", ""}));
        QTest::mouseClick(r.button("BankBtn", 1), Qt::LeftButton);
        // Boxes beyond the line's fields keep their text.
        QCOMPARE(r.lineBoxes(0), (QStringList{"1", "2", "C", "", "", "", "", "", ""}));
        QTest::mouseClick(r.button("BankBtn", 1), Qt::LeftButton);
        QCOMPARE(r.lineBoxes(0), (QStringList{"3", "4", "5", "6", "7", "8", "9", "10", "11"}));
        QVERIFY(r.errors().isEmpty());
        // The lines are used up, and this third click runs into the end. The bank frame reports it
        // through the program's general error box.
        QTest::mouseClick(r.button("BankBtn", 1), Qt::LeftButton);
        QCOMPARE(r.errors().size(), 1);
        QVERIFY(r.errors()[0].text.startsWith(QStringLiteral("An Error Occured In CSV BankBtn @ Line:1")));
        QVERIFY(r.errors()[0].text.contains(QStringLiteral("Error Number: 62  Input past end of file")));

        // The search frame's end: the "Save Error!" box, the log and the
        // file closed.
        r.run.messages.calls.clear();
        // The search frame reports the same end in its own way, so its box is compared as a whole,
        // with the path of the file at the end.
        r.pickMode(1);
        const QString path = r.write(QStringLiteral("s.csv"), "Desc\r\nonly\r\n");
        r.load(path);
        QTest::mouseClick(r.button("SearchBtn", 1), Qt::LeftButton);
        QCOMPARE(r.lineBoxes(1)[0], QStringLiteral("only"));
        QTest::mouseClick(r.button("SearchBtn", 1), Qt::LeftButton);
        QCOMPARE(r.run.messages.calls.size(), 1);
        const TestSupport::MessageCall& box = r.run.messages.calls[0];
        QCOMPARE(box.title, QStringLiteral("Save Error!"));
        QCOMPARE(box.icon, MsgIcon::Critical);
        QCOMPARE(box.text, QStringLiteral("CSV -> SearchBtn Error: 62 - Input past end of file ") + path);
        const QString log = QString::fromUtf8(r.run.folder.read(QStringLiteral("Error.log")));
        QVERIFY(log.contains(QStringLiteral("CSV -> SearchBtn, Error: 62 -> Input past end of file ") + path));
        // The file read at the load stays: the end is told again, and the
        // same file still imports.
        QTest::mouseClick(r.button("SearchBtn", 1), Qt::LeftButton);
        QCOMPARE(r.run.messages.calls.size(), 2);
        QVERIFY(r.run.messages.calls[1].text.contains(QStringLiteral("Error: 62 - Input past end of file")));
        // Stepping to the end does not use the file up: the import begins at the first data line
        // again, so "only" lands in range 1. The count of two boxes must stay, as this import
        // neither asks nor fails.
        r.choose(1, {1, 0, 0});
        QTest::mouseClick(r.button("SearchBtn", 2), Qt::LeftButton);
        QCOMPARE(r.run.messages.calls.size(), 2);
        QCOMPARE(ProfData[0].Srchs[1].SrchDesc, QStringLiteral("only"));
    }

    // Fields longer than their box show their start.
    void longFieldsShowTheirStart() {
        CsvRun r;
        QVERIFY(r.open());
        const QByteArray head = "Head " + QByteArray(300, 'h');
        const QByteArray next = "Next " + QByteArray(300, 'n');
        r.load(r.write(QStringLiteral("in.csv"), head + "," + head + "\r\n" + next + "\r\n"));
        auto* first = r.child<QLineEdit>(QStringLiteral("Text1_0"));
        auto* second = r.child<QLineEdit>(QStringLiteral("Text1_1"));
        // Makes sure the text really is wider than the box in the font of the test system;
        // otherwise the cursor checks below would prove nothing.
        QVERIFY(first->fontMetrics().horizontalAdvance(first->text()) > first->width());
        QCOMPARE(first->text(), QString::fromLatin1(head));
        // Setting a text leaves the cursor of a line edit at its end and scrolls there. Position 0
        // is what makes the start visible, while the box still holds the full text.
        QCOMPARE(first->cursorPosition(), 0);
        QCOMPARE(second->cursorPosition(), 0);
        // The next line has one field, so the first box alone gets a new text, and its cursor has
        // to be put back again.
        QTest::mouseClick(r.button("BankBtn", 1), Qt::LeftButton);
        QCOMPARE(first->text(), QString::fromLatin1(next));
        QCOMPARE(first->cursorPosition(), 0);
    }

    void answeringNoLeavesTheBank() {
        CsvRun r;
        QVERIFY(r.open());
        const QStringList before = channelLines(1, 1, ChnlsPerBank);
        r.load(r.write(QStringLiteral("in.csv"), "Desc,Freq\r\na,150.0\r\n"));
        r.choose(0, {1, 2, 0, 0, 0});
        r.run.messages.answerNext(MsgResult::No);
        QTest::mouseClick(r.button("BankBtn", 2), Qt::LeftButton);
        QCOMPARE(r.run.messages.calls.size(), 1);
        QCOMPARE(channelLines(1, 1, ChnlsPerBank), before);
        QVERIFY(!ProfData[0].Banks[1].Changed);
        // "Show Next Line" goes off even though the answer was No, while the import button stays
        // on for another try.
        QVERIFY(!r.button("BankBtn", 1)->isEnabled());
        QVERIFY(r.button("BankBtn", 2)->isEnabled());

        // The same file imports again; "Show Next Line" stays off until a
        // file is loaded again.
        r.run.messages.answerNext(MsgResult::Yes);
        QTest::mouseClick(r.button("BankBtn", 2), Qt::LeftButton);
        QCOMPARE(channelLines(1, 1, 1), QStringList{"150.000000,a,False,False,False"});
        QVERIFY(!r.button("BankBtn", 1)->isEnabled());
        // The same path as before: loading it anew is enough to switch "Show Next Line" on again.
        r.load(r.run.folder.file(QStringLiteral("in.csv")));
        QVERIFY(r.button("BankBtn", 1)->isEnabled());
    }

    // Bank lines have no place in the search ranges, so the window refuses with a plain notice
    // instead of the overwrite question. Tab 10 follows the ten bank tabs and makes CurBank equal
    // to SearchBank.
    void bankImportIsRefusedOnTheSearchTab() {
        CsvRun r;
        QVERIFY(r.open());
        r.load(r.write(QStringLiteral("in.csv"), "Desc,Freq\r\na,150\r\n"));
        r.choose(0, {1, 2, 0, 0, 0});
        TestSupport::pickTab(*r.form->findChild<QTabBar*>(QStringLiteral("BankTab")), 10);
        QCOMPARE(CurBank, SearchBank);
        const QStringList searches = searchLines(1, NumSrchs);
        r.run.messages.answerNext(MsgResult::Yes);  // not asked
        QTest::mouseClick(r.button("BankBtn", 2), Qt::LeftButton);
        // One box with just an OK button: the refusal. Had the question come first, the queued Yes
        // would have let the import go on and the comparisons below would show it.
        QCOMPARE(r.run.messages.calls.size(), 1);
        QCOMPARE(r.run.messages.calls[0].buttons, MsgButtons::Ok);
        QVERIFY(r.run.messages.calls[0].text.contains(QStringLiteral("search limits")));
        QCOMPARE(searchLines(1, NumSrchs), searches);
        for (int b = 1; b <= NumBanks; ++b) QVERIFY(!ProfData[0].Banks[std::size_t(b)].Changed);
        QVERIFY(!ProfData[0].Changed);
        QVERIFY(r.errors().isEmpty());
    }

    // A line that lacks a chosen column, or cannot be read, stops the
    // import before anything is written.
    void damagedDataLinesChangeNothing_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("says");
        QTest::newRow("a line without the chosen column")
            << QByteArray("Desc,Freq,Delay\r\na,150,True\r\nb,151,True\r\nc,152\r\nd,153,True\r\n")
            << QStringLiteral("line 4 has 2 columns, column 3 is chosen");
        // The overlong line is a data line, so the load still succeeds and the fault is told at
        // the import.
        QTest::newRow("an overlong line")
            << QByteArray("Desc,Freq,Delay\r\na,150,True\r\n" + QByteArray(CsvFile::MaxLineBytes + 10, 'x') + "\r\n")
            << QStringLiteral("line 3 of ");
    }

    void damagedDataLinesChangeNothing() {
        QFETCH(QByteArray, csv);
        QFETCH(QString, says);
        CsvRun r;
        QVERIFY(r.open());
        const QStringList bank = channelLines(1, 1, ChnlsPerBank);
        const QStringList searches = searchLines(1, NumSrchs);
        const QString path = r.write(QStringLiteral("in.csv"), csv);

        r.load(path);
        r.choose(0, {1, 2, 3, 0, 0});
        r.run.messages.answerNext(MsgResult::Yes);
        QTest::mouseClick(r.button("BankBtn", 2), Qt::LeftButton);
        // Counted with errors() and not with all the boxes, because the overwrite question belongs
        // to a bank import.
        QCOMPARE(r.errors().size(), 1);
        QVERIFY(r.errors()[0].text.startsWith(QStringLiteral("An Error Occured In CSV BankBtn @ Line:4")));
        QVERIFY2(r.errors()[0].text.contains(says), qPrintable(r.errors()[0].text));
        QCOMPARE(channelLines(1, 1, ChnlsPerBank), bank);
        QVERIFY(!ProfData[0].Banks[1].Changed);

        // Cleared so that the count below covers the search frame alone. That frame asks no
        // question, so its one box has to be the error.
        r.run.messages.calls.clear();
        r.pickMode(1);
        r.load(path);
        r.choose(1, {1, 2, 3});
        QTest::mouseClick(r.button("SearchBtn", 2), Qt::LeftButton);
        QCOMPARE(r.run.messages.calls.size(), 1);
        QCOMPARE(r.run.messages.calls[0].title, QStringLiteral("Save Error!"));
        QVERIFY2(r.run.messages.calls[0].text.contains(says), qPrintable(r.run.messages.calls[0].text));
        QCOMPARE(searchLines(1, NumSrchs), searches);
        QVERIFY(!ProfData[0].Changed);
        QVERIFY(r.run.folder.read(QStringLiteral("Error.log")).contains("CSV -> SearchBtn, Error: "));
    }

    // Files the load cannot take are reported as "CSV Load"; nothing
    // blocks and the buttons stay as they were.
    // Files the load cannot take are reported as "CSV Load"; nothing
    // blocks. On a fresh window the buttons stay off; after a good file,
    // that file stays loaded as it was: its position, choices and import.
    void filesTheLoadRefuses_data() {
        // `kind` tells the test what to put at the path, and `says` is a part of the message.
        // Files without any usable line are reported as the end of the file, since no header is
        // found in them.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("FIFO") << "fifo" << "Error Number: 75  Path/File access error";
        QTest::newRow("device") << "device" << "/dev/zero is not a regular file";
        QTest::newRow("folder") << "folder" << "is not a regular file";
        QTest::newRow("missing file") << "missing" << "Error Number: 53  File not found";
        QTest::newRow("empty file") << "empty" << "Error Number: 62  Input past end of file";
        QTest::newRow("blank lines only") << "blank" << "Error Number: 62  Input past end of file";
        QTest::newRow("rows of empty fields only") << "commas" << "Error Number: 62  Input past end of file";
        // This header consists of commas alone. The length is checked first: it is reported as too
        // long and not skipped as a row of empty fields.
        QTest::newRow("overlong header") << "long" << "Error Number: 14  Out of string space: line 1 of";
        QTest::newRow("larger than 64 MB") << "large" << "bad.csv is larger than 64 MB, the most a CSV file may hold";
    }

    void filesTheLoadRefuses() {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        CsvRun r;
        QVERIFY(r.open());
        // "missing" has no branch below: the path is formed but nothing is created there, which is
        // the case itself.
        const QString path = kind == u"device" ? QStringLiteral("/dev/zero") : r.run.folder.file(QStringLiteral("bad.csv"));
        // Opening a FIFO for reading normally waits for a writer, and there is none here. The load
        // has to recognise the file type without getting stuck.
        if (kind == u"fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == u"folder") QVERIFY(QDir().mkpath(path));
        if (kind == u"empty") r.write(QStringLiteral("bad.csv"), {});
        if (kind == u"blank") r.write(QStringLiteral("bad.csv"), "\r\n  \r\n\n");
        if (kind == u"commas") r.write(QStringLiteral("bad.csv"), ",,,\r\n\r\n , ,\r\n");
        if (kind == u"long") r.write(QStringLiteral("bad.csv"), QByteArray(3 * CsvFile::MaxLineBytes, ','));
        if (kind == u"large") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // One byte above the limit, the smallest size that must be refused.
            QVERIFY(f.resize(CsvFile::MaxFileBytes + 1));  // sparse: no disk used
        }
        // The errors are copied and the record cleared before the checks, so the second call
        // starts from zero. A failing check leaves only this lambda; the test is marked failed but
        // runs on.
        const auto refused = [&] {
            const QList<TestSupport::MessageCall> errors = r.errors();
            r.run.messages.calls.clear();
            QCOMPARE(errors.size(), 1);
            QVERIFY(errors[0].text.startsWith(QStringLiteral("An Error Occured In CSV Load @ Line:3")));
            QVERIFY2(errors[0].text.contains(says), qPrintable(errors[0].text));
        };

        QElapsedTimer clock;
        clock.start();
        r.load(path);
        // Catches a load that returns late, for instance one that reads the endless device up to
        // some limit. A load that never returned would not reach this line.
        QVERIFY(clock.elapsed() < 5000);
        refused();
        QVERIFY(!r.button("BankBtn", 1)->isEnabled());
        QVERIFY(!r.button("BankBtn", 2)->isEnabled());
        QCOMPARE(r.chooser(0, 0)->count(), 0);
        QCOMPARE(r.window->CsvPath(), QString());

        // The second half: a good file is loaded, columns are chosen and one line is shown. The
        // refused load after it must leave the path, the boxes, the choices and the position
        // alone.
        const QString good = r.write(QStringLiteral("good.csv"), "Desc,Freq\r\nkept,150.0\r\nnext,151.0\r\n");
        r.load(good);
        r.choose(0, {1, 2, 0, 0, 0});
        QTest::mouseClick(r.button("BankBtn", 1), Qt::LeftButton);
        r.load(path);
        refused();
        QCOMPARE(r.window->CsvPath(), good);
        QCOMPARE(r.lineBoxes(0).mid(0, 2), (QStringList{"kept", "150.0"}));
        QCOMPARE(r.chooser(0, 1)->currentIndex(), 2);
        // Shows "next" only if the position survived the refused load; from the start of the file
        // it would be "kept" again.
        QTest::mouseClick(r.button("BankBtn", 1), Qt::LeftButton);
        QCOMPARE(r.lineBoxes(0).mid(0, 2), (QStringList{"next", "151.0"}));
        r.run.messages.answerNext(MsgResult::Yes);
        QTest::mouseClick(r.button("BankBtn", 2), Qt::LeftButton);
        QVERIFY(r.errors().isEmpty());
        // Both data lines are stored although both had already been shown: the import does not
        // start at the position of "Show Next Line".
        QCOMPARE(channelLines(1, 1, 2),
                 (QStringList{"150.000000,kept,False,False,False", "151.000000,next,False,False,False"}));
    }

    // The file is read once, at the load: what happens to it on disk
    // afterwards changes neither "Show Next Line" nor either import.
    void theImportTakesWhatTheLoadRead_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("replaced by other lines") << "replace";
        QTest::newRow("grown") << "grow";
        QTest::newRow("removed") << "remove";
        QTest::newRow("replaced by a FIFO") << "fifo";
    }

    // Each change is made between the load and the first use of the data, once for the bank frame
    // and once for the search frame.
    void theImportTakesWhatTheLoadRead() {
        QFETCH(QString, change);
        CsvRun r;
        QVERIFY(r.open());
        const QByteArray csv = "Desc,Freq\r\nfirst,150.0\r\nsecond,151.0\r\n";
        for (int mode = 0; mode < 2; ++mode) {
            r.pickMode(mode);
            const QString path = r.write(QStringLiteral("in.csv"), csv);
            r.load(path);
            // One list serves both frames: the bank frame takes all five entries, the search frame
            // the first three, which there mean description, lower limit and upper limit at its
            // default.
            r.choose(mode, QList<int>{1, 2, 0, 0, 0}.mid(0, mode == 0 ? 5 : 3));
            if (change == u"replace") r.write(QStringLiteral("in.csv"), "Other,Cols\r\nnew,160.0\r\n");
            if (change == u"grow") r.write(QStringLiteral("in.csv"), csv + "third,152.0\r\n" + QByteArray(100000, '\n'));
            // Covers "remove" and "fifo" alike: mkfifo fails when the path exists, so the file has
            // to go before the FIFO can take its place.
            if (change != u"replace" && change != u"grow") QVERIFY(QFile::remove(path));
            if (change == u"fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

            const char* name = mode == 0 ? "BankBtn" : "SearchBtn";
            QTest::mouseClick(r.button(name, 1), Qt::LeftButton);
            QCOMPARE(r.lineBoxes(mode).mid(0, 2), (QStringList{"first", "150.0"}));
            r.run.messages.answerNext(MsgResult::Yes);
            QTest::mouseClick(r.button(name, 2), Qt::LeftButton);
            QVERIFY2(r.errors().isEmpty(), qPrintable(r.errors().value(0).text));
            if (mode == 0) {
                QCOMPARE(channelLines(1, 1, 3).mid(0, 2),
                         (QStringList{"150.000000,first,False,False,False", "151.000000,second,False,False,False"}));
                QVERIFY(ProfData[0].Banks[1].Chnls[3].Desc != u"third");
            } else {
                // The upper limit was left at the default, so both ranges end at 956.
                QCOMPARE(searchLines(1, 2), (QStringList{"150.000000,956.000000,first", "151.000000,956.000000,second"}));
                QVERIFY(ProfData[0].Srchs[3].SrchDesc != u"third");
            }
            // Clears the path for the next round. A FIFO left there would make the next write wait
            // for a reader. In the "remove" case nothing is left to delete, so the result is not
            // checked.
            QFile::remove(path);
        }
    }

    // A file loaded on one tab is that tab's: the other tab's choices and
    // line boxes are emptied and it imports nothing until a file is loaded
    // there again.
    void aLoadOnOneTabClearsTheOther_data() {
        QTest::addColumn<int>("first");
        QTest::newRow("bank, then search") << 0;
        QTest::newRow("search, then bank") << 1;
    }

    // The same steps in both orders. `first` loads a.csv and must lose it when `second` loads
    // b.csv; afterwards `first` loads again.
    void aLoadOnOneTabClearsTheOther() {
        QFETCH(int, first);
        const int second = 1 - first;
        CsvRun r;
        QVERIFY(r.open());
        const QStringList bank = channelLines(1, 1, ChnlsPerBank);
        const QStringList searches = searchLines(1, NumSrchs);
        r.pickMode(first);
        r.load(r.write(QStringLiteral("a.csv"), "Desc,Freq,Delay\r\nfrom a,150.0,True\r\n"));
        // Three entries also serve the bank frame, whose last two choosers then stay at the
        // default.
        r.choose(first, {1, 2, 0});
        r.pickMode(second);
        r.load(r.write(QStringLiteral("b.csv"), "Hi,Lo,Other,Name\r\n200.0,100.0,x,from b\r\n"));
        QCOMPARE(r.window->CsvPath(), r.run.folder.file(QStringLiteral("b.csv")));

        r.pickMode(first);
        // Not just the import is switched off: the boxes are blank and the choosers have lost even
        // their default entry, so no column of the old file can still be picked.
        QCOMPARE(r.lineBoxes(first), QStringList(FrmCsvImport::LineBoxes, QString()));
        for (int i = 0; i < (first == 0 ? 5 : 3); ++i) QCOMPARE(r.chooser(first, i)->count(), 0);
        const char* name = first == 0 ? "BankBtn" : "SearchBtn";
        QVERIFY(!r.button(name, 1)->isEnabled());
        QVERIFY(!r.button(name, 2)->isEnabled());
        r.run.messages.answerNext(MsgResult::Yes);
        // Clicks on disabled buttons must have no effect. The queued answer would let a wrongly
        // started bank import run through, and the unchanged records below would then reveal it.
        QTest::mouseClick(r.button(name, 2), Qt::LeftButton);
        QTest::mouseClick(r.button(name, 1), Qt::LeftButton);
        QVERIFY(r.run.messages.calls.isEmpty());
        QCOMPARE(channelLines(1, 1, ChnlsPerBank), bank);
        QCOMPARE(searchLines(1, NumSrchs), searches);
        QVERIFY(!ProfData[0].Changed);

        // The tab that loaded last imports its own file.
        r.pickMode(second);
        QVERIFY(r.button(second == 0 ? "BankBtn" : "SearchBtn", 2)->isEnabled());
        // The columns of b.csv are Hi, Lo, Other, Name. Description is column 4, "from b", and
        // column 2 gives 100.0. Column 1 holds 200.0: as upper limit of a search range it is
        // stored, as delay flag of a bank it is no true value and gives False.
        r.choose(second, QList<int>{4, 2, 1, 0, 0}.mid(0, second == 0 ? 5 : 3));
        r.run.messages.answerNext(MsgResult::Yes);
        QTest::mouseClick(r.button(second == 0 ? "BankBtn" : "SearchBtn", 2), Qt::LeftButton);
        if (second == 0) QCOMPARE(channelLines(1, 1, 1), QStringList{"100.000000,from b,False,False,False"});
        else QCOMPARE(searchLines(1, 1), QStringList{"100.000000,200.000000,from b"});

        // Loaded again, the first tab works as before.
        r.pickMode(first);
        r.load(r.run.folder.file(QStringLiteral("a.csv")));
        QVERIFY(r.button(name, 1)->isEnabled());
        QVERIFY(r.button(name, 2)->isEnabled());
        QCOMPARE(r.lineBoxes(first).mid(0, 3), (QStringList{"Desc", "Freq", "Delay"}));
        QVERIFY(r.errors().isEmpty());
    }

    // `columns` follows the search choosers: description, lower limit, upper limit. An expected
    // line runs lower, upper, description, so {3, 1, 2} fits files that have the name last.
    void searchImport_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QList<int>>("columns");  // description, lower, upper
        QTest::addColumn<QStringList>("expected");
        QByteArray twelve = "Lo,Hi,Name\r\n";
        QStringList ten;
        for (int i = 1; i <= 12; ++i) {
            twelve += QByteArray::number(100 + i) + ".5," + QByteArray::number(200 + i) + ".25,Range " +
                      QByteArray::number(i) + "\r\n";
            if (i <= 10) ten << QStringLiteral("%1.500000,%2.250000,Range %3").arg(100 + i).arg(200 + i).arg(i);
        }
        QTest::newRow("12 lines fill 10 ranges") << twelve << QList<int>{3, 1, 2} << ten;
        QTest::newRow("defaults") << QByteArray("x\r\n1\r\n2\r\n") << QList<int>{0, 0, 0}
                                  << QStringList(2, QStringLiteral("25.000000,956.000000,UnKnown"));
        // Limits are held to the same range as channel frequencies: 10.0 becomes 25 and 999.0
        // becomes 956. Whole numbers are hertz, so 118000000 becomes 118, and the quoted comma
        // becomes a hyphen.
        QTest::newRow("clamped and hertz")
            << QByteArray("a,b,c\r\n10.0,999.0,\"x,y\"\r\n118000000,136975000,Air\r\n") << QList<int>{3, 1, 2}
            << QStringList{"25.000000,956.000000,x-y", "118.000000,136.975000,Air"};
    }

    // The counterpart of bankImport for the search ranges: memory, list, file after the close and
    // the next run. Every data row expects at least one range, so expected[0] exists.
    void searchImport() {
        QFETCH(QByteArray, csv);
        QFETCH(QList<int>, columns);
        QFETCH(QStringList, expected);
        CsvRun r;
        QVERIFY(r.open());
        auto* bankTab = r.form->findChild<QTabBar*>(QStringLiteral("BankTab"));
        TestSupport::pickTab(*bankTab, 10);
        const QStringList before = searchLines(1, NumSrchs);
        // Noted before the close, because the search file is named after it.
        const QString searchName = SrchName;
        r.pickMode(1);
        r.load(r.write(QStringLiteral("s.csv"), csv));
        r.choose(1, columns);
        QTest::mouseClick(r.button("SearchBtn", 2), Qt::LeftButton);
        // Unlike the bank import, this one overwrites without asking, so no box of any kind may
        // have appeared.
        QVERIFY(r.run.messages.calls.isEmpty());  // no question
        const int n = int(expected.size());
        QCOMPARE(searchLines(1, n), expected);
        QCOMPARE(searchLines(n + 1, NumSrchs), before.mid(n));
        QVERIFY(ProfData[0].Changed);
        auto* list = r.form->findChild<QAbstractItemView*>(QStringLiteral("SearchLV"));
        QCOMPARE(list->model()->index(0, 1).data().toString(), expected[0].section(u',', 0, 0));
        // As in the bank frame, "Show Next Line" goes off once an import has run.
        QVERIFY(!r.button("SearchBtn", 1)->isEnabled());

        QVERIFY(r.run.close());
        const QByteArray file = r.run.folder.read(QStringLiteral("Banks/") + searchName + QStringLiteral(".S83"));
        QCOMPARE(fileLines(file, QStringLiteral("Search"), 1, NumSrchs), expected + before.mid(n));
        QVERIFY(r.run.restart());
        QCOMPARE(searchLines(1, NumSrchs), expected + before.mid(n));
    }

    // On a bank tab the name box keeps the bank's name.
    void searchImportOnABankTab() {
        CsvRun r;
        QVERIFY(r.open());
        auto* bankTxt = r.form->findChild<QLineEdit*>(QStringLiteral("BankTxt"));
        QCOMPARE(bankTxt->text(), ProfData[0].Banks[1].BankName);
        r.pickMode(1);
        r.load(r.write(QStringLiteral("s.csv"), "a\r\nNew range\r\n"));
        r.choose(1, {1, 0, 0});
        QTest::mouseClick(r.button("SearchBtn", 2), Qt::LeftButton);
        QCOMPARE(ProfData[0].Srchs[1].SrchDesc, QStringLiteral("New range"));
        QCOMPARE(bankTxt->text(), ProfData[0].Banks[1].BankName);
        // The list of ranges is looked at after switching to the search tab; its column 3 shows
        // the description.
        TestSupport::pickTab(*r.form->findChild<QTabBar*>(QStringLiteral("BankTab")), 10);
        auto* list = r.form->findChild<QAbstractItemView*>(QStringLiteral("SearchLV"));
        QCOMPARE(list->model()->index(0, 3).data().toString(), QStringLiteral("New range"));
    }

    // The import writes into the profile and bank current at the moment.
    void importFollowsTheMainWindow() {
        CsvRun r;
        QVERIFY(r.open());
        // The window must not be modal, otherwise the tabs of the main window could not be used
        // while it is open.
        QVERIFY(!QApplication::activeModalWidget());
        // Loaded and chosen while profile 0 and bank 1 are current, and then the main window moves
        // on. The target is thus decided at the import and not at the load.
        r.load(r.write(QStringLiteral("in.csv"), "Desc,Freq\r\nsecond,150\r\n"));
        r.choose(0, {1, 2, 0, 0, 0});
        TestSupport::pickTab(*r.form->findChild<QTabBar*>(QStringLiteral("ProfileTab")), 1);
        TestSupport::pickTab(*r.form->findChild<QTabBar*>(QStringLiteral("BankTab")), 4);
        // Profiles count from 0 like their tabs, banks from 1: tab 1 is profile 1, but tab 4 is
        // bank 5.
        QCOMPARE(CurProf, 1);
        r.run.messages.answerNext(MsgResult::Yes);
        QTest::mouseClick(r.button("BankBtn", 2), Qt::LeftButton);
        QCOMPARE(ProfData[1].Banks[5].Chnls[1].Desc, QStringLiteral("second"));
        QVERIFY(ProfData[1].Banks[5].Changed);
        QVERIFY(ProfData[1].Changed);
        // The same bank of the profile that was current at the load must be untouched.
        QVERIFY(!ProfData[0].Banks[5].Changed);
        QVERIFY(!ProfData[0].Changed);
    }

    void theMenuItemAndThePosition() {
        CsvRun r;
        QVERIFY(r.open());
        QAction* item = r.form->findChild<QAction*>(QStringLiteral("CsvImportMenuItem"));
        QVERIFY(item->isChecked());
        // The size is laid down in twips and converted to pixels with TwipsPerPixel, as are the
        // stored positions below.
        QCOMPARE(r.window->size(), QSize(5580, 5040) / TwipsPerPixel);
        r.load(r.write(QStringLiteral("in.csv"), "a\r\n"));
        // Gives the window a state of its own, so that the empty path further down proves that a
        // new window was made and the old one was not shown again.
        QVERIFY(!r.window->CsvPath().isEmpty());
        // A second trigger keeps the one window, checked.
        QVERIFY(TestSupport::triggerMenuItem(*r.form, QStringLiteral("CS&V Import")));
        QCOMPARE(r.form->findChildren<FrmCsvImport*>().size(), 1);
        QVERIFY(item->isChecked());

        // Unloading stores the position in twips, hence the factor in the comparisons; the menu
        // item loses its check at once.
        r.window->move(150, 90);
        r.window->Unload();
        QVERIFY(!item->isChecked());
        QCOMPARE(CSVWindowPos.Top, 90 * TwipsPerPixel);
        QCOMPARE(CSVWindowPos.Left, 150 * TwipsPerPixel);
        QVERIFY(ProfData[0].Changed);  // moved: the program's close writes its place
        // The window object is deleted later, from the event loop, so the test waits for the
        // pointer to turn null. Otherwise the search for the second window could find the old one.
        QTRY_VERIFY(r.window.isNull());

        // Opened again: a fresh window at the stored position, higher on
        // the systems that need it.
        IsXPorVista = true;
        QVERIFY(TestSupport::triggerMenuItem(*r.form, QStringLiteral("CS&V Import")));
        auto* second = r.form->findChild<FrmCsvImport*>();
        QVERIFY(second);
        QCOMPARE(second->pos(), QPoint(150, 90));
        // With IsXPorVista set the window is 150 twips higher; the sum is formed in twips before
        // the conversion.
        QCOMPARE(second->height(), (5040 + 150) / TwipsPerPixel);
        QCOMPARE(second->CsvPath(), QString());
        QVERIFY(item->isChecked());

        // The main window's close unloads it.
        QPointer<FrmCsvImport> open = second;
        // Moved again so that the close has a new position to store; the old value would not show
        // whether the window was really unloaded.
        open->move(300, 120);
        QVERIFY(r.run.close());
        QCOMPARE(CSVWindowPos.Left, 300 * TwipsPerPixel);
        // After the close the window may already be deleted or may merely be unloaded; both are
        // accepted, and the null check has to come first.
        QVERIFY(!open || !open->IsLoaded());
    }
};

// The moc include belongs here because the Q_OBJECT class is defined in this source file and not
// in a header; without it the test slots would not link.
BW_TEST_MAIN_GUI(TestCsvImport)
#include "tst_csvimport.moc"
