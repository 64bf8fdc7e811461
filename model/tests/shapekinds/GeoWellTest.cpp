#include "model/geo/geo_shapes/GeoWell.h"
#include "model/geo/geo_shapes/ConstGeoWellVisitor.h"
#include "model/geo/geo_shapes/GeoWellVisitor.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullKey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

using P = Point3<double>;

namespace {

std::shared_ptr<GeoWell> wellOf(std::initializer_list<P> points)
{
    auto well = std::make_shared<GeoWell>();
    for (const P& p : points)
        well->addVertex(p, true);
    return well;
}

void expectNear(const P& actual, const P& expected, double tolerance)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.z(), expected.z(), tolerance);
}

} // namespace

TEST(GeoWellTest, DefaultsAndTheToleranceOnlyEverLowersUnlessReset)
{
    GeoWell well;
    EXPECT_EQ(well.wellSurveyType(), rkx::WELL_SURVEY_XYZ);
    EXPECT_EQ(well.wellTop(), P(0, 0, 0));
    EXPECT_EQ(well.getWellPositionTolerance(), 0.05);
    EXPECT_FALSE(well.isValid());
    well.setWellPositionTolerance(0.1);
    EXPECT_EQ(well.getWellPositionTolerance(), 0.05);
    well.setWellPositionTolerance(0.01);
    EXPECT_EQ(well.getWellPositionTolerance(), 0.01);
    well.resetWellPositionTolerance(0.1);
    EXPECT_EQ(well.getWellPositionTolerance(), 0.1);

    well.setWellTop(P(1, 2, 3));
    well.setWellSurveyType(rkx::WELL_SURVEY_OFFSET);
    well.addVertex(P(0, 0, 0));
    std::unique_ptr<AbstractGeoShape> copy(well.clone());
    auto* clone = dynamic_cast<GeoWell*>(copy.get());
    ASSERT_TRUE(clone);
    EXPECT_TRUE(clone->isValid());
    EXPECT_EQ(clone->wellTop(), P(1, 2, 3));
    EXPECT_EQ(clone->wellSurveyType(), rkx::WELL_SURVEY_OFFSET);
    EXPECT_EQ(clone->getWellPositionTolerance(), 0.1);
    EXPECT_EQ(clone->numberVertices(), 1u);
}

TEST(GeoWellTest, AVerticalWellRoundTripsThroughTheDirectionalForm)
{
    for (int method = 0; method <= 4; ++method) {
        auto well = wellOf({P(0, 0, 0), P(0, 0, -100), P(0, 0, -250)});
        ASSERT_TRUE(well->convertToDirectional());
        EXPECT_EQ(well->wellSurveyType(), rkx::WELL_SURVEY_DIRECTIONAL);
        EXPECT_EQ(well->wellTop(), P(0, 0, 0));
        ASSERT_EQ(well->numberVertices(), 3u);
        expectNear(well->getVertexByIndex(0), P(0, 0, 0), 1e-9);
        expectNear(well->getVertexByIndex(1), P(0, 0, 100), 1e-9);
        expectNear(well->getVertexByIndex(2), P(0, 0, 250), 1e-9);

        ASSERT_TRUE(well->convertToXyz(method));
        EXPECT_EQ(well->wellSurveyType(), rkx::WELL_SURVEY_XYZ);
        ASSERT_EQ(well->numberVertices(), 3u) << "method " << method;
        expectNear(well->getVertexByIndex(0), P(0, 0, 0), 1e-9);
        expectNear(well->getVertexByIndex(1), P(0, 0, -100), 1e-9);
        expectNear(well->getVertexByIndex(2), P(0, 0, -250), 1e-9);
    }
}

