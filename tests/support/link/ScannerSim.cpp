/*
 * Plays the scanner's side of a serial line on a pseudo-terminal. Bytes read from the master
 * gather in m_in, parse() cuts them into frames, check() judges and decodes each one, schedule()
 * gives every echo byte a due time and pump() writes the bytes that are due. The line's pace is
 * modelled with timestamps, not by slowing the reads. The mutex covers what a test thread may read
 * while the simulator runs on its own thread. Call open() and the setters first, then
 * runOnOwnThread().
 */
#include "tests/support/link/ScannerSim.h"

#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace TestSupport {

namespace {
constexpr std::uint8_t StartByte = 0x81;
}

// The pump timer fires once for the next byte due, and pump() starts it again while echo is left.
// It is precise because the waits are only a few milliseconds.
ScannerSim::ScannerSim(QObject* parent) : QObject(parent) {
    m_pumpTimer.setSingleShot(true);
    m_pumpTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pumpTimer, &QTimer::timeout, this, &ScannerSim::pump);
    m_clock.start();
}

ScannerSim::~ScannerSim() {
    if (m_thread) {
        // Home again before the thread ends, so that the notifier and the
        // timer are stopped and destroyed on the thread they belong to.
        QThread* home = QThread::currentThread();
        // The call blocks until the simulator's thread has run it, so that thread's event loop
        // must still be running; quit() may only come afterwards. An object can only be pushed to
        // another thread from the one it lives on, hence moveToThread() inside the call.
        QMetaObject::invokeMethod(this, [this, home] {
            hangUp();
            moveToThread(home);
        }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
    }
    // After a run on its own thread this is a second call, which finds no notifier and m_master at
    // -1 and changes nothing.
    hangUp();
    if (m_slave >= 0) ::close(m_slave);
}

void ScannerSim::runOnOwnThread() {
    if (m_thread) return;
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("ScannerSim"));
    m_thread->start();
    // The notifier and the pump timer are children of this object and move along with it. That is
    // why open() has to come first: it creates the notifier.
    moveToThread(m_thread.get());
}

QList<ScannerSim::Frame> ScannerSim::frames() const {
    const QMutexLocker lock(&m_mutex);
    return m_frames;
}

bool ScannerSim::hungUp() const {
    const QMutexLocker lock(&m_mutex);
    // m_opened tells a line that was closed from one that was never opened, as m_master is -1 in
    // both cases.
    return m_master < 0 && m_opened;
}

qsizetype ScannerSim::pendingEcho() const {
    const QMutexLocker lock(&m_mutex);
    return qsizetype(m_out.size());
}

bool ScannerSim::open() {
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    // On a failure from here on, a master that did open stays in m_master until the destructor's
    // hangUp() closes it.
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        m_error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_slavePath = QString::fromLocal8Bit(::ptsname(m_master));
    m_slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_slave < 0) {
        m_error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // Raw until the link sets the line itself: no echo by the line discipline.
    termios tio{};
    ::tcgetattr(m_slave, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(m_slave, TCSANOW, &tio);
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read, this);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &ScannerSim::onReadable);
    m_opened = true;
    return true;
}

QStringList ScannerSim::problems() const {
    const QMutexLocker lock(&m_mutex);
    // Stray bytes come first and invalid frames after them, so the list is not in order of
    // arrival. Frames are numbered from 1, as in the setters.
    QStringList out = m_stray;
    for (qsizetype i = 0; i < m_frames.size(); ++i)
        if (!m_frames[i].valid()) out.append(QStringLiteral("frame %1: %2").arg(i + 1).arg(m_frames[i].problem));
    return out;
}

void ScannerSim::onReadable() {
    char buf[4096];
    // Reads until nothing is left, which needs the non-blocking master set in open(). A frame that
    // is only partly there stays in m_in for the next call.
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0) {
            m_in.append(buf, n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;  // EAGAIN: all read
    }
    parse();
}

