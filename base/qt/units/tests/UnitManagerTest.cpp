#include "base/qt/units/UnitManager.h"
#include "base/qt/units/DisplayUnitManager.h"

#include "base/qt/tests/QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using rkBase::DisplayUnitManager;
using rkBase::UnitManager;

// A length quantity (metre, kilometre, foot, mile) with metre as model unit.
class TestLengthManager : public UnitManager
{
public:
    TestLengthManager(const std::string& category, DisplayUnitManager* manager, int displayUnit = 0)
        : UnitManager("Length", category, 4, 0, displayUnit, manager)
    {
        setup(2);
    }
    std::vector<double> factors() const { return m_factors; }

protected:
    void initUnitTables() override
    {
        m_factors = {1.0, 1000.0, m_metresPerFoot, m_metresPerMile};
        m_unitNames << "metre"
                    << "kilometre"
                    << "foot"
                    << "mile";
        m_unitTags << "m"
                   << "km"
                   << "ft"
                   << "mi";
    }
};

// An angle quantity whose composite print is degrees, minutes and seconds.
class TestAngleManager : public UnitManager
{
public:
    TestAngleManager(const std::string& category, DisplayUnitManager* manager)
        : UnitManager("Angle", category, 4, 0, 0, manager)
    {
        setup(2);
    }
    void getMSPSystem(int unit, int& first, int& second, int& third) const override
    {
        first = second = third = -1;
        if (unit == 0 || unit == 2 || unit == 3) {
            first = 0;
            second = 2;
            third = 3;
        }
    }

protected:
    void initUnitTables() override
    {
        m_factors = {1.0, 57.2957795, 0.0166666667, 0.000277777778};
        m_unitNames << "degree"
                    << "radian"
                    << "minute"
                    << "second";
        m_unitTags << "deg"
                   << "rad"
                   << "'"
                   << "\"";
    }
};

class UnitManagerTest : public ::testing::Test
{
protected:
    DisplayUnitManager display;
    TestLengthManager length {"length", &display};
};

TEST_F(UnitManagerTest, SetupRegistersTheCategoryAndBuildsThePattern)
{
    ASSERT_NE(display.find(std::string("length")), display.end());
    EXPECT_EQ(display.find(std::string("length"))->second.unitNames,
        QStringList({"metre", "kilometre", "foot", "mile"}));
    EXPECT_EQ(display.displayPrecision(std::string("length")), 2);
    EXPECT_EQ(length.regexString(), "([+-]?[\\d.,]+(e[+-]?[.,\\d]+)?)\\s*(m|km|ft|mi)?");
    EXPECT_EQ(length.key(), "Length");
    EXPECT_EQ(length.category(), "length");
    EXPECT_TRUE(length.showsUnitTag());
    EXPECT_FALSE(length.getMSP());

    // A manager of an already registered category leaves the entry as it was.
    display.setUnit(std::string("length"), 2);
    TestLengthManager second("length", &display, 1);
    EXPECT_EQ(display.displayUnit(std::string("length")), 2);
}

TEST_F(UnitManagerTest, ConvertsThroughFactorsAndPassesInvalidUnitsThrough)
{
    display.setUnit(std::string("length"), 2);
    EXPECT_DOUBLE_EQ(length.convert(1000, 0, 1), 1.0);
    EXPECT_DOUBLE_EQ(length.convertModelToDisplay(3.048), 10.0);
    EXPECT_DOUBLE_EQ(length.convertDisplayToModel(10.0), 3.048);
    EXPECT_DOUBLE_EQ(length.convertModelToDisplay(1609.344, 3), 1.0);
    EXPECT_EQ(length.convert(5, 0, -1), 5);
    EXPECT_EQ(length.convert(5, 7, 7), 5);
    EXPECT_EQ(length.convert(5, -1, 2), 5);
}

TEST_F(UnitManagerTest, NamesTagsAndKeys)
{
    EXPECT_EQ(length.getUnitName(1), "kilometre");
    EXPECT_EQ(length.getUnitTag(3), "mi");
    EXPECT_TRUE(length.getUnitName(-1).isEmpty());
    EXPECT_TRUE(length.getUnitTag(4).isEmpty());
    EXPECT_EQ(length.getModelUnitName(), "metre");
    EXPECT_EQ(length.getUnitKey("kilometre"), 1);
    EXPECT_EQ(length.getUnitKey("km"), 1);
    EXPECT_EQ(length.getUnitKey("KM"), -1);
    EXPECT_EQ(length.numUnits(), 4);
}

