#include "base/qt/gps/QSatelliteWidget.h"
#include "base/qt/tests/PanelTestHelpers.h"

#include <gtest/gtest.h>

namespace {

class SkyPlot : public QSatelliteWidget
{
public:
    using QSatelliteWidget::compassPosition;
};

struct BandCase
{
    int snr;
    QColor colour;
};

class SignalBandTest : public ::testing::TestWithParam<BandCase>
{
};

TEST_P(SignalBandTest, ColoursFollowTheSignalToNoiseRatio)
{
    EXPECT_EQ(QSatelliteWidget::signalColour(GetParam().snr), GetParam().colour) << GetParam().snr;
}

INSTANTIATE_TEST_SUITE_P(Bands, SignalBandTest,
    ::testing::Values(BandCase {-1, QColor(128, 128, 128)}, BandCase {0, QColor(255, 2, 32)},
        BandCase {7, QColor(255, 2, 32)}, BandCase {8, QColor(255, 106, 0)},
        BandCase {16, QColor(255, 106, 0)}, BandCase {17, QColor(255, 216, 0)},
        BandCase {25, QColor(255, 216, 0)}, BandCase {26, QColor(182, 255, 0)},
        BandCase {34, QColor(182, 255, 0)}, BandCase {35, QColor(0, 255, 33)},
        BandCase {99, QColor(0, 255, 33)}));

TEST(SatelliteWidget, TheZenithIsInTheCentreAndTheHorizonOnTheRose)
{
    const QPointF centre(100, 80);
    const QPointF zenith = QSatelliteWidget::skyPosition(centre, 60, 40, 123, 90);
    EXPECT_NEAR(zenith.x(), 100, 1e-9);
    EXPECT_NEAR(zenith.y(), 80, 1e-9);
    // East on the horizon: straight right on the outer ellipse.
    const QPointF east = QSatelliteWidget::skyPosition(centre, 60, 40, 90, 0);
    EXPECT_NEAR(east.x(), 160, 1e-9);
    EXPECT_NEAR(east.y(), 80, 1e-9);
    // 45 degrees up lies on the inner ellipse; north is up.
    const QPointF north = QSatelliteWidget::skyPosition(centre, 60, 40, 0, 45);
    EXPECT_NEAR(north.x(), 100, 1e-9);
    EXPECT_NEAR(north.y(), 60, 1e-9);
    const QPointF inner = QSatelliteWidget::skyPosition(centre, 60, 40, 90, 45);
    EXPECT_NEAR(inner.x(), 130, 1e-9);
}

TEST(SatelliteWidget, TheRoseLeavesRoomForTheLabelsWhenTheyFit)
{
    SkyPlot plot;
    plot.resize(200, 160);
    QPointF centre;
    double rx = 0;
    double ry = 0;
    const QFontMetrics metrics(plot.font());
    ASSERT_TRUE(plot.compassPosition(centre, rx, ry));
    EXPECT_DOUBLE_EQ(rx, (200 - (metrics.horizontalAdvance('E') + metrics.horizontalAdvance('W') + 4)) / 2.0);
    EXPECT_DOUBLE_EQ(ry, (160 - (2 * metrics.height() + 4)) / 2.0);
    EXPECT_DOUBLE_EQ(centre.x(), metrics.horizontalAdvance('W') + 2 + rx);

    // Too narrow for "W" and "E": the rose fills the widget, without labels.
    plot.resize(metrics.horizontalAdvance('W') + metrics.horizontalAdvance('E') + 2, 160);
    EXPECT_FALSE(plot.compassPosition(centre, rx, ry));
    EXPECT_DOUBLE_EQ(rx, plot.width() / 2.0);
    EXPECT_DOUBLE_EQ(ry, 80);
    EXPECT_EQ(centre, QPointF(plot.width() / 2.0, 80));
}

TEST(SatelliteWidget, SatellitesArePaintedWhereTheyStandWhileEnabled)
{
    SkyPlot plot;
    plot.resize(240, 240);
    GPSPosition position;
    position.setSatellite(7, 60, 90, 40); // strong, east, high
    position.setSatellite(3, 0, 180, 5); // weak, south, on the horizon
    plot.updateSatellites(position);
    ASSERT_EQ(plot.satellites().size(), 2);
    EXPECT_EQ(plot.satellites().at(0).prn, 3);

    QPointF centre;
    double rx = 0;
    double ry = 0;
    plot.compassPosition(centre, rx, ry);
    const QPoint strong = QSatelliteWidget::skyPosition(centre, rx, ry, 90, 60).toPoint() + QPoint(-6, -6);
    const QPoint weak = QSatelliteWidget::skyPosition(centre, rx, ry, 180, 0).toPoint() + QPoint(6, -6);
    QImage image = panel_test::grabImage(&plot);
    EXPECT_EQ(image.pixelColor(strong), QColor(0, 255, 33));
    EXPECT_EQ(image.pixelColor(weak), QColor(255, 2, 32));
    // The rose itself is blue.
    bool bluePixel = false;
    for (int x = 0; x < image.width(); ++x)
        bluePixel = bluePixel || image.pixelColor(x, qRound(centre.y()) + 5) == QColor(36, 25, 255);
    EXPECT_TRUE(bluePixel);

    // Disabled: a grey rose and no satellites.
    plot.setEnabled(false);
    image = panel_test::grabImage(&plot);
    EXPECT_NE(image.pixelColor(strong), QColor(0, 255, 33));
    EXPECT_NE(image.pixelColor(weak), QColor(255, 2, 32));
    bool greyPixel = false;
    for (int x = 0; x < image.width(); ++x)
        greyPixel = greyPixel || image.pixelColor(x, qRound(centre.y()) + 5) == QColor(175, 175, 175);
    EXPECT_TRUE(greyPixel);

    // A position without satellites clears the plot.
    plot.setEnabled(true);
    plot.updateSatellites(GPSPosition());
    EXPECT_TRUE(plot.satellites().isEmpty());
    image = panel_test::grabImage(&plot);
    EXPECT_NE(image.pixelColor(strong), QColor(0, 255, 33));
}

} // namespace
