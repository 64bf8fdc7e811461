#include "base/qt/valuewidgets/QRKAngleDialGraphicsItem.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

using rkBase::QRKAngleDialGraphicsItem;
using Mode = QRKAngleDialGraphicsItem::Mode;

namespace {

// Needle angles and values are whole or simple fractions of degrees; the
// tolerance only absorbs the rounding of the linear interpolation.
constexpr double Tol = 1e-9;

TEST(AngleDialItemTest, StartsAsAnAzimuthDialPointingNorth)
{
    QRKAngleDialGraphicsItem item;
    EXPECT_EQ(item.mode(), QRKAngleDialGraphicsItem::AzimuthMode);
    EXPECT_DOUBLE_EQ(item.angle(), 90.0);
    EXPECT_DOUBLE_EQ(item.value(), 0.0);
    EXPECT_EQ(item.pixelSize(), 10);
    EXPECT_EQ(item.boundingRect(), QRectF(-13, -13, 26, 26));
    EXPECT_TRUE(item.flags() & QGraphicsItem::ItemIsFocusable);
    EXPECT_TRUE(item.flags() & QGraphicsItem::ItemIgnoresTransformations);
    EXPECT_EQ(QRKAngleDialGraphicsItem::NormalMode, QRKAngleDialGraphicsItem::TrigMode);
}

struct ValueCase
{
    const char* name;
    Mode mode;
    bool leftDipDirection;
    double value; // given to setValue
    double angle; // where the needle goes
    double readBack; // what value() then answers
};

void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.name;
}

class AngleDialValueTest : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(AngleDialValueTest, SetValuePlacesTheNeedleAndReadsBack)
{
    const ValueCase& c = GetParam();
    QRKAngleDialGraphicsItem item;
    item.setMode(c.mode);
    item.setLeftDipDirection(c.leftDipDirection);
    QSignalSpy changed(&item, &QRKAngleDialGraphicsItem::valueChanged);

    item.setValue(c.value);

    EXPECT_NEAR(item.angle(), c.angle, Tol);
    EXPECT_NEAR(item.value(), c.readBack, Tol);
    EXPECT_EQ(changed.count(), 0);
}

const Mode Az = QRKAngleDialGraphicsItem::AzimuthMode;