TEST_F(UnitManagerTest, PrintsInTheDisplayUnitWithPrecisionAndTag)
{
    display.setUnit(std::string("length"), 2);
    EXPECT_EQ(length.printValue(1.5), "4.92 ft");
    display.setPrecision(std::string("length"), 0);
    EXPECT_EQ(length.printValue(1.5), "5 ft");

    display.setPrecision(std::string("length"), 2);
    QString text = "old";
    EXPECT_EQ(&length.printValue(text, 2.5, 1, 0, 10), &text);
    EXPECT_EQ(text, "   2500.00 m");

    display.setUnit(std::string("length"), 0);
    EXPECT_EQ(length.printPositiveValue(-3.0), "3.00 m");
    EXPECT_EQ(length.printValue(-3.0), "-3.00 m");
    // An invalid target prints the unconverted value without a tag.
    EXPECT_EQ(length.printValue(text, 2.5, 1, 9, 0), "2.50");
    EXPECT_EQ(length.printNumber(text, 1234.5678), "1234.57");
}

TEST_F(UnitManagerTest, ParsesNumbersWithOptionalTags)
{
    display.setUnit(std::string("length"), 2); // typed numbers without a tag are feet

    struct Case
    {
        const char* text;
        bool ok;
        double value; // in metres, the model unit
        int unit;
    };
    const Case cases[] = {
        {"2.5 km", true, 2500.0, 1},
        {"0.5 mi", true, 804.672, 3}, // the longest tag wins over its prefix "m"
        {"2.5", true, 2.5 * 0.3048, 2},
        {"12 furlongs", true, 12 * 0.3048, 2}, // an unknown word after the number is ignored
        {"1.5E3 m", true, 1.5 * 0.3048, 2}, // only a lower-case e starts an exponent
        {"2.5e3 m", true, 2500.0, 0},
        {"depth: -4m", true, -4.0, 0},
    };
    for (const Case& c : cases) {
        double value = -1;
        int unit = -7;
        EXPECT_EQ(length.parseValue(c.text, value, -1, &unit), c.ok) << c.text;
        EXPECT_NEAR(value, c.value, 1e-9) << c.text;
        EXPECT_EQ(unit, c.unit) << c.text;
    }

    double value = 42;
    EXPECT_FALSE(length.parseValue("no digits", value, -1, nullptr));
    EXPECT_EQ(value, 42);
    EXPECT_FALSE(length.parseValue("2,5 m", value, -1, nullptr));

    // Into another target unit.
    ASSERT_TRUE(length.parseValue("1500 m", value, 1, nullptr));
    EXPECT_DOUBLE_EQ(value, 1.5);
}

TEST_F(UnitManagerTest, ParseNumberReadsTheUnitWithoutConverting)
{
    double value = 0;
    int unit = -1;
    ASSERT_TRUE(length.parseNumber("2.5 km", value, &unit));
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(unit, 1);
    ASSERT_TRUE(length.parseNumber("7", value, &unit));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(unit, 0);
    EXPECT_FALSE(length.parseNumber("x", value, &unit));
}

