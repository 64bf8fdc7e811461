// Units of attribute tables: registry binding, conversions, printing, the data-set
// chooser and measured depth.

#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include "base/qt/tests/MatrixDataTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace matrixdata_test;
using rkBase::MatrixData;
using rkBase::MatrixDataTestAccess;
using rkBase::UnitRegistry;

// Feet are exact multiples of metres: conversions compare to a few ulps.
constexpr double exact = 1e-9;

// The elevation category (metre, kilometre, foot, mile; model unit metre) shown in feet.
struct FeetRegistry
{
    UnitRegistry registry;
    FeetRegistry() { registry.setCategoryDisplayUnit("elevation", 2); }
    std::shared_ptr<rkBase::UnitManager> elevation()
    {
        return registry.getCategory(UnitRegistry::CATEGORY_ELEVATION);
    }
};

TEST(MatrixDataUnits, WithoutRegistryOrManagerValuesPassUnchanged)
{
    MatrixData table("Depth", 1, 1, QVariant::Double, true);
    EXPECT_EQ(table.convertModelToDisplay(12.5), 12.5);
    EXPECT_EQ(table.convertDisplayToModel(12.5), 12.5);
    EXPECT_EQ(table.toDisplayDouble(QVariant(3.0)), 3.0);
    EXPECT_EQ(table.unitPrecision(), 2);
    EXPECT_TRUE(table.displayUnitTag().isEmpty());
    EXPECT_TRUE(table.unitCategory().isEmpty());
    EXPECT_TRUE(table.nodeUnitTag().isEmpty());
    table.setUnitManager(QString("elevation")); // no registry: nothing
    EXPECT_FALSE(table.unitManager());
}

TEST(MatrixDataUnits, UnitManagerConvertsBetweenModelAndDisplayUnits)
{
    FeetRegistry units;
    MatrixData table("Depth", 1, 1, QVariant::Double, true);
    table.setUnitManager(units.elevation());
    EXPECT_EQ(table.unitCategory(), "elevation");
    EXPECT_NEAR(table.convertModelToDisplay(3.048), 10.0, exact);
    EXPECT_NEAR(table.convertDisplayToModel(10.0), 3.048, exact);
    EXPECT_NEAR(table.toDisplayDouble(QVariant(0.3048)), 1.0, exact);
    EXPECT_EQ(table.displayUnitTag(), "ft");
    EXPECT_EQ(table.unitPrecision(), units.elevation()->precision());
    // Width 6 in the display unit, with the category's precision and the tag.
    EXPECT_EQ(table.printValue(3.048), QString("%1 ft").arg(10.0, 6, 'f', table.unitPrecision()));

    table.setUnitManager(std::shared_ptr<rkBase::UnitManager>()); // an empty manager keeps the old one
    EXPECT_EQ(table.unitManager(), units.elevation());
}

TEST(MatrixDataUnits, RegistryPropertyNamedLikeTheTableDecides)
{
    FeetRegistry units;
    // Shown in kilometres with three decimals, whatever the category shows.
    units.registry.insert_property("TVD", "Real", 0, QColor(), UnitRegistry::CATEGORY_ELEVATION, 3, 1);
    MatrixData table("tvd", 1, 1, QVariant::Double, true);
    table.setRegistry(&units.registry);
    table.setUnitManager(units.elevation());
    EXPECT_NEAR(table.convertModelToDisplay(1500.0), 1.5, exact);
    EXPECT_NEAR(table.convertDisplayToModel(1.5), 1500.0, exact);
    EXPECT_EQ(table.unitPrecision(), 3);
    EXPECT_EQ(table.displayUnitTag(), "km");
    EXPECT_EQ(table.printValue(1500.0), "1.500 km");
}

TEST(MatrixDataUnits, SetRegistryRebindsTheManagerAndHandsItDown)
{
    UnitRegistry first;
    UnitRegistry second;
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container("G");
    root.appendChild(group, true);
    MatrixData* column = leaf("X", {1.0});
    column->setUnitManager(first.getCategory(UnitRegistry::CATEGORY_XY));
    group->appendChild(column, false);

    root.setRegistry(&second);
    EXPECT_EQ(group->registry(), &second);
    EXPECT_EQ(column->registry(), &second);
    EXPECT_EQ(column->unitManager(), second.getCategory(UnitRegistry::CATEGORY_XY));
    EXPECT_NE(column->unitManager(), first.getCategory(UnitRegistry::CATEGORY_XY));

    // A column appended later receives the registry too.
    MatrixData* later = leaf("Y", {1.0});
    group->appendChild(later, false);
    EXPECT_EQ(later->registry(), &second);
    later->setUnitManager(std::string("orientation"));
    EXPECT_EQ(later->unitCategory(), "orientation");
}

