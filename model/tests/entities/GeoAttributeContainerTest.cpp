// Tables of attribute rows on the model's own registry: every property used
// here is one the model library registers while it loads.

#include "model/geo/GeoAttributeContainer.h"
#include "model/geo/GeoAttributeContainerVisitor.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeName.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

using namespace nquarex::model;
using geo::GeoAttributeContainer;

namespace {

class GeoAttributeContainerTest : public ::testing::Test
{
protected:
    Model model;
    GeoAttributeContainer table {&model.attribute_registry()};

    // Appends rows with the given ages; NaN leaves a row without age.
    QList<std::uint64_t> rowsWithAges(std::initializer_list<double> ages)
    {
        QList<std::uint64_t> rows;
        for (const double age : ages) {
            const std::uint64_t index = table.new_row(-1, true);
            if (!std::isnan(age)) {
                EXPECT_TRUE(table.setRealProperty(AttributeName::AGE, index, age));
            }
            rows.append(index);
        }
        return rows;
    }
};

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST_F(GeoAttributeContainerTest, UniqueRowsNeverReuseAnIndexWhileTheCountingFormMay)
{
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.new_row(-1, true), 0u);
    EXPECT_EQ(table.new_row(-1, true), 1u);
    EXPECT_EQ(table.new_row(-1, true), 2u);
    EXPECT_FALSE(table.empty());
    ASSERT_TRUE(table.remove_row(1));
    EXPECT_EQ(table.new_row(-1, true), 3u);
    // The counting form takes the row count, already in use here.
    EXPECT_EQ(table.new_row(-1, false), 3u);
    EXPECT_EQ(table.new_indices(), (QList<std::uint64_t> {0, 1, 2, 3, 3}));
}

TEST_F(GeoAttributeContainerTest, PositionPastTheEndAddsNoRowButRecordsTheIndex)
{
    table.new_row(-1, true);
    table.new_row(-1, true);
    const std::uint64_t index = table.new_row(5, true);
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.new_indice(2), index);
    EXPECT_EQ(table.new_indice(3), std::numeric_limits<std::uint64_t>::max());
    // Insertion at a position puts the index there.
    const std::uint64_t front = table.new_row(0, true);
    EXPECT_EQ(table.row_index(0), front);
    EXPECT_EQ(table.row_index(table.size()), NULL_KEY);
    EXPECT_EQ(table.index_of(77), NULL_KEY);
}

TEST_F(GeoAttributeContainerTest, CopiesStartWithoutNewIndicesAssignmentsKeepThem)
{
    table.new_row(-1, true);
    const GeoAttributeContainer copy(table);
    EXPECT_TRUE(copy.new_indices().isEmpty());
    EXPECT_EQ(copy.size(), 1u);
    GeoAttributeContainer assigned(&model.attribute_registry());
    assigned = table;
    EXPECT_EQ(assigned.new_indices().size(), 1);
}

TEST_F(GeoAttributeContainerTest, CellsAreStoredOnlyForRowsAndColumnsOfTheirKind)
{
    const std::uint64_t row = table.new_row(-1, true);
    // Not a row: nothing stored, no column made.
    EXPECT_FALSE(table.setIntProperty(AttributeName::ROCK_PROPERTY_ID, 42, 7));
    EXPECT_FALSE(std::as_const(table).item_attributes(AttributeName::ROCK_PROPERTY_ID));
    // "Horizon" is a text property: the int setter makes the text column and
    // stores nothing.
    EXPECT_FALSE(table.setIntProperty(AttributeName::HORIZON, row, 3));
    EXPECT_TRUE(std::as_const(table).item_attributes(AttributeName::HORIZON));
    EXPECT_FALSE(table.setRealProperty("No such property at all"));
    EXPECT_FALSE(std::as_const(table).item_attributes("No such property at all"));

    EXPECT_TRUE(table.setIntProperty(AttributeName::ROCK_PROPERTY_ID, row, 7));
    int id = 0;
    EXPECT_TRUE(table.getIntProperty(AttributeName::ROCK_PROPERTY_ID, row, id));
    EXPECT_EQ(id, 7);
    EXPECT_TRUE(table.setColorProperty(AttributeName::COLOUR, row, QColor(Qt::red)));
    QColor colour;
    EXPECT_TRUE(table.getColorProperty(AttributeName::COLOUR, row, colour));
    EXPECT_EQ(colour, QColor(Qt::red));
    EXPECT_TRUE(table.setBoolProperty(AttributeName::ACTIVE, row, true));
    bool active = false;
    EXPECT_TRUE(table.getBoolProperty(AttributeName::ACTIVE, row, active));
    EXPECT_TRUE(active);
    EXPECT_TRUE(table.setPatternProperty(AttributeName::PATTERN, row, 9));
    int pattern = 0;
    EXPECT_TRUE(table.getPatternProperty(AttributeName::PATTERN, row, pattern));
    EXPECT_EQ(pattern, 9);
    EXPECT_TRUE(table.setRealProperty(AttributeName::AGE, row, 0.1));
    double age = 0.0;
    EXPECT_TRUE(table.getRealProperty(AttributeName::AGE, row, age));
    EXPECT_EQ(age, double(0.1f));
    EXPECT_EQ(table.value(AttributeName::HORIZON, row), QVariant());
}

