#include "base/qt/gps/GPSServiceThread.h"
#include "base/qt/tests/GPSTestHelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <functional>

using gps_test::GPSProbe;
using gps_test::withChecksum;

namespace {

// A pseudo-terminal pair: the connection object opens the slave side as its
// serial port and the test plays the receiver on the master side.
class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_slave = QString::fromLocal8Bit(::ptsname(m_master));
    }
    ~PseudoTerminal() { closeMaster(); }
    bool isValid() const { return m_master >= 0 && !m_slave.isEmpty(); }
    const QString& slavePath() const { return m_slave; }
    void send(const QByteArray& bytes) const
    {
        ASSERT_EQ(::write(m_master, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
    }
    void closeMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    QString m_slave;
};

bool waitUntil(const std::function<bool()>& done, int milliseconds = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

PortSettings nmeaSettings()
{
    PortSettings settings;
    settings.baudRate = 11; // 4800 baud
    settings.dataBits = 3; // 8 bits
    return settings;
}

QByteArray rmc(const char* status)
{
    return withChecksum(QString("$GPRMC,123519,%1,5708.508,N,00541.206,W,001.0,090.0,140723,,").arg(status))
               .toLatin1()
        + "\r\n";
}

// The connection object driven tick by tick in the test's thread, with what it reports.
class GPSTicks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.isValid());
        QObject::connect(&probe, &GPSServiceThread::status, [this](int state, const QString& message) {
            statuses.append({state, message});
        });
        QObject::connect(
            &probe, &GPSServiceThread::position, [this](GPSPositionPtr p) { positions.append(p); });
        ASSERT_TRUE(probe.start());
        // Ticks come from the test, not from the timer.
        probe.findChild<QTimer*>()->stop();
    }
    void TearDown() override { probe.stop(); }

    void tick()
    {
        statuses.clear();
        positions.clear();
        probe.onTimer();
    }
    QSerialPort* port() { return probe.findChild<QSerialPort*>(); }
    // Sends bytes and waits until the port holds them.
    void receive(const QByteArray& bytes)
    {
        const qint64 before = port() ? port()->bytesAvailable() : 0;
        pty.send(bytes);
        ASSERT_TRUE(waitUntil([&] { return port() && port()->bytesAvailable() >= before + bytes.size(); }));
    }
    void openPseudoTerminal()
    {
        probe.onOpenEvent(pty.slavePath(), nmeaSettings());
        tick();
        ASSERT_EQ(statuses.size(), 1);
        ASSERT_EQ(statuses[0].first, 1) << statuses[0].second.toStdString();
        ASSERT_TRUE(port() && port()->isOpen());
    }

    PseudoTerminal pty;
    GPSProbe probe;
    QVector<QPair<int, QString>> statuses;
    QVector<GPSPositionPtr> positions;
};

} // namespace