INSTANTIATE_TEST_SUITE_P(Modes, AngleDialValueTest,
    ::testing::Values(
        // Azimuths run clockwise from north, which is up.
        ValueCase {"AzimuthNorthIsUp", Az, false, 0, 90, 0},
        ValueCase {"AzimuthEastIsRight", Az, false, 90, 0, 90},
        ValueCase {"AzimuthSouthIsDown", Az, false, 180, 270, 180},
        ValueCase {"AzimuthWestIsLeft", Az, false, 270, 180, 270},
        ValueCase {"AzimuthFullTurnIsNorth", Az, false, 360, 90, 0},
        ValueCase {"AzimuthNegativeFindsNoQuadrant", Az, false, -10, 0, 90},
        ValueCase {"TrigNegativeTurnsOnce", QRKAngleDialGraphicsItem::TrigMode, false, -90, 180, 270},
        ValueCase {"QtDialNegativeIsReadPositive", QRKAngleDialGraphicsItem::QtDialMode, false, -90, 0, 270},
        // Dips are positive downwards.
        ValueCase {"RightDipDown", QRKAngleDialGraphicsItem::RightDipMode, false, 45, 315, 45},
        ValueCase {"RightDipUp", QRKAngleDialGraphicsItem::RightDipMode, false, -45, 45, -45},
        ValueCase {"LeftDipUpperLeft", QRKAngleDialGraphicsItem::LeftDipMode, false, 30, 150, 30},
        ValueCase {"LeftDipLowerLeft", QRKAngleDialGraphicsItem::LeftDipMode, false, -60, 240, -60},
        ValueCase {"LeftDipPositiveRange", QRKAngleDialGraphicsItem::LeftDipModePosRange, false, 60, 240, 60},
        ValueCase {
            "RightDipPositiveRange", QRKAngleDialGraphicsItem::RightDipModePosRange, false, 60, 300, 60},
        ValueCase {"DipOnTheRightByDefault", QRKAngleDialGraphicsItem::DipMode, false, 30, 330, 30},
        ValueCase {"DipOnTheLeftWhenAsked", QRKAngleDialGraphicsItem::DipMode, true, 30, 210, 30},
        ValueCase {"DipVerticalIsDown", QRKAngleDialGraphicsItem::DipMode, false, 90, 270, 90},
        ValueCase {"DipOutOfRangeGoesRight", QRKAngleDialGraphicsItem::DipMode, false, 120, 0, 0},
        ValueCase {"ShearVectorPositive", QRKAngleDialGraphicsItem::ShearVectorMode, false, 45, 45, 45},
        ValueCase {"ShearVectorNegative", QRKAngleDialGraphicsItem::ShearVectorMode, false, -45, 135, -45},
        ValueCase {"ShearVectorBoundaryTakesLowerQuadrant", QRKAngleDialGraphicsItem::ShearVectorMode, false,
            90, 90, 90},
        ValueCase {"ShearAngle", QRKAngleDialGraphicsItem::ShearAngleMode, false, -30, 120, -30},
        ValueCase {"Deviation", QRKAngleDialGraphicsItem::Deviation2DMode, false, -135, 135, -135},
        ValueCase {"Rake", QRKAngleDialGraphicsItem::RakeMode, false, 135, 225, 135}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST(AngleDialItemTest, VerticalDipSetsTheLeftDipDirection)
{
    QRKAngleDialGraphicsItem item;
    item.setMode(QRKAngleDialGraphicsItem::DipMode);
    item.setValue(90);
    EXPECT_DOUBLE_EQ(item.angle(), 270.0);
    EXPECT_TRUE(item.leftDipDirection());
}

TEST(AngleDialItemTest, SetModePutsTheNeedleAtTheModesStartWithoutSnappingOrSignal)
{
    struct Start
    {
        Mode mode;
        double angle;
        double value;
    };
    const Start starts[] = {
        {QRKAngleDialGraphicsItem::RightDipMode, 0, 0},
        {QRKAngleDialGraphicsItem::LeftDipMode, 180, 0},
        {QRKAngleDialGraphicsItem::RightApexMode, 0, 0},
        {QRKAngleDialGraphicsItem::LeftApexMode, 180, 0},
        {QRKAngleDialGraphicsItem::LeftDipModePosRange, 180, 0},
        {QRKAngleDialGraphicsItem::RightDipModePosRange, 0, 0},
        {QRKAngleDialGraphicsItem::DipMode, 0, 0},
        {QRKAngleDialGraphicsItem::AzimuthMode, 0, 90},
        {QRKAngleDialGraphicsItem::ShearVectorMode, 90, 90},
        {QRKAngleDialGraphicsItem::ShearAngleMode, 90, 0},
        {QRKAngleDialGraphicsItem::TrigMode, 90, 0},
        {QRKAngleDialGraphicsItem::QtDialMode, 270, 0}, // the boundary belongs to the lower quadrant
        {QRKAngleDialGraphicsItem::Deviation2DMode, 180, -90},
        {QRKAngleDialGraphicsItem::Deviation3DMode, 180, -90},
        {QRKAngleDialGraphicsItem::ToleranceMode, 0, 90},
        {QRKAngleDialGraphicsItem::AnisotropyMode, 0, 90},
        {QRKAngleDialGraphicsItem::RakeMode, 0, 0},
    };
    for (const Start& s : starts) {
        QRKAngleDialGraphicsItem item;
        QSignalSpy changed(&item, &QRKAngleDialGraphicsItem::valueChanged);
        item.setMode(s.mode);
        EXPECT_DOUBLE_EQ(item.angle(), s.angle) << "mode " << s.mode;
        EXPECT_NEAR(item.value(), s.value, Tol) << "mode " << s.mode;
        EXPECT_EQ(changed.count(), 0);
    }
}

// Sends an event straight to the item, as the scene does for the focus item.
void sendKey(QGraphicsScene& scene, QGraphicsItem& item, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    scene.sendEvent(&item, &press);
}

TEST(AngleDialItemTest, KeysTurnTheNeedleAndEveryKeyReportsTheValue)
{
    QGraphicsScene scene;
    auto* item = new QRKAngleDialGraphicsItem;
    scene.addItem(item);
    item->setSingleStep(2);
    item->setPageStep(30);
    QSignalSpy changed(item, &QRKAngleDialGraphicsItem::valueChanged);

    sendKey(scene, *item, Qt::Key_Up); // counter-clockwise: azimuth goes down through north
    EXPECT_DOUBLE_EQ(item->angle(), 92.0);
    EXPECT_NEAR(changed.last().at(0).toDouble(), 358.0, Tol);
    sendKey(scene, *item, Qt::Key_PageDown);
    EXPECT_DOUBLE_EQ(item->angle(), 62.0);
    sendKey(scene, *item, Qt::Key_PageUp);
    sendKey(scene, *item, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(item->angle(), 90.0);
    sendKey(scene, *item, Qt::Key_A);
    EXPECT_DOUBLE_EQ(item->angle(), 90.0);
    EXPECT_EQ(changed.count(), 5);
    EXPECT_NEAR(changed.last().at(0).toDouble(), 0.0, Tol);
}

TEST(AngleDialItemTest, StepsTurnByTheSingleStepAndWrapAround)
{
    QRKAngleDialGraphicsItem item;
    item.setMode(QRKAngleDialGraphicsItem::AzimuthMode); // needle at angle 0, east
    QSignalSpy changed(&item, &QRKAngleDialGraphicsItem::valueChanged);

    item.nextStep(); // clockwise past east
    EXPECT_DOUBLE_EQ(item.angle(), 359.0);
    EXPECT_NEAR(changed.last().at(0).toDouble(), 91.0, Tol);
    item.previousStep();
    item.previousStep();
    EXPECT_DOUBLE_EQ(item.angle(), 1.0);
    EXPECT_EQ(changed.count(), 3);
}

TEST(AngleDialItemTest, StepsSnapOutOfUnusedDirections)
{
    QRKAngleDialGraphicsItem item;
    item.setMode(QRKAngleDialGraphicsItem::RightDipMode);
    item.setValue(-90); // straight up
    item.previousStep(); // would pass into the left half
    EXPECT_DOUBLE_EQ(item.angle(), 90.0);
    EXPECT_DOUBLE_EQ(item.value(), -90.0);
}

// A shown view around the dial, for mouse input through the real event path.
class AngleDialMouseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        item = new QRKAngleDialGraphicsItem;
        item->setPixelSize(40);
        scene.addItem(item);
        scene.setSceneRect(-50, -50, 100, 100);
        view.setScene(&scene);
        view.resize(160, 160);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QPoint at(double x, double y) const { return view.mapFromScene(item->mapToScene(QPointF(x, y))); }

    void move(const QPoint& pos)
    {
        QMouseEvent event(QEvent::MouseMove, pos, view.viewport()->mapToGlobal(pos), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }

    QGraphicsScene scene;
    QGraphicsView view;
    QRKAngleDialGraphicsItem* item = nullptr;
};

TEST_F(AngleDialMouseTest, RightDipClicksOnTheLeftSnapUpOrDown)
{
    item->setMode(QRKAngleDialGraphicsItem::RightDipMode);
    QSignalSpy changed(item, &QRKAngleDialGraphicsItem::valueChanged);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at(-20, -20));
    EXPECT_DOUBLE_EQ(item->angle(), 90.0);
    EXPECT_DOUBLE_EQ(item->value(), -90.0);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at(-20, 20));
    EXPECT_DOUBLE_EQ(item->angle(), 270.0);
    EXPECT_DOUBLE_EQ(item->value(), 90.0);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_DOUBLE_EQ(changed.at(1).at(0).toDouble(), 90.0);
}

TEST_F(AngleDialMouseTest, DragReportsEveryMoveAndReleaseReportsTheChord)
{
    QSignalSpy changed(item, &QRKAngleDialGraphicsItem::valueChanged);
    QSignalSpy released(item, &QRKAngleDialGraphicsItem::chordReleased);

    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, at(0, -30)); // north
    move(at(30, 0)); // east
    move(at(0, 30)); // south
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(released.count(), 0);
    EXPECT_NEAR(changed.at(0).at(0).toDouble(), 0.0, Tol);
    EXPECT_NEAR(changed.at(1).at(0).toDouble(), 90.0, Tol);
    EXPECT_NEAR(changed.at(2).at(0).toDouble(), 180.0, Tol);

    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at(0, 30));
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(AngleDialMouseTest, PressOnTheCentreLeavesTheNeedle)
{
    item->setValue(45);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at(0, 0));
    EXPECT_NEAR(item->value(), 45.0, Tol);
}