TEST(GeoWellTest, ADeviatedWellKeepsItsTopAndComesBackBySegmentAngles)
{
    // A top away from the origin and a 45 degree leg to the east.
    auto well = wellOf({P(100, 200, 50), P(100, 200, -50), P(200, 200, -150)});
    ASSERT_TRUE(well->convertToDirectional());
    EXPECT_EQ(well->wellTop(), P(100, 200, 50));
    expectNear(well->getVertexByIndex(1), P(0, 0, 100), 1e-9);
    const P leg = well->getVertexByIndex(2);
    EXPECT_NEAR(leg.x(), 45.0, 1e-9);
    EXPECT_NEAR(leg.y(), 90.0, 1e-9);
    EXPECT_NEAR(leg.z(), 100.0 + 100.0 * std::sqrt(2.0), 1e-9);

    // The tangential method takes each step along the lower station's angles.
    ASSERT_TRUE(well->convertToXyz(0));
    ASSERT_EQ(well->numberVertices(), 3u);
    expectNear(well->getVertexByIndex(0), P(100, 200, 50), 1e-9);
    expectNear(well->getVertexByIndex(2), P(200, 200, -150), 1e-6);
}

TEST(GeoWellTest, ConversionsThatTheFormDoesNotAllow)
{
    auto offset = wellOf({P(1, 1, 0), P(2, 2, -10)});
    offset->setWellSurveyType(rkx::WELL_SURVEY_OFFSET);
    EXPECT_FALSE(offset->convertToDirectional());
    EXPECT_EQ(offset->getVertexByIndex(1), P(2, 2, -10));

    GeoWell empty;
    EXPECT_FALSE(empty.convertToDirectional());

    GeoWell directional;
    directional.setWellSurveyType(rkx::WELL_SURVEY_DIRECTIONAL);
    directional.setWellTop(P(5, 6, 7));
    EXPECT_TRUE(directional.convertToXyz(3));
    ASSERT_EQ(directional.numberVertices(), 1u);
    EXPECT_EQ(directional.getVertexByIndex(0), P(5, 6, 7));

    GeoWell unknown;
    unknown.setWellSurveyType(rkx::WellSurveyFormat(7));
    EXPECT_FALSE(unknown.convertToXyz(0));
}

TEST(GeoWellTest, OffsetsMoveByTheTopWhichLeadsThePath)
{
    auto well = wellOf({P(1, 1, -10), P(2, 3, -20)});
    well->setWellSurveyType(rkx::WELL_SURVEY_OFFSET);
    well->setWellTop(P(100, 200, 0));
    ASSERT_TRUE(well->convertToXyz(0));
    ASSERT_EQ(well->numberVertices(), 3u);
    EXPECT_EQ(well->getVertexByIndex(0), P(100, 200, 0));
    EXPECT_EQ(well->getVertexByIndex(1), P(101, 201, -10));
    EXPECT_EQ(well->getVertexByIndex(2), P(102, 203, -20));
}

TEST(GeoWellTest, RepeatedVerticesAreNotAddedUnlessForced)
{
    auto well = wellOf({P(0, 0, 0), P(0, 0, -10)});
    const quint64 last = well->getVertexKeyFromIndex(1);
    EXPECT_EQ(well->addVertex(P(0, 0, -10)), last);
    EXPECT_EQ(well->addVertex(quint64(77), P(0, 0, -10)), last);
    EXPECT_EQ(well->numberVertices(), 2u);
    EXPECT_NE(well->addVertex(P(0, 0, -10), true), last);
    EXPECT_EQ(well->numberVertices(), 3u);

    // The directional form compares the measured depth alone.
    auto survey = wellOf({P(0, 0, 0), P(10, 20, 50)});
    survey->setWellSurveyType(rkx::WELL_SURVEY_DIRECTIONAL);
    EXPECT_EQ(survey->addVertex(P(30, 40, 50)), survey->getVertexKeyFromIndex(1));
    EXPECT_EQ(survey->numberVertices(), 2u);
    survey->addVertex(P(30, 40, 60));
    EXPECT_EQ(survey->numberVertices(), 3u);
}

