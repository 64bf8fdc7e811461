#include "base/qt/unitwidgets/QUnitComboBox.h"
#include "base/qt/unitwidgets/QUnitDoubleSpinBox.h"
#include "base/qt/unitwidgets/QUnitLabel.h"
#include "base/qt/unitwidgets/QUnitLineEdit.h"

#include "base/qt/tests/QtPrinters.h"
#include "base/qt/tests/UnitWidgetsTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace {

using rkBase::QUnitComboBox;
using rkBase::QUnitDoubleSpinBox;
using rkBase::QUnitLabel;
using rkBase::QUnitLineEdit;
using rkBase::UnitRegistry;
using unitWidgetsTest::TestRegistry;

constexpr int metre = 0;
constexpr int kilometre = 1;
constexpr int foot = 2;

// A registry with the default categories: "xy" holds lengths in metres with
// one decimal; "Throw" is an xy property with three decimals of its own.
class UnitWidgetsTest : public ::testing::Test
{
protected:
    UnitWidgetsTest() { registry.addProperty("Throw", "Real", UnitRegistry::CATEGORY_XY, 256, QColor(), 3); }

    std::shared_ptr<rkBase::UnitManager> xy() { return registry.getXyUnitManager(); }
    // Changes the xy display unit the way the preference page does: silently,
    // then one announcement.
    void showXyIn(int unit)
    {
        registry.display().setUnit(UnitRegistry::CATEGORY_XY, unit);
        registry.display().updateUnitManager(QString::fromStdString(UnitRegistry::CATEGORY_XY));
    }

    TestRegistry registry;
};

// Replaces the text of an edit as a user does, then presses Return.
void typeInto(QWidget* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Line edit -------------------------------------------------------------------

TEST_F(UnitWidgetsTest, LineEditKeepsValuesWithinItsLimits)
{
    QUnitLineEdit edit;
    edit.setRange(0, 10);
    QSignalSpy changed(&edit, &QUnitLineEdit::modelValueChanged);

    edit.setModelValue(12, true);
    EXPECT_EQ(edit.modelValue(), 10);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toDouble(), 12); // the value as passed
    EXPECT_EQ(edit.text(), "10.00");

    typeInto(&edit, "12");
    EXPECT_EQ(edit.modelValue(), 10);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toDouble(), 10); // typed values arrive clamped

    typeInto(&edit, "-4.5");
    EXPECT_EQ(edit.modelValue(), 0);
    EXPECT_EQ(edit.text(), "0.00");
}

TEST_F(UnitWidgetsTest, LineEditRangeTakesTheSmallerValueAsMinimum)
{
    QUnitLineEdit edit;
    edit.setRange(5, 1);
    EXPECT_EQ(edit.minimumValue(), 1);
    EXPECT_EQ(edit.maximumValue(), 5);
}

