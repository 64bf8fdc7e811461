// Symbol-style tables on the model's own registry.

#include "model/geo/FaultSymbolsAttributeContainer.h"
#include "model/geo/FieldNoteBookSymbolAttributeContainer.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/WellMarkerSymbolAttributeContainer.h"
#include "model/geo/PointSymbolAttributeContainerVisitor.h"
#include "model/geo/WellMarkerSymbolAttributeContainerVisitor.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"

#include "base/qt/matrixdata/MatrixData.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::geo;

namespace {

class SymbolTablesTest : public ::testing::Test
{
protected:
    Model model;
    AttributeRegistry* registry() { return &model.attribute_registry(); }
};

} // namespace

TEST_F(SymbolTablesTest, RowsAreFoundByExactTypeAndReadWithDefaults)
{
    FaultSymbolsAttributeContainer table(registry());
    EXPECT_EQ(table.getKey("A"), NULL_KEY);
    const auto first = table.addNewDefaultRow("A", 1, 2, 1.0, 8, 50.0, Qt::red, true);
    table.addNewDefaultRow("B", 1, 2, 1.0, 8, 50.0, Qt::red, true);
    table.addNewDefaultRow("A", 1, 2, 1.0, 8, 50.0, Qt::red, true);
    EXPECT_EQ(table.getKey("A"), first);
    EXPECT_EQ(table.getKey("a"), NULL_KEY);
    // The form without a 3D style makes no 3D column.
    EXPECT_FALSE(std::as_const(table).item_attributes(AttributeName::DIP_DATA_SYMBOL_STYLE_3D));

    // A row with only a type and a colour reads the default sizes.
    const std::uint64_t bare = table.new_row(-1, true);
    table.setTextProperty(AttributeName::TYPE, bare, "Bare");
    table.setColorProperty(AttributeName::COLOUR, bare, Qt::green);
    double width = 0, size = 0;
    int pixels = 0;
    QString type;
    QColor colour;
    table.getSettingsForStyle(bare, width, type, colour, pixels, size);
    EXPECT_EQ(width, 2.0);
    EXPECT_EQ(pixels, 10);
    EXPECT_EQ(size, 100.0);
    EXPECT_EQ(type, "Bare");
    EXPECT_EQ(colour, QColor(Qt::green));
    // An index that is not a row leaves every output alone.
    width = -1;
    table.getSettingsForStyle(999, width, type, colour, pixels, size);
    EXPECT_EQ(width, -1);
    EXPECT_EQ(type, "Bare");
    EXPECT_EQ(table.style3DName(24), QString());
}

TEST_F(SymbolTablesTest, DipTableDefaultsAndStyles)
{
    OrientationSymbolsContainer dips(registry());
    EXPECT_EQ(dips.qName(), "Dips");
    const std::uint64_t user = dips.addNewDefaultRow(QString("Mine"));
    dips.setRealProperty(AttributeName::LINE_WIDTH, user, 5.0);
    dips.initDefault();
    ASSERT_EQ(dips.size(), 6u);
    EXPECT_EQ(dips.row_index(0), user);
    EXPECT_EQ(dips.getLineWidth(user), 2.0);
    EXPECT_FALSE(dips.isUsed(user));
    const std::uint64_t foliation = dips.getKey("First Foliation");
    EXPECT_EQ(dips.styleMap(foliation), 41);
    EXPECT_EQ(dips.styleSection(foliation), 43);
    EXPECT_EQ(dips.style3D(foliation), 24);
    EXPECT_EQ(dips.getColor(foliation), QColor(105, 0, 0));
    EXPECT_TRUE(dips.isUsed(dips.getKey("Bedding")));
    EXPECT_EQ(dips.getKey("Joint"), dips.row_index(5));
    // Not a row.
    EXPECT_EQ(dips.styleMap(999), 0);
    EXPECT_EQ(dips.styleSection(999), 9);
    EXPECT_EQ(dips.style3D(999), 24);
    EXPECT_TRUE(dips.isUsed(999));

    std::vector<int> styles;
    dips.styles(styles, AttributeName::DIP_DATA_SYMBOL_STYLE_MAP);
    dips.styles(styles, AttributeName::DIP_DATA_SYMBOL_STYLE_MAP);
    EXPECT_EQ(styles.size(), 20u);
    styles.clear();
    dips.styles(styles, AttributeName::TYPE);
    EXPECT_EQ(styles, (std::vector<int> {37, 28, 27, 24, 25, 26}));
    EXPECT_EQ(dips.style3DName(24), "Circle");
    EXPECT_EQ(dips.style3DName(29), "dummyName");
    EXPECT_EQ(OrientationSymbolsContainer::styleList3D().size(), 12);
    for (const int mapStyle : {0, 6, 36, 41, 42})
        EXPECT_FALSE(OrientationSymbolsContainer::is2DStyle(mapStyle)) << mapStyle;
    for (const int sectionStyle : {-1, 7, 9, 35, 40, 43})
        EXPECT_TRUE(OrientationSymbolsContainer::is2DStyle(sectionStyle)) << sectionStyle;
}

