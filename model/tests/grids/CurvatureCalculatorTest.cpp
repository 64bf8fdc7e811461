#include "model/geo/geo_shapes/CurvatureCalculator.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/tests/grids/CurvatureTestShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace nquarex::model::geo::geo_shapes {

// Reaches the classification and the fundamental-form step, which the
// calculator keeps to itself.
class CurvatureCalculatorTestAccess
{
public:
    static double classify(double kmin, double kmax, double threshold)
    {
        CurvatureCalculator calculator(std::make_shared<CurvatureSurface>());
        return calculator.geologicalCurvature(kmin, kmax, threshold);
    }
    static bool principal(double E, double F, double G, double L, double M, double N, double fx, double fy,
        double orientation, double& kmax, double& kmin, Point3<double>& dmax, Point3<double>& dmin)
    {
        CurvatureCalculator calculator(std::make_shared<CurvatureSurface>());
        return calculator.curvatureValuesAndDirections(E, F, G, L, M, N, fx, fy, orientation, kmax, kmin, dmax, dmin);
    }
    // The fundamental forms of a height field with these derivatives, as the
    // gridded curvature forms them (downward normal: a dome is positive).
    static bool heightField(double fx, double fy, double fxx, double fxy, double fyy, double orientation,
        double& kmax, double& kmin, Point3<double>& dmax, Point3<double>& dmin)
    {
        const double w = std::sqrt(fx * fx + fy * fy + 1.0);
        return principal(1 + fx * fx, fx * fy, 1 + fy * fy, -fxx / w, -fxy / w, -fyy / w, fx, fy, orientation, kmax,
            kmin, dmax, dmin);
    }
};

} // namespace nquarex::model::geo::geo_shapes

using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::CurvatureCalculator;
using nquarex::model::geo::geo_shapes::CurvatureCalculatorTestAccess;
using nquarex::model::geo::geo_shapes::CurvatureSurface;
namespace shapes = nquarex::model::geo::geo_shapes::testing;

namespace {

const double kNull = CurvatureCalculator::null_val();

// Principal curvatures from the mesh's mean and Gaussian curvature.
std::pair<double, double> principalFromMeanAndGaussian(double mean, double gaussian)
{
    const double root = std::sqrt(std::max(mean * mean - gaussian, 0.0));
    return {mean - root, mean + root};
}

struct MeshMeasures
{
    std::vector<double> simple;
    std::vector<double> gaussian;
    std::vector<double> mean;
};

MeshMeasures measure(const std::shared_ptr<CurvatureSurface>& surface)
{
    CurvatureCalculator calculator(surface);
    MeshMeasures m;
    calculator.simple_curvature();
    m.simple = calculator.curvatureVals();
    calculator.guassian_curvature(CurvatureCalculator::GridGaussian);
    m.gaussian = calculator.gaussianVals();
    calculator.meanCurvature();
    m.mean = calculator.curvatureVals();
    return m;
}

} // namespace

TEST(CurvatureCalculatorTest, SphereHasMeanOneOverRAndGaussianOneOverRSquared)
{
    const double r = 2.0;
    const auto sphere = shapes::icosphere(r, 4);
    const MeshMeasures m = measure(sphere);
    ASSERT_EQ(m.gaussian.size(), sphere->points.size());

    // The twelve vertices of valence five kept from the icosahedron carry a
    // bias of the one-third-area rule of about 15% that refinement does not
    // remove (their fans stay alike at every level); every other vertex,
    // about 0.08 r from its neighbours, is within 0.3%: 1% leaves room.
    std::uint64_t lowest = 0;
    for (std::uint64_t k = 0; k < sphere->points.size(); ++k) {
        const double tolerance = k < 12 ? 0.2 : 0.01;
        EXPECT_NEAR(m.gaussian[k] * r * r, 1.0, tolerance) << k;
        EXPECT_NEAR(std::fabs(m.mean[k]) * r, 1.0, tolerance) << k;
        if (sphere->points[k].z() < sphere->points[lowest].z())
            lowest = k;
    }
    // Upward-facing top bulges (positive), the bottom sags (negative).
    EXPECT_GT(m.mean[0], 0.0);
    EXPECT_LT(m.mean[lowest], 0.0);

    // Gauss-Bonnet: the angle deficits of a closed sphere add up to 4π
    // exactly, whatever the triangulation; only rounding remains.
    double total = 0.0;
    for (const auto& t : sphere->triangles) {
        for (std::uint64_t v : t.v)
            total += m.gaussian[v] * sphere->area(t) / 3.0;
    }
    EXPECT_NEAR(total, 4.0 * std::acos(-1.0), 1e-9);

    // Neighbouring normals turn by about 4.6 degrees: a small, non-zero
    // simple curvature everywhere.
    for (double v : m.simple) {
        EXPECT_GT(v, 0.0);
        EXPECT_LT(v, 0.2);
    }
}

