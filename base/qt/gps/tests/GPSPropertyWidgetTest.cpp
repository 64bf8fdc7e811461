#include "base/qt/gps/GPSService.h"
#include "base/qt/gps/QGPSPropertyWidget.h"
#include "base/qt/gps/QSatelliteWidget.h"
#include "base/qt/tests/PanelTestHelpers.h"
#include "base/qt/tests/PseudoTerminal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Opens the page's protected parts; each test makes its own page.
class Page : public QGPSPropertyWidget
{
public:
    using QGPSPropertyWidget::getSettings;
    using QGPSPropertyWidget::m_dopGroup;
    using QGPSPropertyWidget::m_gpsGroup;
    using QGPSPropertyWidget::m_mapGroup;
    using QGPSPropertyWidget::m_portCombo;
    using QGPSPropertyWidget::m_ports;
    using QGPSPropertyWidget::m_positionGroup;
    using QGPSPropertyWidget::m_satellitesGroup;
    using QGPSPropertyWidget::m_statusLabel;
    using QGPSPropertyWidget::onGPSUpdate;
    using QGPSPropertyWidget::updateDOPEdit;
    using QGPSPropertyWidget::updatePosition;

    // Lists the given ports in place of the ones found on this computer.
    void listPorts(const QVector<QPair<QString, QString>>& ports)
    {
        m_ports = ports;
        const bool blocked = m_portCombo->blockSignals(true);
        m_portCombo->clear();
        for (const auto& port : ports)
            m_portCombo->addItem(port.second, port.first);
        m_portCombo->blockSignals(blocked);
    }
    QString resolvedPort()
    {
        QString port;
        PortSettings settings;
        getSettings(port, settings);
        return port;
    }
    QString text(const char* name) { return findChild<QLineEdit*>(QLatin1String(name))->text(); }
    QLineEdit* edit(const char* name) { return findChild<QLineEdit*>(QLatin1String(name)); }
    QComboBox* combo(const char* name) { return findChild<QComboBox*>(QLatin1String(name)); }
    // Checks the GPS group without switching GPS on, so that its contents are
    // enabled or disabled by the page alone.
    void checkGroupQuietly()
    {
        const bool blocked = m_gpsGroup->blockSignals(true);
        m_gpsGroup->setChecked(true);
        m_gpsGroup->blockSignals(blocked);
    }
};

class GPSPropertyWidgetTest : public ::testing::Test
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

struct PortCase
{
    const char* typed;
    const char* expected;
};

class PortTextTest : public GPSPropertyWidgetTest, public ::testing::WithParamInterface<PortCase>
{
};

