#include "model/inc/OrientedBoundingBox.h"

#include "model/builder/PolylineBuilder.h"
#include "model/builder/tests/BuilderTestSupport.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace nquarex::model;
using P = Point3<double>;

namespace {

OrientedBoundingBox unitAxesAt(const P& origin)
{
    return OrientedBoundingBox(origin, P(1, 0, 0), P(0, 1, 0), P(0, 0, 1));
}

} // namespace

TEST(OrientedBoundingBox, LocalCoordinatesAreMeasuredFromTheOrigin)
{
    const auto box = unitAxesAt(P(10, 20, 30));
    const auto [x, y, z] = box.distance(P(11, 22, 33));
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 2.0);
    EXPECT_DOUBLE_EQ(z, 3.0);
}

TEST(OrientedBoundingBox, NothingIsInsideUntilAPointWasTakenIn)
{
    auto box = unitAxesAt(P(0, 0, 0));
    box.setMinX(-1);
    box.setMaxX(1);
    box.setMinY(-1);
    box.setMaxY(1);
    box.setMinZ(-1);
    box.setMaxZ(1);
    EXPECT_FALSE(box.inside(P(0, 0, 0))) << "extents set by hand count no point";

    auto grown = unitAxesAt(P(0, 0, 0));
    grown.update(P(1, 2, 3));
    EXPECT_TRUE(grown.inside(P(1, 2, 3)));
    EXPECT_EQ(grown.xWidth(), 0.0);
    EXPECT_EQ(grown.yWidth(), 0.0);
    EXPECT_EQ(grown.zWidth(), 0.0);
    EXPECT_FALSE(grown.inside(P(1, 2, 3.5)));
}

TEST(OrientedBoundingBox, ANotANumberCoordinateReplacesBothBounds)
{
    auto box = unitAxesAt(P(0, 0, 0));
    box.update(P(1, 1, 1));
    box.update(P(std::numeric_limits<double>::quiet_NaN(), 2, 2));
    EXPECT_TRUE(std::isnan(box.minX()));
    EXPECT_TRUE(std::isnan(box.maxX()));
    // The dot products spread the missing coordinate to every axis.
    EXPECT_TRUE(std::isnan(box.minZ()));
    box.update(P(3, 3, 3));
    // No comparison with a not-a-number bound holds, so the next point
    // replaces both bounds again.
    EXPECT_EQ(box.minX(), 3.0);
    EXPECT_EQ(box.maxX(), 3.0);
}

TEST(OrientedBoundingBox, ExpandWidensXAndYOnly)
{
    auto box = unitAxesAt(P(0, 0, 0));
    box.update(P(0, 0, 0));
    box.update(P(2, 2, 2));
    box.expand(1.0);
    EXPECT_EQ(box.minX(), -1.0);
    EXPECT_EQ(box.maxX(), 3.0);
    EXPECT_EQ(box.minY(), -1.0);
    EXPECT_EQ(box.maxY(), 3.0);
    EXPECT_EQ(box.minZ(), 0.0);
    EXPECT_EQ(box.maxZ(), 2.0);
}

TEST(OrientedBoundingBox, CornersReplaceTheVectorInRingOrder)
{
    auto box = unitAxesAt(P(10, 0, 0));
    box.update(P(10, 0, 0));
    box.update(P(11, 2, 3));
    std::vector<P> corners(5, P(9, 9, 9));
    box.corners(corners);
    const std::vector<P> expected {P(10, 0, 0), P(10, 2, 0), P(11, 2, 0), P(11, 0, 0), P(10, 0, 3), P(10, 2, 3),
        P(11, 2, 3), P(11, 0, 3)};
    EXPECT_EQ(corners, expected);
    EXPECT_EQ(box.minPoint(), P(10, 0, 0));
    EXPECT_EQ(box.maxPoint(), P(11, 2, 3));
    EXPECT_EQ(box.midPoint(), P(10.5, 1, 1.5));
}

