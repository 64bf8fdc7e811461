#include "model/geo/geo_shapes/GeoPin.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/SegyCube.h"
#include "model/inc/Set.h"
#include "model/tests/ModelTestKinds.h"

#include "base/core/rkSurveyCoordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using P = Point3<double>;

namespace {

constexpr double kPi = 3.14159265358979323846;

class ModelExtentsTest : public ::testing::Test
{
protected:
    void SetUp() override { mdl_test::registerModelTestKinds(); }

    template<class Shape = GeoVertexCloud>
    std::shared_ptr<Geo> geoAt(std::initializer_list<P> points)
    {
        auto shape = std::make_shared<Shape>();
        for (const P& p : points)
            shape->addVertex(p);
        return std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    }

    std::shared_ptr<Geo> inserted(std::shared_ptr<Geo> geo)
    {
        EXPECT_TRUE(model.insert(geo).second);
        return geo;
    }

    // A survey whose inline axis points along the map azimuth 90 - degrees
    // (counter-clockwise from east), with 10 m between lines; inline 1000,
    // crossline 2000 at (500000, 6000000).
    static rkSurveyCoordinates survey(double degrees)
    {
        const double a = degrees * kPi / 180.0;
        const P origin(500000, 6000000, 0);
        const auto world = [&](double i, double j) {
            return P(origin.x() + std::cos(a) * i * 10 - std::sin(a) * j * 10,
                origin.y() + std::sin(a) * i * 10 + std::cos(a) * j * 10, 0);
        };
        rkSurveyCoordinates set;
        const P one = world(0, 0);
        const P two = world(0, 100);
        const P three = world(100, 0);
        set.SetOne(1000, 2000, one.x(), one.y());
        set.SetTwo(1000, 2100, two.x(), two.y());
        set.SetThree(1100, 2000, three.x(), three.y());
        return set;
    }

    static P toWorld(const rkSurveyCoordinates& set, double i, double j)
    {
        double z = 0;
        set.Survey2World(i, j, z);
        return P(i, j, 0);
    }

    Model model;
};

} // namespace

TEST_F(ModelExtentsTest, QueriesOnAnEmptyModel)
{
    EXPECT_EQ(model.numberOfType(Geo::eTypeVertexCloud), 0);
    EXPECT_FALSE(model.contains_objects_of_type(Geo::eTypeVertexCloud));
    EXPECT_EQ(model.numberOfWells(), 0);
    EXPECT_TRUE(model.intersecting_objects(BoundingBox<double>(P(0, 0, 0), P(1, 1, 1)), Geo::eTypeVertexCloud, false)
                    .empty());
    EXPECT_FALSE(model.has_geo_with_valid_bb());
}

TEST_F(ModelExtentsTest, CountsAndKindsOfGeos)
{
    inserted(geoAt({P(0, 0, 0)}));
    inserted(geoAt({P(1, 0, 0)}));
    inserted(geoAt<GeoPolylineCollection>({P(0, 0, 0), P(5, 5, 5)}));
    EXPECT_EQ(model.numberOfType(Geo::eTypeVertexCloud), 2);
    EXPECT_EQ(model.numberOfType(Geo::eTypePolyLine), 1);
    EXPECT_TRUE(model.contains_objects_of_type(Geo::eTypePolyLine));
    EXPECT_FALSE(model.contains_objects_of_type(Geo::eTypeMeshSurface));
}

TEST_F(ModelExtentsTest, IntersectingObjectsCompareClosedMapRangesOnly)
{
    const auto touching = inserted(geoAt({P(10, 0, 5000), P(20, 10, 6000)}));
    const auto apart = inserted(geoAt({P(10.5, 0, 0), P(20, 10, 0)}));
    const auto inside = inserted(geoAt({P(2, 2, -9000), P(3, 3, -9000)}));
    inserted(geoAt<GeoPolylineCollection>({P(0, 0, 0), P(5, 5, 0)}));
    const BoundingBox<double> query(P(0, 0, 0), P(10, 10, 0));
    // Touching along x = 10 counts; z is never compared; other kinds are left out.
    const std::vector<GeoId> expected {touching->id(), inside->id()};
    EXPECT_EQ(model.intersecting_objects(query, Geo::eTypeVertexCloud, true), expected);
    EXPECT_TRUE(model.intersecting_objects(BoundingBox<double>(), Geo::eTypeVertexCloud, false).empty());
    (void)apart;
}