void ScannerSim::parse() {
    while (!m_in.isEmpty() && m_master >= 0) {
        if (std::uint8_t(m_in[0]) != StartByte) {
            const QMutexLocker lock(&m_mutex);
            m_stray.append(QStringLiteral("stray byte %1").arg(std::uint8_t(m_in[0]), 2, 16, QLatin1Char('0')));
            m_in.remove(0, 1);
            continue;
        }
        if (m_in.size() < 2) return;
        const int len = std::uint8_t(m_in[1]);
        // The shortest frame has a command, a second byte and a checksum after LEN. check() relies
        // on this when it reads bytes[3]. Only the start byte is dropped, so the search for a
        // frame resumes at the LEN byte.
        if (len < 3) {
            const QMutexLocker lock(&m_mutex);
            m_stray.append(QStringLiteral("LEN %1 too short").arg(len));
            m_in.remove(0, 1);
            continue;
        }
        // LEN counts what follows it, checksum included. A start frame 81 04 01 01 00 FA has LEN 4
        // and 6 bytes in total.
        const qsizetype total = len + 2;
        if (m_in.size() < total) return;
        const QByteArray bytes = m_in.left(total);
        m_in.remove(0, total);

        const qint64 arrived = now();
        // A pseudo-terminal delivers at once, so the line time is added here. Two 6-byte frames
        // read together at 0 ms at 9600 baud count as received at about 6.25 and 12.5 ms.
        const qint64 inboundEnd = std::max(arrived, m_inboundFreeNs) + qint64(bytes.size()) * m_byteTime.count();
        m_inboundFreeNs = inboundEnd;
        Frame f = check(bytes);
        f.receivedNs = inboundEnd;
        int index = 0;
        {
            const QMutexLocker lock(&m_mutex);
            m_frames.append(f);
            index = int(m_frames.size());
        }
        // Emitted with the mutex released, since a directly connected slot may call frames(),
        // which locks it. The signal carries the position in that list, one less than the count
        // used below.
        emit frameReceived(index - 1);

        // The frame is already recorded but gets no echo, and whatever is left in m_in is not
        // parsed. Zero turns this setting off.
        if (m_hangUpAt > 0 && index >= m_hangUpAt) {
            hangUp();
            return;
        }
        if (!m_threeWire || (m_silentFrom > 0 && index >= m_silentFrom)) continue;
        schedule(index == m_shortAt ? bytes.left(m_shortBytes) : bytes, inboundEnd);
    }
}

ScannerSim::Frame ScannerSim::check(const QByteArray& bytes) {
    Frame f;
    f.bytes = bytes;
    unsigned sum = 0;
    // The start byte is left out of the sum. For 81 04 01 01 00 FA the rest adds up to 256, which
    // is 0 modulo 256 and passes.
    for (qsizetype i = 1; i < bytes.size(); ++i) sum += std::uint8_t(bytes[i]);
    const std::uint8_t cmd = std::uint8_t(bytes[2]);
    const std::uint8_t second = std::uint8_t(bytes[3]);
    const QByteArray payload = bytes.mid(4, bytes.size() - 5);
    const QString text = QString::fromLatin1(payload);
    // Keeps the first problem only; later checks still run and the frame's fields are still filled
    // in.
    const auto problem = [&f](const QString& p) {
        if (f.problem.isEmpty()) f.problem = p;
    };

    if (sum % 256 != 0) problem(QStringLiteral("checksum"));
    const auto expectLen = [&](std::initializer_list<int> lens) {
        if (std::find(lens.begin(), lens.end(), int(std::uint8_t(bytes[1]))) == lens.end())
            problem(QStringLiteral("LEN %1").arg(std::uint8_t(bytes[1])));
    };
    switch (cmd) {
    case 0x01:
        f.kind = Kind::Start;
        expectLen({4});
        if (second != 0x01) problem(QStringLiteral("start frame second byte"));
        if (payload != QByteArray(1, '\0')) problem(QStringLiteral("start frame payload"));
        if (m_inSession) problem(QStringLiteral("start inside an upload"));
        // Set even when the start frame is invalid, so that one bad start does not mark every
        // later frame as well.
        m_inSession = true;
        return f;
    case 0x02:
        f.kind = Kind::Stop;
        expectLen({4});
        if (second != 0x00) problem(QStringLiteral("stop frame second byte"));
        if (payload != QByteArray(1, '\0')) problem(QStringLiteral("stop frame payload"));
        if (!m_inSession) problem(QStringLiteral("stop without start"));
        m_inSession = false;
        return f;
    case 0x10: {
        f.kind = Kind::Channel;
        // The payload, such as C001^F150.0250^LS^PS^DS, is 23 characters; command, second byte and
        // checksum make it 26.
        expectLen({26});
        static const QRegularExpression re(
            QStringLiteral("^C(\\d{3})\\^F(\\d{3}\\.\\d{4})\\^L([SR])\\^P([SR])\\^D([SR])$"));
        const auto m = re.match(text);
        if (second != 0x00) problem(QStringLiteral("channel frame second byte"));
        if (!m.hasMatch()) {
            problem(QStringLiteral("channel payload '%1'").arg(text));
        } else {
            f.number = m.captured(1).toInt();
            f.freq = m.captured(2).toLatin1();
            f.flags = (m.captured(3) + m.captured(4) + m.captured(5)).toLatin1();
            if (f.number < 1 || f.number > 200) problem(QStringLiteral("channel number %1").arg(f.number));
        }
        if (!m_inSession) problem(QStringLiteral("channel before start"));
        return f;
    }
    case 0x32: {
        f.kind = Kind::Search;
        // Ranges 1 to 9 give 25 and range 10 gives 26, one digit more. The pattern also lets 11 to
        // 99 through, which the number check below catches.
        expectLen({25, 26});
        static const QRegularExpression re(
            QStringLiteral("^J([1-9][0-9]?)\\^W(\\d{3}\\.\\d{4})\\^U(\\d{3}\\.\\d{4})$"));
        const auto m = re.match(text);
        if (second != 0x00) problem(QStringLiteral("search frame second byte"));
        if (!m.hasMatch()) {
            problem(QStringLiteral("search payload '%1'").arg(text));
        } else {
            f.number = m.captured(1).toInt();
            f.freq = m.captured(2).toLatin1();
            f.highFreq = m.captured(3).toLatin1();
            if (f.number < 1 || f.number > 10) problem(QStringLiteral("range number %1").arg(f.number));
        }
        if (!m_inSession) problem(QStringLiteral("search range before start"));
        return f;
    }
    default:
        problem(QStringLiteral("unknown command %1").arg(cmd, 2, 16, QLatin1Char('0')));
        return f;
    }
}

