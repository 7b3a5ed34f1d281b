// The link as the windows see it: its settings, the jobs it hands to its
// thread, and the events it passes on in their order.
#include "link/Pro83Comm.h"

#include "link/LinkWorker.h"

#include "core/Globals.h"
#include "core/Platform.h"
#include "core/Records.h"
#include "core/Utilities.h"
#include "core/Wait.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScopeGuard>

#include <utility>

namespace {

// Keeps the link's settings and state on the window's side and leaves the port work to a worker on
// a second thread. Short port calls block until the worker has run them, while RunJob queues an
// upload or a preparation and waits in an event loop until the job's closing event fills its
// JobEnd. The worker's news comes back through a locked queue, which Drain empties and Dispatch
// turns into field changes and signals. m_sending is set before a job starts and cleared by its
// closing event; in between, further jobs and changes of port or cable are refused.
template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

void LinkEventQueue::Push(LinkEvent::Any event) {
    {
        const QMutexLocker lock(&m_mutex);
        m_events.push_back(std::move(event));
    }
    // Emitted after the lock is released: a directly connected slot that called Pop would
    // otherwise block on the mutex its own thread holds.
    emit Pushed();
}

std::optional<LinkEvent::Any> LinkEventQueue::Pop() {
    const QMutexLocker lock(&m_mutex);
    if (m_events.empty()) return std::nullopt;
    LinkEvent::Any event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

Pro83Comm::Pro83Comm(QObject* parent) : QObject(parent) {
    connect(&m_events, &LinkEventQueue::Pushed, this, &Pro83Comm::Drain, Qt::QueuedConnection);
    m_worker = new LinkWorker(m_events);
    m_worker->moveToThread(&m_thread);
    // The worker lives on m_thread, so that thread deletes it as it finishes. The wait in the
    // destructor sees this done before m_events, which the worker was given, is destroyed.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("Pro83Comm link"));
    m_thread.start();
}

Pro83Comm::~Pro83Comm() {
    LinkWorker* worker = m_worker;
    // Stop gets its turn only when the worker's thread is back in its event loop, so this waits
    // behind a running job. Called from the link's own thread it would deadlock.
    QMetaObject::invokeMethod(worker, [worker] { worker->Stop(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void Pro83Comm::Call(const std::function<void(LinkWorker&)>& call) {
    LinkWorker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, &call] { call(*worker); }, Qt::BlockingQueuedConnection);
    // Inside a handler this returns at once, and the events stay queued for the Drain already
    // under way.
    Drain();  // what it had to tell, before the call returns
}

Pro83Comm::JobEnd Pro83Comm::RunJob(std::function<void(LinkWorker&)> job) {
    JobEnd end;
    // An UploadEnded handler may start the next upload before the first RunJob has returned. That
    // job gets its own `end`, and the guard below puts the outer pointer back, so m_job is not
    // left pointing into a finished call.
    JobEnd* const outerJob = std::exchange(m_job, &end);
    // Called from a handler of the link's own events, this job's events
    // must still get through while it waits.
    const bool outerDispatch = std::exchange(m_dispatching, false);
    const auto restore = qScopeGuard([&] {
        m_job = outerJob;
        m_dispatching = outerDispatch;
    });
    m_sending = true;
    LinkWorker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, job = std::move(job)] { job(*worker); }, Qt::QueuedConnection);
    Wait::Loop wait(Wait::Input::Allowed);
    // JobEnded is shared by the jobs, so a nested job's end can wake this loop too; end.done
    // decides whether the wait is over.
    wait.wakeOn(this, &Pro83Comm::JobEnded);
    while (!end.done) wait.runUntil(QDeadlineTimer(QDeadlineTimer::Forever));
    return end;
}

void Pro83Comm::Drain() {
    if (m_dispatching) return;  // a handler runs a loop of its own: the rest waits for it
    m_dispatching = true;
    // The guard also clears the flag when a handler throws; left set, it would make later calls of
    // Drain return at once.
    const auto done = qScopeGuard([this] { m_dispatching = false; });
    while (std::optional<LinkEvent::Any> event = m_events.Pop()) Dispatch(*event);
}

void Pro83Comm::Dispatch(LinkEvent::Any& event) {
    using namespace LinkEvent;
    // Clears m_sending before the closing signals go out, so their handlers can start another job.
    // m_job is null when no RunJob is waiting.
    const auto endJob = [this](auto note) {
        m_sending = false;
        if (m_job) {
            note(*m_job);
            m_job->done = true;
        }
    };
    std::visit(Overloaded{
                   [this](const Sending& e) {
                       if (e.search) emit SendingSrch(quint8(e.number));
                       else emit SendingChnl(quint8(e.number));
                   },
                   [this](const Debug& e) {
                       if (m_inDebug) emit DebugInfo(e.list, QString::fromLatin1(e.line));
                   },
                   [this](const TimedOut&) { emit RxTimeOut(); },
                   [this](const Port& e) { NotePort(e.state); },
                   [this](const LinkEvent::LastCmd& e) { m_lastCmd = e.frame; },
                   [](const Message& e) { Platform::MsgBox(e.text, MsgButtons::Ok, e.icon); },
                   [this](const LogStopped&) { emit CommLogStopped(); },
                   [this, &endJob](const Prepared& e) {
                       // Stored whether or not the preparation succeeded, and before JobEnded, so
                       // its handlers already read the new values.
                       m_commStatus = e.result.commStatus;
                       m_powerOn = e.result.powerOn;
                       m_baudRate = e.result.baudRate;
                       m_settings = e.result.settings;
                       endJob([&](JobEnd& end) { end.prepared = e.result.ok; });
                       emit JobEnded();
                   },
                   [this, &endJob](const Ended& e) {
                       endJob([&](JobEnd& end) { end.result = e.result; });
                       emit UploadEnded(e.result);
                       emit JobEnded();
                   },
               },
               event);
}

void Pro83Comm::NotePort(const PortOpenState& state) {
    // A state can come both from a call's result and from a queued Port event. With change 7
    // noted, a late event with change 6 or 7 is ignored, so an old state cannot replace a newer
    // one.
    if (state.change > m_portOpen.change) m_portOpen = state;
}

bool Pro83Comm::setCommPort(int port) {
    if (m_sending) return false;
    m_commPort = port;
    return true;
}

void Pro83Comm::setComPortOpen(bool open) {
    if (open == ComPortOpen()) return;
    if (open && m_sending) return;
    const QString device = open ? m_portMap.Device(m_commPort) : QString();
    PortOpenState state;
    Call([&](LinkWorker& w) { state = open ? w.Open(device) : w.Close(); });
    NotePort(state);
}

bool Pro83Comm::setCableType(std::int32_t type) {
    if (m_sending) return false;
    m_cableType = type;
    return true;
}

Pro83Comm::PortState Pro83Comm::ProbePort(int n) {
    const QString device = m_portMap.Device(n);
    if (device.isEmpty() || !QFileInfo::exists(device)) return PortState::Missing;
    PortState state = PortState::InUse;
    Call([&](LinkWorker& w) { state = w.Probe(device); });
    return state;
}

bool Pro83Comm::Initialize() {
    if (m_sending) return false;
    // The worker gets copies of the settings and answers through the Prepared event, so it has no
    // need to touch these fields from its thread.
    PortPreparation request;
    request.device = m_portMap.Device(m_commPort);
    request.commPort = m_commPort;
    request.timings = m_timings;
    request.commStatus = m_commStatus;
    request.baudRate = m_baudRate;
    request.settings = m_settings;
    return RunJob([request](LinkWorker& w) { w.Prepare(request); }).prepared;
}

UploadResult Pro83Comm::SendAllChannels() { return RunUpload(UploadPlan::Kind::AllChannels, 0); }

UploadResult Pro83Comm::SendSearch() { return RunUpload(UploadPlan::Kind::Search, 0); }

UploadResult Pro83Comm::SendBank(int bank) {
    // MakePlan uses the number as an index, so 0 or 11 must stop here. While a job runs, the
    // refusal comes without a box.
    if (bank < 1 || bank > NumBanks) {
        if (!m_sending)
            Platform::MsgBox(QStringLiteral("SendBank: %1-Subscript out of range").arg(ErrNo::SubscriptOutOfRange) +
                                 QStringLiteral("\r\n") +
                                 QStringLiteral("Bank %1 is not a scan bank (1 to 10); nothing was sent.").arg(bank),
                             MsgButtons::Ok, MsgIcon::Critical);
        return UploadResult::Refused;
    }
    return RunUpload(UploadPlan::Kind::Bank, bank);
}

UploadPlan Pro83Comm::MakePlan(UploadPlan::Kind kind, int bank, int profile) {
    UploadPlan plan;
    plan.kind = kind;
    plan.device = m_portMap.Device(m_commPort);
    plan.cableType = m_cableType;
    plan.timings = m_timings;
    plan.beforeItem = m_beforeItem;
    plan.startFrame = BuildStartCom();
    plan.stopFrame = BuildStopCom();
    const ProfRec& prof = ProfData[std::size_t(profile)];
    if (kind == UploadPlan::Kind::Search) {
        for (int range = 1; range <= NumSrchs; ++range) {
            const SrchRec& rec = prof.Srchs[range];
            plan.items.append({range, BuildSearchStr(std::uint8_t(range), Freq2Str(rec.LowFreq), Freq2Str(rec.HighFreq))});
        }
        return plan;
    }
    const int first = kind == UploadPlan::Kind::Bank ? bank : 1;
    const int last = kind == UploadPlan::Kind::Bank ? bank : NumBanks;
    for (int b = first; b <= last; ++b) {
        for (int slot = 1; slot <= ChnlsPerBank; ++slot) {
            const int n = ChannelNumber(b, slot);
            const ChnlRec& rec = prof.Banks[b].Chnls[slot];
            // All three flags are booleans, so the compiler would not notice a swap: the order
            // must stay delay, priority, lock-out.
            plan.items.append(
                {n, BuildChanStr(std::uint8_t(n), Freq2Str(rec.Freq), rec.Delay, rec.Priority, rec.LockOut)});
        }
    }
    return plan;
}

UploadResult Pro83Comm::RunUpload(UploadPlan::Kind kind, int bank) {
    // CurProf indexes ProfData in MakePlan, so it must lie between 0 and MaxProfiles - 1. A
    // refusal here emits neither UploadEnded nor JobEnded.
    if (m_sending || CurProf < 0 || CurProf >= MaxProfiles) return UploadResult::Refused;
    m_sending = true;  // a frame that cannot be built is reported, with events running
    // What goes out is copied now: later edits, a profile switch or a
    // cleared bank do not reach this upload.
    UploadPlan plan = MakePlan(kind, bank, CurProf);
    return RunJob([plan = std::move(plan)](LinkWorker& w) { w.Upload(plan); }).result;
}
