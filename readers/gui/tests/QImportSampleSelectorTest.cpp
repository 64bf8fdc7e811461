#include "readers/gui/QImportSampleSelector.h"
#include "readers/tests/QtPrinters.h"

#include "base/qt/valuewidgets/QIntSpinBoxWithSlider.h"

#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(QImportSampleSelector, FreshSelectorIsCheckedWithTheSpinBoxStartValue)
{
    QImportSampleSelector selector;
    EXPECT_EQ(selector.title(), "Sample Density (%)");
    EXPECT_TRUE(selector.isCheckable());
    EXPECT_TRUE(selector.isChecked());
    EXPECT_EQ(selector.getValue(), 0);
    EXPECT_EQ(selector.slider()->getMin(), 0);
    EXPECT_EQ(selector.slider()->getMax(), 100);
    EXPECT_TRUE(selector.hasTracking());
}

TEST(QImportSampleSelector, ValuesOutsideTheRangeStopAtTheNearestBound)
{
    QImportSampleSelector selector;
    selector.setValue(40);
    EXPECT_EQ(selector.getValue(), 40);
    selector.setValue(250);
    EXPECT_EQ(selector.getValue(), 100);
    selector.setValue(-3);
    EXPECT_EQ(selector.getValue(), 0);

    // A range set by the embedding form bounds the value as well.
    selector.slider()->setProperty("minValue", 1);
    selector.slider()->setProperty("maxValue", 200);
    selector.setValue(250);
    EXPECT_EQ(selector.getValue(), 200);
    selector.setValue(0);
    EXPECT_EQ(selector.getValue(), 1);
}

TEST(QImportSampleSelector, UncheckingDisablesTheSpinBoxButKeepsTheValue)
{
    QImportSampleSelector selector;
    selector.setValue(35);
    selector.setChecked(false);
    EXPECT_FALSE(selector.slider()->isEnabled());
    EXPECT_EQ(selector.getValue(), 35);
    selector.setChecked(true);
    EXPECT_TRUE(selector.slider()->isEnabled());
}

TEST(QImportSampleSelector, ForwardsEveryValueChangeOfTheSpinBox)
{
    QImportSampleSelector selector;
    QSignalSpy spy(&selector, &QImportSampleSelector::valueChanged);
    selector.setValue(20);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 20);

    // The user moves the slider one page.
    QSlider* slider = selector.slider()->slider();
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    ASSERT_GE(spy.count(), 2);
    EXPECT_EQ(spy.last().at(0).toInt(), selector.getValue());
    EXPECT_GT(selector.getValue(), 20);
}

TEST(QImportSampleSelector, PropertiesReachValueAndTracking)
{
    QImportSampleSelector selector;
    EXPECT_TRUE(selector.setProperty("value", 64));
    EXPECT_EQ(selector.getValue(), 64);
    EXPECT_EQ(selector.property("value").toInt(), 64);
    EXPECT_TRUE(selector.setProperty("hasTracking", false));
    EXPECT_FALSE(selector.hasTracking());
    EXPECT_FALSE(selector.slider()->tracking());
    selector.setTracking(true);
    EXPECT_TRUE(selector.property("hasTracking").toBool());
}

TEST(QImportSampleSelector, WithoutTrackingADragReportsOnlyWhenReleased)
{
    QImportSampleSelector selector;
    selector.setTracking(false);
    QSignalSpy spy(&selector, &QImportSampleSelector::valueChanged);
    QSlider* slider = selector.slider()->slider();
    slider->setSliderDown(true);
    slider->setSliderPosition(slider->maximum() / 2);
    slider->setSliderPosition(slider->maximum());
    EXPECT_EQ(spy.count(), 0);
    slider->setSliderDown(false);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 100);
}

} // namespace