TEST_F(GPSTicks, FollowsTheReceiverThroughItsStates)
{
    tick();
    ASSERT_EQ(statuses.size(), 1);
    EXPECT_EQ(statuses[0], qMakePair(0, QString("GPS service is not enabled.")));
    EXPECT_TRUE(positions.isEmpty());

    probe.onOpenEvent(pty.slavePath(), nmeaSettings());
    tick();
    ASSERT_EQ(statuses.size(), 1);
    EXPECT_EQ(statuses[0].first, 1);
    EXPECT_EQ(statuses[0].second, "Opening connection to GPS device on port " + pty.slavePath() + ".");
    ASSERT_EQ(positions.size(), 1);
    EXPECT_EQ(positions[0]->state(), 1); // no position texts yet
    ASSERT_TRUE(port() && port()->isOpen());

    tick();
    ASSERT_EQ(statuses.size(), 1);
    EXPECT_EQ(statuses[0], qMakePair(3, QString("Waiting for GPS device.")));
    EXPECT_EQ(positions.size(), 1);

    receive(rmc("V"));
    tick();
    ASSERT_EQ(statuses.size(), 1);
    EXPECT_EQ(statuses[0], qMakePair(4, QString("GPS is searching for your position.")));
    ASSERT_EQ(positions.size(), 1);
    EXPECT_EQ(positions[0]->state(), 0); // connected, with a position
    EXPECT_NEAR(positions[0]->latitude(), 57.1418, 1e-9);

    receive(rmc("V"));
    tick();
    EXPECT_EQ(statuses.value(0).first, 4);

    receive(rmc("A"));
    tick();
    ASSERT_EQ(statuses.size(), 1);
    EXPECT_EQ(statuses[0], qMakePair(5, QString("GPS connected and found a fix for your position.")));
    EXPECT_TRUE(positions[0]->fix());

    receive(rmc("V"));
    tick();
    EXPECT_EQ(statuses.value(0).first, 4);

    // Nothing understood while in state 4: no status, but a position.
    receive("$GPRMC,garbage*00\r\n");
    tick();
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_EQ(positions.size(), 1);

    // Every emitted position is a new object.
    tick();
    const GPSPositionPtr first = positions.value(0);
    tick();
    EXPECT_NE(first.get(), positions.value(0).get());

    probe.onCloseEvent();
    // The close reports the GPS as off once.
    EXPECT_TRUE(port() == nullptr);
    tick();
    ASSERT_EQ(statuses.size(), 1);
    EXPECT_EQ(statuses[0].first, 0);
    EXPECT_TRUE(positions.isEmpty());
}

TEST_F(GPSTicks, CloseReportsOnePositionWithStateOne)
{
    openPseudoTerminal();
    receive(rmc("A"));
    tick();
    positions.clear();
    probe.onCloseEvent();
    ASSERT_EQ(positions.size(), 1);
    EXPECT_EQ(positions[0]->state(), 1);
    EXPECT_TRUE(positions[0]->fix()); // the copy taken before the reset

    GPSPosition live;
    probe.onGetPositionEvent(live);
    EXPECT_FALSE(live.fix());
    EXPECT_TRUE(live.latitudeNMEA().isEmpty());
}

TEST_F(GPSTicks, APortThatCannotBeOpenedIsRetriedAfterFiftySeconds)
{
    probe.onOpenEvent("/dev/quarex-no-such-port", nmeaSettings());
    tick();
    ASSERT_EQ(statuses.size(), 1);
    EXPECT_EQ(statuses[0].first, 1);
    ASSERT_EQ(positions.size(), 2); // the GPS reported as off, then the tick's own
    EXPECT_EQ(positions[0]->state(), 1);

    QVector<int> seconds;
    for (int i = 1; i <= 100; ++i) {
        tick();
        ASSERT_EQ(statuses.size(), 1) << i;
        ASSERT_EQ(statuses[0].first, 2) << i;
        const QString text = statuses[0].second;
        ASSERT_TRUE(
            text.startsWith("Error opening port connection. Will retry to connnect to GPS device in "));
        seconds.append(text.section(' ', -2, -2).toInt());
    }
    EXPECT_EQ(seconds.mid(0, 5), (QVector<int> {49, 49, 48, 48, 47}));
    EXPECT_EQ(seconds.back(), 0);
    tick(); // the 101st: a new attempt
    ASSERT_EQ(statuses.size(), 1);
    EXPECT_EQ(statuses[0].first, 1);
}

TEST_F(GPSTicks, SilenceFallsBackToWaitingAndThenClosesThePort)
{
    openPseudoTerminal();
    receive(rmc("V"));
    tick();
    ASSERT_EQ(statuses.value(0).first, 4);

    int messages = 0;
    for (int i = 1; i <= 301; ++i) {
        tick();
        messages += statuses.size();
    }
    EXPECT_EQ(messages, 0); // state 3 is entered silently on the 301st tick
    tick();
    EXPECT_EQ(statuses.value(0), qMakePair(3, QString("Waiting for GPS device.")));
    for (int i = 303; i <= 600; ++i)
        tick();
    EXPECT_FALSE(port()->isOpen());
    tick();
    EXPECT_EQ(statuses.value(0).first, 2);
}

