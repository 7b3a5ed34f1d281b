// The data folder's lock in this process: a folder held elsewhere is
// refused with its message before anything is written, a lock file that
// names no process is taken over once it is old, and a folder that cannot
// hold a lock file is told.

#include "core/AppInfo.h"
#include "core/DataFolderLock.h"
#include "core/Globals.h"
#include "core/Startup.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QLockFile>

namespace {

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class TestDataFolderLock : public QObject {
    Q_OBJECT

private slots:
    // Another holder (here a second lock object, alive in this process):
    // the start says so and leaves the folder as it was.
    void folderInUseIsRefused() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        QLockFile other(folder.file(DataFolderLock::FileName()));
        QVERIFY(other.tryLock(0));
        const QStringList before = entries(folder.path());
        bool shown = false;
        QVERIFY(!ModMain::Main([&] { return shown = true; }));
        QVERIFY(!shown);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].text, QStringLiteral("Bandwright is already running with this data folder."));
        QCOMPARE(entries(folder.path()), before);
        other.unlock();
        QCOMPARE(DataFolderLock::Take(), DataFolderLock::Outcome::Held);
        QCOMPARE(DataFolderLock::Take(), DataFolderLock::Outcome::Held);  // held already
        DataFolderLock::Release();
        QVERIFY(!QFile::exists(folder.file(DataFolderLock::FileName())));
    }

    // A lock file without a process in it (a disk that filled as it was
    // written): taken over once it is old, left alone while it may still
    // be being written.
    void lockFileWithoutAProcess_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("taken");
        QTest::newRow("empty, old") << QByteArray() << 60 << true;
        QTest::newRow("garbage, old") << QByteArray("not a lock\n") << 60 << true;
        QTest::newRow("empty, just written") << QByteArray() << 0 << false;
    }
    void lockFileWithoutAProcess() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, ageSeconds);
        QFETCH(bool, taken);
        TestSupport::DataFolder folder;
        folder.write(DataFolderLock::FileName(), bytes);
        QFile lock(folder.file(DataFolderLock::FileName()));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        lock.close();
        QCOMPARE(DataFolderLock::Take(), taken ? DataFolderLock::Outcome::Held : DataFolderLock::Outcome::InUse);
        DataFolderLock::Release();
    }

    // A data folder that cannot be made: told, and nothing starts.
    void folderThatCannotBeMade() {
        TestSupport::DataFolder folder;
        TestSupport::RecordingMessages messages;
        folder.write(QStringLiteral("file"), "x");
        qputenv("BANDWRIGHT_HOME", QFile::encodeName(folder.file(QStringLiteral("file/data"))));
        bool shown = false;
        QVERIFY(!ModMain::Main([&] { return shown = true; }));
        QVERIFY(!shown);
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY2(messages.calls[0].text.startsWith(QStringLiteral("Bandwright can not use its data folder: ")),
                 qPrintable(messages.calls[0].text));
        QVERIFY(messages.errorDialogs().isEmpty());
    }
};

BW_TEST_MAIN_CORE(TestDataFolderLock)
#include "tst_datafolderlock.moc"