TEST_F(UnitManagerTest, RebasingTheModelUnitKeepsConversions)
{
    QSignalSpy changed(&length, &UnitManager::unitChanged);
    const double before = length.convert(3.0, 3, 1);

    length.modelUnit(2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    EXPECT_EQ(length.modelUnit(), 2);
    const std::vector<double> factors = length.factors();
    ASSERT_EQ(factors.size(), 4u);
    EXPECT_DOUBLE_EQ(factors[0], 1 / 0.3048);
    EXPECT_DOUBLE_EQ(factors[1], 1000 / 0.3048);
    EXPECT_DOUBLE_EQ(factors[2], 1.0);
    EXPECT_DOUBLE_EQ(factors[3], 1609.344 / 0.3048);
    EXPECT_DOUBLE_EQ(length.convert(3.0, 3, 1), before);

    length.modelUnit(2);
    length.modelUnit(9);
    length.modelUnit(-1);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(UnitManagerTest, ModelUnitByNameAnnouncesEvenWithoutChange)
{
    QSignalSpy changed(&length, &UnitManager::unitChanged);
    length.modelUnit(QString("metre"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    length.modelUnit(QString("m")); // tags are not names
    EXPECT_EQ(changed.count(), 1);
    length.modelUnit(QString("kilometre"));
    EXPECT_EQ(length.modelUnit(), 1);
    EXPECT_DOUBLE_EQ(length.convert(1.0, 1, 0), 1000.0);
}

TEST_F(UnitManagerTest, DisplayUnitChangesGoThroughTheDisplayUnitManager)
{
    QSignalSpy changed(&display, &DisplayUnitManager::unitChanged);
    length.displayUnit(0); // unchanged
    length.displayUnit(4); // outside the table
    length.displayUnit(QString("ft"));
    EXPECT_EQ(changed.count(), 0);

    length.displayUnit(QString("foot"));
    EXPECT_EQ(length.displayUnit(), 2);
    EXPECT_EQ(length.getDisplayUnitName(), "foot");
    EXPECT_EQ(length.getDisplayUnitTag(), "ft");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(UnitManagerTest, CustomPrecisionWinsOverTheCategoryPrecision)
{
    length.precision(3);
    EXPECT_EQ(length.precision(), 3);
    length.setCustomPrecision(5);
    EXPECT_EQ(length.precision(), 5);
    length.precision(1);
    EXPECT_EQ(display.displayPrecision(std::string("length")), 1);
    EXPECT_EQ(length.precision(), 5);
}

TEST_F(UnitManagerTest, SetCategoryRegistersWithTheCategoryPrecision)
{
    length.setCategory("time");
    EXPECT_EQ(display.displayPrecision(std::string("time")), 4);
    length.setCategory("depth");
    EXPECT_EQ(display.displayPrecision(std::string("depth")), 2);
    length.setCategory("length");
    EXPECT_EQ(length.category(), "length");
    EXPECT_EQ(display.size(), 3);
}

TEST_F(UnitManagerTest, SwitchesToARecordedDisplayTable)
{
    length.setUnitList(1, 2, 1);
    length.setUnitList(2, -1, 4);
    length.setDisplayUnit(1);
    EXPECT_EQ(length.displayUnit(), 2);
    EXPECT_EQ(length.precision(), 1);
    length.setDisplayUnit(2); // unit -1 keeps the unit
    EXPECT_EQ(length.displayUnit(), 2);
    EXPECT_EQ(length.precision(), 4);
    length.setDisplayUnit(0); // never recorded: nothing changes
    EXPECT_EQ(length.displayUnit(), 2);

    length.setCategoryDisplayName("Length");
    EXPECT_EQ(length.getCategoryDisplayName(), "Length");
    EXPECT_EQ(length.getCategoryFromDisplayName("Length"), "length");
}

TEST_F(UnitManagerTest, WithoutDisplayUnitManagerNothingIsConvertedOrParsed)
{
    auto own = std::make_unique<DisplayUnitManager>();
    TestLengthManager orphan("length", own.get());
    own->setUnit(std::string("length"), 2);
    own.reset();

    EXPECT_EQ(orphan.displayUnitManager(), nullptr);
    EXPECT_EQ(orphan.precision(), 2);
    EXPECT_EQ(orphan.printValue(1.5), "1.50");
    QString text;
    EXPECT_EQ(orphan.printValue(text, 1.0, 1, 0, 0), "1000.00 m");
    double value = 3;
    EXPECT_FALSE(orphan.parseValue("2 km", value, -1, nullptr));
    EXPECT_FALSE(orphan.parseNumber("2 km", value, nullptr));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(orphan.convertModelToDisplay(7.0), 7.0);
    orphan.displayUnit(2);
    orphan.precision(4);
    orphan.setDisplayUnit(1);
    orphan.setCategory("other");
    EXPECT_TRUE(orphan.getCategoryDisplayName().isEmpty());
    EXPECT_EQ(orphan.getCategoryFromDisplayName("Length"), "");
}

TEST_F(UnitManagerTest, CompositePrintWritesDegreesMinutesAndSeconds)
{
    TestAngleManager angle("angle", &display);
    angle.setMSP(true);

    // With the display unit at index 0 the plain print is used, six characters wide.
    EXPECT_EQ(angle.printValue(12.5125), " 12.51 deg");

    display.setUnit(std::string("angle"), 3);
    EXPECT_EQ(angle.printValue(12.5125), "12 deg 30 ' 45.000 \"");
    EXPECT_EQ(angle.printValue(-12.5125), "-12 deg -30 ' -45.000 \"");
    // The positive print keeps the sign in composite form.
    EXPECT_EQ(angle.printPositiveValue(-12.5125), "-12 deg -30 ' -45.000 \"");

    // A display unit without composite units prints plainly.
    display.setUnit(std::string("angle"), 1);
    EXPECT_EQ(angle.printValue(57.2957795), "  1.00 rad");

    angle.setMSP(false);
    QString text;
    EXPECT_EQ(angle.printValueMSP(text, 57.2957795, -1, -1, 0), "  1.00 rad");
}

} // namespace