void ScannerSim::schedule(const QByteArray& echo, qint64 inboundEndNs) {
    // An echo starts when its frame is fully in and the previous echo is out, whichever is later.
    qint64 due = std::max(inboundEndNs, m_outboundFreeNs);
    {
        // The lock ends with this block because pump() takes the same mutex, which is not
        // recursive.
        const QMutexLocker lock(&m_mutex);
        for (char c : echo) {
            due += m_byteTime.count();
            m_out.push_back({c, due});
        }
    }
    m_outboundFreeNs = due;
    pump();
}

void ScannerSim::pump() {
    const QMutexLocker lock(&m_mutex);
    if (m_master < 0) {
        m_out.clear();
        return;
    }
    const qint64 t = now();
    QByteArray chunk;
    // All bytes already due go out in one write, so a late timer catches up instead of shifting
    // the bytes behind it.
    while (!m_out.empty() && m_out.front().dueNs <= t) {
        chunk.append(m_out.front().byte);
        m_out.pop_front();
    }
    if (!chunk.isEmpty()) {
        qsizetype done = 0;
        while (done < chunk.size()) {
            const ssize_t n = ::write(m_master, chunk.constData() + done, size_t(chunk.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += n;
        }
    }
    if (!m_out.empty()) {
        const qint64 waitNs = m_out.front().dueNs - now();
        // Rounded up to whole milliseconds: 1,041,666 ns becomes 2 ms. Rounded down, the timer
        // would fire before the byte is due and find nothing to send.
        m_pumpTimer.start(std::chrono::milliseconds(waitNs <= 0 ? 0 : (waitNs + 999'999) / 1'000'000));
    }
}

// Has to run on the thread the simulator lives on, because it deletes the notifier and stops the
// timer. The slave side stays open until the destructor.
void ScannerSim::hangUp() {
    m_notifier.reset();
    m_pumpTimer.stop();
    const QMutexLocker lock(&m_mutex);
    m_out.clear();
    if (m_master >= 0) ::close(m_master);
    m_master = -1;
}

QList<QByteArray> BytesOf(const QList<ScannerSim::Frame>& frames) {
    QList<QByteArray> out;
    for (const ScannerSim::Frame& f : frames) out << f.bytes;
    return out;
}

QString GapBeyond(const QList<ScannerSim::Frame>& frames, std::chrono::nanoseconds most) {
    for (qsizetype i = 1; i < frames.size(); ++i) {
        // Measured from the end of one frame to the end of the next, so the later frame's own line
        // time is part of the gap.
        const qint64 gapNs = frames[i].receivedNs - frames[i - 1].receivedNs;
        if (gapNs > most.count()) return QStringLiteral("gap before frame %1: %2 ms").arg(i + 1).arg(double(gapNs) / 1e6);
    }
    return {};
}

}  // namespace TestSupport
