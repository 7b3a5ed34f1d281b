// The port map, the port probe and Initialize, on pseudo-terminals.

#include "link/PortMap.h"
#include "link/Pro83Comm.h"

#include "core/Globals.h"
#include "tests/support/TestSupport.h"
#include "tests/support/link/LinkTestSupport.h"
#include "tests/support/link/ScannerSim.h"

#include <QSerialPort>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

// Checks how a COM number turns into a device and what the link then does with that device. The
// tests that map a port build a DataFolder first, then name a device for the number with MapPort,
// usually the slave path of a simulator that is already open. PortMap resolves the number, and
// COMAvailable, ProbePort, Initialize and SendSearch act on the result. A second QSerialPort plays
// the other program that holds a port, and RecordingMessages and LinkEvents collect the boxes and
// signals to compare.
class TestPortLink : public QObject {
    Q_OBJECT

private slots:
    // The rows tell sorting by number from sorting by text: "ttyUSB10" comes before "ttyUSB2" as
    // text but after it here. The kind of device outranks the number, so ttyAMA0 still follows
    // ttyS4.
    void listingOrder_data() {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QStringList>("ordered");
        QTest::newRow("USB, then ACM, then built-in, by number")
            << QStringList{"/dev/ttyS1", "/dev/ttyUSB10", "/dev/ttyS0", "/dev/ttyACM0", "/dev/ttyUSB2"}
            << QStringList{"/dev/ttyUSB2", "/dev/ttyUSB10", "/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyS1"};
        QTest::newRow("others last") << QStringList{"/dev/ttyAMA0", "/dev/ttyS4", "/dev/ttyACM3"}
                                     << QStringList{"/dev/ttyACM3", "/dev/ttyS4", "/dev/ttyAMA0"};
    }
    void listingOrder() {
        QFETCH(QStringList, devices);
        QFETCH(QStringList, ordered);
        QCOMPARE(PortMap::Ordered(devices), ordered);
    }

    // An entry wins over the port list for its own number only. Without one, COM n is the n-th
    // listed device, so mapping COM1 leaves COM2 at the second listed device instead of moving it
    // up.
    void portsIniNamesTheDevice() {
        TestSupport::DataFolder data;
        PortMap map;
        const QStringList listed = map.ListedDevices();
        // value() gives an empty string past the end of the list, so the comparison also holds on
        // a machine with no serial ports.
        QCOMPARE(map.Device(1), listed.value(0));
        // The map was built and asked before these entries exist, so Device() has to notice later
        // changes.
        TestSupport::MapPort(1, QStringLiteral("/dev/pts/77"));
        TestSupport::MapPort(12, QStringLiteral("/dev/ttyUSB4"));
        QCOMPARE(map.Device(1), QStringLiteral("/dev/pts/77"));
        QCOMPARE(map.Device(12), QStringLiteral("/dev/ttyUSB4"));
        QCOMPARE(map.Device(2), listed.value(1));
        // Numbers start at 1, so 0 names no device.
        QCOMPARE(map.Device(0), QString());
        QCOMPARE(map.Device(255), listed.value(254));
    }

    // A bare device name in "Ports.ini" is the device in /dev, as QSerialPort
    // takes it: checked, prepared and used for an upload, never "In Use!".
    void bareDeviceName() {
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        TestSupport::ScannerSim sim;
        QVERIFY(sim.open());
        QVERIFY(sim.slavePath().startsWith(QLatin1String("/dev/")));
        // Cuts the five characters of "/dev/", which the check above has made sure are there.
        TestSupport::MapPort(3, sim.slavePath().mid(5));  // "pts/N"
        Pro83Comm link;
        QCOMPARE(link.portMap().Device(3), sim.slavePath());
        link.setTimings(TestSupport::ShortTimings());
        link.setCommPort(3);
        link.setCableType(3);
        sim.setByteTime(std::chrono::nanoseconds(0));
        // The probe has to release the device again, or Initialize and the upload below would find
        // it taken.
        QVERIFY(link.COMAvailable(3));
        QVERIFY(link.Initialize());
        QCOMPARE(link.CommStatus(), 1);
        QCOMPARE(link.SendSearch(), UploadResult::Completed);
        // The start frame, ten search ranges and the stop frame.
        QCOMPARE(sim.frames().size(), 12);
        QVERIFY(messages.calls.isEmpty());
    }

