// Map and section forms of shapes and their way back to 3D, and measured
// depths carried from a parent line to a child line.
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/Section.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

namespace {

void expectNear(const Point3<double>& a, const Point3<double>& b, double tol)
{
    EXPECT_NEAR(a.x(), b.x(), tol);
    EXPECT_NEAR(a.y(), b.y(), tol);
    EXPECT_NEAR(a.z(), b.z(), tol);
}

// A vertical section along a dog-leg trace: east for 100 m, then north-east
// for 100·√2 m, offset (1000, 500).
std::shared_ptr<Section> dogLegSection()
{
    auto trace = std::make_shared<GeoPolylineCollection>();
    trace->addVertex(Point3<double>(0, 0, 0));
    trace->addVertex(Point3<double>(100, 0, 0));
    trace->addVertex(Point3<double>(200, 100, 0));
    auto section = std::make_shared<Section>();
    section->setTraceLineShape(trace);
    section->setOffset(Point3<double>(1000, 500, 0));
    return section;
}

} // namespace

TEST(SectionProjection, MapFormOfAPolygonKeepsKeysAndWritesBack)
{
    auto polygon = std::make_shared<GeoPolygon>();
    polygon->addVertexEnd(7, Point3<double>(1, 2, 3), 0);
    polygon->addVertexEnd(9, Point3<double>(4, 5, 6), 0);
    polygon->addVertexEnd(11, Point3<double>(7, 8, 9), 1);
    std::shared_ptr<AbstractGeoShape> map;
    GeoShapeUtilities::updateShape2D(polygon, map);
    const auto mapLine = std::dynamic_pointer_cast<GeoPolygon>(map);
    ASSERT_TRUE(mapLine);
    ASSERT_EQ(mapLine->numberPolylines(), 2);
    EXPECT_EQ(mapLine->polylineKeys(0), (std::vector<std::uint64_t> {7, 9}));
    EXPECT_EQ(mapLine->getVertexByKey(9), Point3<double>(4, -5, 6));
    EXPECT_EQ(mapLine->getVertexByKey(11), Point3<double>(7, -8, 9));

    // Moving one map vertex moves only that vertex's X and Y in 3D.
    mapLine->addVertex(9, Point3<double>(40, -50, 6));
    GeoShapeUtilities::updateShape3D(polygon, map, 0);
    EXPECT_EQ(polygon->getVertexByKey(7), Point3<double>(1, 2, 3));
    EXPECT_EQ(polygon->getVertexByKey(9), Point3<double>(40, 50, 6));
    EXPECT_EQ(polygon->polylineKeys(1), (std::vector<std::uint64_t> {11}));
}

TEST(SectionProjection, GuideLinesReachFarAlongTheirDominantAxis)
{
    struct Case {
        Point3<double> first, last;
        Point3<double> mapFirst, mapLast;
    };
    const Case cases[] = {
        {{0, 0, 5}, {10, 2, 5}, {-1000000, 0, 0}, {1000010, -2, 0}},
        {{10, 2, 5}, {0, 0, 5}, {-999990, -2, 0}, {1000000, 0, 0}},
        {{0, 0, 5}, {1, 10, 5}, {0, 1000000, 0}, {1, -1000010, 0}},
    };
    for (const Case& c : cases) {
        auto guide = std::make_shared<GeoPolylineCollection>();
        guide->setGuideLine(true);
        guide->addVertex(c.first);
        guide->addVertex(c.last);
        std::shared_ptr<AbstractGeoShape> map;
        GeoShapeUtilities::updateShape2D(guide, map);
        const auto line = std::dynamic_pointer_cast<GeoPolylineCollection>(map);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->getVertexByIndex(0), c.mapFirst);
        EXPECT_EQ(line->getVertexByIndex(1), c.mapLast);
    }
    // A single vertex is not stretched.
    auto single = std::make_shared<GeoPolylineCollection>();
    single->setGuideLine(true);
    single->addVertex(Point3<double>(3, 4, 5));
    std::shared_ptr<AbstractGeoShape> map;
    GeoShapeUtilities::updateShape2D(single, map);
    EXPECT_EQ(std::dynamic_pointer_cast<GeoVertexShape>(map)->getVertexByIndex(0), Point3<double>(3, -4, 5));
}

