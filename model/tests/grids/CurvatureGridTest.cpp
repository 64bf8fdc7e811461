#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/geo/geo_shapes/CurvatureCalculator.h"
#include "model/tests/grids/CurvatureTestShapes.h"

#include <gtest/gtest.h>

#include <functional>

using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::BaseGrid;
using nquarex::model::geo::geo_shapes::CurvatureCalculator;
namespace shapes = nquarex::model::geo::geo_shapes::testing;

namespace {

const int kN = 5;
const double kH = 0.25;

// The grid's nodes sit on the surface's vertices, so the sampled heights are
// the vertices' own and the centred second differences of a quadratic are
// exact: only rounding remains, 1e-9 covers it.
constexpr double kTol = 1e-9;

BaseGrid matchingGrid()
{
    return BaseGrid(Point3<double>(-kN * kH, -kN * kH, 0.0), kH, kH, 2 * kN + 1, 2 * kN + 1, 0.0);
}

} // namespace

TEST(CurvatureGridTest, ApexValuesAndClassesOfQuadraticSurfaces)
{
    struct Case
    {
        const char* name;
        std::function<double(double, double)> f;
        double kmax;
        double kmin;
    };
    const Case cases[] = {
        {"Dome", [](double x, double y) { return -(x * x + y * y) / 2.0; }, 1.0, 1.0},
        {"Basin", [](double x, double y) { return (x * x + y * y) / 2.0; }, -1.0, -1.0},
        {"Antiform", [](double x, double) { return -x * x / 2.0; }, 1.0, 0.0},
        {"Synform", [](double x, double) { return x * x / 2.0; }, 0.0, -1.0},
        {"Saddle", [](double x, double y) { return (y * y - x * x) / 2.0; }, 1.0, -1.0},
        {"Plane", [](double x, double y) { return 0.2 * x - 0.1 * y; }, 0.0, 0.0},
    };
    const std::uint64_t centre = shapes::heightFieldCentre(kN);
    for (const Case& c : cases) {
        CurvatureCalculator calculator(shapes::heightField(c.f, kN, kH));
        const auto sampled = calculator.guassian_curvature(
            CurvatureCalculator::GridGeological, matchingGrid(), 0.1, true, true, false);
        ASSERT_TRUE(sampled);
        EXPECT_TRUE(sampled->isComplete());
        EXPECT_NEAR(calculator.kmaxVals()[centre], c.kmax, kTol) << c.name;
        EXPECT_NEAR(calculator.kminVals()[centre], c.kmin, kTol) << c.name;
        EXPECT_NEAR(calculator.kmeanVals()[centre], (c.kmax + c.kmin) / 2.0, kTol) << c.name;
        EXPECT_EQ(CurvatureCalculator::geologicalClassification(calculator.geologicalVals()[centre]), c.name);
        EXPECT_EQ(calculator.curvatureVals()[centre], calculator.geologicalVals()[centre]);
    }
}

TEST(CurvatureGridTest, ModesListsAndFaces)
{
    const auto dome = shapes::heightField([](double x, double y) { return -(x * x + y * y) / 2.0; }, kN, kH);
    const std::uint64_t centre = shapes::heightFieldCentre(kN);
    CurvatureCalculator calculator(dome);
    calculator.calculate_curvature(
        CurvatureCalculator::GridCurvature, CurvatureCalculator::GridGaussian, matchingGrid(), 0.1);
    EXPECT_NEAR(calculator.curvatureVals()[centre], 1.0, kTol);
    // All flags false: only the value list changes.
    EXPECT_TRUE(calculator.kmaxVals().empty());
    EXPECT_TRUE(calculator.geologicalVals().empty());

    calculator.guassian_curvature(CurvatureCalculator::GridGeological, matchingGrid(), 0.1, false, false, false);
    EXPECT_EQ(calculator.kmaxVals().size(), dome->points.size());
    EXPECT_EQ(calculator.geologicalVals()[centre], CurvatureCalculator::null_val());

    calculator.guassian_curvature(CurvatureCalculator::GridMean, matchingGrid(), 0.1, false, false, true);
    EXPECT_EQ(calculator.curvatureVals().size(), dome->triangles.size());

    // A threshold factor of 10 makes every curvature fall below T: Plane.
    calculator.guassian_curvature(CurvatureCalculator::GridGeological, matchingGrid(), 10.0, false, true, false);
    EXPECT_EQ(CurvatureCalculator::geologicalClassification(calculator.geologicalVals()[centre]), "Plane");

    // Grid mode 1 of the triangle measure ignores the grid mode.
    CurvatureCalculator a(dome);
    CurvatureCalculator b(dome);
    a.calculate_curvature(CurvatureCalculator::TriangleGaussianCurvature, CurvatureCalculator::GridGaussian,
        matchingGrid(), 0.0);
    b.calculate_curvature(CurvatureCalculator::TriangleGaussianCurvature, CurvatureCalculator::GridMaximum,
        matchingGrid(), 0.0);
    EXPECT_EQ(a.curvatureVals(), b.curvatureVals());
}