// Paints the dial alone into an image: the centre of a dial of radius 40 lies at (43, 43).
class AngleDialPaintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        item = new QRKAngleDialGraphicsItem;
        item->setPixelSize(40);
        scene.addItem(item);
    }

    QImage render()
    {
        QImage image(86, 86, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), item->boundingRect());
        return image;
    }

    static QColor at(const QImage& image, int dx, int dy) { return image.pixelColor(43 + dx, 43 + dy); }

    QGraphicsScene scene;
    QRKAngleDialGraphicsItem* item = nullptr;
    const QColor window = QApplication::palette().color(QPalette::Window);
    const QColor wedge = QColor(112, 162, 255);
};

TEST_F(AngleDialPaintTest, ActiveHalfIsWhiteAndTheNeedlePointsAtTheAngle)
{
    item->setMode(QRKAngleDialGraphicsItem::RightDipMode); // needle right
    const QImage image = render();
    EXPECT_EQ(at(image, 20, 25), QColor(Qt::white)); // lower right: allowed
    EXPECT_EQ(at(image, -20, 25), window); // lower left: not used
    EXPECT_EQ(at(image, 30, 0), QColor(Qt::black)); // needle
    EXPECT_EQ(at(image, -30, 0), window);
    EXPECT_EQ(at(image, 5, -30), QColor(Qt::white)); // upper right, beside the chord's edge
}