TEST_F(SymbolTablesTest, PointTableDefaultsAndTheDataPointRow)
{
    PointSymbolAttributeContainer points(registry(), true);
    points.initDefault();
    ASSERT_EQ(points.size(), 6u);
    const std::uint64_t passive = points.getKey("Passive Point");
    EXPECT_EQ(passive, points.row_index(2));
    EXPECT_EQ(points.getMetricSize(passive), 50.0);
    EXPECT_EQ(points.styleMap(points.getKey("Location")), 0);
    EXPECT_EQ(points.style3D(points.getKey("Image Location")), 28);
    points.addDataPointStyle();
    EXPECT_EQ(points.size(), 6u);
    EXPECT_EQ(points.styleMap(999), 1);
    EXPECT_EQ(points.style3D(999), 26);
    EXPECT_EQ(points.style3DName(26), "Sphere");
    EXPECT_EQ(points.style3DName(0), "dummyName");

    PointSymbolAttributeContainer bare(registry(), false);
    EXPECT_FALSE(std::as_const(bare).item_attributes(AttributeName::COLOUR));
    bare.addDataPointStyle();
    bare.addDataPointStyle();
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_TRUE(bare.getColor(bare.row_index(0)).isValid());

    const std::uint64_t user = points.addNewDefaultRow(QString("Sample"));
    EXPECT_EQ(points.styleMap(user), 16);
    EXPECT_EQ(points.style3D(user), 37);
    EXPECT_EQ(points.getPixelSize(user), 10);
}

TEST_F(SymbolTablesTest, FieldBookRowsHaveNoColourUntilAUserRowAddsOne)
{
    FieldNoteBookSymbolAttributeContainer book(registry());
    book.initDefault();
    ASSERT_EQ(book.size(), 3u);
    EXPECT_FALSE(std::as_const(book).item_attributes(AttributeName::COLOUR));
    EXPECT_EQ(book.getLineWidth(book.getKey("Location")), 0.0);
    EXPECT_EQ(book.getPixelSize(book.getKey("Point")), 5);
    const std::uint64_t user = book.addNewDefaultRow(QString("Outcrop"));
    EXPECT_TRUE(book.getColor(user).isValid());
    EXPECT_FALSE(book.getColor(book.getKey("Point")).isValid());
}

TEST_F(SymbolTablesTest, WellMarkerDefaultsAreNotNewRows)
{
    WellMarkerSymbolAttributeContainer markers(registry());
    markers.initDefault();
    ASSERT_EQ(markers.size(), 6u);
    EXPECT_TRUE(markers.new_indices().isEmpty());
    const std::uint64_t intra = markers.getKey("IntraFormational");
    EXPECT_EQ(markers.styleMap(intra), 9);
    EXPECT_EQ(markers.style3D(intra), 25);
    EXPECT_EQ(markers.getPixelSize(intra), 8);
    const std::uint64_t user = markers.addNewDefaultRow(QString("Sill"));
    EXPECT_EQ(markers.new_indices(), QList<std::uint64_t> {user});
    EXPECT_EQ(markers.styleMap(user), 18);
    EXPECT_EQ(markers.style3D(user), 28);
    bool used = true;
    EXPECT_TRUE(markers.getBoolProperty(AttributeName::USED_IN_PROJECT, user, used));
    EXPECT_FALSE(used);
}

namespace {

struct PointTableVisitor : GeoVisitor, PointSymbolAttributeContainerVisitor
{
    using GeoVisitor::visit;
    bool visit(PointSymbolAttributeContainer&) override
    {
        ++points;
        return true;
    }
    int points = 0;
};

struct MarkerTableVisitor : PointTableVisitor, WellMarkerSymbolAttributeContainerVisitor
{
    using PointTableVisitor::visit;
    bool visit(WellMarkerSymbolAttributeContainer&) override
    {
        ++markers;
        return true;
    }
    int markers = 0;
};

} // namespace

TEST_F(SymbolTablesTest, TablesBuiltOnThePointTableAreVisitedAsPointTables)
{
    WellMarkerSymbolAttributeContainer markers(registry());
    FieldNoteBookSymbolAttributeContainer book(registry());
    PointTableVisitor points;
    EXPECT_TRUE(markers.accept(points));
    EXPECT_TRUE(book.accept(points));
    EXPECT_EQ(points.points, 2);
    MarkerTableVisitor own;
    EXPECT_TRUE(markers.accept(own));
    EXPECT_EQ(own.markers, 1);
    EXPECT_EQ(own.points, 0);
}