TEST(SectionProjection, NewShapesMatchTheKindOf3DShape)
{
    std::shared_ptr<AbstractGeoShape> map;
    GeoShapeUtilities::updateShape2D(std::make_shared<GeoWell>(), map);
    EXPECT_TRUE(std::dynamic_pointer_cast<GeoWell>(map));
    std::shared_ptr<AbstractGeoShape> section2D;
    GeoShapeUtilities::updateShape2D(std::make_shared<GeoVertexCloud>(), section2D, dogLegSection());
    EXPECT_TRUE(std::dynamic_pointer_cast<GeoVertexCloud>(section2D));
    // A surface has no section form, and nothing at all happens without a section.
    std::shared_ptr<AbstractGeoShape> none;
    GeoShapeUtilities::updateShape2D(std::make_shared<GeoTriangleMesh>(), none, dogLegSection());
    EXPECT_FALSE(none);
    GeoShapeUtilities::updateShape2D(std::make_shared<GeoWell>(), none, std::shared_ptr<Section>());
    EXPECT_FALSE(none);
}

TEST(SectionProjection, VertexCloudsTakeNewKeysFromTheMapButKeepThemInSections)
{
    auto cloud = std::make_shared<GeoVertexCloud>();
    cloud->addVertex(40, Point3<double>(1, 2, 3));
    cloud->addVertex(41, Point3<double>(4, 5, 6));
    std::shared_ptr<AbstractGeoShape> map;
    GeoShapeUtilities::updateShape2D(cloud, map);
    const auto mapCloud = std::dynamic_pointer_cast<GeoVertexCloud>(map);
    ASSERT_TRUE(mapCloud);
    EXPECT_EQ(mapCloud->getVertexByKey(41), Point3<double>(4, -5, 0));
    GeoShapeUtilities::updateShape3D(cloud, map, 0);
    EXPECT_EQ(cloud->getVertexKeyFromIndex(0), 0u);
    EXPECT_EQ(cloud->getVertexByIndex(1), Point3<double>(4, 5, 0));

    auto keyed = std::make_shared<GeoVertexCloud>();
    keyed->addVertex(40, Point3<double>(50, 0, -30));
    keyed->addVertex(41, Point3<double>(150, 50, 20));
    const auto section = dogLegSection();
    std::shared_ptr<AbstractGeoShape> local;
    GeoShapeUtilities::updateShape2D(keyed, local, section);
    GeoShapeUtilities::updateShape3D(keyed, local, section);
    EXPECT_EQ(keyed->getVertexKeyFromIndex(0), 40u);
    EXPECT_EQ(keyed->getVertexKeyFromIndex(1), 41u);
}

