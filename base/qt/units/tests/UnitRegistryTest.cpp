#include "base/qt/units/UnitRegistry.h"
#include "base/qt/units/LengthUnitManager.h"
#include "base/qt/matrixdata/MatrixData.h"

#include "base/qt/tests/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using rkBase::DisplayUnitManager;
using rkBase::UnitManager;
using rkBase::UnitRegistry;
using Info = UnitRegistry::AttributeInfo;
using Signal = std::pair<std::string, int>;

// A registry whose tests can mark default properties and add a category of their own.
class TestRegistry : public UnitRegistry
{
public:
    void addDefaultProperty(const std::string& lowerName) { m_defaultPropertyKeys.insert(lowerName); }
    void addCategory(const std::string& key)
    {
        m_categories[key] = std::make_shared<rkBase::LengthUnitManager>(key, displayUnitManager());
    }
};

// The registry's signals, in the order they came.
struct SignalLog
{
    explicit SignalLog(UnitRegistry& registry)
    {
        QObject::connect(&registry, &UnitRegistry::property_added,
            [this](const std::string& n, int i) { added.emplace_back(n, i); });
        QObject::connect(&registry, &UnitRegistry::property_changed,
            [this](const std::string& n, int i) { changed.emplace_back(n, i); });
        QObject::connect(&registry, &UnitRegistry::property_removed,
            [this](const std::string& n, int i) { removed.emplace_back(n, i); });
    }
    void clear()
    {
        added.clear();
        changed.clear();
        removed.clear();
    }
    std::vector<Signal> added;
    std::vector<Signal> changed;
    std::vector<Signal> removed;
};

// Inserts at the end with the category's precision and display unit.
std::pair<UnitRegistry::iterator, bool> insert(UnitRegistry& r, const std::string& name,
    const std::string& type, const std::string& category = std::string(), std::uint32_t usage = 0,
    const QColor& color = QColor())
{
    return r.insert_property(name, type, usage, color, category, -1, -1);
}

class UnitRegistryTest : public ::testing::Test
{
protected:
    TestRegistry registry;
    SignalLog log {registry};
};

// Default unit categories -----------------------------------------------------

struct DefaultCategory
{
    std::string key;
    QString displayName;
    std::string quantity;
    int modelUnit;
    int units[3];
    int precision;
};

const std::vector<DefaultCategory>& defaultCategories()
{
    static const std::vector<DefaultCategory> rows = {
        {"xy", "XY", "Length", 0, {0, 2, 0}, 1},
        {"dimension", "Length", "Small Length", 1, {1, 6, 1}, 1},
        {"elevation", "Elevation", "Length", 0, {0, 2, 2}, 1},
        {"time", "Time", "Time", 2, {0, 0, 0}, 2},
        {"age", "Geological Time", "Age", 0, {0, 0, 0}, 1},
        {"zdimension", "Depth Measure", "Length", 0, {0, 2, 2}, 1},
        {"orientation", "Angle", "Angle", 0, {0, 0, 0}, 2},
        {"area", "Area", "Area", 0, {0, 2, 2}, 0},
        {"volume", "Volume", "Volume", 0, {0, 1, 1}, 0},
        {"physical size", "Physical Size", "Small Length", 4, {4, 7, 7}, 2},
        {"temperature", "Temperature", "Temperature", 0, {0, 1, 1}, 1},
        {"pressure", "Pressure", "Pressure", 1, {1, 5, 5}, 1},
        {"velocity", "Velocity", "Velocity", 0, {0, 1, 1}, 0},
        {"density", "Density", "Density", 0, {0, 0, 0}, 0},
        {"thermal conductivity", "Thermal Conductivity", "Thermal Conductivity", 0, {0, 0, 0}, 2},
        {"thermal diffusivity", "Thermal Diffusivity", "Thermal Diffusivity", 0, {0, 0, 0}, 7},
        {"heat capacity", "Heat Capacity", "Specific Heat Capacity", 0, {0, 0, 0}, 3},
        {"fraction", "Fraction", "Fraction", 0, {0, 0, 0}, 4},
        {"permeability", "Permeability", "Permeability", 0, {0, 0, 0}, 4},
        {"p32", "p32", "p32", 0, {0, 0, 0}, 4},
        {"pervolume", "Per Volume", "Per Volume", 0, {0, 2, 2}, 4},
        {"percent", "Percent", "Fraction", 0, {1, 1, 1}, 1},
        {"dimensionless", "Unitless", "Dimension", 0, {0, 0, 0}, 4},
        {"depth coefficient", "Depth Coefficient", "depth coefficient", 1, {1, 2, 2}, 2},
        {"grain size", "Grain Size", "grain size", 2, {1, 6, 6}, 4},
        {"inverse length squared", "Inverse Length Squared", "Dimension Frequency Squared", 0, {0, 2, 2}, 2},
        {"dimension frequency", "Per Length", "Dimension Frequency", 0, {0, 2, 2}, 2},
        {"frequency", "Frequency", "frequency", 0, {0, 0, 0}, 2},
    };
    return rows;
}

