// The unit line edit needs the registry complete.
#include "base/qt/units/UnitRegistry.h"

#include "base/qt/unitwidgets/QUnitLineEdit.h"

#include "base/qt/matrixdata/ContourSettings.h"
#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/LengthUnitManager.h"
#include "base/qt/valuewidgets/QRKColorButton.h"
#include "base/qt/valuewidgets/QRKContourWidget.h"

#include "base/qt/tests/QtPrinters.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

using rkBase::ContourSettings;
using rkBase::QRKContourWidget;

ContourSettings levels(double base, double top, double increment)
{
    ContourSettings s;
    s.base(base);
    s.top(top);
    s.increment(increment);
    s.color(QColor(10, 120, 200));
    s.boldInterval(4);
    s.lineStyle(Qt::DashDotLine);
    s.lineWidth(3);
    s.labelsOption(ContourSettings::BoldLineLabels);
    return s;
}

class ContourWidget : public ::testing::Test
{
protected:
    template<class T>
    T* part(const char* name)
    {
        T* widget = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString levelsText() { return part<QLabel>("m_levels_label")->text(); }

    QRKContourWidget form;
};

TEST_F(ContourWidget, FillingShowsTheSettingsWithoutAnnouncing)
{
    QSignalSpy changed(&form, &QRKContourWidget::contourSettingsChanged);
    form.settings(levels(0, 100, 10));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(levelsText(), QStringLiteral("Levels ( 10 )"));
    auto* styles = part<QComboBox>("lineStyleComboBox");
    ASSERT_EQ(styles->count(), 5);
    EXPECT_EQ(styles->itemText(0), QStringLiteral("Solid"));
    EXPECT_EQ(styles->currentText(), QStringLiteral("Dash Dot"));
    EXPECT_EQ(part<QComboBox>("m_boldIntervalCombo")->currentText(), QStringLiteral("4"));
    EXPECT_EQ(part<QComboBox>("m_labelsCombo")->currentText(), QStringLiteral("Bold lines only"));
    EXPECT_EQ(part<QSpinBox>("lineWidthSpinBox")->value(), 3);
    EXPECT_EQ(part<rkBase::QRKColorButton>("objectColorButton")->color(), QColor(10, 120, 200));

    const ContourSettings read = form.settings();
    EXPECT_DOUBLE_EQ(read.base(), 0.0);
    EXPECT_DOUBLE_EQ(read.top(), 100.0);
    EXPECT_DOUBLE_EQ(read.increment(), 10.0);
    EXPECT_EQ(read.boldInterval(), 4);
    EXPECT_EQ(read.lineStyle(), Qt::DashDotLine);
    EXPECT_EQ(read.lineWidth(), 3);
    EXPECT_EQ(read.labelsOption(), ContourSettings::BoldLineLabels);
    EXPECT_EQ(read.color(), QColor(10, 120, 200));

    form.settings(levels(0, 100, 30));
    EXPECT_EQ(levelsText(), QStringLiteral("Levels ( 3 )"));
    form.settings(levels(0, 100, 0));
    EXPECT_EQ(levelsText(), QStringLiteral("Settings not valid"));
}

TEST_F(ContourWidget, LevelsAreEnteredInTheDisplayUnit)
{
    rkBase::DisplayUnitManager display;
    auto feet = std::make_shared<rkBase::LengthUnitManager>("length", &display);
    display.setUnit(std::string("length"), 2);
    form.unitManager(feet);
    for (const char* name : {"m_incrementEdit", "m_top_edit", "m_bottom_edit"})
        EXPECT_EQ(part<rkBase::QUnitLineEdit>(name)->unitManager(), feet) << name;
    form.settings(levels(0, 30.48, 3.048));
    EXPECT_TRUE(part<rkBase::QUnitLineEdit>("m_top_edit")->text().contains(QStringLiteral("100.0 ft")));
    EXPECT_DOUBLE_EQ(form.settings().top(), 30.48);
}

TEST_F(ContourWidget, BoldIntervalsNotOfferedSelectNothing)
{
    ContourSettings s = levels(0, 100, 10);
    s.boldInterval(7);
    form.settings(s);
    EXPECT_EQ(part<QComboBox>("m_boldIntervalCombo")->currentIndex(), -1);
    EXPECT_EQ(form.settings().boldInterval(), 0);
    s.boldInterval(0);
    form.settings(s);
    EXPECT_EQ(part<QComboBox>("m_boldIntervalCombo")->currentText(), QStringLiteral("None"));
    EXPECT_EQ(form.settings().boldInterval(), 0);
}

TEST_F(ContourWidget, InvalidLevelEditsFallBackToTheLastRead)
{
    form.settings(levels(0, 100, 10));
    form.settings();
    QSignalSpy changed(&form, &QRKContourWidget::contourSettingsChanged);

    part<rkBase::QUnitLineEdit>("m_top_edit")->setModelValue(200.0, true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(levelsText(), QStringLiteral("Levels ( 20 )"));

    // A top below the bottom is undone to the last read, and still announced,
    // once the edit has finished its own update.
    part<rkBase::QUnitLineEdit>("m_top_edit")->setModelValue(-5.0, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_DOUBLE_EQ(part<rkBase::QUnitLineEdit>("m_top_edit")->modelValue(), 100.0);
    EXPECT_EQ(levelsText(), QStringLiteral("Levels ( 10 )"));
    EXPECT_DOUBLE_EQ(form.settings().top(), 100.0);

    part<rkBase::QUnitLineEdit>("m_incrementEdit")->setModelValue(0.0, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_DOUBLE_EQ(part<rkBase::QUnitLineEdit>("m_incrementEdit")->modelValue(), 10.0);

    // Typed text goes the same way.
    auto* bottom = part<rkBase::QUnitLineEdit>("m_bottom_edit");
    bottom->setText(QStringLiteral("150"));
    emit bottom->editingFinished();
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 4);
    EXPECT_DOUBLE_EQ(bottom->modelValue(), 0.0);

    // Other controls announce their changes.
    part<QSpinBox>("lineWidthSpinBox")->setValue(5);
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(form.settings().lineWidth(), 5);
}

} // namespace
