#include "base/qt/valuewidgets/QNumberLineEditWithLogSlider.h"
#include "base/qt/valuewidgets/QNumberLineEditWithSlider.h"
#include "base/qt/valuewidgets/QNumberLineEditWithSliderLabels.h"

#include "base/qt/tests/QtPrinters.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Drags the handle through the given positions as QSlider does for a mouse drag:
// pressed, each position a SliderMove action, then released.
void drag(QSlider* slider, int from, int to)
{
    slider->setSliderDown(true);
    const int step = from <= to ? 1 : -1;
    for (int p = from; p != to + step; p += step)
        slider->setSliderPosition(p);
    slider->setSliderDown(false);
}

void typeAndReturn(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void turnWheel(QWidget* widget, int degreesTimesEight)
{
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(centre, widget->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, degreesTimesEight),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

TEST(NumberEditWithSliderTest, FormHasItsNamesAndDefaults)
{
    QNumberLineEditWithSlider widget;
    EXPECT_EQ(widget.objectName(), "QNumberLineEditWithSlider");
    EXPECT_EQ(widget.windowTitle(), "QNumberLineEditWithSlider");
    EXPECT_EQ(widget.m_slider->objectName(), "m_slider");
    EXPECT_EQ(widget.m_edit->objectName(), "m_edit");
    EXPECT_EQ(widget.m_slider->orientation(), Qt::Horizontal);
    EXPECT_EQ(widget.m_slider->tickPosition(), QSlider::TicksAbove);
    EXPECT_EQ(widget.m_slider->minimum(), 0);
    EXPECT_EQ(widget.m_slider->maximum(), 99);
    EXPECT_EQ(widget.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(widget.m_edit->text(), "0.000000");
    EXPECT_DOUBLE_EQ(widget.minimum(), 0.0);
    EXPECT_DOUBLE_EQ(widget.maximum(), 1.0);
}

TEST(NumberEditWithSliderTest, DragReportsEveryPositionAndFinishesOnce)
{
    QNumberLineEditWithSlider widget;
    QSignalSpy changed(&widget, &QNumberLineEditWithSlider::valueChanged);
    QSignalSpy finished(&widget, &QNumberLineEditWithSlider::editingFinished);

    drag(widget.m_slider, 0, 99);

    ASSERT_EQ(changed.count(), 99); // position 0 was already set
    for (int i = 0; i < changed.count(); ++i)
        EXPECT_NEAR(changed.at(i).at(0).toDouble(), (i + 1) / 99.0, 1e-12);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(widget.m_edit->text(), "1.000000");
}

TEST(NumberEditWithSliderTest, PageStepFinishesWithoutAValueChange)
{
    QNumberLineEditWithSlider widget;
    QSignalSpy changed(&widget, &QNumberLineEditWithSlider::valueChanged);
    QSignalSpy finished(&widget, &QNumberLineEditWithSlider::editingFinished);

    widget.m_slider->triggerAction(QAbstractSlider::SliderPageStepAdd); // a click beside the handle
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_NEAR(widget.double_value(), 10.0 / 99.0, 1e-6);
}

TEST(NumberEditWithSliderTest, WheelFinishesTheOldPositionThenReportsTheNewOne)
{
    QNumberLineEditWithSlider widget;
    widget.m_slider->setValue(50);
    QSignalSpy changed(&widget, &QNumberLineEditWithSlider::valueChanged);
    QSignalSpy finished(&widget, &QNumberLineEditWithSlider::editingFinished);

    turnWheel(widget.m_slider, 120);

    EXPECT_EQ(finished.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_NEAR(changed.at(0).at(0).toDouble(), widget.m_slider->value() / 99.0, 1e-12);
    EXPECT_NE(widget.m_slider->value(), 50);
}

TEST(NumberEditWithSliderTest, ValueSetByProgramIsClampedAndSilent)
{
    QNumberLineEditWithSlider widget;
    QSignalSpy changed(&widget, &QNumberLineEditWithSlider::valueChanged);
    QSignalSpy finished(&widget, &QNumberLineEditWithSlider::editingFinished);

    widget.set_value(5);
    EXPECT_EQ(widget.m_edit->text(), "1.000000");
    EXPECT_EQ(widget.m_slider->value(), 99);
    widget.set_value(0.5f);
    EXPECT_EQ(widget.m_slider->value(), 49); // 49.5 truncated
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(finished.count(), 0);
}

TEST(NumberEditWithSliderTest, RangeKeepsItsFirstEndAndMovesAValueOutsideIt)
{
    QNumberLineEditWithSlider widget;
    widget.set_value(0.5);
    widget.set_range(3, 1); // a is not reordered: the range is [3, 3]
    EXPECT_DOUBLE_EQ(widget.minimum(), 3.0);
    EXPECT_DOUBLE_EQ(widget.maximum(), 3.0);
    EXPECT_EQ(widget.m_edit->text(), "3.000000");

    widget.set_range(-10, 10);
    widget.set_value(20);
    EXPECT_EQ(widget.m_edit->text(), "10.000000");
    widget.set_range(-10, 5);
    EXPECT_EQ(widget.m_edit->text(), "5.000000");
    EXPECT_EQ(widget.m_slider->value(), 99);
}

TEST(NumberEditWithSliderTest, RangeWithoutWidthKeepsTheSliderAtItsStart)
{
    QNumberLineEditWithSlider widget;
    widget.set_range(2, 2);
    widget.set_value(2);
    EXPECT_EQ(widget.m_slider->value(), 0);
    QSignalSpy changed(&widget, &QNumberLineEditWithSlider::valueChanged);
    drag(widget.m_slider, 1, 3);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_DOUBLE_EQ(changed.at(2).at(0).toDouble(), 2.0);
    EXPECT_EQ(widget.m_edit->text(), "2.000000");
}

TEST(NumberEditWithSliderTest, TypedValueIsClampedAndMovesTheSlider)
{
    QNumberLineEditWithSlider widget;
    widget.set_range(0, 10);
    QSignalSpy finished(&widget, &QNumberLineEditWithSlider::editingFinished);
    QSignalSpy changed(&widget, &QNumberLineEditWithSlider::valueChanged);
    typeAndReturn(widget.m_edit, "-4");
    EXPECT_EQ(widget.m_edit->text(), "0.000000");
    typeAndReturn(widget.m_edit, "5");
    EXPECT_EQ(widget.m_slider->value(), 49);
    EXPECT_EQ(finished.count(), 2);
    EXPECT_EQ(changed.count(), 0);
}

TEST(NumberEditWithSliderTest, FocusOfSliderAndEditIsPassedOn)
{
    QNumberLineEditWithSlider widget;
    QSignalSpy focus(&widget, &QNumberLineEditWithSlider::focus);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget.m_slider, &in);
    QApplication::sendEvent(widget.m_edit, &out);
    ASSERT_EQ(focus.count(), 2);
    EXPECT_TRUE(focus.at(0).at(0).toBool());
    EXPECT_FALSE(focus.at(1).at(0).toBool());

    widget.blockSignals(true);
    QApplication::sendEvent(widget.m_slider, &in);
    EXPECT_EQ(focus.count(), 2);
}

TEST(NumberEditWithSliderLabelsTest, TypedValueOutsideTheRangeIsClampedAndFinishes)
{
    QNumberLineEditWithSliderLabels widget;
    EXPECT_EQ(widget.objectName(), "QNumberLineEditWithSliderLabels");
    EXPECT_EQ(widget.m_left_label->text(), "Left");
    EXPECT_EQ(widget.m_right_label->text(), "Right");
    EXPECT_EQ(widget.m_slider->maximumHeight(), 18);
    QSignalSpy finished(&widget, &QNumberLineEditWithSliderLabels::editingFinished);

    typeAndReturn(widget.m_edit, "7");
    EXPECT_EQ(widget.m_edit->text(), "1.000000");
    EXPECT_EQ(widget.m_slider->value(), 99);
    EXPECT_EQ(finished.count(), 1);

    widget.set_left_label("Soft");
    widget.set_right_label("Hard");
    EXPECT_EQ(widget.m_left_label->text(), "Soft");
    EXPECT_EQ(widget.m_right_label->text(), "Hard");
}

TEST(NumberEditWithSliderLabelsTest, RangeChangeSetsTheValueAgain)
{
    QNumberLineEditWithSliderLabels widget;
    widget.set_range(0, 10);
    widget.set_value(5);
    EXPECT_EQ(widget.m_slider->value(), 49);
    widget.set_range(0, 20); // the value stays; the slider follows it
    EXPECT_EQ(widget.m_edit->text(), "5.000000");
    EXPECT_EQ(widget.m_slider->value(), 24);

    QSignalSpy changed(&widget, &QNumberLineEditWithSliderLabels::valueChanged);
    QSignalSpy finished(&widget, &QNumberLineEditWithSliderLabels::editingFinished);
    drag(widget.m_slider, 25, 30);
    EXPECT_EQ(changed.count(), 6);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_NEAR(widget.double_value(), 20.0 * 30 / 99, 1e-6);
}

class LogSliderTest : public ::testing::Test
{
protected:
    QNumberLineEditWithLogSlider widget;
};

TEST_F(LogSliderTest, ValueIsShownAsItsExponentAndInTheValueLabel)
{
    EXPECT_EQ(widget.m_power_label->text(), "10^");
    EXPECT_EQ(widget.m_value_label->width(), 71);
    widget.set_int_range(0, 3);
    EXPECT_EQ(widget.m_slider->tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(widget.m_slider->minimum(), 0);
    EXPECT_EQ(widget.m_slider->maximum(), 3);

    QSignalSpy changed(&widget, &QNumberLineEditWithLogSlider::valueChanged);
    widget.set_value(100);
    EXPECT_EQ(widget.m_edit->text(), "2.000000");
    EXPECT_EQ(widget.m_value_label->text(), "=100");
    EXPECT_DOUBLE_EQ(widget.double_value(), 100.0);
    EXPECT_EQ(widget.int_value(), 100);
    EXPECT_EQ(widget.m_slider->value(), 2);
    EXPECT_EQ(changed.count(), 0);

    widget.set_value(1e9); // beyond the exponent range
    EXPECT_EQ(widget.m_edit->text(), "3.000000");
    widget.set_units(" mD");
    widget.set_value(10);
    EXPECT_EQ(widget.m_value_label->text(), "=10 mD");
}

TEST_F(LogSliderTest, NewBaseKeepsTheValue)
{
    widget.set_float_range(0, 10);
    widget.set_value(100);
    widget.set_power(2);
    EXPECT_EQ(widget.m_power_label->text(), "2^");
    EXPECT_NEAR(widget.m_edit->double_value(), std::log2(100.0), 1e-6);
    EXPECT_NEAR(widget.double_value(), 100.0, 1e-3); // the exponent keeps six decimals
    EXPECT_EQ(widget.m_value_label->text(), "=100");

    widget.set_power(2.5);
    EXPECT_EQ(widget.m_power_label->text(), "2.5^");
    EXPECT_NEAR(widget.double_value(), 100.0, 1e-3);
}

TEST_F(LogSliderTest, BasesWithoutLogarithmsAreRefused)
{
    widget.set_float_range(0, 5);
    widget.set_value(1000);
    for (double base : {0.0, -2.0, 1.0, std::nan("")}) {
        widget.set_power(base);
        EXPECT_DOUBLE_EQ(widget.base(), 10.0) << base;
    }
    for (int base : {0, -3, 1}) {
        widget.set_power(base);
        EXPECT_DOUBLE_EQ(widget.base(), 10.0) << base;
    }
    EXPECT_EQ(widget.m_power_label->text(), "10^");
    EXPECT_EQ(widget.m_edit->text(), "3.000000");
}

TEST_F(LogSliderTest, ValuesWithoutLogarithmTakeTheLowestExponent)
{
    widget.set_float_range(-2, 4);
    for (double value : {0.0, -5.0, std::nan("")}) {
        widget.set_value(1000);
        widget.set_value(value);
        EXPECT_EQ(widget.m_edit->text(), "-2.000000") << value;
        EXPECT_DOUBLE_EQ(widget.double_value(), 0.01) << value;
        EXPECT_EQ(widget.m_slider->value(), 0) << value;
    }
}

TEST_F(LogSliderTest, RangeChangesKeepTheValueWhereTheyCan)
{
    widget.set_int_range(0, 3);
    widget.set_value(100);
    widget.set_float_range(-1, 5);
    EXPECT_EQ(widget.m_slider->tickPosition(), QSlider::NoTicks);
    EXPECT_EQ(widget.m_slider->maximum(), 100);
    EXPECT_EQ(widget.m_edit->text(), "2.000000");
    EXPECT_EQ(widget.m_slider->value(), 50);

    widget.set_int_range(5, 8); // entirely above the old range
    EXPECT_EQ(widget.m_edit->text(), "5.000000");
    EXPECT_DOUBLE_EQ(widget.double_value(), 1e5);
    widget.set_int_range(0, 1);
    EXPECT_EQ(widget.m_edit->text(), "1.000000");
    typeAndReturn(widget.m_edit, "7"); // the edit knows the exponent range too
    EXPECT_EQ(widget.m_edit->text(), "1.000000");
}

TEST_F(LogSliderTest, DragReportsExponentsAndRenewsTheValueLabel)
{
    widget.set_int_range(0, 3);
    QSignalSpy changed(&widget, &QNumberLineEditWithLogSlider::valueChanged);
    QSignalSpy finished(&widget, &QNumberLineEditWithLogSlider::editingFinished);
    drag(widget.m_slider, 1, 3);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_DOUBLE_EQ(changed.at(0).at(0).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(changed.at(2).at(0).toDouble(), 3.0);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(widget.m_value_label->text(), "=1000");
}

TEST_F(LogSliderTest, ExponentRangeWithoutWidthPutsTheSliderAtItsOnlyPosition)
{
    widget.set_int_range(2, 2);
    widget.set_value(5);
    EXPECT_EQ(widget.m_edit->text(), "2.000000");
    EXPECT_EQ(widget.m_slider->value(), 2);
    EXPECT_DOUBLE_EQ(widget.double_value(), 100.0);
}

} // namespace
