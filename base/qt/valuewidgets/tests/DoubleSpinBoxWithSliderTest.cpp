#include "base/qt/valuewidgets/QDoubleSpinBoxWithSlider.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/LengthUnitManager.h"
#include "base/qt/valuewidgets/MinMaxSliderDialog.h"
#include "base/qt/unitwidgets/QUnitDoubleSpinBox.h"
#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "base/qt/units/UnitRegistry.h"
#include "base/qt/tests/QtPrinters.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using rkBase::QDoubleSpinBoxWithSlider;

namespace {

// Value comparisons after unit conversion and slider arithmetic; far below any display precision.
constexpr double Tol = 1e-9;

QList<double> doubles(const QSignalSpy& spy)
{
    QList<double> values;
    for (const QList<QVariant>& args : spy)
        values << args.at(0).toDouble();
    return values;
}

// A widget with the range 0 to 10, step 1, holding 3.
std::unique_ptr<QDoubleSpinBoxWithSlider> zeroToTen(double step = 1.0)
{
    auto widget = std::make_unique<QDoubleSpinBoxWithSlider>(0.0, 10.0, step);
    widget->setModelValue(3.0, false);
    return widget;
}

TEST(DoubleSpinBoxWithSliderTest, StartsFromZeroToAHundredWithinTheUnlimitedRange)
{
    QDoubleSpinBoxWithSlider widget;
    EXPECT_EQ(widget.objectName(), "QDoubleSpinBoxWithSlider");
    EXPECT_DOUBLE_EQ(widget.getMin(), 0.0);
    EXPECT_DOUBLE_EQ(widget.getMax(), 100.0);
    EXPECT_DOUBLE_EQ(widget.getSingleStep(), 1.0);
    EXPECT_EQ(widget.getDecimals(), 2);
    EXPECT_EQ(widget.slider()->maximum(), 100);
    EXPECT_EQ(widget.slider()->pageStep(), 10);
    EXPECT_TRUE(widget.hasUnlimitedRange());
    EXPECT_EQ(widget.getAlignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(widget.rangeButton()->text(), "...");
    EXPECT_EQ(widget.rangeButton()->toolTip(), "Change Min/Max Range");
    EXPECT_FALSE(widget.rangeButton()->icon().isNull());
    EXPECT_FALSE(widget.resetButton());
}

TEST(DoubleSpinBoxWithSliderTest, SetValueIsSilentAndSlidesHalfUp)
{
    QDoubleSpinBoxWithSlider widget(0.0, 100.0, 3.0);
    QSignalSpy changed(&widget, &QDoubleSpinBoxWithSlider::valueChanged);
    widget.setValue(50.0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(widget.slider()->maximum(), 33);
    EXPECT_EQ(widget.slider()->value(), 17); // 16.5 rounded up
    EXPECT_DOUBLE_EQ(widget.modelValue(), 50.0);

    widget.slider()->setValue(16);
    widget.slider()->setValue(17);
    EXPECT_NEAR(widget.modelValue(), 100.0 / 33.0 * 17.0, Tol);
    EXPECT_NEAR(doubles(changed).last(), 100.0 / 33.0 * 17.0, 1e-2); // as the spin box shows it
}

struct WidenCase
{
    double step;
    double value;
    double min;
    double max;
    int slider;
};

class DoubleSpinBoxWidenTest : public ::testing::TestWithParam<WidenCase>
{
};

TEST_P(DoubleSpinBoxWidenTest, ValueOutsideTheRangeWidensItToAStep)
{
    const WidenCase& c = GetParam();
    auto widget = zeroToTen(c.step);
    QSignalSpy changed(widget.get(), &QDoubleSpinBoxWithSlider::valueChanged);

    widget->setModelValue(c.value, false);

    EXPECT_DOUBLE_EQ(widget->getMin(), c.min);
    EXPECT_DOUBLE_EQ(widget->getMax(), c.max);
    EXPECT_DOUBLE_EQ(widget->modelValue(), c.value);
    EXPECT_EQ(widget->slider()->value(), c.slider);
    // Setting the wider range reports the value held until then.
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_DOUBLE_EQ(changed.at(0).at(0).toDouble(), 3.0);
    EXPECT_EQ(changed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, DoubleSpinBoxWidenTest,
    ::testing::Values(WidenCase {1.0, 12.5, 0, 13, 13}, WidenCase {1.0, 12.0, 0, 12, 12},
        // 12.5 is 25 steps of 0.5, but the count is compared with the value: 13.
        WidenCase {0.5, 12.5, 0, 13, 25}, WidenCase {1.0, -2.5, -3, 10, 1}));

TEST(DoubleSpinBoxWithSliderTest, WideningIsSilentWhileSignalsAreBlocked)
{
    auto widget = zeroToTen();
    QSignalSpy changed(widget.get(), &QDoubleSpinBoxWithSlider::valueChanged);
    widget->blockSignals(true);
    widget->setModelValue(12.5, true);
    widget->blockSignals(false);
    EXPECT_EQ(changed.count(), 0);
    widget->setModelValue(4.0, true);
    EXPECT_EQ(doubles(changed), QList<double>({4.0}));
}

TEST(DoubleSpinBoxWithSliderTest, SetMinMaxOrdersTheRangeAndKeepsTheValueInside)
{
    auto widget = zeroToTen();
    QSignalSpy changed(widget.get(), &QDoubleSpinBoxWithSlider::valueChanged);
    widget->setMinMax(1, 5);
    EXPECT_DOUBLE_EQ(widget->modelValue(), 3.0);
    EXPECT_EQ(doubles(changed), QList<double>({3.0}));

    widget->setModelValue(1.5, false);
    widget->setMinMax(5, 1); // reversed: the value ends at 5 whatever it was
    EXPECT_DOUBLE_EQ(widget->getMin(), 1.0);
    EXPECT_DOUBLE_EQ(widget->getMax(), 5.0);
    EXPECT_DOUBLE_EQ(widget->modelValue(), 5.0);

    auto low = zeroToTen();
    low->setModelValue(0.0, false);
    low->setMinMax(1, 5);
    EXPECT_DOUBLE_EQ(low->modelValue(), 1.0);
}

TEST(DoubleSpinBoxWithSliderTest, FlipMirrorsRangeAndValueSilently)
{
    auto widget = zeroToTen();
    QSignalSpy changed(widget.get(), &QDoubleSpinBoxWithSlider::valueChanged);
    widget->flipValues();
    EXPECT_DOUBLE_EQ(widget->getMin(), -10.0);
    EXPECT_DOUBLE_EQ(widget->getMax(), 0.0);
    EXPECT_DOUBLE_EQ(widget->modelValue(), -3.0);
    EXPECT_EQ(widget->slider()->value(), 7);
    EXPECT_TRUE(widget->hasUnlimitedRange());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(widget->signalsBlocked());
    EXPECT_FALSE(widget->slider()->signalsBlocked());
}

TEST(DoubleSpinBoxWithSliderTest, BlockSignalsNestsAndReachesTheChildren)
{
    QDoubleSpinBoxWithSlider widget;
    widget.blockSignals(true);
    widget.blockSignals(true);
    widget.blockSignals(false);
    EXPECT_TRUE(widget.signalsBlocked());
    EXPECT_TRUE(widget.slider()->signalsBlocked());
    EXPECT_TRUE(widget.edit()->signalsBlocked());
    EXPECT_FALSE(widget.blockSignals(false));
    EXPECT_FALSE(widget.signalsBlocked());
    EXPECT_FALSE(widget.slider()->signalsBlocked());
    EXPECT_FALSE(widget.edit()->signalsBlocked());
    widget.blockSignals(false); // one too many changes nothing
    widget.blockSignals(true);
    EXPECT_TRUE(widget.signalsBlocked());
}

TEST(DoubleSpinBoxWithSliderTest, SliderDragReportsModelValues)
{
    auto widget = zeroToTen();
    widget->setTracking(false);
    QSignalSpy changed(widget.get(), &QDoubleSpinBoxWithSlider::valueChanged);
    QSignalSpy moved(widget.get(), &QDoubleSpinBoxWithSlider::sliderMoved);

    widget->slider()->setSliderDown(true);
    widget->slider()->setSliderPosition(6);
    widget->slider()->setSliderPosition(7);
    widget->slider()->setSliderDown(false);

    EXPECT_EQ(doubles(moved), QList<double>({6.0, 7.0}));
    EXPECT_EQ(doubles(changed), QList<double>({7.0}));
    EXPECT_DOUBLE_EQ(widget->modelValue(), 7.0);
}

TEST(DoubleSpinBoxWithSliderTest, ModifiedTrackingTurnsTrackingOn)
{
    auto widget = zeroToTen();
    widget->setTracking(false);
    widget->setModifiedTracking(true);
    EXPECT_TRUE(widget->tracking());
    QSignalSpy modified(widget.get(), &QDoubleSpinBoxWithSlider::valueModified);
    QSignalSpy changed(widget.get(), &QDoubleSpinBoxWithSlider::valueChanged);
    widget->slider()->setSliderDown(true);
    widget->slider()->setSliderPosition(5);
    widget->slider()->setSliderDown(false);
    EXPECT_EQ(doubles(modified), QList<double>({5.0}));
    EXPECT_EQ(doubles(changed), QList<double>({5.0}));
}

TEST(DoubleSpinBoxWithSliderTest, RangeNarrowerThanOneStepOrWithoutStepKeepsOneSliderPosition)
{
    QDoubleSpinBoxWithSlider narrow(0.0, 0.5, 1.0);
    EXPECT_EQ(narrow.slider()->maximum(), 0);
    narrow.setModelValue(0.25, false);
    EXPECT_EQ(narrow.slider()->value(), 0);
    EXPECT_DOUBLE_EQ(narrow.sliderToValue(0), 0.0);

    QDoubleSpinBoxWithSlider stepless(0.0, 10.0, 0.0);
    EXPECT_EQ(stepless.slider()->maximum(), 0);
    stepless.setModelValue(4.0, false);
    EXPECT_DOUBLE_EQ(stepless.modelValue(), 4.0);
    stepless.setModelValue(20.0, false); // widening without a step to round to
    EXPECT_DOUBLE_EQ(stepless.getMax(), 20.0);
}

TEST(DoubleSpinBoxWithSliderTest, ResetModeSetsTheDefaultValue)
{
    auto widget = zeroToTen();
    widget->setDefaultValue(2.0);
    widget->setModelValue(8.0, false);
    widget->setResetButton(true);
    EXPECT_EQ(widget->rangeButton()->toolTip(), "Reset to Default");
    QSignalSpy changed(widget.get(), &QDoubleSpinBoxWithSlider::valueChanged);

    widget->rangeButton()->click();
    EXPECT_DOUBLE_EQ(widget->modelValue(), 2.0);
    EXPECT_EQ(doubles(changed), QList<double>({2.0}));

    widget->setResetButton(false);
    EXPECT_EQ(widget->rangeButton()->toolTip(), "Change Min/Max Range");
}

// Runs `answer` on the range editor once it is open.
void answerRangeDialog(std::function<void(rkBase::MinMaxSliderDialog*)> answer)
{
    QTimer::singleShot(0, [answer]() {
        auto* dialog = dynamic_cast<rkBase::MinMaxSliderDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

TEST(DoubleSpinBoxWithSliderTest, RangeEditorShowsTheRangeAndCancelChangesNothing)
{
    auto widget = zeroToTen();
    QSignalSpy changed(widget.get(), &QDoubleSpinBoxWithSlider::valueChanged);
    answerRangeDialog([](rkBase::MinMaxSliderDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Slider Range");
        EXPECT_DOUBLE_EQ(dialog->minField()->modelValue(), 0.0);
        EXPECT_DOUBLE_EQ(dialog->maxField()->modelValue(), 10.0);
        EXPECT_DOUBLE_EQ(dialog->stepField()->modelValue(), 1.0);
        dialog->findChild<QPushButton*>("closeButton")->click();
    });
    widget->rangeButton()->click();
    EXPECT_DOUBLE_EQ(widget->getMax(), 10.0);
    EXPECT_EQ(changed.count(), 0);

    answerRangeDialog([](rkBase::MinMaxSliderDialog* dialog) { dialog->accept(); });
    widget->editMinMax(); // accepted unchanged
    EXPECT_DOUBLE_EQ(widget->getMax(), 10.0);
    EXPECT_EQ(changed.count(), 0);
}

TEST(DoubleSpinBoxWithSliderTest, AcceptedRangeEditorSetsRangeAndStep)
{
    auto widget = zeroToTen();
    answerRangeDialog([](rkBase::MinMaxSliderDialog* dialog) {
        dialog->minField()->setModelValue(-20.0, false);
        dialog->maxField()->setModelValue(20.0, false);
        dialog->stepField()->setModelValue(2.0, false);
        dialog->findChild<QPushButton*>("applyButton")->click();
    });
    widget->editMinMax();
    EXPECT_DOUBLE_EQ(widget->getMin(), -20.0);
    EXPECT_DOUBLE_EQ(widget->getMax(), 20.0);
    EXPECT_EQ(widget->slider()->maximum(), 20);
    EXPECT_DOUBLE_EQ(widget->modelValue(), 3.0);
    EXPECT_FALSE(widget->signalsBlocked());
}

TEST(DoubleSpinBoxWithSliderTest, AutoRepeatPropertyReachesTheSpinBox)
{
    QDoubleSpinBoxWithSlider widget;
    QSignalSpy changed(&widget, &QDoubleSpinBoxWithSlider::spinBoxAllowAutoRepeatChanged);
    EXPECT_TRUE(widget.setProperty("allowAutoRepeat", true));
    EXPECT_TRUE(widget.unitSpinBox()->allowAutoRepeat());
    EXPECT_EQ(changed.count(), 1);
}

// Lengths held in metres and shown in kilometres.
class DoubleSpinBoxWithUnitsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        display.registerUnit("length", 1, 3, {"metre", "kilometre", "foot", "mile"});
        manager = std::make_shared<rkBase::LengthUnitManager>("length", &display);
        display.setUnit(std::string("length"), 1);
    }

    rkBase::DisplayUnitManager display;
    std::shared_ptr<rkBase::UnitManager> manager;
};

TEST_F(DoubleSpinBoxWithUnitsTest, ValuesAreModelUnitsShownInTheDisplayUnit)
{
    QDoubleSpinBoxWithSlider widget;
    widget.unitManager(manager);
    widget.initialise(0.0, 10000.0, 500.0);
    widget.setModelValue(2500.0, false);

    EXPECT_EQ(widget.unitSpinBox()->unitManager(), manager);
    EXPECT_NEAR(widget.edit()->value(), 2.5, Tol);
    EXPECT_NEAR(widget.getValue(), 2500.0, Tol);
    EXPECT_NEAR(widget.modelValue(), 2500.0, Tol);
    EXPECT_EQ(widget.getDecimals(), 3);
    EXPECT_EQ(widget.slider()->maximum(), 20);
    EXPECT_EQ(widget.slider()->value(), 5);

    QSignalSpy changed(&widget, &QDoubleSpinBoxWithSlider::valueChanged);
    widget.slider()->setValue(8);
    EXPECT_NEAR(widget.modelValue(), 4000.0, Tol);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_NEAR(changed.at(0).at(0).toDouble(), 4000.0, Tol);

    // Shown in metres after a display change, with the same model range.
    display.setUnit(std::string("length"), 0);
    display.updateUnitManager("length");
    EXPECT_NEAR(widget.edit()->value(), 4000.0, Tol);
    EXPECT_EQ(widget.slider()->maximum(), 20);
    EXPECT_NEAR(widget.getValue(), 4000.0, Tol);
}

} // namespace