TEST_F(UnitRegistryTest, StartsWithTheDefaultCategoriesAndNoProperty)
{
    EXPECT_EQ(registry.categories_size(), 28);
    EXPECT_EQ(registry.properties_size(), 0);
    EXPECT_EQ(registry.properties_begin(), registry.properties_end());
    const DisplayUnitManager* display = registry.displayUnitManager();
    for (const DefaultCategory& row : defaultCategories()) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(registry.is_default_category(row.key));
        const std::shared_ptr<UnitManager> manager = registry.getCategory(row.key);
        ASSERT_TRUE(manager);
        EXPECT_EQ(manager->category(), row.key);
        EXPECT_EQ(manager->key(), row.quantity);
        EXPECT_EQ(manager->modelUnit(), row.modelUnit);
        EXPECT_EQ(manager->displayUnitManager(), display);
        EXPECT_EQ(display->getCategoryDisplayName(row.key), row.displayName);
        for (int id = 0; id < 3; ++id) {
            EXPECT_EQ(display->getUnitDisplay(row.key, id), row.units[id]) << "table " << id;
            EXPECT_EQ(display->getPrecisionDisplay(row.key, id), row.precision) << "table " << id;
        }
        // Every category starts in the metric table.
        EXPECT_EQ(display->displayUnit(row.key), row.units[0]);
        EXPECT_EQ(display->displayPrecision(row.key), row.precision);
    }
    EXPECT_FALSE(registry.is_default_category("XY"));
    EXPECT_FALSE(registry.is_default_category("depth"));
    // "percent" and "fraction" share a class but not their managers.
    EXPECT_NE(registry.getPercentUnitManager(), registry.getFractionUnitManager());
}

TEST_F(UnitRegistryTest, CategoryAccessorsFindTheirKeys)
{
    const std::vector<std::pair<std::shared_ptr<UnitManager>, std::string>> accessors = {
        {registry.getAgeUnitManager(), "age"},
        {registry.getAreaUnitManager(), "area"},
        {registry.getDensityUnitManager(), "density"},
        {registry.getDepthCoefficientUnitManager(), "depth coefficient"},
        {registry.getDimensionFrequencySquaredUnitManager(), "inverse length squared"},
        {registry.getDimensionFrequencyUnitManager(), "dimension frequency"},
        {registry.getDimensionUnitManager(), "dimension"},
        {registry.getDimensionlessUnitManager(), "dimensionless"},
        {registry.getElevationUnitManager(), "elevation"},
        {registry.getFractionUnitManager(), "fraction"},
        {registry.getFrequencyUnitManager(), "frequency"},
        {registry.getGrainSizeUnitManager(), "grain size"},
        {registry.getHeatCapacityUnitManager(), "heat capacity"},
        {registry.getOrientationUnitManager(), "orientation"},
        {registry.getP32UnitManager(), "p32"},
        {registry.getPerVolumeUnitManager(), "pervolume"},
        {registry.getPercentUnitManager(), "percent"},
        {registry.getPermeabilityUnitManager(), "permeability"},
        {registry.getPhysicalSizeUnitManager(), "physical size"},
        {registry.getPressureUnitManager(), "pressure"},
        {registry.getTemperatureUnitManager(), "temperature"},
        {registry.getThermalConductivityUnitManager(), "thermal conductivity"},
        {registry.getThermalDiffusivityUnitManager(), "thermal diffusivity"},
        {registry.getTimeUnitManager(), "time"},
        {registry.getVelocityUnitManager(), "velocity"},
        {registry.getVolumeUnitManager(), "volume"},
        {registry.getXyUnitManager(), "xy"},
        {registry.getZDimensionUnitManager(), "zdimension"},
    };
    for (const auto& a : accessors) {
        ASSERT_TRUE(a.first) << a.second;
        EXPECT_EQ(a.first->category(), a.second);
    }
    EXPECT_EQ(registry.getCategory(QString("xy")), registry.getXyUnitManager());
    EXPECT_FALSE(registry.getCategory(std::string("XY")));
    EXPECT_EQ(registry.getDimensionFrequencySquaredUnitManager()->category(),
        UnitRegistry::CATEGORY_DIMENSION_FREQUENCY_SQUARED);
}

TEST_F(UnitRegistryTest, TablesSwitchTheDisplayUnitsOfTheCategories)
{
    const DisplayUnitManager* display = registry.displayUnitManager();
    EXPECT_EQ(registry.getElevationUnitManager()->getDisplayUnitName(), "metre");
    EXPECT_EQ(registry.getElevationUnitManager()->precision(), 1);

    registry.setCategoryTable(1);
    EXPECT_EQ(registry.getElevationUnitManager()->getDisplayUnitName(), "foot");
    EXPECT_EQ(registry.getXyUnitManager()->getDisplayUnitName(), "foot");
    EXPECT_EQ(display->displayUnit(std::string("percent")), 1);
    EXPECT_EQ(display->displayPrecision(std::string("percent")), 1);
    EXPECT_EQ(display->displayUnit(std::string("fraction")), 0);
    EXPECT_EQ(display->displayPrecision(std::string("fraction")), 4);

    registry.setCategoryTable(2);
    EXPECT_EQ(registry.getElevationUnitManager()->getDisplayUnitName(), "foot");
    EXPECT_EQ(registry.getXyUnitManager()->getDisplayUnitName(), "metre");

    // A table that was never recorded changes nothing.
    registry.setCategoryTable(7);
    EXPECT_EQ(registry.getElevationUnitManager()->getDisplayUnitName(), "foot");
}

