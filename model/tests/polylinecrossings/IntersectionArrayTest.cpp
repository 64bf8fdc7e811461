// Intersection records of section lines: where a segment meets a line, and
// where two geos' lines meet, kept once per meeting.
#include "PolylineFixtures.h"

#include "model/inc/Geo.h"
#include "model/inc/GeoId.h"
#include "model/inc/IntersectionPoint.h"

#include <gtest/gtest.h>

using namespace polyline_fixtures;
using nquarex::model::Geo;
using nquarex::model::GeoId;
using nquarex::model::IntersectionPoint;

namespace {

constexpr double kTol = 1e-9;

struct Records
{
    std::vector<IntersectionPoint*> points;
    ~Records()
    {
        for (IntersectionPoint* p : points)
            delete p;
    }
};

TEST(IntersectionArrayTest, DefaultRecordHasNoSegmentsAndCopiesEveryField)
{
    IntersectionPoint p;
    EXPECT_EQ(p.segment, -1);
    EXPECT_EQ(p.otherSegment, -1);
    EXPECT_EQ(p.horizonIndex, -1);
    EXPECT_TRUE(p.label.isEmpty());
    p.label = "top";
    p.distance = 2.5;
    const IntersectionPoint copy = p;
    EXPECT_EQ(copy.label, "top");
    EXPECT_EQ(copy.distance, 2.5);
}

TEST(IntersectionArrayTest, SegmentRecordsCrossingsEndsAndInteriorVertices)
{
    const auto shape = line({P(0, 0, 0), P(10, 0, 10), P(20, 0, 0)});
    const GeoId lineId = GeoId::build(1);
    const GeoId shapeId = GeoId::build(2);

    Records crossing;
    EXPECT_EQ(shape->createIntersectionArray(P(5, -1, 0), P(5, 1, 0), lineId, 3, shapeId, true, crossing.points), 1);
    ASSERT_EQ(crossing.points.size(), 1u);
    const IntersectionPoint& x = *crossing.points[0];
    EXPECT_TRUE(x.position.samePoint(P(5, 0, 5), kTol)); // height along the crossed segment
    EXPECT_EQ(x.segment, 3);
    EXPECT_EQ(x.otherSegment, 1);
    EXPECT_EQ(x.geoId, lineId);
    EXPECT_EQ(x.otherGeoId, shapeId);
    EXPECT_NEAR(x.distance, P(5, -1, 0).distance_between(x.position), kTol);

    // Ending on the last vertex: one record there.
    Records atEnd;
    EXPECT_EQ(shape->createIntersectionArray(P(20, -5, 0), P(20, 0, 0), lineId, 1, shapeId, false, atEnd.points), 1);
    // Ending on an interior vertex: each of its two segments records it.
    Records atVertex;
    EXPECT_EQ(shape->createIntersectionArray(P(10, -5, 10), P(10, 0, 10), lineId, 1, shapeId, false, atVertex.points), 2);
}

TEST(IntersectionArrayTest, GeoRecordsKeepEachMeetingOnce)
{
    const auto horizon = line({P(0, 0, 0), P(10, 0, 0), P(20, 0, 0)});
    auto fault = std::make_shared<Geo>(nullptr, Geo::eTypeUnknown);
    fault->setId(GeoId::build(7));
    // The fault passes exactly through the horizon's middle vertex.
    fault->setShapeSection(line({P(10, -5, 0), P(10, 5, 0)}));

    Records records;
    const int found = horizon->createIntersectionArray(fault, true, false, GeoId::build(3), records.points);
    EXPECT_GE(found, 2);
    ASSERT_EQ(records.points.size(), 1u);
    EXPECT_TRUE(records.points[0]->position.samePoint(P(10, 0, 0), kTol));
    EXPECT_TRUE(records.points[0]->geoIsFault);
    EXPECT_TRUE(records.points[0]->keepOnMerge);

    // A second call adds nothing already recorded.
    horizon->createIntersectionArray(fault, true, false, GeoId::build(3), records.points);
    EXPECT_EQ(records.points.size(), 1u);

    // A geo without a line shape records nothing.
    auto empty = std::make_shared<Geo>(nullptr, Geo::eTypeUnknown);
    EXPECT_EQ(horizon->createIntersectionArray(empty, false, false, GeoId::build(3), records.points), 0);
}

} // namespace
