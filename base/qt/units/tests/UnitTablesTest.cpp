#include "base/qt/units/AgeUnitManager.h"
#include "base/qt/units/AngleUnitManager.h"
#include "base/qt/units/AreaUnitManager.h"
#include "base/qt/units/DensityUnitManager.h"
#include "base/qt/units/DepthCoefficientUnitManager.h"
#include "base/qt/units/DimensionFrequencySquaredUnitManager.h"
#include "base/qt/units/DimensionFrequencyUnitManager.h"
#include "base/qt/units/DimensionlessUnitManager.h"
#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/FractionUnitManager.h"
#include "base/qt/units/LengthUnitManager.h"
#include "base/qt/units/P32UnitManager.h"
#include "base/qt/units/PerVolumeUnitManager.h"
#include "base/qt/units/PermeabilityUnitManager.h"
#include "base/qt/units/PositiveTimeUnitManager.h"
#include "base/qt/units/PressureUnitManager.h"
#include "base/qt/units/SedimentGrainUnitManager.h"
#include "base/qt/units/SmallLengthUnitManager.h"
#include "base/qt/units/SpecificHeatCapacityUnitManager.h"
#include "base/qt/units/TemperatureUnitManager.h"
#include "base/qt/units/ThermalConductivityUnitManager.h"
#include "base/qt/units/ThermalDiffusivityUnitManager.h"
#include "base/qt/units/TimeFrequencyUnitManager.h"
#include "base/qt/units/TimeUnitManager.h"
#include "base/qt/units/VelocityUnitManager.h"
#include "base/qt/units/VolumeUnitManager.h"
#include "base/qt/product/rkProductInfo.h"

#include "base/qt/tests/QtPrinters.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace rkBase;

using Factory = std::function<std::unique_ptr<UnitManager>(DisplayUnitManager*)>;

template<class T>
Factory make()
{
    return [](DisplayUnitManager* m) { return std::make_unique<T>("test", m); };
}

const QString sq = QString(QChar(0x00B2));
const QString cu = QString(QChar(0x00B3));
const QString inv = QString(QChar(0x207B)) + QChar(0x00B9);
const QString invSq = QString(QChar(0x207B)) + QChar(0x00B2);
const QString dot = QString(QChar(0x00B7));
const QString deg = QString(QChar(0x00B0));

struct Table
{
    const char* name;
    Factory factory;
    std::string key;
    int numUnits;
    int modelUnit;
    int displayUnit;
    int precision;
    QStringList names;
    QStringList tags;
    // Size of each unit in the unit whose factor is 1 (`reference`); empty for
    // quantities whose conversion does not use factors.
    std::vector<double> factors;
    int reference;
};