TEST(OrientedBoundingBox, ABoxFrameNormalisesAndPutsTheOriginOutside)
{
    const BoundingBox<double> aligned(P(0, 0, 0), P(3, 4, 0));
    // Axes along the diagonals of the xy plane, not normalised by the caller.
    OrientedBoundingBox box(aligned, P(2, 2, 0), P(-3, 3, 0), P(0, 0, 5));
    EXPECT_NEAR(box.xAxis().length(), 1.0, 1e-12);
    EXPECT_NEAR(box.zAxis().z(), 1.0, 1e-12);
    for (const P& corner : {P(0, 0, 0), P(3, 0, 0), P(0, 4, 0), P(3, 4, 0)}) {
        const auto [x, y, z] = box.distance(corner);
        EXPECT_GT(x, 0.0);
        EXPECT_GT(y, 0.0);
        EXPECT_GT(z, 0.0);
    }
    // h is the diagonal's length, 5: the origin lies 5 back along each axis.
    const auto [cx, cy, cz] = box.distance(P(1.5, 2, 0));
    EXPECT_NEAR(cx, 5.0, 1e-12);
    EXPECT_NEAR(cy, 5.0, 1e-12);
    EXPECT_NEAR(cz, 5.0, 1e-12);
}

TEST(OrientedBoundingBox, ShapesAndChosenVertices)
{
    auto box = unitAxesAt(P(0, 0, 0));
    box.update(std::shared_ptr<const geo::geo_shapes::GeoVertexShape>());
    EXPECT_EQ(box.count(), 0u);

    auto cloud = std::make_shared<geo::geo_shapes::GeoVertexCloud>();
    const auto k1 = cloud->addVertex(P(1, 1, 1));
    cloud->addVertex(P(5, 5, 5));
    const auto k3 = cloud->addVertex(P(-2, 0, 3));
    box.update(std::shared_ptr<const geo::geo_shapes::GeoVertexShape>(cloud));
    EXPECT_EQ(box.count(), 3u);
    EXPECT_EQ(box.maxX(), 5.0);

    auto chosen = unitAxesAt(P(0, 0, 0));
    chosen.update(cloud, QSet<quint64> {k1, k3});
    EXPECT_EQ(chosen.count(), 2u);
    EXPECT_EQ(chosen.minX(), -2.0);
    EXPECT_EQ(chosen.maxX(), 1.0);
}

TEST(OrientedBoundingBox, OutlineIsTwoClosedRingsAndFourUprightsOfTheDocument)
{
    // Turned a quarter about z, with different extents on each axis, so that
    // a swapped extent or a wrong corner moves a point.
    OrientedBoundingBox box(P(10, 20, 30), P(0, 1, 0), P(-1, 0, 0), P(0, 0, 1));
    box.update(P(10, 21, 30));
    box.update(P(5, 23, 34));
    std::vector<P> c;
    box.corners(c);
    ASSERT_EQ(c.size(), 8u);

    builder_test::OpenModel open;
    auto builder = box.outline(open.id());
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(&builder->model(), &open.model());
    EXPECT_EQ(open.model().size(), 0u) << "the outline is left for the caller to finish";

    auto geo = builder->finish_attached();
    ASSERT_NE(geo, nullptr);
    EXPECT_EQ(open.model().size(), 1u);
    const auto shape = geo->typedShape<geo::geo_shapes::GeoPolylineCollection>();
    ASSERT_NE(shape, nullptr);
    const std::vector<std::vector<int>> expected
        = {{0, 1, 2, 3, 0}, {4, 5, 6, 7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    ASSERT_EQ(shape->numberPolylines(), int(expected.size()));
    for (int line = 0; line < shape->numberPolylines(); ++line) {
        const auto& keys = shape->polylineKeys(line);
        ASSERT_EQ(keys.size(), expected[line].size()) << "line " << line;
        for (std::size_t v = 0; v < keys.size(); ++v)
            EXPECT_EQ(shape->getVertexByKey(keys[v]), c[expected[line][v]])
                << "line " << line << " point " << v;
    }
}
