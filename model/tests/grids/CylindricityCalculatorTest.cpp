#include "model/geo/geo_shapes/CylindricityCalculator.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/tests/grids/CurvatureTestShapes.h"

#include <gtest/gtest.h>

#include <cmath>

using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::CurvatureSurface;
using nquarex::model::geo::geo_shapes::CylindricityCalculator;
using nquarex::model::geo::geo_shapes::GeoTriangleMesh;
namespace shapes = nquarex::model::geo::geo_shapes::testing;

namespace {

// Angles in degrees from acos of products of exact unit vectors: 1e-6
// degrees is far above their rounding.
constexpr double kDegTol = 1e-6;

std::shared_ptr<CurvatureSurface> plane()
{
    return shapes::heightField([](double, double) { return 0.0; }, 2, 1.0);
}

} // namespace

TEST(CylindricityCalculatorTest, DeviationOfFacesAndVertices)
{
    // A tube about the x axis: every facet normal is perpendicular to it.
    CylindricityCalculator tube(shapes::tube(2.0, 16, 4, 0.5), Point3<double>(1, 0, 0));
    tube.calculate_cylindrical_deviation_using_face_normals();
    ASSERT_EQ(tube.cylindrictyVals().size(), 16u * 3 * 2);
    for (double v : tube.cylindrictyVals())
        EXPECT_NEAR(v, 0.0, kDegTol);

    // Upward faces against a downward axis: +90; along an upward axis: -90.
    CylindricityCalculator down(plane(), Point3<double>(0, 0, -1));
    down.calculate_cylindrical_deviation_using_face_normals();
    for (double v : down.cylindrictyVals())
        EXPECT_NEAR(v, 90.0, kDegTol);
    CylindricityCalculator up(plane(), Point3<double>(0, 0, 1));
    up.calculate_cylindrical_deviation_using_vertex_normals();
    ASSERT_EQ(up.cylindrictyVals().size(), 25u);
    for (double v : up.cylindrictyVals())
        EXPECT_NEAR(v, -90.0, kDegTol);

    const std::size_t n = down.cylindrictyVals().size();
    EXPECT_EQ(down.cylindrictyVal(n), 0.0);
    EXPECT_EQ(down.cylindrictyVal(n - 1), down.cylindrictyVals().back());
    EXPECT_EQ(down.cylinder_axis(), Point3<double>(0, 0, -1));

    // A key that is no vertex has no normal.
    const auto gap = std::make_shared<CurvatureSurface>(CurvatureSurface::fromArrays(
        {{0, 0, 0}, {5, 5, 5}, {1, 0, 0}, {0, 1, 0}}, {{0, 2, 3}}));
    CylindricityCalculator withGap(gap, Point3<double>(1, 0, 0));
    withGap.calculate_cylindrical_deviation_using_vertex_normals();
    EXPECT_EQ(withGap.cylindrictyVals()[1], CylindricityCalculator::null_val());
}

TEST(CylindricityCalculatorTest, AxisOfTheFacetGirdle)
{
    EXPECT_EQ(
        CylindricityCalculator::calculate_cylinder_axis(std::vector<std::shared_ptr<GeoTriangleMesh>>()),
        Point3<double>(0, 0, -1));
    EXPECT_EQ(CylindricityCalculator::calculate_cylinder_axis({std::make_shared<CurvatureSurface>()}),
        Point3<double>(0, 0, -1));

    // A horizontal tube running north-south (along y): its poles girdle the
    // east-west vertical plane, so the axis is horizontal along y. The
    // eigen solver works on exact symmetric sums: 1e-9 is ample.
    const auto ns = shapes::tube(2.0, 32, 6, 0.5);
    auto turned = std::make_shared<CurvatureSurface>(*ns);
    for (auto& p : turned->points)
        p = Point3<double>(p.y(), p.x(), p.z());
    const Point3<double> axis = CylindricityCalculator::calculate_cylinder_axis({turned});
    EXPECT_NEAR(std::fabs(axis.y()), 1.0, 1e-9);
    EXPECT_NEAR(axis.z(), 0.0, 1e-9);
    EXPECT_NEAR(axis.length(), 1.0, 1e-9);
}

namespace {

// The surface's vertices and triangles copied into a mesh under the same
// keys, with the vertex keys shifted by offset (a mesh whose keys do not
// start at 0).
std::shared_ptr<GeoTriangleMesh> meshOf(const CurvatureSurface& surface, std::uint64_t offset)
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    for (std::uint64_t k = 0; k < surface.points.size(); ++k)
        mesh->addVertex(k + offset, surface.points[k]);
    for (const auto& t : surface.triangles)
        mesh->addTriangle(t.v[0] + offset, t.v[1] + offset, t.v[2] + offset);
    return mesh;
}

} // namespace

TEST(CylindricityCalculatorTest, MeshesAreMeasuredLikeTheirSurfaces)
{
    const auto tube = shapes::tube(2.0, 16, 4, 0.5);
    CylindricityCalculator fromMesh(meshOf(*tube, 0), Point3<double>(1, 0, 0));
    fromMesh.calculate_cylindrical_deviation_using_face_normals();
    ASSERT_EQ(fromMesh.cylindrictyVals().size(), tube->triangles.size());
    for (double v : fromMesh.cylindrictyVals())
        EXPECT_NEAR(v, 0.0, kDegTol);

    // Shifted keys leave the keys below the first vertex without a normal.
    CylindricityCalculator shifted(meshOf(*plane(), 3), Point3<double>(0, 0, 1));
    shifted.calculate_cylindrical_deviation_using_vertex_normals();
    ASSERT_EQ(shifted.cylindrictyVals().size(), 25u + 3);
    EXPECT_EQ(shifted.cylindrictyVals()[0], CylindricityCalculator::null_val());
    EXPECT_NEAR(shifted.cylindrictyVals()[3], -90.0, kDegTol);

    // The facet girdle of a north-south tube given as a mesh.
    auto turned = std::make_shared<CurvatureSurface>(*shapes::tube(2.0, 32, 6, 0.5));
    for (auto& p : turned->points)
        p = Point3<double>(p.y(), p.x(), p.z());
    const Point3<double> axis = CylindricityCalculator::calculate_cylinder_axis({meshOf(*turned, 0)});
    EXPECT_NEAR(std::fabs(axis.y()), 1.0, 1e-9);
    EXPECT_NEAR(axis.z(), 0.0, 1e-9);
}