std::vector<Table> tables()
{
    const QStringList perLengthNames = {"1/metre", "1/kilometre", "1/foot", "1/mile"};
    const QStringList perLengthTags = {"m" + inv, "km" + inv, "ft" + inv, "mi" + inv};
    const std::vector<double> perLength = {1, 0.001, 3.280839895013123, 0.0006213711922373339};
    return {
        {"Age", make<AgeUnitManager>(), "Age", 1, 0, 0, 1, {"million year"}, {"Ma"}, {}, 0},
        {"Angle", make<AngleUnitManager>(), "Angle", 4, 0, 0, 2, {"degree", "radian", "minute", "second"},
            {"deg", "rad", "'", "\""}, {1, 57.2957795, 0.0166666667, 0.000277777778}, 0},
        {"Area", make<AreaUnitManager>(), "Area", 4, 0, 0, 0,
            {"square metre", "square kilometre", "square foot", "square mile"},
            {"m" + sq, "km" + sq, "ft" + sq, "mi" + sq}, {1, 1000000, 0.09290304, 2589988.110336}, 0},
        {"Density", make<DensityUnitManager>(), "Density", 2, 0, 0, 0,
            {"kilogram/cubic metre", "gram/cubic centimetre"}, {"kg/m" + cu, "g/cm" + cu}, {0.001, 1}, 1},
        {"DepthCoefficient", make<DepthCoefficientUnitManager>(), "depth coefficient", 4, 1, 1, 2,
            perLengthNames, perLengthTags, perLength, 0},
        {"DimensionFrequencySquared", make<DimensionFrequencySquaredUnitManager>(),
            "Dimension Frequency Squared", 4, 0, 1, 4,
            {"1/square metre", "1/square kilometre", "1/square foot", "1/square mile"},
            {"m" + invSq, "km" + invSq, "ft" + invSq, "mi" + invSq},
            {1, 0.000001, 10.763910416709722, 3.861021585424458e-07}, 0},
        {"DimensionFrequency", make<DimensionFrequencyUnitManager>(), "Dimension Frequency", 4, 0, 1, 2,
            perLengthNames, perLengthTags, perLength, 0},
        {"Dimensionless", make<DimensionlessUnitManager>(), "Dimension", 1, 0, 0, 4, {""}, {""}, {1}, 0},
        {"Fraction", make<FractionUnitManager>(), "Fraction", 2, 0, 0, 4, {"fraction", "percent"}, {"", "%"},
            {1, 0.01}, 0},
        {"Length", make<LengthUnitManager>(), "Length", 4, 0, 0, 1, {"metre", "kilometre", "foot", "mile"},
            {"m", "km", "ft", "mi"}, {1, 1000, 0.3048, 1609.344}, 0},
        {"P32", make<P32UnitManager>(), "p32", 2, 0, 0, 4,
            {"square metre/cubic metre", "square foot/cubic foot"},
            {"m" + sq + "/m" + cu, "ft" + sq + "/ft" + cu}, {1, 3.280839895013123}, 0},
        {"PerVolume", make<PerVolumeUnitManager>(), "Per Volume", 4, 0, 0, 4,
            {"1/cubic metre", "1/cubic kilometre", "1/cubic foot", "1/cubic mile"},
            {"1/m" + cu, "1/km" + cu, "1/ft" + cu, "1/mi" + cu},
            {1, 1e-09, 35.314666721488585, 2.399127585789277e-10}, 0},
        {"Permeability", make<PermeabilityUnitManager>(), "Permeability", 4, 0, 0, 4,
            {"darcy", "millidarcy", "square metre", "square foot"}, {"D", "mD", "m" + sq, "ft" + sq},
            {1, 0.001, 1013249966000, 94130921830}, 0},
        {"PositiveTime", make<PositiveTimeUnitManager>(), "Real Time", 4, 0, 0, 2,
            {"millisecond twt", "millisecond owt", "second twt", "second owt"},
            {"ms twt", "ms owt", "s twt", "s owt"}, {1, 0.5, 1000, 500}, 0},
        {"Pressure", make<PressureUnitManager>(), "Pressure", 6, 1, 1, 1,
            {"kilopascal", "megapascal", "gigapascal", "bar", "kilobar", "pound/square inch"},
            {"kPa", "MPa", "GPa", "bar", "kbar", "psi"}, {0.001, 1, 1000, 0.1, 100, 0.006894757294604437}, 1},
        {"SedimentGrain", make<SedimentGrainUnitManager>(), "grain size", 7, 2, 2, 1,
            {"metre", "centimetre", "millimetre", "micrometre", "phi", "foot", "inch"},
            {"m", "cm", "mm", QString(QChar(0x00B5)) + "m", QString(QChar(0x0278)), "ft", "in"},
            {1, 0.01, 0.001, 0.000001, 0.30102999566, 0.3048, 0.0254}, 0},
        {"SmallLength", make<SmallLengthUnitManager>(), "Small Length", 8, 4, 4, 2,
            {"kilometre", "metre", "decimetre", "centimetre", "millimetre", "mile", "foot", "inch"},
            {"km", "m", "dm", "cm", "mm", "mi", "ft", "in"},
            {1000, 1, 0.1, 0.01, 0.001, 1609.344, 0.3048, 0.0254}, 1},
        {"SmallLengthInMetres",
            [](DisplayUnitManager* m) { return std::make_unique<SmallLengthUnitManager>("test", 1, m); },
            "Small Length", 8, 1, 1, 2,
            {"kilometre", "metre", "decimetre", "centimetre", "millimetre", "mile", "foot", "inch"},
            {"km", "m", "dm", "cm", "mm", "mi", "ft", "in"},
            {1000, 1, 0.1, 0.01, 0.001, 1609.344, 0.3048, 0.0254}, 1},
        {"SpecificHeatCapacity", make<SpecificHeatCapacityUnitManager>(), "Specific Heat Capacity", 1, 0, 0,
            3, {"kcal/kilogram" + dot + "kelvin"}, {"kcal/(kg" + dot + "K)"}, {}, 0},
        {"Temperature", make<TemperatureUnitManager>(), "Temperature", 3, 0, 0, 1,
            {"degree Celsius", "degree Fahrenheit", "kelvin"}, {deg + "C", deg + "F", "K"}, {}, 0},
        {"ThermalConductivity", make<ThermalConductivityUnitManager>(), "Thermal Conductivity", 1, 0, 0, 2,
            {"watt/(metre" + dot + "kelvin)"}, {"W/(m" + dot + "K)"}, {}, 0},
        {"ThermalDiffusivity", make<ThermalDiffusivityUnitManager>(), "Thermal Diffusivity", 1, 0, 0, 7,
            {"square metre/second"}, {"m" + sq + "/s"}, {}, 0},
        {"TimeFrequency", make<TimeFrequencyUnitManager>(), "frequency", 1, 0, 0, 2, {"hertz"}, {"Hz"}, {1},
            0},
        {"Time", make<TimeUnitManager>(), "Time", 2, 2, 0, 2, {"millisecond", "second", "model time"},
            {"ms", "secs", "mtime"}, {-1, -1000, 1}, 2},
        {"Velocity", make<VelocityUnitManager>(), "Velocity", 2, 0, 0, 0, {"metre/second", "foot/second"},
            {"m/s", "ft/s"}, {1, 0.3048}, 0},
        {"Volume", make<VolumeUnitManager>(), "Volume", 4, 0, 0, 0,
            {"cubic metre", "cubic foot", "cubic kilometre", "cubic mile"},
            {"m" + cu, "ft" + cu, "km" + cu, "mi" + cu},
            {1, 0.028316846592000004, 1000000000, 4168181825.44058}, 0},
    };
}

