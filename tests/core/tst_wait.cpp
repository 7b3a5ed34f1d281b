// The one wait: deadlines never end early, signals end it at once, nested
// waits are counted and deferred actions run once the last one has ended.

#include "core/Globals.h"
#include "core/Wait.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace std::chrono_literals;

class Pinger : public QObject {
    Q_OBJECT
signals:
    void ping();
};

class TestWait : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetGlobals(); }

    void deadlineNeverEndsEarly() {
        for (const auto time : {1ms, 17ms, 60ms}) {
            QElapsedTimer clock;
            clock.start();
            Wait::For(time);
            QVERIFY2(clock.nsecsElapsed() >= std::chrono::nanoseconds(time).count(),
                     qPrintable(QString::number(clock.nsecsElapsed())));
        }
        QElapsedTimer clock;
        clock.start();
        Wait::For(0ms);
        Wait::For(-5ms);
        QVERIFY(clock.elapsed() < 50);
    }

    void signalEndsTheWait() {
        Pinger pinger;
        Wait::Loop wait(Wait::Input::Excluded);
        wait.wakeOn(&pinger, &Pinger::ping);
        QTimer::singleShot(10ms, &pinger, &Pinger::ping);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(wait.run(10s));
        QVERIFY(clock.elapsed() < 5000);
        // Woken before it runs: the next run ends at once.
        emit pinger.ping();
        clock.restart();
        QVERIFY(wait.run(10s));
        QVERIFY(clock.elapsed() < 5000);
        // Nothing comes: the deadline ends it.
        clock.restart();
        QVERIFY(!wait.run(30ms));
        QVERIFY(clock.elapsed() >= 30);
    }

    void nestedWaitsAreCounted() {
        QCOMPARE(Wait::Depth(), 0);
        QList<int> seen;
        QTimer::singleShot(5ms, this, [&] {
            seen << Wait::Depth();
            QTimer::singleShot(5ms, this, [&] { seen << Wait::Depth(); });
            Wait::For(30ms);
            seen << Wait::Depth();
        });
        Wait::For(80ms);
        QCOMPARE(seen, (QList<int>{1, 2, 1}));
        QCOMPARE(Wait::Depth(), 0);
    }

    // What a window defers while a handler waits runs after that wait, from
    // the event loop; not at all when its window has gone.
    void whenIdleRunsAfterTheLastWait() {
        QObject window;
        auto* gone = new QObject;
        QStringList ran;
        QTimer::singleShot(5ms, this, [&] {
            Wait::WhenIdle(&window, [&] { ran << QStringLiteral("close at depth %1").arg(Wait::Depth()); });
            Wait::WhenIdle(gone, [&] { ran << QStringLiteral("gone"); });
            delete gone;
        });
        Wait::For(30ms);
        QVERIFY(ran.isEmpty());  // not inside the handler that waited
        QTRY_COMPARE(ran, QStringList{QStringLiteral("close at depth 0")});

        Wait::WhenIdle(&window, [&] { ran << QStringLiteral("at once"); });
        QTRY_COMPARE(ran.size(), 2);
    }

    void resetForgetsDeferredActions() {
        bool ran = false;
        QObject window;
        ++WaitDepth;
        Wait::WhenIdle(&window, [&] { ran = true; });
        ResetGlobals();
        QCOMPARE(Wait::Depth(), 0);
        Wait::For(20ms);
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }
};

BW_TEST_MAIN_CORE(TestWait)
#include "tst_wait.moc"