TEST(CurvatureCalculatorTest, TubeHasZeroGaussianAndHalfMean)
{
    const double r = 3.0;
    const int around = 64;
    const int along = 9;
    const auto t = shapes::tube(r, around, along, 0.25);
    const MeshMeasures m = measure(t);
    for (int ring = 0; ring < along; ++ring) {
        const std::uint64_t top = std::uint64_t(ring * around);
        const std::uint64_t bottom = top + around / 2;
        if (ring == 0 || ring == along - 1) {
            // The open ends are boundary: no value.
            EXPECT_EQ(m.gaussian[top], kNull);
            EXPECT_EQ(m.mean[bottom], kNull);
            continue;
        }
        // The fan of a tube vertex unrolls flat: the angle sum is 2π up to
        // rounding. The mean differs from 1 / 2r by the chord error of 64
        // segments a ring (about 1e-3 relative).
        EXPECT_NEAR(m.gaussian[top], 0.0, 1e-9);
        EXPECT_NEAR(m.mean[top], 1.0 / (2.0 * r), 2e-3 / (2.0 * r));
        EXPECT_NEAR(m.mean[bottom], -1.0 / (2.0 * r), 2e-3 / (2.0 * r));
    }
}

TEST(CurvatureCalculatorTest, ParaboloidApexHasPrincipalCurvaturesTwoAAndTwoB)
{
    const double a = 0.1;
    const double b = 0.05;
    const int n = 6;
    const std::uint64_t c = shapes::heightFieldCentre(n);
    // The discretisation error falls with the square of the spacing: about
    // 5e-4 relative at 0.2 and 3e-5 at 0.05.
    struct Case
    {
        double spacing;
        double relativeTolerance;
    };
    for (const Case& k : {Case {0.2, 2e-3}, Case {0.05, 2e-4}}) {
        const auto dome =
            shapes::heightField([&](double x, double y) { return -(a * x * x + b * y * y); }, n, k.spacing);
        const MeshMeasures m = measure(dome);
        EXPECT_NEAR(m.mean[c], a + b, k.relativeTolerance * (a + b));
        EXPECT_NEAR(m.gaussian[c], 4 * a * b, k.relativeTolerance * 4 * a * b);
        const auto principal = principalFromMeanAndGaussian(m.mean[c], m.gaussian[c]);
        EXPECT_NEAR(principal.first, 2 * b, k.relativeTolerance * 2 * a);
        EXPECT_NEAR(principal.second, 2 * a, k.relativeTolerance * 2 * a);
    }
}

TEST(CurvatureCalculatorTest, PlaneIsFlatInsideAndEmptyOnTheBoundary)
{
    const int n = 3;
    const auto plane = shapes::heightField([](double x, double y) { return 0.3 * x - 0.2 * y + 4.0; }, n, 1.0);
    const MeshMeasures m = measure(plane);
    const int side = 2 * n + 1;
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            const std::uint64_t k = std::uint64_t(j * side + i);
            const bool boundary = i == 0 || j == 0 || i == side - 1 || j == side - 1;
            // Coplanar normals are equal to rounding: 1e-6 of a unit scale.
            EXPECT_NEAR(m.simple[k], 0.0, 1e-6) << k;
            if (boundary) {
                EXPECT_EQ(m.gaussian[k], kNull) << k;
                EXPECT_EQ(m.mean[k], kNull) << k;
            } else {
                EXPECT_NEAR(m.gaussian[k], 0.0, 1e-9) << k;
                EXPECT_NEAR(m.mean[k], 0.0, 1e-9) << k;
            }
        }
    }
}