TEST(SectionProjection, LinesRoundTripThroughADogLegSection)
{
    // Points on the trace's vertical plane, on both legs, at the bend and on
    // the extensions beyond both ends. The way there and back adds, divides
    // and takes one square root per point on values up to a few hundred:
    // 1e-9 is far above that rounding and far below any real misplacement.
    const Point3<double> points[] = {{50, 0, -30}, {100, 0, 10}, {150, 50, 20}, {-20, 0, 5}, {250, 150, -7.5},
        {0, 0, 0}};
    auto line = std::make_shared<GeoPolylineCollection>();
    std::uint64_t key = 100;
    for (const auto& p : points) {
        line->addVertexEnd(key, p, key < 103 ? 0 : 1);
        ++key;
    }
    const auto section = dogLegSection();

    std::shared_ptr<AbstractGeoShape> local;
    GeoShapeUtilities::updateShape2D(line, local, section);
    const auto localLine = std::dynamic_pointer_cast<GeoPolylineCollection>(local);
    ASSERT_TRUE(localLine);
    ASSERT_EQ(localLine->numberVertices(), 6u);
    // Along the trace plus offset x; offset y minus z.
    expectNear(localLine->getVertexByKey(100), Point3<double>(1050, 530, 0), 1e-9);
    expectNear(localLine->getVertexByKey(102), Point3<double>(1100 + 50 * std::sqrt(2.0), 480, 0), 1e-9);
    expectNear(localLine->getVertexByKey(103), Point3<double>(980, 495, 0), 1e-9);

    const auto back = std::make_shared<GeoPolylineCollection>();
    GeoShapeUtilities::updateShape3D(back, local, section);
    ASSERT_EQ(back->numberPolylines(), line->numberPolylines());
    for (int i = 0; i < line->numberPolylines(); ++i) {
        ASSERT_EQ(back->polylineKeys(i), line->polylineKeys(i));
        for (const std::uint64_t k : line->polylineKeys(i))
            expectNear(back->getVertexByKey(k), line->getVertexByKey(k), 1e-9);
    }
}

TEST(SectionProjection, TriangleMeshesAreWrittenBackByIndex)
{
    const auto section = dogLegSection();
    auto mesh3D = std::make_shared<GeoTriangleMesh>();
    mesh3D->addVertex(Point3<double>(0, 0, 0));
    mesh3D->addVertex(Point3<double>(0, 0, 0));
    auto mesh2D = std::make_shared<GeoTriangleMesh>();
    mesh2D->addVertex(Point3<double>(1010, 490, 0));
    mesh2D->addVertex(Point3<double>(1150, 500, 0));
    GeoShapeUtilities::updateShape3D(mesh3D, mesh2D, section);
    expectNear(mesh3D->getVertexByIndex(0), Point3<double>(10, 0, 10), 1e-9);
    expectNear(mesh3D->getVertexByIndex(1), Point3<double>(100 + 50 / std::sqrt(2.0), 50 / std::sqrt(2.0), 0), 1e-9);
}

TEST(SectionProjection, TheTraceItselfShowsItsPositionsAlongTheSection)
{
    const auto section = dogLegSection();
    auto trace = section->traceLineShape();
    trace->clearVertices();
    trace->addVertex(Point3<double>(0, 0, 10));
    trace->addVertex(Point3<double>(30, 40, -20));
    trace->addVertex(Point3<double>(30, 40, 0));
    std::shared_ptr<AbstractGeoShape> local;
    GeoShapeUtilities::updateShape2D(trace, local, section);
    const auto line = std::dynamic_pointer_cast<GeoPolylineCollection>(local);
    ASSERT_TRUE(line);
    ASSERT_EQ(line->numberVertices(), 3u);
    EXPECT_EQ(line->getVertexByIndex(0), Point3<double>(1000, 490, 0));
    EXPECT_EQ(line->getVertexByIndex(1), Point3<double>(1050, 520, 0));
    EXPECT_EQ(line->getVertexByIndex(2), Point3<double>(1050, 500, 0));

    // Rebuilding the trace from a straight 2D line gives a trace along the
    // old one's first leg with new keys.
    auto trace2D = std::make_shared<GeoPolylineCollection>();
    trace2D->addVertex(Point3<double>(1000, 500, 0));
    trace2D->addVertex(Point3<double>(1025, 500, 0));
    GeoShapeUtilities::updateSectionTrace3D(trace, trace2D, section);
    ASSERT_EQ(trace->numberVertices(), 2u);
    expectNear(trace->getVertexByIndex(1), Point3<double>(15, 20, 0), 1e-9);
}