TEST_F(UnitRegistryTest, SavingATableRecordsTheCurrentUnits)
{
    registry.setCategoryDisplayUnit("xy", 1);
    registry.setCategoryPrecision("xy", 3);
    registry.saveUnitList(1);
    registry.setCategoryTable(0);
    EXPECT_EQ(registry.getXyUnitManager()->displayUnit(), 0);
    registry.setCategoryTable(1);
    EXPECT_EQ(registry.getXyUnitManager()->displayUnit(), 1);
    EXPECT_EQ(registry.getXyUnitManager()->precision(), 3);
    // Categories that were in table 0 at the time are recorded so too.
    EXPECT_EQ(registry.getElevationUnitManager()->displayUnit(), 0);

    registry.setCategoryDisplayUnit("no such category", 1); // ignored
}

// Inserting properties ------------------------------------------------------------

TEST_F(UnitRegistryTest, InsertingCompletesARealPropertyFromItsCategory)
{
    const auto result = insert(registry, "Throw", "Real", "elevation", 4, QColor(10, 20, 30));
    ASSERT_TRUE(result.second);
    EXPECT_EQ(result.first->first, "throw");
    EXPECT_EQ(result.first->second, 0);
    EXPECT_EQ(log.added, std::vector<Signal>({{"Throw", 0}}));

    const Info& info = registry.property_info("THROW");
    EXPECT_EQ(info.name, "Throw");
    EXPECT_EQ(info.display_name, "Throw");
    EXPECT_EQ(info.index, 0);
    EXPECT_EQ(info.system_type, "Real");
    EXPECT_EQ(info.system_type_id, 10);
    EXPECT_EQ(info.category, "elevation");
    EXPECT_EQ(info.model_unit, 0);
    EXPECT_EQ(info.display_unit, 0);
    EXPECT_EQ(info.display_unit_name, "metre");
    EXPECT_EQ(info.display_unit_tag, "m");
    EXPECT_EQ(info.precision, 1);
    EXPECT_FALSE(info.precisionEditable);
    EXPECT_FALSE(info.unitEditable);
    EXPECT_EQ(info.usage_flag, 4u);
    EXPECT_EQ(info.color, QColor(10, 20, 30));
    EXPECT_EQ(info.display_unit_manager, registry.displayUnitManager());

    // Given unit and precision are kept and mark the property as keeping them.
    ASSERT_TRUE(registry.insert_property("Heave", "Real", 0, QColor(), "elevation", 3, 2).second);
    const Info& heave = registry.property_info("heave");
    EXPECT_EQ(heave.display_unit, 2);
    EXPECT_EQ(heave.display_unit_name, "foot");
    EXPECT_EQ(heave.precision, 3);
    EXPECT_TRUE(heave.precisionEditable);
    EXPECT_TRUE(heave.unitEditable);
    EXPECT_EQ(heave.color, QColor(Qt::white));
}

TEST_F(UnitRegistryTest, ANameInAnyLetterCaseIsRefusedThroughEveryInsertion)
{
    const auto first = insert(registry, "dip", "Dip");
    ASSERT_TRUE(first.second);
    log.clear();

    const auto byName = insert(registry, "Dip", "Real", "orientation");
    EXPECT_FALSE(byName.second);
    EXPECT_EQ(byName.first, first.first);
    const auto byIndex = registry.insert_property(4, "DIP", "Real", 0, QColor(), "", -1, -1);
    EXPECT_FALSE(byIndex.second);
    EXPECT_EQ(byIndex.first, first.first);
    Info info;
    info.system_type = "Text";
    const auto byInfo = registry.insert_property("dIp", info);
    EXPECT_FALSE(byInfo.second);
    EXPECT_EQ(byInfo.first, first.first);

    // The first definition is left as it was, and nobody was told of a change.
    EXPECT_EQ(registry.property_name(0), "dip");
    EXPECT_EQ(registry.property_to_system_type("Dip"), "Dip");
    EXPECT_EQ(registry.properties_size(), 1);
    EXPECT_TRUE(log.added.empty());
    EXPECT_TRUE(log.changed.empty());
}