TEST(UnitTables, EveryQuantityHasItsKeyDefaultsNamesTagsAndFactors)
{
    for (const Table& t : tables()) {
        SCOPED_TRACE(t.name);
        DisplayUnitManager display;
        const std::unique_ptr<UnitManager> m = t.factory(&display);
        EXPECT_EQ(m->key(), t.key);
        EXPECT_EQ(m->category(), "test");
        EXPECT_EQ(m->numUnits(), t.numUnits);
        EXPECT_EQ(m->modelUnit(), t.modelUnit);
        EXPECT_EQ(display.displayUnit(std::string("test")), t.displayUnit);
        EXPECT_EQ(m->precision(), t.precision);
        ASSERT_EQ(display.find(std::string("test"))->second.unitNames, t.names);
        for (int i = 0; i < t.names.size(); ++i) {
            EXPECT_EQ(m->getUnitName(i), t.names.at(i));
            EXPECT_EQ(m->getUnitTag(i), t.tags.at(i));
        }
        EXPECT_TRUE(m->getUnitName(t.names.size()).isEmpty());
        for (size_t i = 0; i < t.factors.size(); ++i)
            EXPECT_EQ(m->convert(1.0, static_cast<int>(i), t.reference), t.factors[i]) << "unit " << i;
    }
}

TEST(UnitTables, SingleUnitQuantitiesNeverChangeAValue)
{
    DisplayUnitManager display;
    const AgeUnitManager age("age", &display);
    const SpecificHeatCapacityUnitManager heat("heat", &display);
    const ThermalConductivityUnitManager conductivity("conductivity", &display);
    const ThermalDiffusivityUnitManager diffusivity("diffusivity", &display);
    const TimeFrequencyUnitManager frequency("frequency", &display);
    const DimensionlessUnitManager none("none", &display);
    for (const UnitManager* m : std::initializer_list<const UnitManager*> {
             &age, &heat, &conductivity, &diffusivity, &frequency, &none}) {
        EXPECT_EQ(m->convert(12.5, 0, 0), 12.5) << m->key();
        EXPECT_EQ(m->convert(12.5, 0, -1), 12.5) << m->key();
    }
}

TEST(UnitTables, ConversionsBetweenUnits)
{
    DisplayUnitManager display;
    const AngleUnitManager angle("angle", &display);
    EXPECT_EQ(angle.convert(1, 1, 0), 57.2957795);
    EXPECT_EQ(angle.convert(1, 0, 2), 59.999999880000004);
    EXPECT_EQ(angle.convert(1, 0, 3), 3599.9999971200004);

    const TimeUnitManager time("time", &display);
    EXPECT_EQ(time.convert(-1500, 2, 0), 1500);
    EXPECT_EQ(time.convert(-1500, 2, 1), 1.5);

    const PressureUnitManager pressure("pressure", &display);
    EXPECT_EQ(pressure.convert(1, 5, 1), 0.006894757294604437);
    EXPECT_EQ(pressure.convert(1, 3, 1), 0.1);

    const PermeabilityUnitManager permeability("permeability", &display);
    EXPECT_EQ(permeability.convert(1, 3, 0), 94130921830.0);
    EXPECT_EQ(permeability.convert(1, 2, 0), PermeabilityUnitManager::m2ToDarcy);

    const PerVolumeUnitManager perVolume("pervolume", &display);
    EXPECT_DOUBLE_EQ(perVolume.convert(2, 1, 0), 2e-09);

    // A two-way time in the matching one-way unit doubles.
    const PositiveTimeUnitManager positive("real time", &display);
    EXPECT_EQ(positive.convert(10, 0, 1), 20);
    EXPECT_EQ(positive.convert(1, 2, 3), 2);
}