TEST_F(GPSTicks, AVanishedDeviceClosesThePort)
{
    openPseudoTerminal();
    pty.closeMaster();
    // Reading the slave of a closed pair fails; the port reports a read or resource error.
    ASSERT_TRUE(waitUntil([&] {
        return port()->error() == QSerialPort::ResourceError || port()->error() == QSerialPort::ReadError;
    }));
    tick();
    ASSERT_FALSE(positions.isEmpty());
    EXPECT_EQ(positions[0]->state(), 1);
    EXPECT_EQ(port(), nullptr);
    tick();
    EXPECT_EQ(statuses.value(0).first, 2);
}

TEST_F(GPSTicks, LinesAreAssembledAcrossReads)
{
    openPseudoTerminal();
    QStringList lines;
    receive("$GPGSA,A,3,04,05,,09");
    ASSERT_TRUE(probe.readPortData(lines));
    EXPECT_TRUE(lines.isEmpty());
    receive(",12,,,24,,,,,2.5,1.3,2.1*39\r\n\n$GPRMC,1\rx\nLF-only\n\r\npartial");
    ASSERT_TRUE(probe.readPortData(lines));
    EXPECT_EQ(
        lines, (QStringList {"$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39", "$GPRMC,1\rx", "LF-only"}));
    receive(" line\r\n");
    ASSERT_TRUE(probe.readPortData(lines));
    EXPECT_EQ(lines, (QStringList {"partial line"}));

    // A line longer than the buffer is dropped whole; what follows its end is a line of its own.
    receive(QByteArray(1500, 'x'));
    ASSERT_TRUE(probe.readPortData(lines));
    EXPECT_TRUE(lines.isEmpty());
    receive("tail\r\n$GPGGA*56\r\n");
    ASSERT_TRUE(probe.readPortData(lines));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("tail"));
    EXPECT_LT(lines[0].size(), 1500);
    EXPECT_EQ(lines[1], "$GPGGA*56");
}

TEST(GPSThread, RunsTheConnectionOnItsOwnThread)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.isValid());
    std::shared_ptr<GPSServiceThread> gps = GPSServiceThread::instance();
    ASSERT_NE(gps, nullptr);
    EXPECT_EQ(GPSServiceThread::instance(), gps);
    EXPECT_NE(gps->thread(), QThread::currentThread());

    // Signals arrive queued in this thread.
    QObject receiver;
    QVector<int> states;
    QVector<GPSPositionPtr> positions;
    QObject::connect(gps.get(), &GPSServiceThread::status, &receiver, [&](int state, const QString&) {
        EXPECT_EQ(QThread::currentThread(), receiver.thread());
        states.append(state);
    });
    QObject::connect(gps.get(), &GPSServiceThread::position, &receiver,
        [&](GPSPositionPtr position) { positions.append(position); });

    ASSERT_TRUE(waitUntil([&] { return states.contains(0); }));
    ASSERT_TRUE(gps->open(pty.slavePath(), nmeaSettings()));
    ASSERT_TRUE(waitUntil([&] { return states.contains(3); }));
    pty.send(rmc("A") + withChecksum("$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1").toLatin1() + "\r\n");
    ASSERT_TRUE(waitUntil([&] { return states.contains(5); }));

    GPSPosition now;
    ASSERT_TRUE(gps->getPosition(now));
    EXPECT_TRUE(now.fix());
    EXPECT_EQ(now.state(), 0);
    EXPECT_DOUBLE_EQ(now.PDOP(), 2.5);
    EXPECT_EQ(now.quality(), 5);

    // A synchronous request from a worker thread as well.
    GPSPosition fromWorker;
    bool workerGot = false;
    std::unique_ptr<QThread> worker(QThread::create([&] { workerGot = gps->getPosition(fromWorker); }));
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    EXPECT_TRUE(workerGot);
    EXPECT_TRUE(fromWorker.fix());

    states.clear();
    ASSERT_TRUE(gps->close());
    ASSERT_TRUE(waitUntil([&] { return states.contains(0); }));
    ASSERT_FALSE(positions.isEmpty());
    EXPECT_EQ(positions.back()->state(), 1);

    GPSServiceThread::end();
    gps.reset();
    QCoreApplication::processEvents();
}
