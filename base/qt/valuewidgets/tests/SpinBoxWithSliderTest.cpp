#include "base/qt/valuewidgets/QIntSpinBoxWithSlider.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/LengthUnitManager.h"
#include "base/qt/tests/QtPrinters.h"

#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using rkBase::QIntSpinBoxWithSlider;

namespace {

// Drags the handle as QSlider does for the mouse: pressed, moved through the
// positions, released.
void drag(QSlider* slider, int from, int to)
{
    slider->setSliderDown(true);
    const int step = from <= to ? 1 : -1;
    for (int p = from; p != to + step; p += step)
        slider->setSliderPosition(p);
    slider->setSliderDown(false);
}

void type(QSpinBox* box, const QString& text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

QList<int> ints(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values << args.at(0).toInt();
    return values;
}

TEST(IntSpinBoxWithSliderTest, DefaultRangeGivesTheSliderOnePositionPerStep)
{
    QIntSpinBoxWithSlider widget;
    EXPECT_EQ(widget.objectName(), "QIntSpinBoxWithSlider");
    EXPECT_TRUE(widget.toolTip().contains("Move the slider bar to change the value."));
    EXPECT_EQ(widget.slider()->minimum(), 0);
    EXPECT_EQ(widget.slider()->maximum(), 100);
    EXPECT_EQ(widget.slider()->pageStep(), 10);
    EXPECT_EQ(widget.slider()->tickInterval(), 10);
    EXPECT_EQ(widget.slider()->tickPosition(), QSlider::TicksAbove);
    EXPECT_EQ(widget.edit()->minimum(), 0);
    EXPECT_EQ(widget.edit()->maximum(), 100);
    EXPECT_EQ(widget.getMin(), 0);
    EXPECT_EQ(widget.getMax(), 100);
    EXPECT_EQ(widget.getSingleStep(), 1);
    EXPECT_EQ(widget.getAlignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_FALSE(widget.keyboardTracking());
    EXPECT_EQ(widget.getPageStep(), 10); // the value at slider position 10
    EXPECT_EQ(widget.property("tickInterval").toInt(), 10);
}

TEST(IntSpinBoxWithSliderTest, StepsThatDoNotDivideTheRangeRoundTheSliderHalfUp)
{
    QIntSpinBoxWithSlider widget(0, 100, 3);
    EXPECT_EQ(widget.slider()->maximum(), 33);
    EXPECT_EQ(widget.slider()->pageStep(), 3);

    widget.setValue(50);
    EXPECT_EQ(widget.slider()->value(), 17); // 16.5 rounded up
    EXPECT_EQ(widget.edit()->value(), 50);

    widget.slider()->setValue(16);
    widget.slider()->setValue(17);
    EXPECT_EQ(widget.getValue(), 51); // 51.51... truncated
    EXPECT_EQ(widget.getPageStep(), 30); // not a difference of two positions
}

TEST(IntSpinBoxWithSliderTest, SetValueEmitsValueChanged)
{
    QIntSpinBoxWithSlider widget;
    QSignalSpy changed(&widget, &QIntSpinBoxWithSlider::valueChanged);
    widget.setValue(42);
    EXPECT_EQ(ints(changed), QList<int>({42}));
    EXPECT_EQ(widget.slider()->value(), 42);

    widget.blockSignals(true);
    widget.setValue(7);
    EXPECT_EQ(changed.count(), 1);
}

TEST(IntSpinBoxWithSliderTest, DragWithTrackingReportsEveryPosition)
{
    QIntSpinBoxWithSlider widget;
    QSignalSpy changed(&widget, &QIntSpinBoxWithSlider::valueChanged);
    QSignalSpy moved(&widget, &QIntSpinBoxWithSlider::sliderMoved);
    QSignalSpy pressed(&widget, &QIntSpinBoxWithSlider::sliderPressed);
    QSignalSpy released(&widget, &QIntSpinBoxWithSlider::sliderReleased);

    drag(widget.slider(), 1, 3);
    EXPECT_EQ(ints(moved), QList<int>({1, 2, 3}));
    EXPECT_EQ(ints(changed), QList<int>({1, 2, 3, 3})); // and once more at the release
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(widget.edit()->value(), 3);
}

TEST(IntSpinBoxWithSliderTest, DragWithoutTrackingReportsOnlyTheRelease)
{
    QIntSpinBoxWithSlider widget;
    widget.setTracking(false);
    QSignalSpy changed(&widget, &QIntSpinBoxWithSlider::valueChanged);
    QSignalSpy moved(&widget, &QIntSpinBoxWithSlider::sliderMoved);

    drag(widget.slider(), 1, 4);
    EXPECT_EQ(ints(moved), QList<int>({1, 2, 3, 4}));
    EXPECT_EQ(ints(changed), QList<int>({4}));

    // A click on the groove moves without a press, so it still reports.
    widget.slider()->triggerAction(QAbstractSlider::SliderMove);
    widget.slider()->setValue(20);
    EXPECT_EQ(ints(changed).last(), 20);
}

TEST(IntSpinBoxWithSliderTest, ModifiedTrackingReportsMovesAsModifications)
{
    QIntSpinBoxWithSlider widget;
    widget.setModifiedTracking(true);
    EXPECT_FALSE(widget.tracking());
    QSignalSpy changed(&widget, &QIntSpinBoxWithSlider::valueChanged);
    QSignalSpy modified(&widget, &QIntSpinBoxWithSlider::valueModified);

    drag(widget.slider(), 1, 3);
    EXPECT_EQ(ints(modified), QList<int>({1, 2, 3}));
    EXPECT_EQ(ints(changed), QList<int>({3}));
}

TEST(IntSpinBoxWithSliderTest, PageActionReportsTheNewValueAndARelease)
{
    QIntSpinBoxWithSlider widget;
    QSignalSpy changed(&widget, &QIntSpinBoxWithSlider::valueChanged);
    QSignalSpy released(&widget, &QIntSpinBoxWithSlider::sliderReleased);

    widget.slider()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(released.count(), 1);
    ASSERT_FALSE(changed.isEmpty());
    for (int value : ints(changed))
        EXPECT_EQ(value, 10); // never the position the slider left
    EXPECT_EQ(widget.edit()->value(), 10);
}

TEST(IntSpinBoxWithSliderTest, TypedValuesWidenTheRangeUpToTheAbsoluteRange)
{
    QIntSpinBoxWithSlider widget;
    widget.show();
    widget.initialise(0, 10, -20, 50, 1);
    EXPECT_EQ(widget.edit()->maximum(), 50);
    QSignalSpy changed(&widget, &QIntSpinBoxWithSlider::valueChanged);

    type(widget.edit(), "30");
    EXPECT_EQ(widget.slider()->maximum(), 30);
    EXPECT_EQ(widget.slider()->value(), 30);
    EXPECT_EQ(ints(changed), QList<int>({30}));
    EXPECT_EQ(widget.getMax(), 10); // the integer member keeps its model range

    type(widget.edit(), "-5");
    EXPECT_EQ(widget.slider()->maximum(), 35);
    EXPECT_EQ(widget.slider()->value(), 0);
}

TEST(IntSpinBoxWithSliderTest, RangeNarrowerThanOneStepLeavesTheSliderOnePosition)
{
    QIntSpinBoxWithSlider widget(0, 2, 5);
    EXPECT_EQ(widget.slider()->maximum(), 0);
    EXPECT_EQ(widget.slider()->pageStep(), 1);
    widget.setValue(2);
    EXPECT_EQ(widget.slider()->value(), 0);
    EXPECT_EQ(widget.edit()->value(), 2);
    EXPECT_EQ(widget.sliderToValue(0), 0);

    QIntSpinBoxWithSlider flat(4, 4, 1);
    flat.setValue(4);
    EXPECT_EQ(flat.valueToSlider(4), 0);
    EXPECT_EQ(flat.getPageStep(), 4);
}

TEST(IntSpinBoxWithSliderTest, NonPositiveStepsBecomeOne)
{
    QIntSpinBoxWithSlider widget(0, 10, 0);
    EXPECT_EQ(widget.getSingleStep(), 1);
    widget.initialise(0, 20, -3);
    EXPECT_EQ(widget.getSingleStep(), 1);
    EXPECT_EQ(widget.slider()->maximum(), 20);
}

TEST(IntSpinBoxWithSliderTest, UnlimitedRangesIgnoreTheirArgument)
{
    QIntSpinBoxWithSlider widget;
    widget.setUnlimitedRange(false);
    EXPECT_TRUE(widget.hasUnlimitedRange());
    EXPECT_FALSE(widget.hasUnlimitedPositiveRange());
    EXPECT_EQ(widget.edit()->minimum(), -100000000);
    EXPECT_EQ(widget.edit()->maximum(), 100000000);

    widget.setUnlimitedPositiveRange(false);
    EXPECT_FALSE(widget.hasUnlimitedRange());
    EXPECT_TRUE(widget.hasUnlimitedPositiveRange());
    EXPECT_EQ(widget.edit()->minimum(), 0);
}

TEST(IntSpinBoxWithSliderTest, DefaultValueAndAbsoluteRange)
{
    QIntSpinBoxWithSlider widget;
    QSignalSpy changed(&widget, &QIntSpinBoxWithSlider::valueChanged);
    widget.setDefaultValue(25);
    EXPECT_EQ(widget.defaultValue(), 25);
    EXPECT_EQ(widget.getValue(), 25);
    widget.setValue(80);
    QMetaObject::invokeMethod(&widget, "applyDefaultValue");
    EXPECT_EQ(widget.getValue(), 25);
    EXPECT_EQ(ints(changed), QList<int>({25, 80, 25}));

    widget.setAbsoluteRange(10, 60);
    EXPECT_EQ(widget.edit()->minimum(), 10);
    EXPECT_EQ(widget.edit()->maximum(), 60);
    EXPECT_EQ(widget.slider()->maximum(), 50);
}

TEST(IntSpinBoxWithSliderTest, AutoRepeatPropertyReachesTheSpinBox)
{
    QIntSpinBoxWithSlider widget;
    QSignalSpy changed(&widget, &QIntSpinBoxWithSlider::spinBoxAllowAutoRepeatChanged);
    EXPECT_TRUE(widget.setProperty("spinBoxAllowAutoRepeat", true));
    EXPECT_TRUE(widget.edit()->allowAutoRepeat());
    EXPECT_TRUE(widget.spinBoxAllowAutoRepeat());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
}

TEST(IntSpinBoxWithSliderTest, EditingFinishedIsPassedOn)
{
    QIntSpinBoxWithSlider widget;
    widget.show();
    QSignalSpy finished(&widget, &QIntSpinBoxWithSlider::editingFinished);
    type(widget.edit(), "12");
    EXPECT_EQ(finished.count(), 1);
}

// Lengths held in metres and shown in kilometres.
class IntSpinBoxWithUnitsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        display.registerUnit("length", 1, 2, {"metre", "kilometre", "foot", "mile"});
        manager = std::make_shared<rkBase::LengthUnitManager>("length", &display);
        display.setUnit(std::string("length"), 1);
    }

    rkBase::DisplayUnitManager display;
    std::shared_ptr<rkBase::UnitManager> manager;
};

TEST_F(IntSpinBoxWithUnitsTest, ShowsDisplayUnitsAndAnswersInModelUnits)
{
    QIntSpinBoxWithSlider widget;
    widget.unitManager(manager);
    widget.initialise(0, 10000, 1000);
    EXPECT_EQ(widget.edit()->maximum(), 10);
    EXPECT_EQ(widget.edit()->singleStep(), 1);
    EXPECT_EQ(widget.slider()->maximum(), 10);
    EXPECT_EQ(widget.suffix(), "km");

    widget.setValue(5000);
    EXPECT_EQ(widget.edit()->value(), 5);
    EXPECT_EQ(widget.getValue(), 5000);
    EXPECT_EQ(widget.slider()->value(), 5);

    // A display change of the category sets the model range again in the new unit.
    display.setUnit(std::string("length"), 0);
    display.updateUnitManager("length");
    EXPECT_EQ(widget.edit()->maximum(), 10000);
    EXPECT_EQ(widget.edit()->singleStep(), 1000);
    EXPECT_EQ(widget.suffix(), "m");
    EXPECT_EQ(widget.slider()->maximum(), 10);

    // Other categories leave it alone.
    display.setUnit(std::string("length"), 1);
    display.updateUnitManager("time");
    EXPECT_EQ(widget.edit()->maximum(), 10000);
}

} // namespace
