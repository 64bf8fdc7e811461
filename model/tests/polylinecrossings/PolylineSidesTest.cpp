// Which side of a line a point or shape lies on, and slicing with traces.
#include "PolylineFixtures.h"

#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/Section.h"

#include <gtest/gtest.h>

using namespace polyline_fixtures;
using nquarex::model::geo::geo_shapes::GeoVertexCloud;

namespace {

TEST(PolylineSidesTest, AboveAndBelowAPoint)
{
    // A peak touching y = 0.05 at x = 5.
    const auto peak = line({P(0, -1, 0), P(5, 0.05, 0), P(10, -1, 0)});
    EXPECT_FALSE(peak->selectAbove(P(5, 0, 0)));   // less than 0.1 above: the probe misses it
    EXPECT_TRUE(peak->selectAbove(P(5, -0.5, 0)));
    EXPECT_FALSE(peak->selectAbove(P(15, -100, 0))); // beyond the line's x range
    EXPECT_FALSE(peak->selectAbove(P(5, 0.05, 0))); // highest y equal to the point's

    const auto flat = line({P(0, 5, 0), P(10, 5, 0)});
    EXPECT_TRUE(flat->selectAbove(P(5, 0, 0)));
    EXPECT_TRUE(flat->selectBelow(P(5, 9, 0)));
    EXPECT_FALSE(flat->selectBelow(P(5, 1, 0)));
}

TEST(PolylineSidesTest, SidesOfShapes)
{
    const auto flat = line({P(0, 10, 0), P(10, 10, 0)});
    // A two-vertex shape reaching beyond both ends of the line, under its middle.
    auto cloud = std::make_shared<GeoVertexCloud>();
    cloud->addVertex(P(-5, 0, 0));
    cloud->addVertex(P(15, 0, 0));
    EXPECT_TRUE(flat->selectAbove(cloud, 0.1));
    EXPECT_TRUE(flat->selectByDirection(cloud, 3, 0.1));
    EXPECT_FALSE(flat->selectByDirection(cloud, 4, 0.1));
    EXPECT_FALSE(flat->selectByDirection(cloud, -1, 0.1));

    const auto wall = line({P(-5, 0, 0), P(-5, 20, 0)});
    const auto across = line({P(0, 5, 0), P(10, 5, 0)});
    EXPECT_TRUE(across->selectLeft(wall, 0.1));
    EXPECT_FALSE(across->selectRight(wall, 0.1));
    EXPECT_FALSE(across->selectAbove(std::shared_ptr<const GeoPolylineCollection>(), 0));

    // The polyline overload compares with that polyline only.
    auto two = std::make_shared<GeoPolylineCollection>();
    addPolyline(*two, {P(0, 0, 0), P(10, 0, 0)});
    addPolyline(*two, {P(0, 50, 0), P(10, 50, 0)});
    const std::shared_ptr<const GeoPolylineCollection> twoConst = two;
    EXPECT_TRUE(flat->selectAbove(twoConst, 0));
    EXPECT_FALSE(flat->selectAbove(twoConst, 1));
}

TEST(PolylineSidesTest, AbovePolygonsTestsAtTheMiddleOfTheOverlap)
{
    auto square = line({P(-5, 0, 0), P(5, 0, 0), P(5, 4, 0), P(-5, 4, 0)});
    square->setClosed(true);
    // Overlaps the left end of the line only: tested at x = 2.5.
    const auto high = line({P(0, 10, 0), P(20, 10, 0)});
    EXPECT_TRUE(high->selectAbovePolygons(square));
    const auto low = line({P(0, -10, 0), P(20, -10, 0)});
    EXPECT_FALSE(low->selectAbovePolygons(square));
    EXPECT_FALSE(high->selectAbovePolygons(line({P(0, 0, 0), P(1, 1, 0)})));
}

TEST(PolylineSidesTest, SlicesWithAVerticalTrace)
{
    const auto shape = line({P(0, 0, 3), P(10, 0, 3)});
    const auto trace = line({P(5, -5, 0), P(5, 5, 0)});
    const auto cloud = shape->sliceWithTrace(trace, P(0, 0, 1), true);
    ASSERT_TRUE(cloud);
    ASSERT_EQ(cloud->numberVertices(), 1u);
    EXPECT_TRUE(cloud->getVertexByIndex(0).samePoint(P(5, 0, 3), 1e-9));
    // A trace along the line gives nothing; the line itself as trace gives no cloud.
    EXPECT_EQ(shape->sliceWithTrace(line({P(0, 0, 0), P(10, 0, 0)}), P(0, 0, 1), true)->numberVertices(), 0u);
    EXPECT_FALSE(shape->sliceWithTrace(shape, P(0, 0, 1), true));
}

TEST(PolylineSidesTest, DogLegTracesSliceSegmentBySegment)
{
    // A bent trace: its first leg crosses the line at x = 5, its second at
    // x = 10, and its chord runs parallel to the line.
    const auto shape = line({P(0, 0, 3), P(20, 0, 3)});
    const std::vector<P> bent {P(5, -5, 0), P(5, 5, 0), P(15, -5, 0)};

    const auto chordOnly = line({bent[0], bent[1], bent[2]});
    EXPECT_EQ(shape->sliceWithTrace(chordOnly, P(0, 0, 1), true)->numberVertices(), 0u);

    const auto flagged = line({bent[0], bent[1], bent[2]});
    flagged->setDogLeg(true);
    const auto polygon = std::make_shared<nquarex::model::geo::geo_shapes::GeoPolygon>();
    for (const P& p : bent)
        polygon->addVertexEnd(p, 0);
    for (const auto& trace : {std::shared_ptr<const GeoPolylineCollection>(flagged),
             std::shared_ptr<const GeoPolylineCollection>(polygon)}) {
        const auto cloud = shape->sliceWithTrace(trace, P(0, 0, 1), true);
        ASSERT_EQ(cloud->numberVertices(), 2u);
        EXPECT_TRUE(cloud->getVertexByIndex(0).samePoint(P(5, 0, 3), 1e-9));
        EXPECT_TRUE(cloud->getVertexByIndex(1).samePoint(P(10, 0, 3), 1e-9));
    }
}

TEST(PolylineSidesTest, SlicesWithASectionTraceOrAnObliqueSectionPlane)
{
    // A line dipping through x = 5 at z = 0.
    const auto shape = line({P(0, 0, 5), P(10, 0, -5)});
    auto section = std::make_shared<nquarex::model::Section>();
    section->setTraceLineShape(line({P(5, -5, 0), P(5, 5, 0)}));
    auto cloud = shape->sliceWithSectionTrace(section);
    ASSERT_TRUE(cloud);
    ASSERT_EQ(cloud->numberVertices(), 1u);
    EXPECT_TRUE(cloud->getVertexByIndex(0).samePoint(P(5, 0, 0), 1e-9));

    // An oblique section cuts with the plane through its trace's first three
    // vertices: here the horizontal plane z = 2.
    auto oblique = std::make_shared<nquarex::model::Section>();
    oblique->setTraceLineShape(line({P(0, -5, 2), P(10, -5, 2), P(10, 5, 2)}));
    oblique->setObliqueSection(true);
    cloud = shape->sliceWithSectionTrace(oblique);
    ASSERT_TRUE(cloud);
    ASSERT_EQ(cloud->numberVertices(), 1u);
    EXPECT_TRUE(cloud->getVertexByIndex(0).samePoint(P(3, 0, 2), 1e-9));
}

} // namespace