TEST(UnitTables, TemperatureConvertsWithItsOwnFormulas)
{
    DisplayUnitManager display;
    const TemperatureUnitManager t("temperature", &display);
    struct Case
    {
        double value;
        int from;
        int to;
        double expected;
    };
    const Case cases[] = {
        {100, 0, 1, 212},
        {100, 0, 2, 373.15},
        {-40, 1, 0, -40},
        {212, 1, 2, 373.15},
        {273.15, 2, 0, 0},
        {373.15, 2, 1, 212},
        {25, 0, 0, 25},
        {25, 0, 3, 25}, // not a unit of the table
        {25, -1, 1, 25},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(t.convert(c.value, c.from, c.to), c.expected)
            << c.value << " " << c.from << "->" << c.to;
}

TEST(UnitTables, TimeListsTwoUnitsButKnowsModelTime)
{
    DisplayUnitManager display;
    TimeUnitManager time("time", &display);
    EXPECT_EQ(time.numUnits(), 2);
    EXPECT_EQ(time.getUnitName(2), "model time");
    EXPECT_EQ(time.getUnitKey("mtime"), 2);
    double value = 0;
    ASSERT_TRUE(time.parseValue("1.5 secs", value, -1, nullptr));
    EXPECT_EQ(value, -1500);
    EXPECT_EQ(time.printValue(-1500), "1500.00 ms");
}

TEST(UnitTables, CompositeUnitsOfTheQuantities)
{
    DisplayUnitManager display;
    struct Case
    {
        std::shared_ptr<UnitManager> manager;
        int unit;
        int first, second, third;
    };
    const Case cases[] = {
        {std::make_shared<AngleUnitManager>("a", &display), 3, 0, 2, 3},
        {std::make_shared<AngleUnitManager>("a", &display), 1, -1, -1, -1},
        {std::make_shared<LengthUnitManager>("l", &display), 1, 1, 0, -1},
        {std::make_shared<LengthUnitManager>("l", &display), 3, 2, -1, -1},
        {std::make_shared<DimensionFrequencySquaredUnitManager>("f", &display), 0, 1, 0, -1},
        {std::make_shared<FractionUnitManager>("f", &display), 1, 0, 1, 0},
        {std::make_shared<DimensionlessUnitManager>("d", &display), 0, 0, 0, 0},
        {std::make_shared<PositiveTimeUnitManager>("p", &display), 2, -1, -1, 2},
        {std::make_shared<PositiveTimeUnitManager>("p", &display), 0, -1, -1, -1},
        {std::make_shared<SmallLengthUnitManager>("s", &display), 3, 4, 2, 4},
        {std::make_shared<SmallLengthUnitManager>("s", &display), 5, -1, -1, -1},
        {std::make_shared<TimeUnitManager>("t", &display), 1, -1, -1, 1},
        {std::make_shared<AgeUnitManager>("g", &display), 0, -1, -1, 0},
        {std::make_shared<PressureUnitManager>("p", &display), 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        int first = 9, second = 9, third = 9;
        c.manager->getMSPSystem(c.unit, first, second, third);
        EXPECT_EQ(first, c.first) << c.manager->key() << " unit " << c.unit;
        EXPECT_EQ(second, c.second) << c.manager->key() << " unit " << c.unit;
        EXPECT_EQ(third, c.third) << c.manager->key() << " unit " << c.unit;
    }
}

TEST(UnitTables, TagsWithRegularExpressionCharactersStayReadable)
{
    DisplayUnitManager display;
    PositiveTimeUnitManager positive("real time", &display);
    double value = 0;
    int unit = -1;
    ASSERT_TRUE(positive.parseValue("40 ms owt", value, -1, &unit));
    EXPECT_EQ(unit, 1);
    EXPECT_EQ(value, 20);

    FractionUnitManager fraction("fraction", &display);
    ASSERT_TRUE(fraction.parseValue("25 %", value, -1, &unit));
    EXPECT_EQ(unit, 1);
    EXPECT_DOUBLE_EQ(value, 0.25);
}

TEST(UnitTables, AnglePrecisionFollowsTheProduct)
{
    rkProductInfo& info = rkProductInfo::instance();
    const std::string product = info.product_name();
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();

    DisplayUnitManager display;
    EXPECT_EQ(AngleUnitManager("angle", &display).precision(), 2);

    info.init("RKX", "FieldQuarex", 2016, 2, 2, "May 13 2016 @ 15:47:37");
    EXPECT_EQ(AngleUnitManager("angle field", &display).precision(), 0);
    info.init("RKX", "FieldQuarexLite", 2016, 2, 2, "");
    EXPECT_EQ(AngleUnitManager("angle lite", &display).precision(), 2);

    info.init("RKX", product, 0, 0, 0, "");
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
}

} // namespace
