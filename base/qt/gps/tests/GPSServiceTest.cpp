#include "base/qt/gps/GPSService.h"
#include "base/qt/gps/GPSServiceThread.h"
#include "base/qt/tests/PanelTestHelpers.h"
#include "base/qt/tests/PseudoTerminal.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Opens the protected parts of the service to the tests.
class ServiceProbe : public GPSService
{
public:
    using GPSService::onFakeGPSPositionTimer;
    using GPSService::stopThread;
};

GPSPositionPtr positionAt(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<GPSPositionPtr>();
}

class GPSServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<GPSPositionPtr>("GPSPositionPtr");
        panel_test::clearSettingsGroup(QStringLiteral("gps_service"));
    }
    void TearDown() override { GPSService::end(); }

    panel_test::ScopedProduct m_product {"QuarexStudio"};
};

TEST_F(GPSServiceTest, TheViewerHasNoService)
{
    {
        panel_test::ScopedProduct viewer("QuarexViewer");
        EXPECT_EQ(GPSService::instance(), nullptr);
        EXPECT_EQ(GPSService::instance(), nullptr);
    }
    panel_test::ScopedProduct studio("QuarexStudio");
    const std::shared_ptr<GPSService> first = GPSService::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GPSService::instance(), first);
}

TEST_F(GPSServiceTest, ANewServiceWithoutSettingsHasNoPortAndZeroCodes)
{
    std::shared_ptr<GPSService> service = GPSService::instance();
    QString port = QStringLiteral("unchanged");
    PortSettings settings;
    settings.baudRate = 99;
    bool running = true;
    service->getPortSettings(port, settings, running);
    EXPECT_TRUE(port.isEmpty());
    EXPECT_EQ(settings.baudRate, 0);
    EXPECT_EQ(settings.dataBits, 0);
    EXPECT_EQ(settings.flowControl, 0);
    EXPECT_FALSE(running);
}

TEST_F(GPSServiceTest, SavedSettingsAreReadBackByTheNextService)
{
    PortSettings saved;
    saved.baudRate = 12;
    saved.dataBits = 2;
    saved.parity = 1;
    saved.stopBits = 2;
    saved.flowControl = 1;
    GPSService::instance()->savePortSettings(QStringLiteral("ttyUSB7"), saved);
    GPSService::end();
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("gps_service/baud_rate")).toInt(), 12);

    QString port;
    PortSettings read;
    GPSService::instance()->getPortSettings(port, read);
    EXPECT_EQ(port, QStringLiteral("ttyUSB7"));
    EXPECT_EQ(read.baudRate, 12);
    EXPECT_EQ(read.dataBits, 2);
    EXPECT_EQ(read.parity, 1);
    EXPECT_EQ(read.stopBits, 2);
    EXPECT_EQ(read.flowControl, 1);
}

TEST_F(GPSServiceTest, AStoredPortThatIsNotPresentIsListedOnceMore)
{
    std::shared_ptr<GPSService> service = GPSService::instance();
    QVector<QPair<QString, QString>> present;
    service->getPorts(present);
    service->savePortSettings(QStringLiteral("ttyGONE9"), PortSettings());
    QVector<QPair<QString, QString>> ports {{QStringLiteral("stale"), QStringLiteral("stale")}};
    service->getPorts(ports);
    ASSERT_EQ(ports.size(), present.size() + 1);
    EXPECT_EQ(ports.last(), qMakePair(QStringLiteral("ttyGONE9"), QStringLiteral("ttyGONE9")));
    for (const auto& port : qAsConst(present))
        EXPECT_NE(port.first, QStringLiteral("stale"));
}

TEST_F(GPSServiceTest, StoppingANeverStartedServiceReportsGPSOff)
{
    ServiceProbe service;
    QSignalSpy spy(&service, &GPSService::position);
    service.stopThread();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(positionAt(spy, 0)->state(), 1);
    GPSPosition out;
    EXPECT_FALSE(service.getPosition(out));
}

TEST_F(GPSServiceTest, TheTestSignalFindsAFixAfterFourteenTicks)
{
    ServiceProbe service;
    QSignalSpy spy(&service, &GPSService::position);
    service.debugSetupFakeGPSSignal();
    for (int tick = 0; tick < 46; ++tick)
        service.onFakeGPSPositionTimer();
    ASSERT_EQ(spy.count(), 46);
    // Every tick sends the same object, so each state is read as it is reached.
    QList<std::pair<bool, double>> seen; // outlives the service, which reports once more as it ends
    ServiceProbe fresh;
    QObject::connect(&fresh, &GPSService::position, [&](GPSPositionPtr p) {
        seen.append({p->fix(), p->PDOP()});
    });
    fresh.debugSetupFakeGPSSignal();
    for (int tick = 0; tick < 46; ++tick)
        fresh.onFakeGPSPositionTimer();
    ASSERT_EQ(seen.size(), 46);
    for (int i = 0; i < 14; ++i)
        EXPECT_FALSE(seen.at(i).first) << i;
    EXPECT_TRUE(seen.at(14).first);
    EXPECT_DOUBLE_EQ(seen.at(14).second, 30);
    EXPECT_DOUBLE_EQ(seen.at(15).second, 29);
    EXPECT_DOUBLE_EQ(seen.at(42).second, 2);
    EXPECT_DOUBLE_EQ(seen.at(43).second, 1);
    EXPECT_DOUBLE_EQ(seen.at(45).second, 1);
    EXPECT_EQ(positionAt(spy, 0), positionAt(spy, 45));
    EXPECT_EQ(positionAt(spy, 0)->state(), 0);
    EXPECT_LT(positionAt(spy, 0)->longitude(), 0); // west
    EXPECT_GT(positionAt(spy, 0)->latitude(), 0); // north
}

TEST_F(GPSServiceTest, OpenStartsTheThreadOnceAndCloseEndsIt)
{
    panel_test::PseudoTerminal receiver;
    ASSERT_TRUE(receiver.isValid());
    std::shared_ptr<GPSService> service = GPSService::instance();
    QSignalSpy status(service.get(), &GPSService::status);
    QSignalSpy positions(service.get(), &GPSService::position);

    PortSettings settings;
    settings.baudRate = 11;
    settings.dataBits = 3;
    ASSERT_TRUE(service->open(receiver.slavePath(), settings));
    const std::shared_ptr<GPSServiceThread> thread = GPSServiceThread::instance();
    QString port;
    PortSettings stored;
    bool running = false;
    service->getPortSettings(port, stored, running);
    EXPECT_TRUE(running);
    EXPECT_EQ(port, receiver.slavePath());
    // The thread's reports arrive on this thread.
    EXPECT_TRUE(panel_test::waitUntil([&] { return !status.isEmpty() && !positions.isEmpty(); }));

    settings.baudRate = 12;
    ASSERT_TRUE(service->open(receiver.slavePath(), settings));
    EXPECT_EQ(GPSServiceThread::instance(), thread);
    service->getPortSettings(port, stored);
    EXPECT_EQ(stored.baudRate, 12);
    GPSPosition live;
    EXPECT_TRUE(service->getPosition(live));

    positions.clear();
    service->close();
    service->getPortSettings(port, stored, running);
    EXPECT_FALSE(running);
    ASSERT_FALSE(positions.isEmpty());
    EXPECT_EQ(positionAt(positions, positions.count() - 1)->state(), 1);
}

} // namespace
