/*
 * Checks what happens when an error is reported: a dialog asks whether to suppress further ones,
 * and an entry is appended to Error.log in the data folder. The tests put a temporary folder and a
 * message recorder in place before calling Report_Error, then read both. Answering Yes sets
 * SuppressErrors, which silences later dialogs but not the log. If the log itself cannot be
 * written, that is told in a second dialog and goes no further.
 */
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace ModMain;

class TestErrorReport : public QObject {
    Q_OBJECT

private slots:
    void dialogAndLogEntry() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        Report_Error(QStringLiteral("ModMain -> Load_Settings"), 12, {13, QStringLiteral("Type mismatch")});
        QCOMPARE(messages.calls.size(), 1);
        const TestSupport::MessageCall& call = messages.calls[0];
        QCOMPARE(call.title, QStringLiteral("Bandwright Error"));
        QCOMPARE(call.buttons, MsgButtons::YesNo);
        QCOMPARE(call.icon, MsgIcon::Critical);
        QCOMPARE(call.text, QStringLiteral("An Error Occured In ModMain -> Load_Settings @ Line:12\r\n\r\n"
                                           "Error Number: 13  Type mismatch\r\n\r\nSuppress Further Errors If Possible?"));
        // The procedure name is also left in the global ErrProc, not only in the dialog and the
        // log.
        QCOMPARE(ErrProc, QStringLiteral("ModMain -> Load_Settings"));
        const QString log = QString::fromUtf8(folder.read(QStringLiteral("Error.log")));
        // The date may be in whatever form the system uses, so only its first character is
        // checked; the time must be hh:mm:ss. The anchors at both ends make sure that nothing but
        // this one entry was written.
        static const QRegularExpression entry(QStringLiteral(
            "^\\r\\n-- Error Occured: \\S.* - \\d\\d:\\d\\d:\\d\\d --\\r\\n"
            "ModMain -> Load_Settings @ Line:12, Error: 13 -> Type mismatch\\r\\n$"));
        QVERIFY2(entry.match(log).hasMatch(), qPrintable(log));
    }

    void yesSuppressesLaterDialogsButNotTheLog() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        // The answer has to be queued before the report, since the dialog is answered inside the
        // call.
        messages.answerNext(MsgResult::Yes);
        Report_Error(QStringLiteral("A -> One"), 1, {5, QStringLiteral("first")});
        Report_Error(QStringLiteral("A -> Two"), 2, {6, QStringLiteral("second")});
        Report_Error(QStringLiteral("A -> Three"), 3, {7, QStringLiteral("third")});
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(SuppressErrors);
        const QByteArray log = folder.read(QStringLiteral("Error.log"));
        // One entry per report, although only the first was shown: suppression must not cost the
        // user the record of later errors.
        QCOMPARE(log.count("-- Error Occured: "), 3);
        QVERIFY(log.contains("A -> Three @ Line:3, Error: 7 -> third\r\n"));
    }

    void noKeepsShowingDialogs() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        // No answer is queued, so the recorder's own reply is used, and it must not count as Yes,
        // or the second dialog would be missing.
        Report_Error(QStringLiteral("A -> One"), 1, {5, QStringLiteral("x")});
        Report_Error(QStringLiteral("A -> Two"), 1, {5, QStringLiteral("y")});
        QCOMPARE(messages.calls.size(), 2);
        QVERIFY(!SuppressErrors);
    }

    void emptyDescription() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        Report_Error(QStringLiteral("X -> Y"), 4, {9, QString()});
        // The separators stay when there is no description: two blanks after the number here, and
        // the arrow with a blank in the log.
        QVERIFY(messages.calls[0].text.contains(QStringLiteral("\r\nError Number: 9  \r\n")));
        QVERIFY(folder.read(QStringLiteral("Error.log")).endsWith("X -> Y @ Line:4, Error: 9 -> \r\n"));
    }

    void twoErrorsTwoEntries() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        Report_Error(QStringLiteral("X -> A"), 1, {1, QStringLiteral("a")});
        Report_Error(QStringLiteral("X -> B"), 2, {2, QStringLiteral("b")});
        // Splitting at LF leaves the CR on each piece, so an empty line shows as a lone "\r".
        // Pieces 0 to 2 are the first entry and 3 to 5 the second.
        const QList<QByteArray> lines = folder.read(QStringLiteral("Error.log")).split('\n');
        QCOMPARE(lines.size(), 7);  // 2 x (blank, header, entry) + what follows the last line end
        QCOMPARE(lines[0], QByteArray("\r"));
        QCOMPARE(lines[3], QByteArray("\r"));
        QVERIFY(lines[5].startsWith("X -> B @ Line:2"));
    }

    void logIsAppendedNeverTruncated() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        folder.write(QStringLiteral("Error.log"), "older entries\r\n");
        Report_Error(QStringLiteral("X -> A"), 1, {1, QStringLiteral("a")});
        QVERIFY(folder.read(QStringLiteral("Error.log")).startsWith("older entries\r\n\r\n-- Error Occured: "));
    }

    // A log that cannot be written tells the dialog once and never loops; a
    // FIFO in its place is never opened, so nothing blocks.
    void unwritableLogGoesToTheDialogOnly_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("folder") << false;
        QTest::newRow("FIFO") << true;
    }
    void unwritableLogGoesToTheDialogOnly() {
        QFETCH(bool, fifo);
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        const QString log = folder.file(QStringLiteral("Error.log"));
        QVERIFY(fifo ? TestSupport::MakeFifo(log) : QDir(folder.path()).mkdir(QStringLiteral("Error.log")));
        // Set up before the report, because opening a FIFO with no reader at the other end can
        // wait forever and would hang the whole run.
        const TestSupport::HangGuard guard(20);
        Report_Error(QStringLiteral("X -> A"), 3, {1, QStringLiteral("a")});
        // First the error itself, then the failure to log it. A third would mean that the logging
        // failure was reported through the log again.
        QCOMPARE(messages.calls.size(), 2);
        QVERIFY(messages.calls[0].text.startsWith(QStringLiteral("An Error Occured In X -> A @ Line:3")));
        QVERIFY(messages.calls[1].text.startsWith(QStringLiteral("An Error Occured In ModMain -> SaveToErrorLog @ Line:")));
        // What stood in the log's place is still there: the folder is a folder, and the FIFO is
        // neither folder nor regular file, so it was not replaced by a new log.
        QCOMPARE(QFileInfo(log).isDir(), !fifo);
        QCOMPARE(QFileInfo(log).isFile(), false);
        // Suppressed: nothing at all is shown, and nothing recurses.
        messages.calls.clear();
        // The failure to write the log obeys the same flag as the error, so neither dialog
        // appears.
        SuppressErrors = true;
        Report_Error(QStringLiteral("X -> B"), 1, {1, QStringLiteral("b")});
        QVERIFY(messages.calls.isEmpty());
    }

    // A disk that fills up while the entry is written: the dialog tells, and
    // the log keeps no half entry (nor appears empty).
    void fullDiskLeavesNoHalfEntry_data() {
        QTest::addColumn<QByteArray>("older");
        QTest::newRow("existing log") << QByteArray("older entries\r\n");
        QTest::newRow("no log yet") << QByteArray();
    }
    void fullDiskLeavesNoHalfEntry() {
        QFETCH(QByteArray, older);
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        if (!older.isEmpty()) folder.write(QStringLiteral("Error.log"), older);
        {
            // Twenty bytes hold the entry's blank line and "-- Error Occured: ", so writing breaks
            // off inside the header, just before the date. With the 15 older bytes the limit is
            // 35. The block ends the limit before the files are examined.
            const TestSupport::FileSizeLimit full(older.size() + 20);
            Report_Error(QStringLiteral("X -> A"), 1, {61, QStringLiteral("Disk full")});
        }
        QCOMPARE(messages.calls.size(), 2);
        // A log that existed is cut back to its old length; one created for this entry has to be
        // gone again, not left empty.
        QCOMPARE(QFileInfo::exists(folder.file(QStringLiteral("Error.log"))), !older.isEmpty());
        QCOMPARE(folder.read(QStringLiteral("Error.log")), older);
    }

    // A folder copied from Windows: the log of another case is appended to.
    void logOfAnotherCase() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        folder.write(QStringLiteral("ERROR.LOG"), "from windows\r\n");
        Report_Error(QStringLiteral("X -> A"), 1, {1, QStringLiteral("a")});
        QVERIFY(folder.read(QStringLiteral("ERROR.LOG")).startsWith("from windows\r\n\r\n-- Error Occured: "));
        // Where file names ignore case, "Error.log" also finds the old file, so its existence
        // alone proves nothing; its real name must then still be ERROR.LOG.
        QVERIFY(!QFileInfo::exists(folder.file(QStringLiteral("Error.log"))) ||
                QFileInfo(folder.file(QStringLiteral("Error.log"))).canonicalFilePath().endsWith(QLatin1String("ERROR.LOG")));
    }
};

BW_TEST_MAIN_CORE(TestErrorReport)
#include "tst_errorreport.moc"