TEST_F(UnitRegistryTest, InsertionChoosesFreeSlotsOrTheEnd)
{
    ASSERT_TRUE(registry.insert_property(5, "a", "Real", 0, QColor(), "", -1, -1).second);
    EXPECT_EQ(registry.properties_size(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(registry.property_info(i).index, -1) << i;
    EXPECT_EQ(registry.property_index("a"), 5);

    EXPECT_EQ(insert(registry, "b", "Real").first->second, 6);
    EXPECT_EQ(registry.insert_property(2, "c", "Real", 0, QColor(), "", -1, -1).first->second, 2);
    // A slot in use sends the property to the end; so does a negative index.
    EXPECT_EQ(registry.insert_property(5, "d", "Real", 0, QColor(), "", -1, -1).first->second, 7);
    EXPECT_EQ(registry.insert_property(-3, "e", "Real", 0, QColor(), "", -1, -1).first->second, 8);
    EXPECT_EQ(log.added.back(), Signal("e", 8));

    // The ready-made form appends and files the copy under its own index.
    Info info;
    info.name = "f";
    info.index = 1;
    info.system_type = "Text";
    const auto f = registry.insert_property("F", info);
    ASSERT_TRUE(f.second);
    EXPECT_EQ(f.first->second, 9);
    EXPECT_EQ(registry.property_info(9).index, 9);
    EXPECT_EQ(registry.property_info(9).name, "f");
}

struct NameCase
{
    const char* name;
    std::string category;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class CategoryFromName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(CategoryFromName, APropertyWithoutCategoryTakesOneFromItsName)
{
    UnitRegistry registry;
    const NameCase& c = GetParam();
    ASSERT_TRUE(insert(registry, c.name, "Real").second);
    EXPECT_EQ(registry.property_category(c.name), c.category);
    // The precision follows the empty category argument, not the chosen category.
    EXPECT_EQ(registry.property_precision(c.name), 2);
}

INSTANTIATE_TEST_SUITE_P(UnitRegistry, CategoryFromName,
    ::testing::Values(NameCase {"Fault FRAC_Porosity", UnitRegistry::CATEGORY_FRACTION},
        NameCase {"frac_p32 perm", UnitRegistry::CATEGORY_P32},
        NameCase {"FRAC_Perm", UnitRegistry::CATEGORY_PERMEABILITY},
        NameCase {"frac_anisotropy", UnitRegistry::CATEGORY_FRACTION},
        NameCase {"frac_sigma1", UnitRegistry::CATEGORY_FRACTION},
        NameCase {"frac_connectivity", UnitRegistry::CATEGORY_FRACTION},
        NameCase {"frac_other", UnitRegistry::CATEGORY_DIMENSIONLESS},
        NameCase {"Aperture width", UnitRegistry::CATEGORY_DIMENSION},
        NameCase {"frac_size", UnitRegistry::CATEGORY_DIMENSION},
        NameCase {"DipAzimuth", UnitRegistry::CATEGORY_ORIENTATION},
        NameCase {"Strike", UnitRegistry::CATEGORY_ORIENTATION},
        NameCase {"Porosity", UnitRegistry::CATEGORY_DIMENSIONLESS}));

TEST_F(UnitRegistryTest, TypesWithoutUnitsGetNoCategory)
{
    ASSERT_TRUE(insert(registry, "Comment", "Text", "elevation").second);
    const Info& text = registry.property_info("comment");
    EXPECT_EQ(text.category, "");
    EXPECT_EQ(text.model_unit, -1);
    EXPECT_EQ(text.display_unit, -1);
    EXPECT_TRUE(text.display_unit_name.isEmpty());
    EXPECT_EQ(text.precision, -1);
    EXPECT_FALSE(registry.property_unit_manager("comment"));

    // Integers have units but no precision.
    ASSERT_TRUE(insert(registry, "Count", "Integer", "elevation").second);
    const Info& count = registry.property_info("count");
    EXPECT_EQ(count.category, "elevation");
    EXPECT_EQ(count.display_unit_tag, "m");
    EXPECT_EQ(count.precision, -1);
    EXPECT_TRUE(count.canHaveCategory());
    EXPECT_FALSE(count.canHavePrecision());

    // An unregistered category leaves a real property without units.
    ASSERT_TRUE(insert(registry, "Odd", "Real", "no such category").second);
    EXPECT_EQ(registry.property_category("odd"), "");
    EXPECT_EQ(registry.property_precision("odd"), 2);
}

TEST_F(UnitRegistryTest, ColourTypesAndDefaultColours)
{
    ASSERT_TRUE(insert(registry, "Shade", "Colour").second);
    EXPECT_EQ(registry.property_to_system_type("shade"), "Color");
    EXPECT_EQ(registry.property_to_system_type_id("shade"), 2);
    EXPECT_EQ(registry.property_color("shade"), QColor(Qt::white));

    rkBase::MatrixData::getDefaultColor(true);
    ASSERT_TRUE(insert(registry, "Tint", "Color").second);
    EXPECT_EQ(registry.property_color("tint"), QColor::fromHsv(0, 128, 255));
    EXPECT_EQ(rkBase::MatrixData::getDefaultColor(false), QColor::fromHsv(107, 128, 255));

    ASSERT_TRUE(insert(registry, "Unknown type", "Whatever").second);
    EXPECT_EQ(registry.property_to_system_type_id("unknown type"), 0);
    EXPECT_EQ(registry.property_to_system_type("unknown type"), "Whatever");
}

TEST_F(UnitRegistryTest, UnregisteredNamesGiveNeutralAnswers)
{
    const std::string name = "missing";
    EXPECT_EQ(registry.property_index(name), -1);
    EXPECT_EQ(&registry.property_to_system_type(name), &UnitRegistry::m_emptyString);
    EXPECT_EQ(registry.property_model_unit(name), -1);
    EXPECT_EQ(registry.property_display_unit(name), -1);
    EXPECT_EQ(registry.property_precision(name), -1);
    EXPECT_EQ(registry.usage_flag(name), 0u);
    EXPECT_FALSE(registry.visible_to_user(name));
    EXPECT_FALSE(registry.editable(name));
    EXPECT_FALSE(registry.property_unit_manager(name));
    EXPECT_TRUE(registry.property_unit_tag(name).isEmpty());
    EXPECT_TRUE(registry.property_model_unit_name(name).isEmpty());
    EXPECT_EQ(registry.property_category(name), "");
    EXPECT_EQ(registry.property_info(name).index, -1);
    EXPECT_FALSE(registry.is_property_used(name));
    EXPECT_EQ(registry.find_property(name), registry.properties_end());

    // Setters and erasure do nothing.
    registry.set_property_precision(name, 3);
    registry.set_property_color(name, Qt::red);
    registry.set_property_unitKey(name, 1);
    EXPECT_FALSE(registry.erase_property(name));
    EXPECT_FALSE(registry.rename_property(name, "other"));
    EXPECT_TRUE(log.changed.empty());
    EXPECT_TRUE(log.removed.empty());
}

TEST_F(UnitRegistryTest, LookUpsByIteratorIndexAndName)
{
    insert(registry, "Throw", "Real", "xy", 256 | 4);
    const auto it = registry.find_property("tHrOw");
    ASSERT_NE(it, registry.properties_end());
    const UnitRegistry& constRegistry = registry;
    const UnitRegistry::const_iterator cit = constRegistry.find_property("THROW");
    EXPECT_EQ(registry.property_name(it), "Throw");
    EXPECT_EQ(registry.property_name(cit), "Throw");
    EXPECT_EQ(registry.display_name(0), "Throw");
    EXPECT_EQ(registry.property_category(it), "xy");
    EXPECT_EQ(registry.property_unit_manager(cit), registry.getXyUnitManager());
    EXPECT_EQ(registry.property_model_unit(it), 0);
    EXPECT_EQ(registry.property_display_unit(cit), 0);
    EXPECT_EQ(registry.property_unit_tag(it), "m");
    EXPECT_EQ(registry.property_model_unit_name(cit), "metre");
    EXPECT_EQ(registry.property_precision(it), 1);
    EXPECT_EQ(registry.usage_flag(cit), 260u);
    EXPECT_TRUE(registry.editable(it));
    EXPECT_TRUE(registry.editable("THROW"));
    EXPECT_TRUE(registry.visible_to_user(cit));
    EXPECT_EQ(registry.property_to_system_type_id(it), 10);
    EXPECT_EQ(&registry.property_info(cit), &registry.property_info(0));
}

TEST_F(UnitRegistryTest, VisibilityFollowsNameFlagsAndType)
{
    insert(registry, "Shown", "Real", "", 4);
    insert(registry, "$internal", "Real");
    insert(registry, "Hidden8", "Real", "", 8);
    insert(registry, "Hidden16", "Real", "", 16);
    insert(registry, "Hidden32", "Real", "", 36);
    insert(registry, "Display", "VertexDisplay");

    EXPECT_TRUE(registry.visible_to_user("shown"));
    for (const char* name : {"$internal", "hidden8", "hidden16", "hidden32", "display"})
        EXPECT_FALSE(registry.visible_to_user(name)) << name;
    EXPECT_FALSE(registry.visible_to_user(-1));
    EXPECT_FALSE(registry.visible_to_user(99));
    EXPECT_FALSE(registry.editable(-1));
    EXPECT_FALSE(registry.editable("shown"));

    UnitRegistry::setShowHiddenAttributes(true);
    EXPECT_TRUE(UnitRegistry::showHiddenAttributes());
    EXPECT_TRUE(registry.visible_to_user(-1));
    EXPECT_TRUE(registry.visible_to_user("$internal"));
    UnitRegistry::setShowHiddenAttributes(false);
    EXPECT_FALSE(registry.visible_to_user("$internal"));
}

// Erasing and renaming ------------------------------------------------------------

TEST_F(UnitRegistryTest, ErasingFreesTheSlotWithoutMovingOthers)
{
    insert(registry, "a", "Real");
    insert(registry, "B", "Real");
    insert(registry, "c", "Real");
    log.clear();

    EXPECT_TRUE(registry.erase_property("b"));
    EXPECT_EQ(log.removed, std::vector<Signal>({{"b", 1}}));
    EXPECT_EQ(registry.property_index("B"), -1);
    EXPECT_EQ(registry.property_info(1).index, -1);
    EXPECT_EQ(registry.property_info(1).name, "B"); // the rest of the slot stays
    EXPECT_EQ(registry.property_index("c"), 2);
    EXPECT_EQ(registry.properties_size(), 3);
    EXPECT_FALSE(registry.erase_property("b"));

    // A name insertion appends; only the index form reuses the free slot.
    EXPECT_EQ(insert(registry, "d", "Real").first->second, 3);
    EXPECT_EQ(registry.insert_property(1, "e", "Real", 0, QColor(), "", -1, -1).first->second, 1);

    registry.addDefaultProperty("a");
    EXPECT_TRUE(registry.is_default_property("A"));
    EXPECT_FALSE(registry.erase_property("A"));
    EXPECT_EQ(registry.property_index("a"), 0);
}

TEST_F(UnitRegistryTest, RenamingKeepsTheIndexAndTheNewLetterCase)
{
    insert(registry, "throw", "Real");
    insert(registry, "heave", "Real");
    log.clear();

    EXPECT_TRUE(registry.rename_property("THROW", "Vertical Throw"));
    EXPECT_EQ(registry.property_index("vertical throw"), 0);
    EXPECT_EQ(registry.property_index("VERTICAL THROW"), 0);
    EXPECT_EQ(registry.property_index("throw"), -1);
    EXPECT_EQ(registry.property_name(0), "Vertical Throw");
    EXPECT_TRUE(log.changed.empty());

    EXPECT_FALSE(registry.rename_property("heave", "vertical THROW"));
    EXPECT_FALSE(registry.rename_property("heave", "Heave")); // the same name in another case
    EXPECT_EQ(registry.property_name(1), "heave");
}

TEST_F(UnitRegistryTest, ErasingACategoryMovesItsPropertiesToDimensionless)
{
    EXPECT_FALSE(registry.erase_category("xy"));
    EXPECT_FALSE(registry.erase_category("no such category"));

    registry.addCategory("custom");
    registry.getCategory(std::string("custom"))->displayUnit(2);
    insert(registry, "Offset", "Real", "custom");
    insert(registry, "Gap", "Real", "custom");
    insert(registry, "Throw", "Real", "xy");
    ASSERT_EQ(registry.property_unit_tag("offset"), "ft");
    const int precision = registry.property_precision("offset");
    log.clear();

    EXPECT_TRUE(registry.erase_category("custom"));
    EXPECT_FALSE(registry.getCategory(std::string("custom")));
    EXPECT_EQ(log.changed, std::vector<Signal>({{"gap", 1}, {"offset", 0}}));
    EXPECT_EQ(registry.property_category("offset"), UnitRegistry::CATEGORY_DIMENSIONLESS);
    EXPECT_EQ(registry.property_category("throw"), "xy");
    EXPECT_EQ(registry.property_precision("offset"), precision);
    // The units are those of the dimensionless category, not feet of the old one.
    EXPECT_EQ(registry.property_unit_tag("offset"), "");
    EXPECT_EQ(registry.property_display_unit("offset"), 0);
    EXPECT_EQ(registry.property_model_unit("offset"), 0);
    EXPECT_EQ(registry.convertModelToDisplay(2.0, registry.property_index("offset")), 2.0);
}

TEST_F(UnitRegistryTest, InsertCategoryAddsNothingInTheBase)
{
    const auto existing = registry.insert_category("xy", "Length", "");
    EXPECT_FALSE(existing.second);
    ASSERT_NE(existing.first, registry.categories_end());
    EXPECT_EQ(existing.first->first, "xy");
    const auto missing = registry.insert_category("new", "Length", "");
    EXPECT_FALSE(missing.second);
    EXPECT_EQ(missing.first, registry.categories_end());
    EXPECT_EQ(registry.categories_size(), 28);
}

// Constraints ---------------------------------------------------------------------

TEST_F(UnitRegistryTest, ConstraintsKeepTheirOrderAndKeys)
{
    insert(registry, "Lithology", "Text");
    const int index = registry.property_index("lithology");
    log.clear();

    registry.add_constraint(index, 1, "Sand");
    registry.add_constraint(index, 1, "Shale"); // the key exists: nothing added, still announced
    registry.add_constraint(index, 2, QVariant()); // invalid value: ignored
    registry.add_constraint(42, 3, "Lime"); // no such slot: ignored
    EXPECT_EQ(log.changed, std::vector<Signal>({{"Lithology", index}, {"Lithology", index}}));

    registry.add_constraints(index, {{4, "Coal"}, {5, "Salt"}});
    const Info& info = registry.property_info(index);
    EXPECT_TRUE(info.hasConstraints());
    EXPECT_EQ(info.displayConstrainedKeys(), QStringList({"4", "5", "1"}));
    EXPECT_EQ(info.displayConstrainedValues(), QStringList({"Coal", "Salt", "Sand"}));
    EXPECT_EQ(info.constrainedKeys(), QList<QVariant>({4, 5, 1}));
    EXPECT_EQ(info.valueFromKey(5), QVariant("Salt"));
    EXPECT_FALSE(info.valueFromKey(9).isValid());
    EXPECT_EQ(info.valueKey("Sand"), QVariant(1));
    EXPECT_FALSE(info.valueKey("Shale").isValid());

    EXPECT_TRUE(info.validValue(QString("Coal")));
    EXPECT_FALSE(info.validValue(QString("Shale")));
    EXPECT_TRUE(info.validValue(QString(""))); // an empty text is always valid
    EXPECT_FALSE(info.validValue(QVariant()));

    registry.clear_constraints(index);
    EXPECT_FALSE(registry.property_info(index).hasConstraints());
    EXPECT_TRUE(registry.property_info(index).validValue(QString("Shale")));
    registry.clear_constraints(-1);
    EXPECT_EQ(log.changed.size(), 2u);
}

TEST(AttributeInfo, ForwardsCategoryNamesToItsDisplayUnitManager)
{
    DisplayUnitManager display;
    display.registerUnit("xy", 0, 1, {});
    display.setCategoryDisplayName("xy", "XY");
    const Info info(&display);
    EXPECT_EQ(info.index, -1);
    EXPECT_FALSE(info.color.isValid());
    EXPECT_EQ(info.getCategoryNameDisplay("xy"), "XY");
    EXPECT_EQ(info.getCategoryFromNameDisplay("XY"), "xy");
    const Info detached;
    EXPECT_TRUE(detached.getCategoryNameDisplay("xy").isEmpty());
    EXPECT_EQ(detached.getCategoryFromNameDisplay("XY"), "");
}

// Following display units ---------------------------------------------------------

TEST_F(UnitRegistryTest, PropertiesFollowTheirCategoryUnlessTheyKeepTheirOwn)
{
    insert(registry, "Throw", "Real", "xy");
    registry.insert_property("Heave", "Real", 0, QColor(), "xy", 3, 0);
    insert(registry, "Depth", "Real", "elevation");
    log.clear();

    registry.setCategoryDisplayUnit("xy", 3);
    EXPECT_EQ(registry.property_display_unit("throw"), 3);
    EXPECT_EQ(registry.property_unit_tag("throw"), "mi");
    EXPECT_EQ(registry.property_model_unit_name("throw"), "mile");
    EXPECT_EQ(registry.property_display_unit("heave"), 0);
    EXPECT_EQ(registry.property_display_unit("depth"), 0);
    EXPECT_EQ(log.changed, std::vector<Signal>({{"Throw", 0}}));

    log.clear();
    registry.setCategoryPrecision("xy", 4);
    EXPECT_EQ(registry.property_precision("throw"), 4);
    EXPECT_EQ(registry.property_precision("heave"), 3);
    EXPECT_EQ(log.changed, std::vector<Signal>({{"Throw", 0}}));

    // Back to the category: the property takes its unit and precision again.
    registry.set_property_unitEditable("heave", false);
    EXPECT_EQ(registry.property_display_unit("heave"), 3);
    registry.set_property_precisionEditable("heave", false);
    EXPECT_EQ(registry.property_precision("heave"), 4);
    EXPECT_FALSE(registry.property_info("heave").unitEditable);
}

TEST_F(UnitRegistryTest, SwitchingTablesLeavesPropertiesThatKeepTheirUnit)
{
    insert(registry, "Throw", "Real", "xy");
    registry.insert_property("Heave", "Real", 0, QColor(), "xy", -1, 0);
    registry.insert_property("Pressure", "Real", 0, QColor(), "pressure", -1, -1);
    insert(registry, "$Hidden", "Real", "xy");

    registry.setCategoryTable(1);
    EXPECT_EQ(registry.property_model_unit_name("throw"), "foot");
    EXPECT_EQ(registry.property_model_unit_name("heave"), "metre");
    EXPECT_EQ(registry.property_unit_tag("pressure"), "psi");
    EXPECT_EQ(registry.property_precision("pressure"), 1);

    registry.setCategoryTable(0);
    EXPECT_EQ(registry.property_model_unit_name("throw"), "metre");
    EXPECT_EQ(registry.property_unit_tag("pressure"), "MPa");
}

TEST_F(UnitRegistryTest, RefreshOfACategoryUpdatesSilently)
{
    insert(registry, "Throw", "Real", "xy");
    DisplayUnitManager* display = registry.displayUnitManager();
    display->blockSignals(true);
    display->update("xy", 2, 3);
    display->blockSignals(false);
    log.clear();

    display->updateUnitManager("xy");
    EXPECT_EQ(registry.property_display_unit("throw"), 2);
    EXPECT_EQ(registry.property_unit_tag("throw"), "ft");
    EXPECT_EQ(registry.property_precision("throw"), 3);
    EXPECT_TRUE(log.changed.empty());

    registry.updateAll();
    EXPECT_EQ(log.changed, std::vector<Signal>({{"", -1}}));
}

TEST_F(UnitRegistryTest, PropertySetters)
{
    insert(registry, "Throw", "Real", "xy");
    log.clear();

    registry.set_property_precision("throw", 1); // unchanged
    registry.set_property_color("throw", registry.property_color("throw"));
    EXPECT_TRUE(log.changed.empty());

    registry.set_property_precision("throw", 5);
    registry.set_property_color("THROW", Qt::red);
    EXPECT_EQ(registry.property_precision("throw"), 5);
    EXPECT_EQ(registry.property_color("throw"), QColor(Qt::red));
    EXPECT_EQ(log.changed.size(), 2u);

    registry.set_property_unitDisplay("throw", "furlong"); // not a unit of the table
    registry.set_property_unitDisplay("throw", "metre"); // already so
    EXPECT_EQ(log.changed.size(), 2u);
    registry.set_property_unitDisplay("throw", "kilometre");
    EXPECT_EQ(registry.property_display_unit("throw"), 1);
    EXPECT_EQ(registry.property_unit_tag("throw"), "km");
    registry.set_property_unitKey("throw", 2);
    EXPECT_EQ(registry.property_model_unit_name("throw"), "foot");
    EXPECT_EQ(log.changed.size(), 4u);
}

TEST_F(UnitRegistryTest, ChangingTheCategoryTakesTheNewCategorysUnits)
{
    insert(registry, "Throw", "Real", "xy");
    registry.setCategoryDisplayUnit("dimension", 6); // feet
    log.clear();

    registry.set_property_category("throw", "dimension");
    const Info& info = registry.property_info("throw");
    EXPECT_EQ(info.category, "dimension");
    // Indices of the small-length table: metre is 1 and foot 6 there.
    EXPECT_EQ(info.model_unit, 1);
    EXPECT_EQ(info.display_unit, 6);
    EXPECT_EQ(info.display_unit_name, "foot");
    EXPECT_EQ(info.display_unit_tag, "ft");
    EXPECT_DOUBLE_EQ(registry.convertModelToDisplay(0.3048, info.index), 1.0);
    EXPECT_EQ(log.changed.back(), Signal("throw", 0));

    // A metre-named display unit of another table still gets the right index.
    registry.setCategoryDisplayUnit("dimension", 1);
    registry.set_property_category("throw", "xy");
    EXPECT_EQ(registry.property_display_unit("throw"), 0);
    EXPECT_EQ(registry.property_model_unit("throw"), 0);

    // Nothing for an empty key, the same key, or a property without a category.
    log.clear();
    registry.set_property_category("throw", "");
    registry.set_property_category("throw", "xy");
    insert(registry, "Note", "Text");
    registry.set_property_category("note", "xy");
    EXPECT_EQ(registry.property_category("note"), "");
    EXPECT_TRUE(log.changed.empty());
}

// Values --------------------------------------------------------------------------

TEST_F(UnitRegistryTest, ConvertsPrintsAndParsesInTheDisplayUnit)
{
    insert(registry, "Throw", "Real", "xy");
    insert(registry, "Note", "Text");
    registry.setCategoryTable(1); // feet
    const int index = registry.property_index("throw");

    EXPECT_NEAR(registry.convertModelToDisplay(3.048, index), 10.0, 1e-12);
    EXPECT_NEAR(registry.convertDisplayToModel(10.0, index), 3.048, 1e-12);
    EXPECT_EQ(registry.convertModelToDisplay(3.0, registry.property_index("note")), 3.0);
    EXPECT_EQ(registry.convertModelToDisplay(3.0, -1), 3.0);

    QString text = "unchanged";
    registry.printValue(text, 1.0, "THROW");
    EXPECT_EQ(text, "3.3 ft");
    text = "unchanged";
    registry.printValue(text, 1.0, "note");
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(registry.printNumber(1.0, "missing"), "1.000000");
    EXPECT_EQ(registry.printNumber(1.0, "note"), "1.000000");
    EXPECT_EQ(registry.printNumber(1.24, "throw"), "1.2");

    double value = -1;
    ASSERT_TRUE(registry.parseValue("10", value, "throw"));
    EXPECT_NEAR(value, 3.048, 1e-12);
    ASSERT_TRUE(registry.parseValue("10 ft", value, "throw"));
    EXPECT_NEAR(value, 3.048, 1e-12);
    // A typed tag names the unit of the number.
    ASSERT_TRUE(registry.parseValue("10 m", value, "throw"));
    EXPECT_NEAR(value, 10.0, 1e-12);
    ASSERT_TRUE(registry.parseValue("2 km", value, "throw"));
    EXPECT_NEAR(value, 2000.0, 1e-12);

    value = 7;
    EXPECT_FALSE(registry.parseValue("ten", value, "throw"));
    EXPECT_FALSE(registry.parseValue("10", value, "note"));
    EXPECT_FALSE(registry.parseValue("10", value, "missing"));
    EXPECT_EQ(value, 7);
}

TEST_F(UnitRegistryTest, AxisKeysAndSystemTypes)
{
    EXPECT_EQ(registry.convertAxisKeyToUnitCategoryKey("time"), "time");
    EXPECT_EQ(registry.convertAxisKeyToUnitCategoryKey("depth"), "elevation");
    EXPECT_EQ(registry.convertAxisKeyToUnitCategoryKey("elevation"), "elevation");
    EXPECT_EQ(registry.convertAxisKeyToUnitCategoryKey("Depth"), "");

    const char* names[] = {"Unknown", "Boolean", "Color", "Colormap", "Dip", "Flag", "Integer", "MappedImage",
        "Pattern", "ProjectedImage", "Real", "RealVector2", "RealVector3", "Text", "VertexDisplay"};
    for (int id = 1; id <= 14; ++id) {
        EXPECT_EQ(UnitRegistry::system_type_id(names[id]), id);
        EXPECT_EQ(
            UnitRegistry::system_type_id_to_property(static_cast<UnitRegistry::SystemType>(id)), names[id]);
    }
    EXPECT_EQ(UnitRegistry::system_type_id("Unknown"), 0);
    EXPECT_EQ(UnitRegistry::system_type_id("real"), 0);
    EXPECT_EQ(UnitRegistry::system_type_id_to_property(UnitRegistry::UnknownSystemType), "Unknown");
    EXPECT_EQ(UnitRegistry::system_type_id_to_property(static_cast<UnitRegistry::SystemType>(15)), "Unknown");
}

TEST(UnitRegistryConstants, KeysAreLowerCaseAndTypesCapitalised)
{
    EXPECT_EQ(UnitRegistry::CATEGORY_DIMENSION_FREQUENCY_SQUARED, "inverse length squared");
    EXPECT_EQ(UnitRegistry::CATEGORY_DEPTH_COEFFICENT, "depth coefficient");
    EXPECT_EQ(UnitRegistry::CATEGORY_PER_VOLUME, "pervolume");
    EXPECT_EQ(UnitRegistry::INTEGER_SYETEM_TYPE, "Integer");
    for (const DefaultCategory& row : defaultCategories())
        EXPECT_EQ(QString::fromStdString(row.key), QString::fromStdString(row.key).toLower());
    EXPECT_TRUE(UnitRegistry::m_emptyString.empty());
}

// Copies --------------------------------------------------------------------------

TEST_F(UnitRegistryTest, ACloneSharesUnitsAndFollowsTheSourcesDisplayUnits)
{
    insert(registry, "Throw", "Real", "xy");
    const std::unique_ptr<UnitRegistry> copy(registry.clone());
    EXPECT_EQ(copy->displayUnitManager(), registry.displayUnitManager());
    EXPECT_EQ(copy->getXyUnitManager(), registry.getXyUnitManager());
    EXPECT_EQ(copy->property_index("throw"), 0);
    EXPECT_TRUE(copy->is_default_category("xy"));

    // Both follow a change of the shared display units.
    registry.setCategoryDisplayUnit("xy", 2);
    EXPECT_EQ(copy->property_unit_tag("throw"), "ft");
    EXPECT_EQ(registry.property_unit_tag("throw"), "ft");

    // Their properties are their own.
    insert(*copy, "Heave", "Real");
    EXPECT_EQ(registry.property_index("heave"), -1);
    EXPECT_TRUE(copy->erase_property("throw"));
    EXPECT_EQ(registry.property_index("throw"), 0);
}

} // namespace