TEST(MeasuredDepth, CarriesDepthFromParentToChild)
{
    auto parent = std::make_shared<GeoPolylineCollection>();
    parent->addVertex(Point3<double>(0, 0, 0));
    parent->addVertex(Point3<double>(0, 0, -100));
    parent->addVertex(Point3<double>(0, 0, -200));
    // The child is the parent stretched twice in length.
    auto child = std::make_shared<GeoPolylineCollection>();
    child->addVertex(Point3<double>(0, 0, 0));
    child->addVertex(Point3<double>(0, 0, -200));
    child->addVertex(Point3<double>(0, 0, -400));

    // On a parent vertex: the child's own depth at that vertex.
    EXPECT_DOUBLE_EQ(GeoShapeUtilities::measuredDepthFromParentShape(parent, child, Point3<double>(0, 0, 0), 0, false), 0);
    EXPECT_DOUBLE_EQ(
        GeoShapeUtilities::measuredDepthFromParentShape(parent, child, Point3<double>(0, 0, -100.2), 1, false), 200);
    // 50 below parent vertex 1 is a quarter into the child's second segment.
    EXPECT_DOUBLE_EQ(
        GeoShapeUtilities::measuredDepthFromParentShape(parent, child, Point3<double>(0, 0, -150), 1, false), 300);
}

TEST(MeasuredDepth, DepthBeyondTheParentsEndEndsAtTheChildsEnd)
{
    // 120 beyond the parent's last vertex finds no parent segment; the
    // position is carried to the child's end instead of an undefined segment.
    auto parent = std::make_shared<GeoPolylineCollection>();
    parent->addVertex(Point3<double>(0, 0, 0));
    parent->addVertex(Point3<double>(0, 0, -100));
    parent->addVertex(Point3<double>(0, 0, -200));
    auto child = std::make_shared<GeoPolylineCollection>();
    child->addVertex(Point3<double>(0, 0, 0));
    child->addVertex(Point3<double>(0, 0, -200));
    child->addVertex(Point3<double>(0, 0, -400));
    EXPECT_DOUBLE_EQ(
        GeoShapeUtilities::measuredDepthFromParentShape(parent, child, Point3<double>(0, 0, -320), 1, false), 400);
    EXPECT_DOUBLE_EQ(
        GeoShapeUtilities::measuredDepthFromParentShape(parent, child, Point3<double>(0, 0, -280), 2, false), 400);
}

TEST(MeasuredDepth, IndexAndPointFormsAndPerVertexDepths)
{
    auto well = std::make_shared<GeoWell>();
    well->addVertex(Point3<double>(0, 0, 0));
    well->addVertex(Point3<double>(3, 4, 0));
    // A well refuses to repeat its last vertex unless forced.
    well->addVertex(Point3<double>(3, 4, 0), true);
    well->addVertex(Point3<double>(3, 4, -10));
    EXPECT_EQ(GeoShapeUtilities::calculateMeasuredDepth(well, 0), 0.0);
    EXPECT_EQ(GeoShapeUtilities::calculateMeasuredDepth(well, 2), 5.0);
    // The vertex count, and anything beyond it, measures the whole path.
    EXPECT_EQ(GeoShapeUtilities::calculateMeasuredDepth(well, 4), 15.0);
    EXPECT_EQ(GeoShapeUtilities::calculateMeasuredDepth(well, 9), 15.0);
    EXPECT_EQ(GeoShapeUtilities::calculateMeasuredDepth(well, Point3<double>(3, 4, -12), 3, false), 17.0);
    EXPECT_EQ(GeoShapeUtilities::calculateMeasuredDepth(well, Point3<double>(3, 4, -10.4), 3, false), 15.0);
    EXPECT_EQ(GeoShapeUtilities::calculateMeasuredDepth(well, Point3<double>(0, 0, 0), 4, false), -1.0);
    EXPECT_EQ(GeoShapeUtilities::calculateMeasuredDepths(well), (std::vector<double> {0, 5, 5, 15}));
    EXPECT_TRUE(GeoShapeUtilities::calculateMeasuredDepths(std::make_shared<GeoWell>()).empty());
}