TEST(CurvatureCalculatorTest, EmptyMeshAndUnusedKeysHoldTheNullValue)
{
    const MeshMeasures empty = measure(std::make_shared<CurvatureSurface>());
    for (const auto* list : {&empty.simple, &empty.gaussian, &empty.mean}) {
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ((*list)[0], kNull);
    }

    // Vertex 1 belongs to no triangle; the lists still reach key 4.
    std::vector<Point3<double>> points = {{0, 0, 0}, {9, 9, 9}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    const auto surface = std::make_shared<CurvatureSurface>(CurvatureSurface::fromArrays(points, {{0, 2, 4}, {0, 4, 3}}));
    const MeshMeasures m = measure(surface);
    for (const auto* list : {&m.simple, &m.gaussian, &m.mean}) {
        ASSERT_EQ(list->size(), 5u);
        EXPECT_EQ((*list)[1], kNull);
    }
    EXPECT_EQ(m.simple[0], 0.0);
}

TEST(CurvatureCalculatorTest, SimpleCurvatureOfAFoldedEdge)
{
    // Two triangles meeting at a right angle along the edge (0, 1): the
    // averaged normals of the hinge vertices are 45 degrees from each
    // face's, the tip normals 90 degrees apart.
    std::vector<Point3<double>> points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const auto surface = std::make_shared<CurvatureSurface>(CurvatureSurface::fromArrays(points, {{0, 1, 2}, {1, 0, 3}}));
    const MeshMeasures m = measure(surface);
    const double h45 = std::sqrt(1.0 - std::sqrt(0.5));
    // Tip 2 sees the edges to 0 and 1, both of length 1 and 45 degrees of turn.
    EXPECT_NEAR(m.simple[2], h45, 1e-12);
    // Vertex 0: hinge edge (0, 1) counted once per triangle with no turn, and
    // the edges to the tips with 45 degrees each.
    // The square root of the normal change turns a rounding of 1e-16 in the
    // dot product of the equal hinge normals into 1e-8.
    EXPECT_NEAR(m.simple[0], (0 + 0 + h45 + h45) / 4.0, 1e-7);
}

TEST(CurvatureCalculatorTest, ClassificationByPrincipalCurvatures)
{
    struct Case
    {
        double a;
        double b;
        double threshold;
        double value;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, 0.5, 0.2, "Plane"},
        {1, 1, 0.5, -2.5, "Dome"},
        {-1, -1, 0.5, 3.0, "Basin"},
        {1, -1, 0.5, -4.0, "Saddle"},
        {2, -1, 0.5, -0.5, "Antiformal Saddle"},
        {-2, 1, 0.5, 0.75, "Synformal Saddle"},
        // The sum 0.2 is below the threshold, but the positive mean overrides.
        {1, -0.8, 0.5, -0.5, "Antiformal Saddle"},
        {0.3, 2, 0.5, -1.5, "Antiform"},
        {-2, 0.3, 0.5, 2.0, "Synform"},
        // Curvatures that cancel exactly stay a saddle without a threshold.
        {1, -1, 0.0, -4.0, "Saddle"},
    };
    for (const Case& c : cases) {
        const double value = CurvatureCalculatorTestAccess::classify(c.a, c.b, c.threshold);
        EXPECT_EQ(value, c.value) << c.a << " " << c.b;
        EXPECT_EQ(CurvatureCalculator::geologicalClassification(value), c.name);
    }
    EXPECT_EQ(CurvatureCalculatorTestAccess::classify(std::nan(""), 1.0, 0.5), kNull);
    EXPECT_EQ(CurvatureCalculator::geologicalClassification(1.0), "Synformal Saddle");
    EXPECT_EQ(CurvatureCalculator::geologicalClassification(kNull), "Synformal Saddle");
}

TEST(CurvatureCalculatorTest, AnalyticSurfacesAreClassified)
{
    // Apex of each surface: principal curvatures from the mesh's mean and
    // Gaussian curvature, classified with a threshold of 1e-3, far above the
    // rounding noise of a plane and far below the curvatures (0.2 to 0.4).
    struct Case
    {
        const char* name;
        std::function<double(double, double)> f;
    };
    const Case cases[] = {
        {"Dome", [](double x, double y) { return -(0.1 * x * x + 0.05 * y * y); }},
        {"Basin", [](double x, double y) { return 0.1 * x * x + 0.05 * y * y; }},
        {"Synformal Saddle", [](double x, double y) { return 0.2 * x * x - 0.1 * y * y; }},
        {"Antiformal Saddle", [](double x, double y) { return -0.2 * x * x + 0.1 * y * y; }},
        {"Antiform", [](double x, double) { return -0.1 * x * x; }},
        {"Synform", [](double, double y) { return 0.1 * y * y; }},
        {"Plane", [](double x, double y) { return 0.3 * x + 0.1 * y; }},
    };
    const int n = 4;
    for (const Case& c : cases) {
        const MeshMeasures m = measure(shapes::heightField(c.f, n, 0.1));
        const std::uint64_t centre = shapes::heightFieldCentre(n);
        const auto k = principalFromMeanAndGaussian(m.mean[centre], m.gaussian[centre]);
        const double value = CurvatureCalculatorTestAccess::classify(k.first, k.second, 1e-3);
        EXPECT_EQ(CurvatureCalculator::geologicalClassification(value), c.name);
    }

    // A symmetric saddle: its curvatures cancel exactly only in the
    // fundamental-form step, where a height field's derivatives are exact.
    double kmax = 0.0;
    double kmin = 0.0;
    Point3<double> dmax;
    Point3<double> dmin;
    ASSERT_TRUE(CurvatureCalculatorTestAccess::heightField(0, 0, 1, 0, -1, 0, kmax, kmin, dmax, dmin));
    EXPECT_EQ(kmax, 1.0);
    EXPECT_EQ(kmin, -1.0);
    EXPECT_EQ(CurvatureCalculator::geologicalClassification(CurvatureCalculatorTestAccess::classify(kmin, kmax, 1e-3)),
        "Saddle");
}

