// The built program, started as a process of its own on a private data
// folder (offscreen): one copy per data folder, a lock left by a killed
// copy taken over, and SIGTERM or SIGHUP saving as the close does.

#include "core/DataFolderLock.h"
#include "core/Defaults.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QProcess>

#include <csignal>

namespace {

constexpr int Patience = 30000;  // ms, for a start under load
const QByteArray Refusal = "Bandwright is already running with this data folder.";

// A home of its own for the program: its data folder, configuration and
// the rest of what the desktop keeps.
struct Home {
    QTemporaryDir root;
    QString data() const { return root.filePath(QStringLiteral("data")); }
    QString lockFile() const { return data() + u'/' + DataFolderLock::FileName(); }
};

// One run of the built program.
class Program {
public:
    explicit Program(const Home& home) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("BANDWRIGHT_HOME"), home.data());
        for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = home.root.filePath(QString::fromLatin1(var).toLower());
            QDir().mkpath(folder);
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            env.insert(QLatin1String(var), folder);
        }
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(BANDWRIGHT_BINARY), QStringList());
        m_process.waitForStarted(Patience);
    }
    ~Program() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        m_process.waitForFinished(Patience);
    }

    qint64 pid() const { return m_process.processId(); }
    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }
    QByteArray errors() {
        m_errors += m_process.readAllStandardError();
        return m_errors;
    }
    bool running() const { return m_process.state() == QProcess::Running; }
    // Waits for the end; true when the program ended by itself with `code`.
    bool endsWith(int code) {
        if (!m_process.waitForFinished(Patience)) return false;
        errors();
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == code;
    }

private:
    QProcess m_process;
    QByteArray m_errors;
};

// The process id the data folder's lock file names, or 0.
qint64 lockHolder(const Home& home) {
    QFile f(home.lockFile());
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readLine().trimmed().toLongLong();
}

// Every file and folder below `root`, with its size and time.
QStringList snapshot(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi = it.nextFileInfo();
        out << QStringLiteral("%1 %2 %3").arg(QDir(root).relativeFilePath(fi.filePath())).arg(fi.size()).arg(fi.lastModified().toMSecsSinceEpoch());
    }
    out.sort();
    return out;
}

// What the next start finds in the folder.
void loadAsTheNextStart(const Home& home) {
    const QByteArray own = qgetenv("BANDWRIGHT_HOME");
    qputenv("BANDWRIGHT_HOME", QFile::encodeName(home.data()));
    ResetGlobals();
    ModPro83::SetDefChans();
    ModPro83::SetDefSearch();
    ModMain::Load_Profiles();
    qputenv("BANDWRIGHT_HOME", own);
}

}  // namespace

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    // A second start on a folder in use says so, waits for its box to be
    // answered and ends without writing anything; the first copy keeps
    // the folder and releases it when it ends.
    void secondCopyIsRefused() {
        Home home;
        Program first(home);
        QTRY_VERIFY_WITH_TIMEOUT(lockHolder(home) == first.pid(), Patience);
        const QStringList before = snapshot(home.root.path() + QStringLiteral("/data")) +
                                   snapshot(home.root.path() + QStringLiteral("/xdg_config_home"));

        Program second(home);
        QTRY_VERIFY_WITH_TIMEOUT(second.errors().contains(Refusal), Patience);
        QVERIFY(second.running());  // its message box waits for the user
        second.signal(SIGTERM);     // answered as by Escape
        QVERIFY2(second.endsWith(1), second.errors().constData());
        QCOMPARE(snapshot(home.root.path() + QStringLiteral("/data")) +
                     snapshot(home.root.path() + QStringLiteral("/xdg_config_home")),
                 before);
        QCOMPARE(lockHolder(home), first.pid());

        first.signal(SIGTERM);
        QVERIFY2(first.endsWith(0), first.errors().constData());
        QVERIFY(!first.errors().contains(Refusal));
        QVERIFY(!QFile::exists(home.lockFile()));
    }

    // The lock of a copy killed with SIGKILL stays behind; the next start
    // takes it over and runs as usual.
    void killedCopysLockIsTakenOver() {
        Home home;
        {
            Program killed(home);
            QTRY_VERIFY_WITH_TIMEOUT(lockHolder(home) == killed.pid(), Patience);
            killed.signal(SIGKILL);
            QVERIFY(!killed.endsWith(0));
        }
        QVERIFY(QFile::exists(home.lockFile()));
        Program next(home);
        QTRY_VERIFY_WITH_TIMEOUT(lockHolder(home) == next.pid(), Patience);
        next.signal(SIGTERM);
        QVERIFY2(next.endsWith(0), next.errors().constData());
        QVERIFY(!next.errors().contains(Refusal));
        QVERIFY(QFile::exists(home.data() + QStringLiteral("/Profiles.ini")));
    }

    // SIGTERM and SIGHUP save what the close saves (on a first run: the
    // ten new profiles with their banks and search files), then the
    // program ends; the next start finds it all.
    void signalSavesLikeTheClose_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalSavesLikeTheClose() {
        QFETCH(int, signalNumber);
        Home home;
        Program program(home);
        // Under way: its start has made the folder of the banks.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(home.data() + QStringLiteral("/Banks")).isDir(), Patience);
        program.signal(signalNumber);
        QVERIFY2(program.endsWith(0), program.errors().constData());
        QDirIterator it(home.data(), {QStringLiteral("*.ini"), QStringLiteral("*.B83"), QStringLiteral("*.S83")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) files += it.next().isEmpty() ? 0 : 1;
        QCOMPARE(files, 1 + 10 + 100 + 10);
        QVERIFY(!QFile::exists(home.data() + QStringLiteral("/Error.log")));

        TestSupport::RecordingMessages messages;
        loadAsTheNextStart(home);
        QVERIFY(messages.calls.isEmpty());
        for (int p = 1; p < NumProfiles; ++p) QVERIFY(!ProfData[p].Changed);
        QCOMPARE(ProfData[7].Banks[10].BankName, QStringLiteral("Bank80"));
        QCOMPARE(ProfData[7].Banks[10].Chnls[20].Desc, QStringLiteral("Chan #200"));
        ResetGlobals();
    }
};

BW_TEST_MAIN_CORE(TestProgram)
#include "tst_program.moc"