TEST_F(UnitWidgetsTest, LineEditWithoutValueDiscardsTypedText)
{
    QUnitLineEdit edit;
    QSignalSpy changed(&edit, &QUnitLineEdit::modelValueChanged);
    typeInto(&edit, "42");
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_TRUE(edit.hasNoValue());
    EXPECT_EQ(edit.modelValue(), std::numeric_limits<double>::max());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(UnitWidgetsTest, BoundLineEditReadsTypedUnitsIntoTheModelUnit)
{
    QUnitLineEdit edit;
    edit.unitManager(xy(), nullptr, "");
    showXyIn(kilometre);
    edit.setModelValue(1500, false);
    EXPECT_EQ(edit.text().trimmed(), "1.5 km");

    QSignalSpy changed(&edit, &QUnitLineEdit::modelValueChanged);
    typeInto(&edit, "2");
    EXPECT_DOUBLE_EQ(edit.modelValue(), 2000); // a bare number is in the display unit
    typeInto(&edit, "300 m");
    EXPECT_DOUBLE_EQ(edit.modelValue(), 300);
    EXPECT_EQ(edit.text().trimmed(), "0.3 km");
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(UnitWidgetsTest, UnreadableTextBringsBackThePreviousText)
{
    QUnitLineEdit edit;
    edit.unitManager(xy(), nullptr, "");
    edit.setModelValue(25, false);
    const QString before = edit.text();
    QSignalSpy changed(&edit, &QUnitLineEdit::modelValueChanged);

    for (const char* typed : {"abc", ""}) {
        typeInto(&edit, typed);
        EXPECT_EQ(edit.text(), before) << typed;
        EXPECT_EQ(edit.modelValue(), 25) << typed;
    }
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(UnitWidgetsTest, LineEditFollowsDisplayUnitChangesWithoutAnnouncing)
{
    QUnitLineEdit edit;
    edit.unitManagerByAttribute(&registry, "throw"); // names match in any letter case
    edit.setModelValue(1234.6, false);
    EXPECT_EQ(edit.text(), "1234.600 m");
    QSignalSpy changed(&edit, &QUnitLineEdit::modelValueChanged);

    registry.display().setUnit(UnitRegistry::CATEGORY_XY, kilometre);
    EXPECT_EQ(edit.text(), "1.235 km"); // three decimals of the property
    EXPECT_EQ(edit.modelValue(), 1234.6);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(UnitWidgetsTest, LineEditReadsABareNumberInThePropertysOwnUnit)
{
    // The property is shown in feet while its category shows metres: the number
    // the user types without tag is read as it is printed.
    registry.set_property_unitEditable("Throw", true);
    registry.set_property_unitDisplay("Throw", "foot");
    QUnitLineEdit edit;
    edit.unitManagerByAttribute(&registry, "Throw");
    edit.setModelValue(3.048, false);
    EXPECT_EQ(edit.text(), "10.000 ft");

    typeInto(&edit, "20");
    EXPECT_NEAR(edit.modelValue(), 6.096, 1e-12);
    EXPECT_EQ(edit.text(), "20.000 ft");
}

TEST_F(UnitWidgetsTest, LineEditWithItsOwnPrecisionAndSuffix)
{
    QUnitLineEdit edit;
    edit.unitManager(xy(), nullptr, "");
    edit.setPrecision(3);
    edit.setSuffix(" (top)");
    edit.setModelValue(12.25, false);
    EXPECT_EQ(edit.text(), "12.250 m (top)");

    typeInto(&edit, "13 m (top)");
    EXPECT_EQ(edit.modelValue(), 13);
    EXPECT_EQ(edit.text(), "13.000 m (top)");
}

TEST_F(UnitWidgetsTest, LineEditFollowsTheRegistryItWasBoundToLast)
{
    TestRegistry other;
    other.addProperty("Throw", "Real", UnitRegistry::CATEGORY_XY, 256, QColor(), 2);
    QUnitLineEdit edit;
    edit.unitManagerByAttribute(&registry, "Throw");
    edit.unitManagerByAttribute(&other, "Throw");
    edit.setModelValue(2500, false);
    EXPECT_EQ(edit.text(), "2500.00 m");

    other.display().setUnit(UnitRegistry::CATEGORY_XY, kilometre);
    EXPECT_EQ(edit.text(), "2.50 km");
}

// The value widgets share their binding: bound again to another registry, each
// follows that registry's property changes and its display units.
TEST_F(UnitWidgetsTest, EveryValueWidgetFollowsTheRegistryItWasBoundToLast)
{
    TestRegistry other;
    other.addProperty("Throw", "Real", UnitRegistry::CATEGORY_XY, 256, QColor(), 2);
    QUnitLabel label;
    QUnitDoubleSpinBox box;
    QUnitLineEdit edit;
    label.setUnitManagerByAttribute(&registry, "Throw");
    label.setUnitManagerByAttribute(&other, "Throw");
    box.unitManagerByAttribute(&registry, "Throw");
    box.unitManagerByAttribute(&other, "Throw");
    edit.unitManagerByAttribute(&registry, "Throw");
    edit.unitManagerByAttribute(&other, "Throw");
    EXPECT_EQ(label.unitManager(), other.getXyUnitManager());
    EXPECT_EQ(box.unitManager(), other.getXyUnitManager());
    EXPECT_EQ(edit.unitManager(), other.getXyUnitManager());

    box.setModelRange(0, 100000);
    label.setModelValue(2500);
    box.setModelValue(2500, false);
    edit.setModelValue(2500, false);
    EXPECT_EQ(label.text(), "2500.00 m");
    EXPECT_EQ(box.decimals(), 2);
    EXPECT_EQ(edit.text(), "2500.00 m");

    other.set_property_precision("Throw", 1);
    EXPECT_EQ(label.text(), "2500.0 m");
    EXPECT_EQ(box.decimals(), 1);
    EXPECT_EQ(edit.text(), "2500.0 m");

    other.display().setUnit(UnitRegistry::CATEGORY_XY, kilometre);
    EXPECT_EQ(label.text(), "2.5 km");
    EXPECT_EQ(box.suffix(), " km");
    EXPECT_EQ(edit.text(), "2.5 km");
}

// Spin box --------------------------------------------------------------------

TEST_F(UnitWidgetsTest, SpinBoxShowsARegistryPropertyWithItsPrecisionAndTag)
{
    QUnitDoubleSpinBox box;
    box.unitManagerByAttribute(&registry, "Throw");
    box.setModelRange(0, 100000);
    box.setModelValue(1234.6, false);
    EXPECT_EQ(box.decimals(), 3);
    EXPECT_EQ(box.suffix(), " m");
    EXPECT_EQ(box.QDoubleSpinBox::value(), 1234.6);

    QSignalSpy changed(&box, &QUnitDoubleSpinBox::modelValueChanged);
    registry.display().setUnit(UnitRegistry::CATEGORY_XY, kilometre);
    EXPECT_EQ(box.suffix(), " km");
    EXPECT_DOUBLE_EQ(box.QDoubleSpinBox::value(), 1.235); // 1.2346 at three decimals
    EXPECT_DOUBLE_EQ(box.maximum(), 100);
    EXPECT_EQ(box.value(), 1234.6);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(UnitWidgetsTest, SpinBoxStepIsAtLeastOneUnitOfTheLastDecimal)
{
    QUnitDoubleSpinBox box;
    box.unitManager(xy(), nullptr, "");
    showXyIn(kilometre);
    box.setPrecision(2);
    box.setSingleStep(0.001); // a millimetre, 1e-6 km
    EXPECT_DOUBLE_EQ(box.singleStep(), 0.01);
    box.setSingleStep(2500);
    EXPECT_DOUBLE_EQ(box.singleStep(), 2.5);
}

TEST_F(UnitWidgetsTest, SpinBoxStepsAndTypedValuesArriveInModelUnits)
{
    QUnitDoubleSpinBox box;
    box.unitManager(xy(), nullptr, "");
    showXyIn(kilometre);
    box.setModelRange(0, 10000);
    box.setSingleStep(1000);
    box.setModelValue(2000, false);
    QSignalSpy changed(&box, &QUnitDoubleSpinBox::modelValueChanged);

    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(box.value(), 3000);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(changed.takeFirst().at(0).toDouble(), 3000);

    typeInto(&box, "7.5");
    EXPECT_DOUBLE_EQ(box.value(), 7500);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(UnitWidgetsTest, SpinBoxSetModelValueAnnouncesOnlyWhenAsked)
{
    QUnitDoubleSpinBox box;
    QSignalSpy changed(&box, &QUnitDoubleSpinBox::modelValueChanged);
    box.setValue(4);
    EXPECT_EQ(changed.count(), 0);
    box.setModelValue(5, true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toDouble(), 5);
    EXPECT_EQ(box.value(), 5);
    EXPECT_EQ(box.decimals(), 2); // unbound: two decimals, plain numbers
    EXPECT_TRUE(box.suffix().isEmpty());
}

TEST_F(UnitWidgetsTest, FlipValuesMirrorsRangeAndValue)
{
    QUnitDoubleSpinBox box;
    box.setModelRange(-1, 5);
    box.setModelValue(3, false);
    QSignalSpy changed(&box, &QUnitDoubleSpinBox::modelValueChanged);
    box.flipValues();
    EXPECT_EQ(box.QDoubleSpinBox::value(), -3);
    EXPECT_EQ(box.value(), -3);
    EXPECT_EQ(box.minimum(), -5);
    EXPECT_EQ(box.maximum(), 1);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(UnitWidgetsTest, SpinBoxMovesATypedTagToTheEnd)
{
    QUnitDoubleSpinBox box;
    box.unitManager(xy(), nullptr, "");
    box.setModelRange(0, 1000);
    QString text = "1m2 m"; // a tag typed inside the number
    int position = 0;
    EXPECT_EQ(box.validate(text, position), QValidator::Acceptable);
    EXPECT_EQ(text, QString("12 m"));
}

// Label -------------------------------------------------------------------------

TEST_F(UnitWidgetsTest, LabelPrintsThroughRegistryOrManagerOrPlainly)
{
    QUnitLabel plain;
    plain.setModelValue(2.5);
    EXPECT_EQ(plain.text(), "2.50");

    QUnitLabel byManager;
    byManager.setUnitManager(xy(), nullptr, "");
    byManager.setModelValue(2.5);
    EXPECT_EQ(byManager.text(), "   2.5 m");

    QUnitLabel byProperty;
    QSignalSpy shown(&byProperty, &QUnitLabel::onDisplayChanged);
    byProperty.setUnitManagerByAttribute(&registry, "Throw");
    byProperty.setModelValue(2.6);
    EXPECT_EQ(byProperty.text(), "2.600 m");
    EXPECT_EQ(shown.count(), 1);

    registry.display().setUnit(UnitRegistry::CATEGORY_XY, kilometre);
    EXPECT_EQ(byProperty.text(), "0.003 km");
    EXPECT_EQ(shown.count(), 1); // re-showing is silent
}

TEST_F(UnitWidgetsTest, LabelWithoutValueIgnoresUnitChanges)
{
    QUnitLabel label;
    label.setUnitManagerByAttribute(&registry, "Throw");
    QSignalSpy shown(&label, &QUnitLabel::onDisplayChanged);
    registry.updateAll();
    showXyIn(foot);
    EXPECT_TRUE(label.text().isEmpty());
    EXPECT_TRUE(label.hasNoValue());
    EXPECT_EQ(shown.count(), 0);
}

TEST_F(UnitWidgetsTest, LabelTellsWhenItFalselyShowsZero)
{
    registry.display().setPrecision(UnitRegistry::CATEGORY_XY, 2);
    QUnitLabel label;
    label.setUnitManager(xy(), nullptr, "");
    const struct
    {
        double value;
        bool falselyZero;
    } cases[] = {{0.001, true}, {-0.004, true}, {0.0, false}, {0.006, false}, {12, false}};
    for (const auto& c : cases) {
        label.setModelValue(c.value);
        EXPECT_EQ(label.isFalselyShowingZero(), c.falselyZero) << c.value;
    }

    QUnitLabel unbound;
    unbound.setModelValue(0.001);
    EXPECT_FALSE(unbound.isFalselyShowingZero());
}

// Combo box ---------------------------------------------------------------------

TEST_F(UnitWidgetsTest, DisplayUnitComboPassesTheUsersChoiceOn)
{
    QUnitComboBox combo;
    combo.setup(xy(), false);
    combo.setup(QString::fromStdString(UnitRegistry::CATEGORY_XY));
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), "metre");
    EXPECT_EQ(combo.currentIndex(), metre);
    EXPECT_FALSE(combo.isEditable());

    QSignalSpy unitChanged(&registry.display(), &rkBase::DisplayUnitManager::unitChanged);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(registry.display().displayUnit(UnitRegistry::CATEGORY_XY), kilometre);
    EXPECT_EQ(combo.currentIndex(), kilometre);
    EXPECT_EQ(unitChanged.count(), 1);
    EXPECT_EQ(registry.property_info("Throw").display_unit_name, "kilometre");

    // A change made elsewhere moves the selection without a user signal.
    QSignalSpy activated(&combo, QOverload<int>::of(&QComboBox::activated));
    registry.display().setUnit(UnitRegistry::CATEGORY_XY, foot);
    EXPECT_EQ(combo.currentIndex(), foot);
    EXPECT_EQ(activated.count(), 0);

    // Other categories leave it alone.
    registry.display().setUnit(UnitRegistry::CATEGORY_ELEVATION, kilometre);
    EXPECT_EQ(combo.currentIndex(), foot);
}

TEST_F(UnitWidgetsTest, ModelUnitComboSetsTheCategorysModelUnit)
{
    QUnitComboBox combo;
    combo.setup(&registry, QString::fromStdString(UnitRegistry::CATEGORY_ZDIMENSION));
    const auto manager = registry.getZDimensionUnitManager();
    EXPECT_EQ(combo.unitManager(), manager);
    EXPECT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.currentText(), "metre");

    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(manager->modelUnit(), kilometre);
    EXPECT_DOUBLE_EQ(manager->convert(1, kilometre, metre), 1000);

    manager->modelUnit(foot);
    EXPECT_EQ(combo.currentIndex(), foot);
}

TEST_F(UnitWidgetsTest, ComboListsTagsWithTheNamesAsItemData)
{
    QUnitComboBox combo;
    combo.setup(registry.getTimeUnitManager(), true);
    ASSERT_EQ(combo.count(), 2); // time lists milliseconds and seconds only
    EXPECT_EQ(combo.itemText(0), "ms");
    EXPECT_EQ(combo.itemText(1), "secs");
    EXPECT_EQ(combo.itemData(1).toByteArray(), "second");
    EXPECT_EQ(combo.selector(), QUnitComboBox::NoUnitSelector);

    // A choice of the user goes nowhere without a mode.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(registry.display().displayUnit(UnitRegistry::CATEGORY_TIME), 0);
}

TEST_F(UnitWidgetsTest, ComboConvertsFromTheModelUnit)
{
    QUnitComboBox unbound;
    EXPECT_EQ(unbound.convertModelToDisplay(12.0), 0.0);
    EXPECT_EQ(unbound.convertModelToDisplay(12.0, 1), 0.0);

    QUnitComboBox combo;
    combo.setup(xy(), false);
    combo.setCurrentIndex(kilometre);
    EXPECT_DOUBLE_EQ(combo.convertModelToDisplay(1500.0), 1.5);
    EXPECT_NEAR(combo.convertModelToDisplay(0.3048, foot), 1.0, 1e-12);
}

TEST_F(UnitWidgetsTest, ComboForAnUnknownCategoryListsNothing)
{
    QUnitComboBox combo;
    combo.setup(xy(), false);
    combo.setup(QString("no such category"));
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
}

} // namespace
