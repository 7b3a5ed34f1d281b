// The web import while the current bank goes to the simulated scanner (on
// a thread of its own), on a data folder a first run saved: at channel 5
// an import into that very bank, [Yes], Abort, then an agency the service
// answers only after 1.5 s. The upload keeps its pace and sends the bank
// as it was at its start; the import windows work meanwhile; afterwards
// the bank, its file and the next run hold it as before the import.

#include "core/Globals.h"
#include "import/AnswerTree.h"
#include "link/Pro83Comm.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/ImportRuns.h"
#include "tests/support/import/ImportScenarios.h"
#include "tests/support/link/LinkTestSupport.h"
#include "tests/support/link/ScannerSim.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace TestSupport;
using namespace TestSupport::ImportRuns;
using namespace TestSupport::Scenarios;
using namespace std::chrono_literals;
namespace World = TestSupport::ImportWorld;

namespace {

constexpr auto Pause = 150ms;
constexpr auto Slack = 50ms;

// The frames an upload of bank 1 sends for these channels.
QList<QByteArray> framesOf(const BankRec& bank) {
    QList<QByteArray> frames{Pro83Comm::BuildStartCom()};
    for (int slot = 1; slot <= ChnlsPerBank; ++slot) {
        const ChnlRec& c = bank.Chnls[std::size_t(slot)];
        frames << Pro83Comm::BuildChanStr(std::uint8_t(slot), Pro83Comm::Freq2Str(c.Freq), c.Delay, c.Priority, c.LockOut);
    }
    return frames << Pro83Comm::BuildStopCom();
}

}  // namespace

class TestWebImportUpload : public QObject {
    Q_OBJECT

private slots:
    void importDuringAnUpload() {
        WebImportRun run;
        run.folder.write(QStringLiteral("Main.ini"), "[Settings]\r\nPro83Cable=3\r\nCommPort=1\r\n");
        FrmImportRR* w = savedAndLoggedIn(run);
        QVERIFY(w && steps(*w, Franklin));
        MainForm& form = *run.form();
        ScannerSim sim;
        QVERIFY(sim.open());
        sim.setByteTime(std::chrono::nanoseconds(0));
        run.ports.insert(1, sim.slavePath());
        MapOnlyPorts(run.ports);
        LinkTimings timings = ShortTimings();
        timings.pauseBank = Pause;
        timings.replyTimeout = 5s;
        form.Link().setTimings(timings);
        sim.runOnOwnThread();
        QVERIFY(tick(*w->TV1(), QStringLiteral("c1")));
        const BankRec atStart = bank();
        const QList<QByteArray> sentAtStart = framesOf(atStart);
        const QByteArray file = run.folder.read(QStringLiteral("Banks/Bank01.B83"));
        run.service.setFailure(QStringLiteral("getAgencyInfo"), Failure::Delay, 1500);

        bool uploadingAtImport = false, imported = false, backAfterAbort = false, treeFilled = false;
        bool done = false;
        QElapsedTimer clock;
        clock.start();
        qint64 pickMs = -1;
        const auto meanwhile = [&] {
            uploadingAtImport = form.Link().IsSending();
            FrmVerifyRRChan* v = importTicked(run, *w, {}, 1, MsgResult::Yes);
            QVERIFY(v);
            imported = changedSlots(bank(), atStart) == range(1, ChnlsPerBank);
            QVERIFY(click(*v->AbortBtn()));
            backAfterAbort = changedSlots(bank(), atStart).isEmpty();
            const qint64 before = clock.elapsed();
            QVERIFY(steps(*w, {"option:2", "system:" + World::FranklinPoliceName}));
            pickMs = clock.elapsed() - before;
            // "Police" with "Dispatch" (2) and "Tactical" (1).
            treeFilled = w->Tv1Tag() == QLatin1String("CountyAgency") && w->TV1()->Count() == 6;
            done = true;
        };
        connect(&form.Link(), &Pro83Comm::SendingChnl, w, [&](quint8 n) {
            if (n == 5) QTimer::singleShot(0, w, meanwhile);
        });

        QVERIFY(triggerMenuItem(form, QStringLiteral("Upload &Current Bank")));
        QTRY_VERIFY(done);
        QVERIFY(uploadingAtImport);
        QVERIFY(imported);
        QVERIFY(backAfterAbort);
        QVERIFY(treeFilled);
        QVERIFY2(pickMs >= 1500, qPrintable(QString::number(pickMs)));

        const QList<ScannerSim::Frame> frames = sim.frames();
        QCOMPARE(frames.size(), 22);
        QCOMPARE(BytesOf(frames), sentAtStart);
        QVERIFY2(sim.problems().isEmpty(), qPrintable(sim.problems().join(u'\n')));
        const QString gap = GapBeyond(frames, Pause + Slack);
        QVERIFY2(gap.isEmpty(), qPrintable(gap));
        QCOMPARE(changedSlots(bank(), atStart), QList<int>());
        QVERIFY(run.messages.calls.size() == 1);  // the question
        QVERIFY(run.close());
        QCOMPARE(run.folder.read(QStringLiteral("Banks/Bank01.B83")), file);
        QVERIFY(run.restart());
        QCOMPARE(changedSlots(bank(), atStart), QList<int>());
    }
};

BW_TEST_MAIN_GUI(TestWebImportUpload)
#include "tst_webimport_upload.moc"