TEST(GeoWellTest, VerticesAtAMeasuredDepth)
{
    auto well = wellOf({P(0, 0, 0), P(0, 0, -100), P(0, 0, -250)});
    EXPECT_EQ(well->duplicateVertexExists(0.0), well->getVertexKeyFromIndex(0));
    EXPECT_EQ(well->duplicateVertexExists(100.04), well->getVertexKeyFromIndex(1));
    EXPECT_EQ(well->duplicateVertexExists(100.06), NULL_KEY);
    EXPECT_EQ(GeoWell().duplicateVertexExists(0.0), NULL_KEY);

    EXPECT_EQ(well->insertVertex(0.0, false, false), well->getVertexKeyFromIndex(0));
    EXPECT_EQ(well->insertVertex(99.97, false, false), well->getVertexKeyFromIndex(1));
    EXPECT_EQ(well->numberVertices(), 3u);

    const quint64 inserted = well->insertVertex(150.0, false, false);
    ASSERT_NE(inserted, NULL_KEY);
    ASSERT_EQ(well->numberVertices(), 4u);
    EXPECT_EQ(well->getVertexKeyFromIndex(2), inserted);
    expectNear(well->getVertexByKey(inserted), P(0, 0, -150), 1e-9);

    const quint64 copy = well->insertVertex(100.0, false, true);
    ASSERT_EQ(well->numberVertices(), 5u);
    EXPECT_EQ(well->getVertexByKey(copy), P(0, 0, -100));
    EXPECT_EQ(well->getVertexKeyFromIndex(1), copy);

    EXPECT_EQ(GeoWell().insertVertex(10.0, true, false), NULL_KEY);
    EXPECT_EQ(well->insertVertex(P(0, 0, -5)), NULL_KEY);
}

TEST(GeoWellTest, DepthsBeyondTheEndNeedExtending)
{
    auto well = wellOf({P(0, 0, 0), P(30, 0, -40)});
    EXPECT_EQ(well->insertVertex(100.0, false, false), NULL_KEY);
    EXPECT_EQ(well->numberVertices(), 2u);
    const quint64 key = well->insertVertex(100.0, true, false);
    ASSERT_NE(key, NULL_KEY);
    ASSERT_EQ(well->numberVertices(), 3u);
    EXPECT_EQ(well->getVertexKeyFromIndex(2), key);
    expectNear(well->getVertexByKey(key), P(60, 0, -80), 1e-9);

    auto survey = wellOf({P(0, 0, 0), P(10, 90, 40)});
    survey->setWellSurveyType(rkx::WELL_SURVEY_DIRECTIONAL);
    const quint64 deeper = survey->insertVertex(70.0, true, false);
    ASSERT_NE(deeper, NULL_KEY);
    EXPECT_EQ(survey->getVertexByKey(deeper), P(10, 90, 70));
    // Inside the directional path the angles are those of the lower station.
    const quint64 inside = survey->insertVertex(20.0, false, false);
    EXPECT_EQ(survey->getVertexByKey(inside), P(10, 90, 20));

    auto offset = wellOf({P(0, 0, 0), P(0, 0, -10)});
    offset->setWellSurveyType(rkx::WELL_SURVEY_OFFSET);
    EXPECT_EQ(offset->insertVertex(5.0, true, false), NULL_KEY);
}

TEST(GeoWellTest, ElevationsBecomeMeasuredDepthsAlongAPath)
{
    // Down 100, then 100 along a 45 degree leg (length 100 * sqrt 2).
    auto path = wellOf({P(0, 0, 0), P(0, 0, -100), P(100, 0, -200)});
    auto markers = wellOf({P(5, 5, 10), P(5, 5, -100), P(5, 5, -50), P(5, 5, -150), P(5, 5, -300)});
    ASSERT_TRUE(markers->convertToMD(path));
    const double leg = 100.0 * std::sqrt(2.0);
    EXPECT_EQ(markers->getVertexByIndex(0).z(), 0.0);
    EXPECT_NEAR(markers->getVertexByIndex(1).z(), 100.0, 1e-9);
    EXPECT_NEAR(markers->getVertexByIndex(2).z(), 50.0, 1e-9);
    EXPECT_NEAR(markers->getVertexByIndex(3).z(), 100.0 + leg / 2, 1e-9);
    EXPECT_NEAR(markers->getVertexByIndex(4).z(), 100.0 + 2 * leg, 1e-9);
    EXPECT_EQ(markers->getVertexByIndex(4).x(), 5.0);

    auto shortPath = wellOf({P(0, 0, 0)});
    EXPECT_FALSE(markers->convertToMD(shortPath));
    EXPECT_FALSE(GeoWell().convertToMD(path));
}