    // A FIFO named "Ports.ini" reads as no map: the port list decides.
    void portsIniThatIsAFifo() {
        TestSupport::DataFolder data;
        QVERIFY(TestSupport::MakeFifo(data.file(QStringLiteral("Ports.ini"))));
        // Opening a FIFO for reading blocks while nobody has it open for writing, so the guard
        // stands before the map is first used.
        const TestSupport::HangGuard guard(20);
        PortMap map;
        QCOMPARE(map.Device(1), map.ListedDevices().value(0));
    }

    void comAvailable() {
        TestSupport::DataFolder data;
        TestSupport::ScannerSim free, held;
        QVERIFY(free.open() && held.open());
        TestSupport::MapPort(3, free.slavePath());
        TestSupport::MapPort(4, held.slavePath());
        TestSupport::MapPort(5, QStringLiteral("/dev/ttyNoSuchDevice"));
        QSerialPort other;
        other.setPortName(held.slavePath());
        // QSerialPort opens a device for exclusive access, which is what makes COM4 count as held.
        QVERIFY(other.open(QIODevice::ReadWrite));
        Pro83Comm link;
        QVERIFY(link.COMAvailable(3));
        QVERIFY(link.COMAvailable(3));  // the probe let it go again
        QVERIFY(!link.COMAvailable(4));
        QVERIFY(!link.COMAvailable(5));
        QVERIFY(!link.COMAvailable(0));
        // COMAvailable answers false for both ports; only ProbePort tells a held device from one
        // that does not exist.
        QCOMPARE(link.ProbePort(4), Pro83Comm::PortState::InUse);
        QCOMPARE(link.ProbePort(5), Pro83Comm::PortState::Missing);
        other.close();
        // The answer follows the present state of the device: the port refused above is free once
        // its holder closes it.
        QVERIFY(link.COMAvailable(4));
    }

