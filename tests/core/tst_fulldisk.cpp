// Saving onto a real full disk, a small tmpfs mounted over the data folder
// (skipped where mounting is not allowed): the user is told, and no file
// is emptied or cut.

#include "core/Defaults.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/Utilities.h"
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QFile>

using namespace ModMain;

namespace {

void startUp() {
    Make_BanksDir();
    ModPro83::SetDefChans();
    ModPro83::SetDefSearch();
    Load_Profiles();
}

// Every file of the data folder with its bytes, the filler left out.
QMap<QString, QByteArray> contents(const QString& root) {
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("/filler"))) continue;
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        out.insert(QDir(root).relativeFilePath(path), f.readAll());
    }
    return out;
}

// A file the program wrote is whole: it ends where its last key ends.
bool whole(const QString& name, const QByteArray& bytes) {
    if (name.endsWith(QLatin1String(".B83"))) return bytes.contains("\r\nChannel20=") && bytes.endsWith("\r\n");
    if (name.endsWith(QLatin1String(".S83"))) return bytes.contains("\r\nSearch10=") && bytes.endsWith("\r\n");
    if (name == QLatin1String("Profiles.ini")) return bytes.startsWith("[Profiles]\r\n") && bytes.endsWith("\r\n");
    if (name.endsWith(QLatin1String(".ini"))) return bytes.contains("\r\nBank10=") && bytes.endsWith("\r\n");
    return !bytes.isEmpty();  // Error.log
}

}  // namespace

class TestFullDisk : public QObject {
    Q_OBJECT

private slots:
    // The first run's close writes 121 files; a 64 KB disk holds a few.
    void firstRunCloseOnASmallDisk() {
        TestSupport::DataFolder folder;
        TestSupport::SmallDisk disk(folder.path(), 64 * 1024);
        if (!disk.mounted()) QSKIP(qPrintable(disk.why()));
        TestSupport::RecordingMessages messages;
        startUp();
        QVERIFY(!Save_Profiles());
        QVERIFY(!messages.errorDialogs().isEmpty());
        QVERIFY(messages.errorDialogs().first().text.contains(QLatin1String("Error Number: 61  Disk full: ")));
        const auto files = contents(folder.path());
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY2(whole(it.key(), it.value()), qPrintable(it.key() + QStringLiteral(": ") + QString::fromLatin1(it.value().left(60))));
        // What did not reach the disk is still to be saved.
        int unsaved = 0;
        for (int p = 1; p < NumProfiles; ++p) unsaved += ProfData[p].Changed ? 1 : 0;
        QVERIFY(unsaved > 0);
    }

    // Files saved before keep every byte when the disk has filled meanwhile.
    void fullDiskKeepsTheOldFiles() {
        TestSupport::DataFolder folder;
        TestSupport::SmallDisk disk(folder.path(), 2 * 1024 * 1024);
        if (!disk.mounted()) QSKIP(qPrintable(disk.why()));
        TestSupport::RecordingMessages messages;
        startUp();
        ProfData[0].Changed = true;
        QVERIFY(Save_Profiles());
        const auto before = contents(folder.path());
        QCOMPARE(before.size(), 133);  // 11 settings files, the list, 11 search files and 110 banks
        QVERIFY(disk.fill());

        for (int p = 0; p < NumProfiles; ++p) {
            ProfData[p].Changed = true;
            for (int b = 1; b <= NumBanks; ++b) {
                ProfData[p].Banks[b].Chnls[1].Desc = QStringLiteral("changed");
                ProfData[p].Banks[b].Changed = true;
            }
        }
        QVERIFY(!Save_Profiles());
        QVERIFY(!messages.errorDialogs().isEmpty());
        auto after = contents(folder.path());
        after.remove(QStringLiteral("Error.log"));
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it) QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        for (int p = 0; p < NumProfiles; ++p) QVERIFY(ProfData[p].Changed);
    }
};

BW_TEST_MAIN_CORE(TestFullDisk)
#include "tst_fulldisk.moc"