TEST_P(PortTextTest, TypedTextResolvesToAPortName)
{
    Page page;
    page.listPorts({{QStringLiteral("ttyS0"), QStringLiteral("ttyS0 (Serial)")}});
    page.m_portCombo->setEditText(QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(page.resolvedPort(), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Texts, PortTextTest,
    ::testing::Values(PortCase {"3", "COM3"}, PortCase {"  com3 ", "COM3"}, PortCase {"Com12", "COM12"},
        PortCase {"comX", "COM0"}, PortCase {"", "COM0"}, PortCase {"/dev/ttyS0", "/dev/ttyS0"},
        PortCase {"ttyS0 (Serial)", "ttyS0"}));

TEST_F(GPSPropertyWidgetTest, StoredCodesSelectTheirItems)
{
    PortSettings stored;
    stored.baudRate = 11;
    stored.dataBits = 3;
    GPSService::instance()->savePortSettings(QStringLiteral("ttyGONE3"), stored);
    {
        Page page;
        EXPECT_EQ(page.combo("m_baudRateCombo")->currentText(), QStringLiteral("4800"));
        EXPECT_EQ(page.combo("m_dataBitsCombo")->currentText(), QStringLiteral("8"));
        EXPECT_EQ(page.combo("m_parityCombo")->currentText(), QStringLiteral("None"));
        EXPECT_EQ(page.combo("m_stopBitsCombo")->currentText(), QStringLiteral("1 Bit"));
        EXPECT_EQ(page.combo("m_flowControlCombo")->currentText(), QStringLiteral("Off"));
        // The stored port is listed (the service appends it) and selected.
        EXPECT_EQ(page.m_portCombo->currentData().toString(), QStringLiteral("ttyGONE3"));
        EXPECT_FALSE(page.isGPSEnabled());
    }
    stored.baudRate = 0; // no item carries it
    stored.parity = 2;
    GPSService::instance()->savePortSettings(QStringLiteral("ttyGONE3"), stored);
    Page page;
    EXPECT_EQ(page.combo("m_baudRateCombo")->currentText(), QStringLiteral("4800"));
    EXPECT_EQ(page.combo("m_parityCombo")->currentText(), QStringLiteral("Even"));

    // Saving hands the form's choice to the service.
    page.combo("m_baudRateCombo")->setCurrentIndex(page.combo("m_baudRateCombo")->findData(12));
    page.saveSettings();
    QString port;
    PortSettings saved;
    GPSService::instance()->getPortSettings(port, saved);
    EXPECT_EQ(saved.baudRate, 12);
    EXPECT_EQ(saved.parity, 2);
    EXPECT_EQ(port, QStringLiteral("ttyGONE3"));
}

TEST_F(GPSPropertyWidgetTest, SwitchingOnOpensThePortAndSettingChangesReopenIt)
{
    panel_test::PseudoTerminal receiver;
    ASSERT_TRUE(receiver.isValid());
    Page page;
    page.listPorts({{receiver.slavePath(), receiver.slavePath()}});
    std::shared_ptr<GPSService> service = GPSService::instance();
    QSignalSpy enabled(&page, &QGPSPropertyWidget::enableGPS);
    auto running = [&] {
        QString port;
        PortSettings settings;
        bool on = false;
        service->getPortSettings(port, settings, on);
        return on;
    };

    // Unchecked, a change of the line settings does nothing.
    page.combo("m_baudRateCombo")->setCurrentIndex(0);
    EXPECT_FALSE(running());

    page.onEnableGPSGroup(true);
    EXPECT_TRUE(page.isGPSEnabled());
    EXPECT_TRUE(running());
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_TRUE(enabled.at(0).at(0).toBool());
    page.combo("m_baudRateCombo")->setCurrentIndex(page.combo("m_baudRateCombo")->findData(12));
    QString port;
    PortSettings settings;
    service->getPortSettings(port, settings);
    EXPECT_EQ(settings.baudRate, 12);
    EXPECT_EQ(port, receiver.slavePath());

    page.onEnableGPSGroup(false);
    EXPECT_FALSE(running());
    EXPECT_FALSE(page.isGPSEnabled());
    EXPECT_EQ(page.m_statusLabel->text(), QStringLiteral("GPS service is not enabled"));
    for (QGroupBox* group : {page.m_positionGroup, page.m_mapGroup, page.m_satellitesGroup, page.m_dopGroup})
        EXPECT_FALSE(group->isEnabled());
}

TEST_F(GPSPropertyWidgetTest, WithoutAServiceOrAPortGPSStaysOff)
{
    {
        panel_test::ScopedProduct viewer("QuarexViewer");
        Page page;
        EXPECT_EQ(page.m_portCombo->count(), 1);
        EXPECT_EQ(page.m_portCombo->currentText(), QStringLiteral("COM1"));
        page.onEnableGPSGroup(true);
        EXPECT_FALSE(page.isGPSEnabled());
        EXPECT_EQ(page.m_statusLabel->text(), QStringLiteral("GPS service is not enabled"));
        page.saveSettings();
    }
    EXPECT_FALSE(QSettings().contains(QStringLiteral("gps_service/port")));

    Page page;
    page.listPorts({});
    QSignalSpy enabled(&page, &QGPSPropertyWidget::enableGPS);
    page.onEnableGPSGroup(true);
    EXPECT_FALSE(page.isGPSEnabled());
    EXPECT_EQ(enabled.count(), 0);
}

TEST_F(GPSPropertyWidgetTest, StatusChoosesIconAndEnablesTheGroups)
{
    Page page;
    page.checkGroupQuietly();
    page.onGPSUpdate(5, QStringLiteral("GPS connected and found a fix for your position."));
    EXPECT_EQ(page.m_statusLabel->text(), QStringLiteral("GPS connected and found a fix for your position."));
    EXPECT_TRUE(page.m_positionGroup->isEnabled());
    EXPECT_TRUE(page.m_dopGroup->isEnabled());
    page.m_mapGroup->setEnabled(true);
    page.onGPSUpdate(2, QStringLiteral("Error opening port connection."));
    EXPECT_FALSE(page.m_positionGroup->isEnabled());
    EXPECT_FALSE(page.m_mapGroup->isEnabled());

    // Positions are shown only while the state is neither 0 nor 2.
    auto position = std::make_shared<GPSPosition>();
    position->setLatLong(QStringLiteral("51\u00b030.000\"N"), QStringLiteral("0\u00b007.000\"W"));
    QMetaObject::invokeMethod(&page, "onGPSPosition", Q_ARG(GPSPositionPtr, position));
    EXPECT_TRUE(page.text("m_latitudeEdit").isEmpty());
    page.onGPSUpdate(4, QStringLiteral("GPS is searching for your position."));
    QMetaObject::invokeMethod(&page, "onGPSPosition", Q_ARG(GPSPositionPtr, position));
    EXPECT_EQ(page.text("m_latitudeEdit"), QStringLiteral("51\u00b030.000\"N"));
}

TEST_F(GPSPropertyWidgetTest, APositionFillsTheEdits)
{
    Page page;
    page.checkGroupQuietly();
    GPSPosition position;
    position.setHeight(123.46);
    position.setLatLong(QStringLiteral("51\u00b030.000\"N"), QStringLiteral("0\u00b007.000\"W"));
    position.setFix(true);
    position.setSatellite(5, 40, 100, 30);
    position.setSatellitesInView(9);
    position.setSatellitesInUse(-1);
    position.setPDOP(2.0);
    position.setHDOP(2.01);
    position.setVDOP(-1);
    page.updatePosition(position);

    EXPECT_TRUE(page.m_positionGroup->isEnabled());
    EXPECT_EQ(page.text("m_longitudeEdit"), QStringLiteral("0\u00b007.000\"W"));
    EXPECT_EQ(page.text("m_northingEdit"), QString::number(static_cast<qint64>(position.northing())));
    EXPECT_EQ(page.text("m_gridRefEdit"), position.gridReference());
    EXPECT_EQ(page.text("m_heightEdit"), QStringLiteral("123.5"));
    EXPECT_TRUE(page.m_mapGroup->isEnabled());
    EXPECT_EQ(page.findChild<QSatelliteWidget*>()->satellites().size(), 1);
    EXPECT_EQ(page.text("m_inViewEdit"), QStringLiteral("9"));
    EXPECT_TRUE(page.edit("m_inViewEdit")->isEnabled());
    EXPECT_EQ(page.text("m_inUseEdit"), QStringLiteral("0"));
    EXPECT_FALSE(page.edit("m_inUseEdit")->isEnabled());
    EXPECT_EQ(page.text("m_positionDOPEdit"), QStringLiteral("2.00"));
    EXPECT_FALSE(page.edit("m_verticalDOPEdit")->isEnabled());

    GPSPosition empty;
    page.updatePosition(empty);
    EXPECT_FALSE(page.m_positionGroup->isEnabled());
    EXPECT_FALSE(page.m_mapGroup->isEnabled());
}

struct DopCase
{
    double value;
    const char* text;
    QColor colour;
};

class DopEditTest : public GPSPropertyWidgetTest, public ::testing::WithParamInterface<DopCase>
{
};

TEST_P(DopEditTest, ShowsTheValueOnItsQualityColour)
{
    Page page;
    page.checkGroupQuietly();
    QLineEdit* edit = page.edit("m_positionDOPEdit");
    page.updateDOPEdit(edit, GetParam().value);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(edit->text(), QLatin1String(GetParam().text));
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Base), GetParam().colour);
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::AlternateBase), GetParam().colour);

    // A value that is not reported disables the edit and keeps what it showed.
    page.updateDOPEdit(edit, -1);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->text(), QLatin1String(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Values, DopEditTest,
    ::testing::Values(DopCase {2.0, "2.00", QColor(0, 255, 33)}, DopCase {2.01, "2.01", QColor(182, 255, 0)},
        DopCase {5.5, "5.50", QColor(255, 216, 0)}, DopCase {20.0, "20.00", QColor(255, 106, 0)},
        DopCase {20.5, "20.50", QColor(255, 2, 32)}, DopCase {-0.5, "-0.50", QColor(0, 255, 33)}));

} // namespace