TEST(MatrixDataUnits, NodeUnitKeysConvertEnteredValues)
{
    FeetRegistry units;
    MatrixData table("Depth", 2, 1, QVariant::Double, true);
    table.setUnitManager(units.elevation());
    EXPECT_EQ(table.convertNodeUnit(5.0), 5.0);
    EXPECT_EQ(table.convertNodeToModelUnit(5.0), 5.0);

    table.setNodeUnitKey(2); // values entered in feet
    EXPECT_EQ(table.nodeUnitKey(), 2);
    EXPECT_EQ(table.previousNodeUnitKey(), 2);
    EXPECT_EQ(table.nodeUnitTag(), "ft");
    EXPECT_EQ(table.convertNodeUnit(5.0), 5.0);
    EXPECT_NEAR(table.convertNodeToModelUnit(10.0), 3.048, exact);
    table.insertValueTypeDependend(0, "10");
    EXPECT_NEAR(table.toDouble(0, 0), 3.048, exact);

    table.setNodeUnitKey(0); // now kept in metres
    EXPECT_EQ(table.previousNodeUnitKey(), 2);
    EXPECT_NEAR(table.convertNodeUnit(10.0), 3.048, exact);
}

TEST(MatrixDataUnits, DataSetChooserOffersLeavesByKind)
{
    UnitRegistry registry;
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container("G");
    root.appendChild(group, true);
    MatrixData* depth = leaf("Depth", {1.0});
    MatrixData* name = leaf("Name", {"a"}, QVariant::String);
    MatrixData* colour = leaf("Colour", {"#FF0000"}, QVariant::Color);
    MatrixData* flag = leaf("Flag", {true}, QVariant::Bool);
    MatrixData* dip = leaf("Dip", {30.0});
    dip->setUnitManager(registry.getCategory(UnitRegistry::CATEGORY_ORIENTATION));
    MatrixData* count = leaf("Count", {3}, QVariant::Int);
    for (MatrixData* column : {depth, name, colour, flag, dip, count})
        group->appendChild(column, false);
    name->setSelected(false, false);

    struct Case
    {
        MatrixData::AttributeCollection kind;
        bool all;
        QList<QString> names;
        QList<int> ids;
    };
    const Case cases[] = {
        {MatrixData::AllAttributes, true, {"Depth", "Name", "Colour", "Flag", "Dip", "Count"},
            {0, -1, -2, -3, 4, 5}},
        {MatrixData::AllAttributes, false, {"Depth", "Colour", "Flag", "Dip", "Count"}, {0, -1, -2, 3, 4}},
        {MatrixData::NumericAttributes, true, {"Depth", "Dip", "Count"}, {0, 4, 5}},
        {MatrixData::NumericOrColorAttributes, true, {"Depth", "Colour", "Dip", "Count"}, {0, -2, 4, 5}},
        {MatrixData::NonColorAttributes, true, {"Depth", "Name", "Flag", "Dip", "Count"}, {0, -1, -3, 4, 5}},
        {MatrixData::OrientationAttributes, true, {"Dip"}, {4}},
        {MatrixData::NonNumericAttributes, true, {"Name", "Flag"}, {-1, -3}},
        {MatrixData::NoBooleanOrColorAttributes, true, {"Depth", "Name", "Dip", "Count"}, {0, -1, 4, 5}},
    };
    for (const Case& c : cases) {
        QList<QString> names;
        QList<int> ids;
        QList<QColor> colors;
        root.getDataSetSelectionBoxItems(names, ids, colors, c.kind, c.all);
        EXPECT_EQ(names, c.names) << "kind " << c.kind << " all " << c.all;
        EXPECT_EQ(ids, c.ids) << "kind " << c.kind << " all " << c.all;
        EXPECT_EQ(colors.size(), names.size());
    }
    EXPECT_TRUE(root.hasOrientationData());
    EXPECT_TRUE(group->hasOrientationData());
    EXPECT_FALSE(dip->hasOrientationData()); // the table itself is not looked at
    dip->setUnitManager(registry.getCategory(UnitRegistry::CATEGORY_XY));
    EXPECT_FALSE(root.hasOrientationData());
}