TEST_F(AngleDialPaintTest, QuarterFacesAndDisabledDial)
{
    item->setMode(QRKAngleDialGraphicsItem::RightDipModePosRange);
    item->setValue(45); // needle to the lower right, at angle 315
    QImage image = render();
    EXPECT_EQ(at(image, 25, 10), QColor(Qt::white));
    EXPECT_EQ(at(image, 10, -25), window);
    EXPECT_EQ(at(image, -25, 10), window);
    EXPECT_EQ(at(image, 21, 21), QColor(Qt::black));

    item->setEnabled(false);
    image = render();
    EXPECT_EQ(at(image, 25, 10), window);
}

TEST_F(AngleDialPaintTest, ToleranceWedgesLieAlongTheNeedleBothWays)
{
    item->setMode(QRKAngleDialGraphicsItem::ToleranceMode);
    item->setValue(0); // north: needle up
    item->setToleranceValue(15);
    const QImage image = render();
    EXPECT_EQ(at(image, 0, -30), QColor(Qt::black));
    EXPECT_EQ(at(image, 4, -30), wedge); // within 15 degrees of north
    EXPECT_EQ(at(image, 0, 30), wedge); // and of south
    EXPECT_EQ(at(image, 30, 0), QColor(Qt::white));
    EXPECT_EQ(at(image, 20, -20), QColor(Qt::white)); // 45 degrees off
}

TEST_F(AngleDialPaintTest, AnisotropyDrawsTheEllipseAndSamplesButNoNeedle)
{
    item->setMode(QRKAngleDialGraphicsItem::AnisotropyMode);
    item->setAnisotropyRatioAndAngle(0.5, 90); // long axis east-west
    QImage image = render();
    EXPECT_EQ(at(image, 30, 0), wedge); // inside the ellipse, where a needle would be
    EXPECT_EQ(at(image, 0, -25), QColor(Qt::white)); // beyond the short half-axis of 18
    EXPECT_EQ(at(image, 0, -15), wedge);

    // One sample pointing down the screen, at full length, and one of half length.
    item->setAnisotropySamples({QPointF(2.0, 90.0), QPointF(1.0, 0.0)}, 0.5);
    image = render();
    EXPECT_EQ(at(image, 0, 25), QColor(Qt::black));
    EXPECT_EQ(at(image, 0, -25), QColor(Qt::black)); // and its opposite
    EXPECT_EQ(at(image, 14, 0), QColor(Qt::black)); // the half-length sample reaches 16
    EXPECT_EQ(at(image, 25, 0), wedge);
}

TEST_F(AngleDialPaintTest, AnisotropySamplesWithoutLengthDrawOnlyTheEllipse)
{
    item->setMode(QRKAngleDialGraphicsItem::AnisotropyMode);
    item->setAnisotropySamples({QPointF(0.0, 90.0), QPointF(-1.0, 0.0)}, 1.0);
    const QImage image = render();
    EXPECT_EQ(at(image, 0, 25), wedge);
    EXPECT_EQ(at(image, 25, 0), wedge);
}

} // namespace
