#include "model/inc/ModelVisitor.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionItemList.h"

#include <gtest/gtest.h>

#include <vector>

using namespace nquarex::model;

namespace {

// Records the geos handed to the pointer visit; succeeds for one id only.
class RecordingVisitor : public ModelVisitor
{
public:
    using ModelVisitor::ModelVisitor;
    using ModelVisitor::visit;

    bool visit(std::shared_ptr<Geo> geo) override
    {
        visited.push_back(geo->id());
        return geo->id() == succeedFor;
    }

    std::vector<GeoId> visited;
    GeoId succeedFor;
};

class VisitSelectionTest : public ::testing::Test
{
protected:
    GeoId addGeo()
    {
        auto cloud = std::make_shared<geo::geo_shapes::GeoVertexCloud>();
        cloud->addVertex(Point3<double>(0, 0, 0));
        auto geo = std::make_shared<Geo>(cloud, std::make_shared<AttributeHandler>(&model.attribute_registry()));
        model.insert(geo);
        return geo->id();
    }

    Model model;
};

} // namespace

TEST_F(VisitSelectionTest, WalksTheSelectedGeosInSelectionOrder)
{
    const GeoId a = addGeo();
    const GeoId b = addGeo();
    addGeo();
    Selection& selection = *model.selection();
    selection.select(b);
    selection.select(a);

    RecordingVisitor visitor(model);
    visitor.succeedFor = a;
    EXPECT_TRUE(visitor.visitSelection(0));
    EXPECT_EQ(visitor.visited, (std::vector<GeoId> {b, a}));
    EXPECT_TRUE(visitor.success());

    RecordingVisitor same(model);
    EXPECT_FALSE(same.visitSelection(Selection::PART_GEO)) << "no visit succeeded";
    EXPECT_EQ(same.visited, visitor.visited) << "kind 0 walks what kind 1 walks";
    EXPECT_FALSE(same.success());
}

TEST_F(VisitSelectionTest, PartItemsVisitTheirGeoOncePerItem)
{
    const GeoId a = addGeo();
    Selection& selection = *model.selection();
    selection.select(a);
    selection.replace_selection(a, Selection::PART_VERTEX, {0}, false, true);

    RecordingVisitor visitor(model);
    visitor.visitSelection(Selection::PART_GEO | Selection::PART_VERTEX);
    EXPECT_EQ(visitor.visited, (std::vector<GeoId> {a, a})) << "items are not merged";

    RecordingVisitor vertices(model);
    vertices.visitSelection(Selection::PART_VERTEX);
    EXPECT_EQ(vertices.visited, (std::vector<GeoId> {a}));
}

TEST_F(VisitSelectionTest, AnEmptySelectionAnswersFalse)
{
    addGeo();
    RecordingVisitor visitor(model);
    EXPECT_FALSE(visitor.visitSelection(0));
    EXPECT_TRUE(visitor.visited.empty());
}

TEST_F(VisitSelectionTest, ItemListsAreCachedUntilTheNextChange)
{
    const GeoId a = addGeo();
    const GeoId b = addGeo();
    Selection& selection = *model.selection();
    selection.select(a);
    const SelectionItemList& first = selection.selection(1);
    EXPECT_EQ(&first, &selection.selection(1));
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.at(0).id, a);
    EXPECT_EQ(first.at(0).part, Selection::PART_GEO);
    selection.select(b);
    const SelectionItemList& second = selection.selection(1);
    ASSERT_EQ(second.size(), 2) << "rebuilt after the change";
    EXPECT_EQ(second.at(1).id, b);
}

TEST_F(VisitSelectionTest, PartsDoNotCountAsSelectedGeos)
{
    const GeoId a = addGeo();
    Selection& selection = *model.selection();
    EXPECT_TRUE(selection.parts_empty());
    EXPECT_TRUE(selection.firstGeoId().isNull());
    selection.replace_selection(a, Selection::PART_VERTEX, {0}, false, true);
    EXPECT_TRUE(selection.empty()) << "only parts are selected";
    EXPECT_FALSE(selection.parts_empty());
    EXPECT_EQ(selection.firstGeoId(), a);
}