    // The termios constants are codes, not rates in baud, so the expected numbers have columns of
    // their own. A usable rate is kept, 4800 staying 4800, while rate 0 is replaced by 9600.
    void initializeReadsAndPreparesTheLine_data() {
        QTest::addColumn<speed_t>("speed");
        QTest::addColumn<int>("readBaud");
        QTest::addColumn<int>("preparedBaud");
        QTest::newRow("4800 baud") << speed_t(B4800) << 4800 << 4800;
        QTest::newRow("baud rate 0") << speed_t(B0) << 0 << 9600;
    }
    void initializeReadsAndPreparesTheLine() {
        QFETCH(speed_t, speed);
        QFETCH(int, readBaud);
        QFETCH(int, preparedBaud);
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        TestSupport::ScannerSim sim;
        QVERIFY(sim.open());
        {
            // A plain descriptor sets the speed before the link sees the line. It is closed at the
            // end of this block so that the link does not find the device in use, and O_NOCTTY
            // keeps the terminal from becoming the test's controlling terminal.
            const int fd = ::open(sim.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
            QVERIFY(fd >= 0);
            termios tio{};
            // Reads the present settings first, so that only the speed changes.
            QCOMPARE(::tcgetattr(fd, &tio), 0);
            ::cfsetospeed(&tio, speed);
            ::cfsetispeed(&tio, speed);
            QCOMPARE(::tcsetattr(fd, TCSANOW, &tio), 0);
            ::close(fd);
        }
        TestSupport::MapPort(3, sim.slavePath());
        Pro83Comm link;
        link.setTimings(TestSupport::ShortTimings());
        link.setCommPort(3);
        link.setInDebug(true);
        TestSupport::LinkEvents events(link);
        QVERIFY(link.Initialize());
        QCOMPARE(link.CommStatus(), 1);
        QVERIFY(!link.PowerOn());
        // BaudRate() gives the rate after preparing, the debug line below the rate found before
        // it: 9600 against 0 in the second row.
        QCOMPARE(link.BaudRate(), preparedBaud);
        // A pseudo-terminal always reads 8 data bits, no parity.
        QCOMPARE(events.events.size(), 2);
        // The text is compared letter by letter, the three t's included. The flags are in
        // upper-case hexadecimal.
        QCOMPARE(events.events[0], QStringLiteral("debug0 Setttings=%1,0,8,%2")
                                       .arg(readBaud)
                                       .arg(QString::number(link.LastPortSettings().flags, 16).toUpper()));
        QCOMPARE(events.events[1], QStringLiteral("debug0 ComState Ok"));
        QVERIFY(messages.calls.isEmpty());
        // Initialize leaves a port that was closed before the call closed again.
        QVERIFY(!link.ComPortOpen());
    }

    void initializeOnAPortThatCannotBeUsed_data() {
        QTest::addColumn<bool>("mapped");
        QTest::newRow("held by another program") << true;
        QTest::newRow("no such device") << false;
    }
    // Both rows expect the same box: Initialize reports a missing device as "In Use!" too. It
    // stops before any debug line is sent.
    void initializeOnAPortThatCannotBeUsed() {
        QFETCH(bool, mapped);
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        TestSupport::ScannerSim sim;
        QVERIFY(sim.open());
        QSerialPort other;
        other.setPortName(sim.slavePath());
        QVERIFY(other.open(QIODevice::ReadWrite));
        TestSupport::MapPort(7, mapped ? sim.slavePath() : QStringLiteral("/dev/ttyNoSuchDevice"));
        Pro83Comm link;
        link.setTimings(TestSupport::ShortTimings());
        link.setCommPort(7);
        link.setInDebug(true);
        TestSupport::LinkEvents events(link);
        QVERIFY(!link.Initialize());
        QCOMPARE(link.CommStatus(), 0);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].text, QStringLiteral("COM7: In Use!\r\nPlease Select a Different COM Port..."));
        QCOMPARE(messages.calls[0].icon, MsgIcon::Critical);
        QVERIFY(events.events.isEmpty());
    }

    void portWithoutRightsSaysSo() {
        // File permissions do not stop root, so the refusal could not be provoked.
        if (::geteuid() == 0) QSKIP("root may open any device");
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        const QString device = data.file(QStringLiteral("ttyLocked"));
        data.write(QStringLiteral("ttyLocked"), {});
        // An ordinary file stands in for the device. It exists but its owner may only read it, so
        // opening it for reading and writing is denied.
        QFile::setPermissions(device, QFileDevice::ReadOwner);
        TestSupport::MapPort(2, device);
        Pro83Comm link;
        link.setTimings(TestSupport::ShortTimings());
        link.setCommPort(2);
        QVERIFY(!link.Initialize());
        QCOMPARE(messages.calls.size(), 1);
        QVERIFY(messages.calls[0].text.startsWith(QLatin1String("COM2: Permission Denied!\r\n")));
        QVERIFY(messages.calls[0].text.contains(QLatin1String("\"dialout\" group")));
        // Drops the box from Initialize, so that the first entry below is the one from the
        // upload's own attempt to open the port.
        messages.calls.clear();
        QCOMPARE(link.SendSearch(), UploadResult::TimedOut);
        QVERIFY(messages.calls.value(0).text.startsWith(QLatin1String("PortOpen: 70-Permission denied")));
    }

    // The probe counts the link's own hold as taken, yet Initialize must not fail on it. Unlike a
    // run on a closed port, it leaves the port open and PowerOn() true.
    void initializeOnAnOpenPortKeepsIt() {
        TestSupport::DataFolder data;
        TestSupport::RecordingMessages messages;
        TestSupport::ScannerSim sim;
        QVERIFY(sim.open());
        TestSupport::MapPort(3, sim.slavePath());
        Pro83Comm link;
        link.setTimings(TestSupport::ShortTimings());
        link.setCommPort(3);
        link.setComPortOpen(true);
        QVERIFY(link.ComPortOpen());
        QVERIFY(!link.COMAvailable(3));  // held by this link
        QVERIFY(link.Initialize());
        QVERIFY(link.PowerOn());
        QVERIFY(link.ComPortOpen());
        QVERIFY(messages.calls.isEmpty());  // DTR dropped and raised: harmless on a pseudo-terminal
        link.setComPortOpen(false);
        QVERIFY(!link.ComPortOpen());
    }
};

BW_TEST_MAIN_CORE(TestPortLink)
#include "tst_portlink.moc"