TEST(MatrixDataUnits, VertexNamesAreRecognised)
{
    for (const char* name : {"East", "northing", "Z", "Easting (m)"})
        EXPECT_TRUE(MatrixData(name, 0, 1, QVariant::Double, false).isVertex()) << name;
    for (const char* name : {"z", "Depth", "TVD"})
        EXPECT_FALSE(MatrixData(name, 0, 1, QVariant::Double, false).isVertex()) << name;
}

// ---- Measured depth ----

// A well's vertex table with the points (0, 0, 0), (3, 4, 0) and (3, 4, 12).
struct WellTable
{
    MatrixData root {"Well", -1, -1, QVariant::String, true};
    MatrixData* group = container("Vertex Data");
    MatrixData* z = nullptr;
    WellTable()
    {
        root.appendChild(group, true);
        group->appendChild(leaf("East", {0.0, 3.0, 3.0}), false);
        group->appendChild(leaf("North", {0.0, 4.0, 4.0}), false);
        z = leaf("Z", {0.0, 0.0, 12.0});
        group->appendChild(z, false);
    }
};

TEST(MatrixDataMeasuredDepth, SumsTheDistancesAlongTheWell)
{
    UnitRegistry registry;
    WellTable well;
    well.z->setUnitManager(registry.getCategory(UnitRegistry::CATEGORY_ELEVATION));
    well.root.createMeasuredDepth();
    MatrixData* depth = well.root.getNodeFromName("Measured Depth");
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->parent(), well.group);
    EXPECT_TRUE(depth->isNodeComputed());
    EXPECT_FALSE(depth->value(0, 0).isValid());
    EXPECT_DOUBLE_EQ(depth->toDouble(1, 0), 5.0);
    EXPECT_DOUBLE_EQ(depth->toDouble(2, 0), 17.0);
    EXPECT_EQ(depth->unitManager(), well.z->unitManager());
    EXPECT_EQ(depth->maxValue(), QVariant(17.0));

    // A second call refreshes the same column.
    well.z->setValue(2, 0, 4.0);
    well.root.createMeasuredDepth();
    EXPECT_EQ(well.group->childCount(), 4);
    EXPECT_DOUBLE_EQ(depth->toDouble(2, 0), 9.0);
}

TEST(MatrixDataMeasuredDepth, MakesTheGroupOnceAndLeavesTheColumnEmptyWithoutCoordinates)
{
    MatrixData root("Well", -1, -1, QVariant::String, true);
    MatrixData* other = container("Logs");
    root.appendChild(other, true);
    other->appendChild(leaf("Gamma", {1.0, 2.0}), false);

    root.createMeasuredDepth();
    root.createMeasuredDepth();
    ASSERT_EQ(root.childCount(), 2);
    MatrixData* group = root.getContainerFromName("Vertex Data");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->childCount(), 1);
    EXPECT_EQ(group->child(0)->rowCount(), 2);
    EXPECT_FALSE(group->child(0)->value(1, 0).isValid());

    MatrixData empty("Empty", -1, -1, QVariant::String, true);
    empty.createMeasuredDepth(); // no column with rows: nothing
    EXPECT_EQ(empty.childCount(), 0);
}

TEST(MatrixDataMeasuredDepth, StandaloneColumnFromThreeTables)
{
    WellTable well;
    std::unique_ptr<MatrixData> depth(MatrixData::createMeasuredDepth(
        well.root.child("East"), well.root.child("North"), well.root.child("Z")));
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->parent(), nullptr);
    EXPECT_EQ(depth->rowCount(), 3);
    EXPECT_FALSE(depth->value(0, 0).isValid());
    EXPECT_DOUBLE_EQ(depth->toDouble(2, 0), 17.0);
}

TEST(MatrixDataMeasuredDepth, AnglesTurnIntoDirectionsByQuadrant)
{
    struct Case
    {
        double angle, x, y;
    };
    const double c45 = std::cos(M_PI / 4);
    for (const Case& c :
        {Case {45, -c45, c45}, Case {135, -c45, c45}, Case {225, -c45, c45}, Case {315, -c45, c45}}) {
        double x = 7, y = 7;
        MatrixDataTestAccess::convertToXY(x, y, c.angle);
        EXPECT_NEAR(x, c.x, 1e-12) << c.angle;
        EXPECT_NEAR(y, c.y, 1e-12) << c.angle;
    }
    for (double angle : {0.0, 90.0, 180.0, 270.0, 360.0, -10.0, 400.0}) {
        double x = 7, y = 8;
        MatrixDataTestAccess::convertToXY(x, y, angle);
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 8);
    }
}

} // namespace