TEST_F(GeoAttributeContainerTest, FailedReadsClearOnlyTexts)
{
    const std::uint64_t row = table.new_row(-1, true);
    table.setTextProperty(AttributeName::HORIZON);
    table.setRealProperty(AttributeName::AGE);
    QString text = "old";
    EXPECT_FALSE(table.getTextProperty(AttributeName::HORIZON, row, text));
    EXPECT_TRUE(text.isEmpty());
    double age = 5.0;
    EXPECT_FALSE(table.getRealProperty(AttributeName::AGE, row, age));
    EXPECT_EQ(age, 5.0);
}

TEST_F(GeoAttributeContainerTest, RemovingARowDropsItsValuesInEveryColumn)
{
    const std::uint64_t row = table.new_row(-1, true);
    table.setTextProperty(AttributeName::HORIZON, row, "Top");
    table.setRealProperty(AttributeName::AGE, row, 3.0);
    ASSERT_TRUE(table.remove_row(row));
    EXPECT_FALSE(table.remove_row(row));
    EXPECT_FALSE(std::as_const(table).item_attributes(AttributeName::HORIZON)->attribute_defined(row));
    EXPECT_FALSE(std::as_const(table).item_attributes(AttributeName::AGE)->attribute_defined(row));
}

TEST_F(GeoAttributeContainerTest, ReorderPutsEmptyCellsAfterEveryValueInBothDirections)
{
    const auto rows = rowsWithAges({30, kNone, 10, 30});
    table.reorderIndices(AttributeName::AGE, true);
    EXPECT_EQ(table.row_indices(), (QList<std::uint64_t> {rows[2], rows[0], rows[3], rows[1]}));
    table.row_indices(rows);
    table.reorderIndices(AttributeName::AGE, false);
    EXPECT_EQ(table.row_indices(), (QList<std::uint64_t> {rows[1], rows[0], rows[3], rows[2]}));
}

TEST_F(GeoAttributeContainerTest, RemoveEmptyRowStartsOnlyFromAnEmptyLastRow)
{
    rowsWithAges({1, kNone, 2});
    EXPECT_FALSE(table.removeEmptyRow(AttributeName::AGE));
    EXPECT_EQ(table.size(), 3u);

    GeoAttributeContainer other(&model.attribute_registry());
    table = other;
    const auto rows = rowsWithAges({kNone, 1, kNone});
    EXPECT_TRUE(table.removeEmptyRow(AttributeName::AGE));
    EXPECT_EQ(table.row_indices(), (QList<std::uint64_t> {rows[1]}));
}

TEST_F(GeoAttributeContainerTest, PluralGettersWalkRowsInOrder)
{
    QList<std::uint64_t> rows;
    for (int i = 0; i < 5; ++i)
        rows.append(table.new_row(-1, true));
    QList<QColor> colours;
    EXPECT_FALSE(table.getColorProperties(AttributeName::COLOUR, 0, colours));
    EXPECT_TRUE(colours.isEmpty());
    table.setColorProperty(AttributeName::COLOUR, rows[4], Qt::blue);
    table.setColorProperty(AttributeName::COLOUR, rows[2], Qt::green);
    EXPECT_TRUE(table.getColorProperties(AttributeName::COLOUR, 0, colours));
    EXPECT_EQ(colours, (QList<QColor> {QColor(Qt::green), QColor(Qt::blue)}));
    EXPECT_EQ(table.attributeNames(), QStringList {QString::fromStdString(AttributeName::COLOUR)});
}

TEST_F(GeoAttributeContainerTest, ForeignKeyMappingKeepsTheFirstRecord)
{
    auto first = std::make_shared<GeoAttributeContainer>(&model.attribute_registry());
    auto second = std::make_shared<GeoAttributeContainer>(&model.attribute_registry());
    EXPECT_TRUE(table.addForeignKeyMapping(AttributeName::ROCK_PROPERTY_ID, first, AttributeName::ROCK_TYPE));
    EXPECT_FALSE(table.addForeignKeyMapping(AttributeName::ROCK_PROPERTY_ID, second, "Other"));
    const auto mapping = table.foreignKeyMapping(AttributeName::ROCK_PROPERTY_ID);
    ASSERT_TRUE(mapping);
    EXPECT_EQ(mapping->foreignContainer, first);
    EXPECT_EQ(mapping->foreignAttribute, AttributeName::ROCK_TYPE);
    EXPECT_FALSE(table.foreignKeyMapping("Horizon"));
}

TEST(GeoAttributeContainerWithoutRegistry, RefusesEveryCellOperation)
{
    GeoAttributeContainer table;
    const std::uint64_t row = table.new_row(-1, true);
    EXPECT_FALSE(table.setRealProperty(AttributeName::AGE, row, 1.0));
    double age = 0.0;
    EXPECT_FALSE(table.getRealProperty(AttributeName::AGE, row, age));
    EXPECT_FALSE(table.item_attributes(AttributeName::AGE));
    EXPECT_TRUE(table.attributeNames().isEmpty());
}

namespace {

struct TableVisitor : GeoVisitor, geo::GeoAttributeContainerVisitor
{
    using GeoVisitor::visit;
    bool visit(GeoAttributeContainer&) override
    {
        ++tables;
        return true;
    }
    int tables = 0;
};

} // namespace

TEST_F(GeoAttributeContainerTest, TableVisitorsSeeTheTableAndTablesFollowCoordinateChanges)
{
    TableVisitor visitor;
    EXPECT_TRUE(table.accept(visitor));
    EXPECT_EQ(visitor.tables, 1);
    EXPECT_EQ(table.transformable(), nquarex::housekeeping::AbstractModel::eTransformable);
}