TEST_F(ModelExtentsTest, CubesAreFoundOnlyAsCubes)
{
    auto plain = model.seismic_cubes().create("Plain", "User Defined Set", GeoId::null());
    ASSERT_TRUE(plain);
    EXPECT_EQ(model.cube(plain->id()), nullptr);
    EXPECT_EQ(model.cube(GeoIdFromInteger(12345)), nullptr);
    auto segy = std::make_shared<SegyCube>();
    segy->setId(model.createUniqueId());
    ASSERT_TRUE(model.seismic_cubes().addSegyCube(segy, nullptr));
    EXPECT_EQ(model.cube(segy->id()), segy);
    // A model whose only content is a cube has a valid box to show.
    EXPECT_TRUE(model.has_geo_with_valid_bb());

    // Volumes need a cube that can be read as a whole: a plain set or an
    // unindexed file does not count; a cube held in memory does.
    EXPECT_FALSE(model.has_seismic_volume_support());
    segy->setInMemory(true);
    EXPECT_TRUE(model.has_seismic_volume_support());
}

TEST_F(ModelExtentsTest, BoxOfListedGeosAndTheDataBox)
{
    const auto a = inserted(geoAt({P(0, 0, 0), P(10, 10, 10)}));
    const auto b = inserted(geoAt({P(100, 100, 100)}));
    auto guide = geoAt<GeoPolylineCollection>({P(-5000, -5000, 0), P(5000, 5000, 0)});
    guide->set_object_attribute(AttributeName::GUIDE_LINE_FLAG, true);
    inserted(guide);
    inserted(geoAt<GeoPin>({P(9000, 9000, 9000)}));

    bool found = false;
    const BoundingBox<double> listed = model.bounding_box({a->id(), GeoIdFromInteger(999)}, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(listed.min, P(0, 0, 0));
    EXPECT_EQ(listed.max, P(10, 10, 10)); // not rounded

    const BoundingBox<double> modelBox = model.bounding_box();
    const BoundingBox<double> none = model.bounding_box({GeoIdFromInteger(999)}, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(none, modelBox);

    // Guide lines and pins are no data.
    const BoundingBox<double> data = model.data_bounding_box();
    EXPECT_EQ(data.min, P(0, 0, 0));
    EXPECT_EQ(data.max, P(100, 100, 100));
    EXPECT_TRUE(modelBox.contains(P(9000, 9000, 9000)));
    (void)b;

    Model emptyModel;
    EXPECT_EQ(emptyModel.data_bounding_box(), emptyModel.bounding_box());
}

TEST_F(ModelExtentsTest, BoxSettersAndUnitRounding)
{
    model.set_bounding_box(P(0, 0, 0), P(1000, 1000, 100));
    EXPECT_FALSE(model.bounding_box_requires_update());
    EXPECT_EQ(model.bounding_box_no_update().gridInterval, P(100, 100, 10));

    // User-defined boundaries are kept as they are.
    model.set_bounding_box(P(1, 2, 3), P(7, 8, 9), P(1, 1, 1), false, true);
    model.updateBoundingBoxForUnits();
    EXPECT_EQ(model.bounding_box_no_update().min, P(1, 2, 3));
    EXPECT_EQ(model.bounding_box_no_update().max, P(7, 8, 9));
    EXPECT_TRUE(model.bounding_box_no_update().userDefinedBoundaries);

    BoundingBox<double> box(P(-1, -1, -1), P(1, 1, 1));
    box.userDefinedIntervals = true;
    EXPECT_EQ(model.set_bounding_box(box), box);

    // A geo of a single point: widened, then rounded around it.
    Model single;
    auto point = std::make_shared<GeoVertexCloud>();
    point->addVertex(P(1234, 5678, -90));
    single.insert(std::make_shared<Geo>(point, std::make_shared<AttributeHandler>(&single.attribute_registry())));
    const BoundingBox<double>& rounded = single.bounding_box();
    EXPECT_TRUE(rounded.contains(P(1234, 5678, -90)));
    EXPECT_LT(rounded.min.x(), 1234);
    EXPECT_GT(rounded.max.x(), 1234);
}

TEST_F(ModelExtentsTest, SurveySetsAreListedOnceAndNamedInOrder)
{
    rkSurveyCoordinates first = survey(0);
    EXPECT_EQ(model.add_survey_coordinates(first), 0);
    EXPECT_TRUE(first.Valid());
    EXPECT_EQ(first.name(), "Survey Set 1");
    EXPECT_EQ(model.active_survey_coordinate_index(), 0);
    EXPECT_EQ(model.survey_bounding_boxes().size(), 1u);

    rkSurveyCoordinates again = survey(0);
    EXPECT_EQ(model.add_survey_coordinates(again), 0);
    EXPECT_EQ(model.survey_coordinate_sets().size(), 1u);
    EXPECT_EQ(model.survey_bounding_boxes().size(), 1u);

    rkSurveyCoordinates second = survey(30);
    rkSurveyCoordinates third = survey(60);
    EXPECT_EQ(model.add_survey_coordinates(second), 1);
    EXPECT_EQ(model.add_survey_coordinates(third), 2);
    EXPECT_EQ(third.name(), "Survey Set 3");

    model.set_active_survey_coordinate(-5);
    EXPECT_EQ(model.active_survey_coordinate_index(), -1);
    rkSurveyCoordinates copy;
    EXPECT_FALSE(model.active_survey_coordinates(copy));
    EXPECT_EQ(model.active_survey_bounding_box(), nullptr);
    EXPECT_TRUE(model.is_active_survey_box_clockwise());
    model.set_active_survey_coordinate(2);
    ASSERT_TRUE(model.active_survey_coordinates(copy));
    EXPECT_EQ(copy.name(), "Survey Set 3");
    model.set_active_survey_bounding_box(7);
    EXPECT_EQ(model.active_survey_coordinate_index(), -1);

    // Boxes equal to listed ones are not added again.
    BoundingBox<double> box = model.survey_bounding_boxes()[0];
    EXPECT_EQ(model.add_survey_bounding_box(box), 0);
    model.create_survey_bounding_boxes();
    EXPECT_EQ(model.survey_bounding_boxes().size(), 3u);

    model.clear_survey_coordinates();
    EXPECT_FALSE(model.survey_coordinates_defined());
    EXPECT_EQ(model.survey_bounding_boxes().size(), 3u);
    model.clear_survey_bounding_boxes();
    EXPECT_TRUE(model.survey_bounding_boxes().empty());
}

TEST_F(ModelExtentsTest, AnInvalidSurveyGivesTheModelBox)
{
    model.set_bounding_box(P(0, 0, -100), P(1000, 1000, 0));
    rkSurveyCoordinates invalid;
    EXPECT_FALSE(invalid.Valid());
    double minI = 1, minJ = 2, maxI = 3, maxJ = 4;
    EXPECT_FALSE(model.calculateOptimalSurveyMinMax(invalid, minI, minJ, maxI, maxJ));
    EXPECT_EQ(minI, 1);
    EXPECT_EQ(maxJ, 4);
    EXPECT_EQ(model.survey_bounding_box(invalid), model.bounding_box_no_update());
}

TEST_F(ModelExtentsTest, ARotatedSurveyGetsTheTightRangeOfTheData)
{
    // Data along the inline axis: inline 1010 to 1090 on crossline 2050.
    for (const double degrees : {10.0, 45.0}) {
        Model m;
        rkSurveyCoordinates set = survey(degrees);
        ASSERT_TRUE(set.CalculateTransMatrices());
        auto line = std::make_shared<GeoPolylineCollection>();
        line->addVertex(toWorld(set, 1010, 2050));
        line->addVertex(toWorld(set, 1090, 2050));
        m.insert(std::make_shared<Geo>(line, std::make_shared<AttributeHandler>(&m.attribute_registry())));
        double minI = 0, minJ = 0, maxI = 0, maxJ = 0;
        ASSERT_TRUE(m.calculateOptimalSurveyMinMax(set, minI, minJ, maxI, maxJ));
        if (degrees == 45.0) {
            // Turned into the survey's frame the data is a thin line.
            EXPECT_NEAR(minI, 1010, 1e-6);
            EXPECT_NEAR(maxI, 1090, 1e-6);
            EXPECT_NEAR(minJ, 2050, 1e-6);
            EXPECT_NEAR(maxJ, 2050, 1e-6);
        } else {
            // Nearly aligned: the corners of the map box of the data, which
            // reach past the line across it.
            EXPECT_LT(minJ, 2049);
            EXPECT_GT(maxJ, 2051);
            EXPECT_LE(minI, 1010 + 1e-6);
            EXPECT_GE(maxI, 1090 - 1e-6);
        }
        const BoundingBox<double> box = m.survey_bounding_box(set);
        EXPECT_LE(box.min.x(), minI);
        EXPECT_GE(box.max.x(), maxI);
        EXPECT_LE(box.min.y(), minJ);
        EXPECT_GE(box.max.y(), maxJ);
    }
}

TEST_F(ModelExtentsTest, SurveyConversionsOfRectanglesAndSpacings)
{
    rkSurveyCoordinates set = survey(0);
    ASSERT_TRUE(set.CalculateTransMatrices());
    double minX = 500000, minY = 6000000, maxX = 501000, maxY = 6001000;
    ASSERT_TRUE(model.survey_min_max(set, minX, minY, maxX, maxY, true));
    EXPECT_NEAR(minX, 1000, 1e-6);
    EXPECT_NEAR(maxX, 1100, 1e-6);
    EXPECT_NEAR(minY, 2000, 1e-6);
    EXPECT_NEAR(maxY, 2100, 1e-6);
    ASSERT_TRUE(model.survey_min_max(set, minX, minY, maxX, maxY, false));
    EXPECT_NEAR(minX, 500000, 1e-6);
    EXPECT_NEAR(maxY, 6001000, 1e-6);

    EXPECT_TRUE(model.is_active_survey_box_clockwise());
    model.add_survey_coordinates(set);
    EXPECT_TRUE(model.is_active_survey_box_clockwise());
}

TEST_F(ModelExtentsTest, TheBoxIsRoundedInTheDisplayUnits)
{
    // x and y shown in feet, z in metres.
    model.attribute_registry().setCategoryDisplayUnit("xy", 2);
    inserted(geoAt({P(3.7, 12.1, -250.3), P(1234.5, 987.6, -10.2)}));
    const BoundingBox<double>& box = model.bounding_box();
    EXPECT_FALSE(model.bounding_box_requires_update());
    const auto xy = model.attribute_registry().getXyUnitManager();
    const double step = xy->convertModelToDisplay(box.gridInterval.x());
    ASSERT_GT(step, 0);
    // The corners and the interval are nice values in feet, not in metres
    // (1e-6: the round trip through the unit factor).
    for (const double corner : {box.min.x(), box.max.x(), box.min.y(), box.max.y()}) {
        const double feet = xy->convertModelToDisplay(corner);
        EXPECT_NEAR(feet / step, std::round(feet / step), 1e-6) << corner;
    }
    // 5000 ft, which is no whole number of metres.
    EXPECT_NEAR(box.max.x(), 1524.0, 1e-6);
    EXPECT_GT(std::fabs(box.max.y() - std::round(box.max.y())), 1e-3);
    EXPECT_TRUE(box.contains(P(1234.5, 987.6, -10.2)));
    EXPECT_TRUE(box.contains(P(3.7, 12.1, -250.3)));
}
