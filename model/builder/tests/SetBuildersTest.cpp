// Sets, sections, property declarations and survey coordinates.
#include "model/builder/PolylineBuilder.h"
#include "model/builder/PropertyAttributeBuilder.h"
#include "model/builder/SectionBuilder.h"
#include "model/builder/SetBuilder.h"
#include "model/builder/SurveyCoordinatesBuilder.h"
#include "model/builder/VertexCloudBuilder.h"
#include "model/builder/tests/BuilderTestSupport.h"

#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"

#include <gtest/gtest.h>

namespace {

using namespace nquarex::model;
using namespace nquarex::model::builder;
using namespace nquarex::model::geo::geo_shapes;

class SetBuilders : public ::testing::Test
{
protected:
    GeoId line(std::initializer_list<Point3<double>> points)
    {
        auto builder = PolylineBuilder::create(open.id());
        builder->start(GeoId());
        for (const auto& p : points)
            builder->insert_vertex(p.x(), p.y(), p.z());
        return builder->finish();
    }
    std::vector<GeoId> members(const Set& set) { return std::vector<GeoId>(set.begin(), set.end()); }

    builder_test::OpenModel open;
    Model& model = open.model();
};

using P = Point3<double>;

TEST_F(SetBuilders, TwoBuildersOfOneHorizonMergeAndStampTheirMembers)
{
    const GeoId a = line({P(0, 0, 0), P(1, 0, 0)});
    const GeoId b = line({P(0, 1, 0), P(1, 1, 0)});
    auto first = SetBuilder::create(open.id());
    auto second = SetBuilder::create(open.id());
    first->start("Top", "Horizon", true);
    second->start("Top", "Horizon", true);
    first->insert_object(a);
    second->insert_object(b);
    second->insert_object(GeoId());
    const GeoId one = first->finish();
    const GeoId two = second->finish();
    EXPECT_EQ(one, two);
    EXPECT_EQ(model.geosets().size(), 1u);
    auto top = model.geosets().find(one);
    ASSERT_TRUE(top);
    EXPECT_EQ(members(*top), (std::vector<GeoId> {a, b}));
    for (const GeoId& id : {a, b}) {
        std::string horizon;
        EXPECT_TRUE(model.findGeo(id)->object_attribute(AttributeName::HORIZON, horizon));
        EXPECT_EQ(horizon, "Top");
    }

    // Started after the first was stored: a name of its own at once.
    auto third = SetBuilder::create(open.id());
    third->start("Top", "Horizon", true);
    EXPECT_NE(third->set()->name(), "Top");
}

TEST_F(SetBuilders, AdoptingAnExistingSetKeepsItsMembers)
{
    const GeoId a = line({P(0, 0, 0), P(1, 0, 0)});
    const GeoId b = line({P(0, 1, 0), P(1, 1, 0)});
    auto builder = SetBuilder::create(open.id());
    builder->start("Faults", "Fault", true);
    builder->insert_object(a);
    const GeoId stored = builder->finish();
    EXPECT_EQ(builder->set(), nullptr);

    EXPECT_EQ(builder->start("Faults", "Fault", false), stored);
    builder->insert_object(b);
    EXPECT_EQ(builder->finish(), stored);
    EXPECT_EQ(members(*model.geosets().find(stored)), (std::vector<GeoId> {a, b}));
}

TEST_F(SetBuilders, SectionsOfOneNameAreNeverMerged)
{
    const GeoId a = line({P(0, 0, 0), P(1, 0, 0)});
    SectionBuilder first(open.id());
    first.start("A-A'", false, true);
    first.insert_object(a);
    const GeoId one = first.finish();
    SectionBuilder second(open.id());
    second.start("A-A'", false, true);
    EXPECT_TRUE(second.finish().isNull());
    second.insert_object(a);
    const GeoId two = second.finish();
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(two.isNull());
    EXPECT_NE(one, two);
    EXPECT_NE(model.geosets().find(two)->name(), "A-A'");
    EXPECT_EQ(model.geosets().find(one)->type(), "Section");
}

TEST_F(SetBuilders, StraightSectionsGetATraceAndTwoPosts)
{
    const GeoId upper = line({P(100, 10, 50), P(300, 12, 40)});
    const GeoId lower = line({P(50, 11, -50), P(250, 9, -20)});
    SectionBuilder section(open.id());
    section.start("West-East", true, true);
    section.insert_object(upper);
    section.insert_object(lower);
    const GeoId id = section.finish();
    auto set = model.geosets().find(id);
    ASSERT_TRUE(set);
    ASSERT_EQ(set->size(), 5u);

    // Heights from -50 to 50: the trace runs 5 m above the top.
    const double top = 50 + 100 * 0.05;
    std::shared_ptr<Geo> trace;
    std::vector<std::shared_ptr<Geo>> posts;
    for (const GeoId& member : *set) {
        auto geo = model.findGeo(member);
        if (geo->isTraceLine())
            trace = geo;
        else if (geo->isPost())
            posts.push_back(geo);
    }
    ASSERT_TRUE(trace);
    auto shape = trace->vertexShape();
    ASSERT_EQ(shape->numberVertices(), 2u);
    EXPECT_EQ(shape->getVertexByIndex(0), P(50, 11, top));
    EXPECT_EQ(shape->getVertexByIndex(1), P(300, 12, top));
    EXPECT_EQ(trace->color(), QColor(Qt::red));
    EXPECT_EQ(trace->name(), "West-East");
    ASSERT_EQ(posts.size(), 2u);
    for (const auto& post : posts) {
        auto points = post->vertexShape();
        EXPECT_EQ(points->getVertexByIndex(0).z(), top);
        EXPECT_EQ(points->getVertexByIndex(1).z(), -50.0);
    }
}

// Members without vertices give no extent: the section holds them alone,
// without a trace drawn between the corners of an empty box.
TEST_F(SetBuilders, StraightSectionsOfMembersWithoutVerticesGetNoTrace)
{
    auto cloud = VertexCloudBuilder::create(open.id());
    cloud->start(GeoId());
    const GeoId empty = cloud->finish();
    SectionBuilder section(open.id());
    section.start("Nowhere", true, true);
    section.insert_object(empty);
    const GeoId id = section.finish();
    auto set = model.geosets().find(id);
    ASSERT_TRUE(set);
    EXPECT_EQ(std::vector<GeoId>(set->begin(), set->end()), std::vector<GeoId> {empty});
    EXPECT_EQ(model.size(), 1u);
}

TEST_F(SetBuilders, PropertyDeclarationsAgreeOnTypes)
{
    PropertyAttributeBuilder properties(open.id());
    const int porosity = properties.create_property("Porosity fraction", "Real", 4);
    ASSERT_GE(porosity, 0);
    EXPECT_EQ(properties.create_property("Porosity fraction", "Real", 4), porosity);
    EXPECT_EQ(properties.create_property("Porosity fraction", "Text", 4), -1);
    EXPECT_EQ(properties.create_property(porosity, "Porosity fraction", "Text", 4), porosity);
    EXPECT_EQ(properties.create_category("no such category", "x", "m"), QString("no such category"));
    properties.set_color("Porosity fraction", 255, 0, 0);
    EXPECT_EQ(model.attribute_registry().property_color(porosity), QColor(255, 0, 0, 255));
}

TEST_F(SetBuilders, SurveyCoordinatesAreAddedOnlyWhenGivenAndValid)
{
    SurveyCoordinatesBuilder survey(open.id());
    survey.finish();
    EXPECT_TRUE(model.survey_coordinate_sets().empty());

    survey.coordinate(3, 1, 1, 1, 1);
    EXPECT_TRUE(survey.finish_unattached().DefaultsSet());

    survey.setName("North");
    survey.coordinate(0, 1, 1, 1000, 2000);
    survey.coordinate(1, 1, 101, 1000, 3250);
    survey.coordinate(2, 201, 1, 3500, 2000);
    survey.finish();
    survey.setName("South");
    survey.coordinate(0, 1, 1, 1000, -2000);
    survey.coordinate(1, 1, 101, 1000, -750);
    survey.coordinate(2, 201, 1, 3500, -2000);
    survey.finish();
    ASSERT_EQ(model.survey_coordinate_sets().size(), 2u);
    EXPECT_EQ(model.survey_bounding_boxes().size(), 2u);
    EXPECT_TRUE(survey.finish_unattached().DefaultsSet());
}

} // namespace
