#include "base/qt/valuewidgets/QRKAngleDial.h"
#include "base/qt/valuewidgets/QRKAngleSlider.h"
#include "base/qt/unitwidgets/QUnitDoubleSpinBox.h"
#include "base/qt/units/UnitRegistry.h"

#include <QDial>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

using rkBase::QRKAbstractAngleWidget;
using rkBase::QRKAngleDial;
using rkBase::QRKAngleSlider;

namespace {

QList<double> doubles(const QSignalSpy& spy)
{
    QList<double> values;
    for (const QList<QVariant>& args : spy)
        values << args.at(0).toDouble();
    return values;
}

// A user's turn of the dial: the control's own value change.
void turn(QRKAngleDial& widget, int position)
{
    widget.m_dial->setValue(position);
}

// A user's edit of the spin box: typed text committed with Return.
void type(QRKAbstractAngleWidget& widget, const QString& text)
{
    QAbstractSpinBox* box = widget.doubleSpinBox();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

TEST(AngleDialTest, FormAndStartState)
{
    QRKAngleDial widget;
    EXPECT_EQ(widget.objectName(), "QRKAngleDial");
    EXPECT_EQ(widget.mode(), QRKAbstractAngleWidget::AzimuthMode);
    EXPECT_DOUBLE_EQ(widget.modelValue(), 0.0);
    EXPECT_EQ(widget.m_dial->value(), 270);
    EXPECT_EQ(widget.m_dial->maximum(), 360);
    EXPECT_TRUE(widget.m_dial->wrapping());
    EXPECT_TRUE(widget.m_dial->notchesVisible());
    EXPECT_TRUE(widget.m_doubleUnitSpinBox->wrapping());
    EXPECT_FALSE(widget.m_doubleUnitSpinBox->keyboardTracking());
    EXPECT_EQ(QRKAbstractAngleWidget::DipMode, QRKAbstractAngleWidget::RightDipMode);
    EXPECT_EQ(QRKAbstractAngleWidget::NormalMode, QRKAbstractAngleWidget::TrigMode);
}

TEST(AngleDialTest, RightDipDialSnapsIntoTheRightHalf)
{
    QRKAngleDial widget;
    widget.setMode(QRKAbstractAngleWidget::RightDipMode);
    QSignalSpy changed(&widget, &QRKAbstractAngleWidget::modelValueChanged);

    turn(widget, 45); // the upper left: straight down the dip scale
    EXPECT_DOUBLE_EQ(widget.modelValue(), 90.0);
    EXPECT_EQ(widget.m_dial->value(), 360);
    turn(widget, 135);
    EXPECT_DOUBLE_EQ(widget.modelValue(), -90.0);
    EXPECT_EQ(widget.m_dial->value(), 180);
    turn(widget, 300);
    EXPECT_DOUBLE_EQ(widget.modelValue(), 30.0);
    EXPECT_EQ(doubles(changed), QList<double>({90.0, -90.0, 30.0}));
}

TEST(AngleDialTest, AzimuthDialAndSpinBoxFollowEachOther)
{
    QRKAngleDial widget;
    widget.setMode(QRKAbstractAngleWidget::AzimuthMode);
    EXPECT_EQ(widget.m_dial->value(), 180); // north
    QSignalSpy changed(&widget, &QRKAbstractAngleWidget::modelValueChanged);

    turn(widget, 0);
    EXPECT_DOUBLE_EQ(widget.modelValue(), 180.0);
    turn(widget, 270);
    EXPECT_DOUBLE_EQ(widget.modelValue(), 90.0);

    type(widget, "360");
    EXPECT_EQ(widget.m_dial->value(), 180);
    EXPECT_DOUBLE_EQ(widget.modelValue(), 360.0);
    EXPECT_EQ(doubles(changed), QList<double>({180.0, 90.0, 360.0}));
}

TEST(AngleDialTest, ShearVectorWrapsAtBothEnds)
{
    QRKAngleDial widget;
    widget.setMode(QRKAbstractAngleWidget::ShearVectorMode);
    EXPECT_DOUBLE_EQ(widget.modelValue(), 90.0);
    EXPECT_DOUBLE_EQ(widget.m_doubleUnitSpinBox->maximum(), 91.0);
    QSignalSpy changed(&widget, &QRKAbstractAngleWidget::modelValueChanged);

    static_cast<QAbstractSpinBox*>(widget.m_doubleUnitSpinBox)->stepBy(1); // 90 -> 91
    EXPECT_DOUBLE_EQ(widget.modelValue(), -89.0);
    EXPECT_DOUBLE_EQ(widget.m_doubleUnitSpinBox->value(), -89.0);
    static_cast<QAbstractSpinBox*>(widget.m_doubleUnitSpinBox)->stepBy(-1); // -89 -> -90
    EXPECT_DOUBLE_EQ(widget.modelValue(), 90.0);
    EXPECT_EQ(doubles(changed), QList<double>({-89.0, 90.0}));
}

TEST(AngleDialTest, TrigAndAzimuthDifferForFractionalAngles)
{
    QRKAngleDial azimuth;
    azimuth.setMode(QRKAbstractAngleWidget::AzimuthMode);
    azimuth.setModelValue(180.5);
    EXPECT_EQ(azimuth.m_dial->value(), 0);

    QRKAngleDial trig;
    trig.setMode(QRKAbstractAngleWidget::TrigMode);
    trig.setModelValue(180.5);
    EXPECT_EQ(trig.m_dial->value(), 360);
}

struct DialMapping
{
    QRKAbstractAngleWidget::Mode mode;
    double angle;
    int position;
};

TEST(AngleDialTest, EachModeHasItsPartOfTheDial)
{
    const DialMapping cases[] = {
        {QRKAbstractAngleWidget::LeftDipMode, 30, 120},
        {QRKAbstractAngleWidget::RightApexMode, -30, 240},
        {QRKAbstractAngleWidget::RightApexMode, 30, 270}, // clamped to the apex range
        {QRKAbstractAngleWidget::LeftApexMode, 30, 120},
        {QRKAbstractAngleWidget::ShearVectorMode, 30, 240},
        {QRKAbstractAngleWidget::ShearVectorMode, -30, 120},
        {QRKAbstractAngleWidget::ShearAngleMode, -30, 150},
        {QRKAbstractAngleWidget::QtDialMode, 42, 42},
    };
    for (const DialMapping& c : cases) {
        QRKAngleDial widget;
        widget.setMode(c.mode);
        EXPECT_EQ(widget.modelToSlider(c.angle), c.position) << "mode " << c.mode << " angle " << c.angle;
    }
    QRKAngleDial widget;
    widget.setMode(QRKAbstractAngleWidget::ShearAngleMode);
    EXPECT_DOUBLE_EQ(widget.sliderToModel(45), -90.0);
    EXPECT_DOUBLE_EQ(widget.sliderToModel(300), 90.0);
    widget.setMode(QRKAbstractAngleWidget::LeftApexMode);
    EXPECT_DOUBLE_EQ(widget.sliderToModel(200), 90.0);
    EXPECT_DOUBLE_EQ(widget.sliderToModel(300), 0.0);
}

TEST(AngleDialTest, ProgrammaticChangesAreSilentAndBlockedSignalsStayQuiet)
{
    QRKAngleDial widget;
    QSignalSpy changed(&widget, &QRKAbstractAngleWidget::modelValueChanged);
    widget.setMode(QRKAbstractAngleWidget::RightDipMode);
    widget.setModelValue(45);
    widget.setValue(-20);
    EXPECT_EQ(widget.m_dial->value(), 250);
    EXPECT_EQ(changed.count(), 0);

    widget.blockSignals(true);
    turn(widget, 300);
    EXPECT_DOUBLE_EQ(widget.modelValue(), 30.0); // the other control still follows
    EXPECT_EQ(changed.count(), 0);
}

TEST(AngleDialTest, DialCanBeHidden)
{
    QRKAngleDial widget;
    widget.show();
    widget.hideDial();
    EXPECT_FALSE(widget.m_dial->isVisible());
    EXPECT_TRUE(widget.m_doubleUnitSpinBox->isVisible());
    widget.showDial();
    EXPECT_TRUE(widget.m_dial->isVisible());
}

TEST(AngleSliderTest, ModesSetTheSlidersRangeAndLeaveItAtZero)
{
    QRKAngleSlider widget;
    EXPECT_EQ(widget.objectName(), "QRKAngleSlider");
    widget.setMode(QRKAbstractAngleWidget::RightApexMode);
    EXPECT_EQ(widget.m_slider->minimum(), -90);
    EXPECT_EQ(widget.m_slider->maximum(), 0);
    EXPECT_EQ(widget.m_slider->pageStep(), 5);
    widget.setMode(QRKAbstractAngleWidget::ShearVectorMode);
    EXPECT_EQ(widget.m_slider->minimum(), -90);
    EXPECT_EQ(widget.m_slider->maximum(), 90);
    EXPECT_EQ(widget.m_slider->value(), 0); // not moved to the spin box's 90
    EXPECT_DOUBLE_EQ(widget.modelValue(), 90.0);
}

TEST(AngleSliderTest, AzimuthOfAFullTurnPutsTheSliderAtZero)
{
    QRKAngleSlider widget;
    widget.setMode(QRKAbstractAngleWidget::AzimuthMode);
    widget.setModelValue(200);
    EXPECT_EQ(widget.m_slider->value(), 200);
    widget.setModelValue(360);
    EXPECT_EQ(widget.m_slider->value(), 0);

    QSignalSpy changed(&widget, &QRKAbstractAngleWidget::modelValueChanged);
    widget.m_slider->setValue(45);
    EXPECT_DOUBLE_EQ(widget.modelValue(), 45.0);
    EXPECT_EQ(doubles(changed), QList<double>({45.0}));
}

TEST(AngleSliderTest, DipSpinBoxValueIsClampedForTheSlider)
{
    QRKAngleSlider widget;
    widget.setMode(QRKAbstractAngleWidget::LeftDipMode);
    QSignalSpy changed(&widget, &QRKAbstractAngleWidget::modelValueChanged);
    type(widget, "-40");
    EXPECT_EQ(widget.m_slider->value(), -40);
    EXPECT_EQ(doubles(changed), QList<double>({-40.0}));
}

} // namespace
