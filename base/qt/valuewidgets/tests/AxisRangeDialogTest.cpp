// The unit line edit needs the registry complete.
#include "base/qt/units/UnitRegistry.h"

#include "base/qt/unitwidgets/QUnitLineEdit.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/LengthUnitManager.h"
#include "base/qt/valuewidgets/QAxisRangeDialog.h"

#include "base/qt/tests/QtPrinters.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

using rkBase::QAxisRangeDialog;

template<class T>
T* part(QAxisRangeDialog& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

class AxisRangeDialog : public ::testing::Test
{
protected:
    AxisRangeDialog() { display.setUnit(std::string("length"), 2); }

    rkBase::DisplayUnitManager display;
    std::shared_ptr<rkBase::LengthUnitManager> feet
        = std::make_shared<rkBase::LengthUnitManager>("length", &display);
};

TEST_F(AxisRangeDialog, FontOnlyHidesAndClearsTheOtherGroups)
{
    QAxisRangeDialog dialog(nullptr, feet, 0, 100, true);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Axis Properties"));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("m_AxisRangeDialog"));
    EXPECT_FALSE(part<QGroupBox>(dialog, "groupOverrideAxisRange")->isVisibleTo(&dialog));
    EXPECT_FALSE(part<QGroupBox>(dialog, "groupIntervalOverride")->isVisibleTo(&dialog));
    EXPECT_TRUE(part<QGroupBox>(dialog, "groupFont")->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.getRangeOverrideEnabled());
    EXPECT_FALSE(dialog.getIntervalOverrideEnabled());
    EXPECT_FALSE(dialog.getFontOverrideEnabled());
    EXPECT_TRUE(part<QPushButton>(dialog, "applyButton")->isDefault());
    EXPECT_EQ(dialog.getFontPixelSize(), 10);

    part<QGroupBox>(dialog, "groupOverrideAxisRange")->setChecked(true);
    dialog.setIsFontOnly(true);
    EXPECT_FALSE(dialog.getRangeOverrideEnabled());
    dialog.setIsFontOnly(false);
    EXPECT_TRUE(part<QGroupBox>(dialog, "groupOverrideAxisRange")->isVisibleTo(&dialog));
    EXPECT_TRUE(part<QGroupBox>(dialog, "groupIntervalOverride")->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.getRangeOverrideEnabled());
}

TEST_F(AxisRangeDialog, ValuesAreReadInTheOrderEntered)
{
    QAxisRangeDialog dialog(nullptr, feet, 100, 0, false);
    EXPECT_DOUBLE_EQ(dialog.getFromValue(), 100.0);
    EXPECT_DOUBLE_EQ(dialog.getToValue(), 0.0);
    EXPECT_TRUE(dialog.getKeepAspectRatio());
    EXPECT_EQ(part<rkBase::QUnitLineEdit>(dialog, "unitLineEditFrom")->unitManager(), feet);

    // The interval is read in the display unit, as a magnitude.
    auto* interval = part<rkBase::QUnitLineEdit>(dialog, "unitLineEditInterval");
    EXPECT_NEAR(dialog.getIntervalValue(), 100.0 / 0.3048, 1e-9);
    interval->setModelValue(-50 * 0.3048, false);
    EXPECT_NEAR(dialog.getIntervalValue(), 50.0, 1e-9);

    // Without a unit manager the interval reads as nothing.
    QAxisRangeDialog plain(nullptr, nullptr, 0, 1, false);
    EXPECT_DOUBLE_EQ(plain.getIntervalValue(), 0.0);
}

TEST_F(AxisRangeDialog, ButtonsAnnounceAndClose)
{
    QAxisRangeDialog dialog(nullptr, feet, 0, 100, false);
    QSignalSpy ok(&dialog, &QAxisRangeDialog::okClickedSignal);
    QSignalSpy cancelled(&dialog, &QAxisRangeDialog::dialogCancelled);
    dialog.show();
    part<QPushButton>(dialog, "applyButton")->click();
    EXPECT_EQ(ok.count(), 1);
    EXPECT_TRUE(dialog.isVisible());
    part<QPushButton>(dialog, "okButton")->click();
    EXPECT_EQ(ok.count(), 2);
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    part<QPushButton>(dialog, "cancelButton")->click();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(ok.count(), 2);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(AxisRangeDialog, IntervalWarningComesOnceAndGoesWithOkOrToggling)
{
    QAxisRangeDialog dialog(nullptr, feet, 0, 100, false);
    auto* warning = part<QLabel>(dialog, "lblWarn");
    auto* interval = part<rkBase::QUnitLineEdit>(dialog, "unitLineEditInterval");
    auto* group = part<QGroupBox>(dialog, "groupIntervalOverride");
    EXPECT_FALSE(warning->isVisibleTo(&dialog));

    dialog.intervalTooSmall(true);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(warning->isVisibleTo(&dialog));
    EXPECT_EQ(interval->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(warning->palette().color(QPalette::WindowText), QColor(Qt::red));

    // A second warning while the first stands does not bring the dialog back.
    dialog.hide();
    dialog.intervalTooSmall(true);
    EXPECT_FALSE(dialog.isVisible());

    // OK without the interval group clears it.
    part<QPushButton>(dialog, "okButton")->click();
    EXPECT_FALSE(warning->isVisibleTo(&dialog));
    EXPECT_NE(interval->palette().color(QPalette::Text), QColor(Qt::red));

    // Toggling the interval group clears it too.
    dialog.intervalTooSmall(true);
    group->setChecked(true);
    EXPECT_FALSE(warning->isVisibleTo(&dialog));

    // An accepted interval clears it.
    dialog.intervalTooSmall(true);
    dialog.intervalTooSmall(false);
    EXPECT_FALSE(warning->isVisibleTo(&dialog));
}

} // namespace
