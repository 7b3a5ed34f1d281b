#pragma once
// A simulated PRO-83 on the master side of a pseudo-terminal pair. The link
// opens the slave side (slavePath()) as its serial port. Every frame is
// checked (start byte, LEN, checksum, command and second byte, payload
// grammar, channel and range numbers, start first and stop last) and
// recorded; in three-wire mode it is echoed at the pace of a 9600-baud line,
// in two-wire mode the scanner stays silent. Frames are cut by LEN, since
// 0x81 can occur as a checksum. It runs on the test's thread, or on a thread
// of its own (runOnOwnThread) where a busy test thread must not delay it.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <deque>
#include <memory>

namespace TestSupport {

class ScannerSim : public QObject {
    Q_OBJECT

public:
    enum class Kind { Start, Stop, Channel, Search, Unknown };

    struct Frame {
        QByteArray bytes;
        qint64 receivedNs = 0;  // on the simulator's clock, when it came off the line
        Kind kind = Kind::Unknown;
        int number = 0;          // channel 1..200 or range 1..10
        QByteArray freq;         // channel frequency, or lower search frequency
        QByteArray highFreq;     // upper search frequency
        QByteArray flags;        // lock-out, priority, delay letters
        QString problem;         // empty when the frame is valid
        bool valid() const { return problem.isEmpty(); }
    };

    // One byte on a 9600-baud line with start and stop bit: ten bits.
    static constexpr std::chrono::nanoseconds ByteTime9600{1'000'000'000LL * 10 / 9600};

    explicit ScannerSim(QObject* parent = nullptr);
    ~ScannerSim() override;

    // Opens the pseudo-terminal pair; false (and error()) on failure.
    bool open();
    QString slavePath() const { return m_slavePath; }
    QString error() const { return m_error; }
    // Moves the simulator to a thread of its own, once it is open and set
    // up (the setters below are for before). What it records stays
    // readable from the test's thread; its signals arrive there queued.
    void runOnOwnThread();

    void setThreeWire(bool on) { m_threeWire = on; }
    // The line's pace; zero echoes a frame in one piece at once.
    void setByteTime(std::chrono::nanoseconds t) { m_byteTime = t; }
    // Frames n, n+1, ... (counted from 1) get no echo.
    void silentFrom(int n) { m_silentFrom = n; }
    // Frame n is echoed with only its first `bytes` bytes.
    void answerShortAt(int n, int bytes) {
        m_shortAt = n;
        m_shortBytes = bytes;
    }
    // The simulator hangs up (closes its side) when frame n has arrived.
    void hangUpAt(int n) { m_hangUpAt = n; }

    QList<Frame> frames() const;
    // Every problem found: invalid frames and bytes outside any frame.
    QStringList problems() const;
    bool hungUp() const;
    // Nanoseconds on the simulator's clock.
    qint64 now() const { return m_clock.nsecsElapsed(); }
    // Bytes of echo not yet on the line.
    qsizetype pendingEcho() const;

signals:
    void frameReceived(int index);

private:
    struct OutByte {
        char byte;
        qint64 dueNs;
    };

    void onReadable();
    void parse();
    Frame check(const QByteArray& bytes);
    void schedule(const QByteArray& echo, qint64 inboundEndNs);
    void pump();
    void hangUp();

    mutable QMutex m_mutex;  // what another thread reads: frames, stray bytes, echo, the master side
    std::unique_ptr<QThread> m_thread;
    int m_master = -1;
    int m_slave = -1;  // held open so that the master never reads EIO between uploads
    bool m_opened = false;
    QString m_slavePath;
    QString m_error;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_pumpTimer{this};
    QElapsedTimer m_clock;

    bool m_threeWire = true;
    std::chrono::nanoseconds m_byteTime = ByteTime9600;
    int m_silentFrom = 0;
    int m_shortAt = 0;
    int m_shortBytes = 0;
    int m_hangUpAt = 0;

    QByteArray m_in;
    qint64 m_inboundFreeNs = 0;   // when the modelled inbound line is free again
    qint64 m_outboundFreeNs = 0;  // when the modelled outbound line is free again
    std::deque<OutByte> m_out;
    QList<Frame> m_frames;
    QStringList m_stray;
    bool m_inSession = false;
};

// The frames' bytes, in the order they came.
QList<QByteArray> BytesOf(const QList<ScannerSim::Frame>& frames);
// The first gap between two frames longer than `most`, told as a text; ""
// when there is none.
QString GapBeyond(const QList<ScannerSim::Frame>& frames, std::chrono::nanoseconds most);

}  // namespace TestSupport