TEST(GeoWellTest, APathEndingFlatIsFollowedStraightDownBelowItsEnd)
{
    auto path = wellOf({P(0, 0, 0), P(0, 0, -100), P(50, 0, -100)});
    auto markers = wellOf({P(0, 0, -130)});
    ASSERT_TRUE(markers->convertToMD(path));
    const double md = markers->getVertexByIndex(0).z();
    EXPECT_TRUE(std::isfinite(md));
    EXPECT_NEAR(md, 180.0, 1e-9);
}

TEST(GeoWellTest, SegmentAnglesAndTheLastIndex)
{
    auto well = wellOf({P(0, 0, 0), P(0, 0, -100), P(100, 0, -100), P(100, 100, -200)});
    EXPECT_NEAR(well->deviationVal(0), 0.0, 1e-9);
    EXPECT_NEAR(well->deviationVal(1), 90.0, 1e-9);
    EXPECT_NEAR(well->directionVal(1), 90.0, 1e-9);
    EXPECT_NEAR(well->deviationVal(2), 45.0, 1e-9);
    EXPECT_NEAR(well->directionVal(2), 0.0, 1e-9);
    EXPECT_EQ(well->deviationVal(3), 0.0);
    EXPECT_EQ(well->directionVal(3), 0.0);
}

TEST(GeoWellTest, PositionsAtAMeasuredDepth)
{
    auto well = wellOf({P(0, 0, 0), P(0, 0, -100), P(100, 0, -100)});
    P point(9, 9, 9);
    double angle = -1;
    ASSERT_TRUE(well->measuredDepth2Point(150.0, point, angle));
    expectNear(point, P(50, 0, -100), 1e-9);
    ASSERT_TRUE(well->measuredDepth2Point(40.0, point, angle));
    expectNear(point, P(0, 0, -40), 1e-9);
    EXPECT_FALSE(well->measuredDepth2Point(250.0, point, angle));
    expectNear(point, P(0, 0, -40), 1e-9);
    EXPECT_FALSE(wellOf({P(0, 0, 0)})->measuredDepth2Point(0.0, point, angle));
}

namespace {

struct WellCounter : GeoVisitor, GeoWellVisitor, ConstGeoWellVisitor
{
    using GeoVisitor::visit;
    int visits = 0;
    int constVisits = 0;
    bool visit(std::shared_ptr<GeoWell>, std::shared_ptr<Geo>) override { return ++visits > 0; }
    bool visit(std::shared_ptr<const GeoWell>, std::shared_ptr<const Geo>) override
    {
        return ++constVisits > 0;
    }
};

struct OtherVisitor : GeoVisitor
{
};

} // namespace

TEST(GeoWellTest, WellVisitorsAreHandedTheWell)
{
    GeoWell well;
    WellCounter counter;
    EXPECT_TRUE(well.accept(counter, std::shared_ptr<Geo>()));
    EXPECT_TRUE(static_cast<const GeoWell&>(well).accept(counter, std::shared_ptr<const Geo>()));
    EXPECT_EQ(counter.visits, 1);
    EXPECT_EQ(counter.constVisits, 1);
    OtherVisitor other;
    EXPECT_FALSE(well.accept(other, std::shared_ptr<Geo>()));
}