TEST(CurvatureCalculatorTest, FundamentalFormsGivePrincipalCurvaturesAndDirections)
{
    double kmax = 0.0;
    double kmin = 0.0;
    Point3<double> dmax;
    Point3<double> dmin;
    // Apex of z = -(x² + y²) / 2: a unit dome. Exact inputs, so only the
    // eigen solver's rounding remains (1e-12).
    ASSERT_TRUE(CurvatureCalculatorTestAccess::heightField(0, 0, -1, 0, -1, 0, kmax, kmin, dmax, dmin));
    EXPECT_NEAR(kmax, 1.0, 1e-12);
    EXPECT_NEAR(kmin, 1.0, 1e-12);

    // Crest of the ridge z = -x² / 2 along a grid turned by 0.3 rad: the
    // strongest bending runs across the crest, along the grid's I axis,
    // which points along (cos θ, -sin θ) in the model.
    const double theta = 0.3;
    ASSERT_TRUE(CurvatureCalculatorTestAccess::heightField(0, 0, -1, 0, 0, theta, kmax, kmin, dmax, dmin));
    EXPECT_NEAR(kmax, 1.0, 1e-12);
    EXPECT_NEAR(kmin, 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(dmax.x()), std::cos(theta), 1e-12);
    EXPECT_NEAR(std::fabs(dmax.y()), std::sin(theta), 1e-12);
    EXPECT_LT(dmax.x() * dmax.y(), 0.0);
    EXPECT_NEAR(std::fabs(dmin.x()), std::sin(theta), 1e-12);
    EXPECT_NEAR(std::fabs(dmin.y()), std::cos(theta), 1e-12);

    // On a slope the directions are tangents pointing upwards.
    ASSERT_TRUE(CurvatureCalculatorTestAccess::heightField(0.5, 0, -1, 0, 0, 0, kmax, kmin, dmax, dmin));
    EXPECT_GT(dmax.z(), 0.0);
    EXPECT_NEAR(dmax.length(), 1.0, 1e-12);
    EXPECT_NEAR(dmax.z() / dmax.x(), 0.5, 1e-12);

    // A singular first form, or non-finite derivatives: nothing is written.
    kmax = kmin = 7.0;
    EXPECT_FALSE(CurvatureCalculatorTestAccess::principal(0, 0, 0, 1, 0, 1, 0, 0, 0, kmax, kmin, dmax, dmin));
    EXPECT_FALSE(
        CurvatureCalculatorTestAccess::heightField(std::nan(""), 0, -1, 0, 0, 0, kmax, kmin, dmax, dmin));
    EXPECT_EQ(kmax, 7.0);
    EXPECT_EQ(kmin, 7.0);
}

TEST(CurvatureCalculatorTest, AMeshIsMeasuredLikeItsSurface)
{
    // The same sphere as a triangle mesh, its triangle keys and neighbours
    // made by the mesh itself.
    const auto sphere = shapes::icosphere(2.0, 2);
    auto mesh = std::make_shared<nquarex::model::geo::geo_shapes::GeoTriangleMesh>();
    for (std::uint64_t k = 0; k < sphere->points.size(); ++k)
        mesh->addVertex(k, sphere->points[k]);
    for (const auto& t : sphere->triangles)
        mesh->addTriangle(t.v[0], t.v[1], t.v[2]);

    const MeshMeasures expected = measure(sphere);
    CurvatureCalculator calculator(mesh);
    calculator.guassian_curvature(CurvatureCalculator::GridGaussian);
    const std::vector<double> gaussian = calculator.gaussianVals();
    calculator.meanCurvature();
    const std::vector<double> mean = calculator.curvatureVals();
    ASSERT_EQ(gaussian.size(), expected.gaussian.size());
    ASSERT_EQ(mean.size(), expected.mean.size());
    // Equal up to the order of the sums over each vertex's triangles.
    for (std::size_t k = 0; k < gaussian.size(); ++k) {
        EXPECT_NEAR(gaussian[k], expected.gaussian[k], 1e-9) << k;
        EXPECT_NEAR(mean[k], expected.mean[k], 1e-9) << k;
    }
}
