#include "model/maths/KrigingSolver.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

using nquarex::model::CGSolver;
using nquarex::model::KrigingInputParameters;
using nquarex::model::KrigingSolver;
using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::GeoVertexCloud;

namespace {

// A smooth surface to sample: a gentle dome on a regional dip.
double surface(double x, double y)
{
    return 1000.0 - 0.2 * x + 0.1 * y + 40.0 * std::exp(-((x - 150) * (x - 150) + (y - 120) * (y - 120)) / 8000.0);
}

std::shared_ptr<GeoVertexCloud> scatteredPoints(int count, unsigned seed)
{
    auto cloud = std::make_shared<GeoVertexCloud>();
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0.0, 300.0);
    for (int i = 0; i < count; ++i) {
        const double x = u(gen), y = u(gen);
        cloud->addVertex(Point3<double>(x, y, surface(x, y)));
    }
    return cloud;
}

// The closed-box query of the solver, by brute force over the cloud.
KrigingSolver::BoxQuery boxQuery(const std::shared_ptr<GeoVertexCloud>& cloud)
{
    return [cloud](double minX, double minY, double maxX, double maxY, std::vector<std::uint64_t>& keys) {
        for (std::uint64_t i = 0; i < cloud->numberVertices(); ++i) {
            const Point3<double>& p = cloud->getVertexByIndex(i);
            if (p.x() >= minX && p.x() <= maxX && p.y() >= minY && p.y() <= maxY)
                keys.push_back(cloud->getVertexKeyFromIndex(i));
        }
    };
}

// Ordinary kriging solved directly, as a reference for the iterative solver:
// the system of covariances with the unbiasedness row, by LU decomposition.
void referenceKriging(const GeoVertexCloud& cloud, double x, double y, const KrigingInputParameters& p,
    double& estimate, double& variance)
{
    const int m = int(cloud.numberVertices());
    Eigen::MatrixXd a = Eigen::MatrixXd::Ones(m + 1, m + 1);
    Eigen::VectorXd b = Eigen::VectorXd::Ones(m + 1);
    a(m, m) = 0.0;
    auto cov = [&p](double h) { return KrigingSolver::covariance(h, p.range, p.nugget, p.sill, p.variogramModel); };
    for (int i = 0; i < m; ++i) {
        const Point3<double>& pi = cloud.getVertexByIndex(std::uint64_t(i));
        for (int j = 0; j < m; ++j) {
            const Point3<double>& pj = cloud.getVertexByIndex(std::uint64_t(j));
            a(i, j) = cov(std::hypot(pi.x() - pj.x(), pi.y() - pj.y()));
        }
        b(i) = cov(std::hypot(pi.x() - x, pi.y() - y));
    }
    const Eigen::VectorXd w = a.fullPivLu().solve(b);
    estimate = 0.0;
    double weighted = 0.0;
    for (int i = 0; i < m; ++i) {
        estimate += w(i) * cloud.getVertexByIndex(std::uint64_t(i)).z();
        weighted += w(i) * b(i);
    }
    variance = p.sill + p.nugget - weighted - w(m);
}

} // namespace

TEST(KrigingSolver, CovarianceAndVariogramModels)
{
    KrigingInputParameters p;
    EXPECT_EQ(KrigingSolver::covariance(0.0, p.range, p.nugget, p.sill, 0), 10.0);
    EXPECT_NEAR(KrigingSolver::covariance(100.0, p.range, p.nugget, p.sill, 0), 10.0 * std::exp(-1.0), 1e-12);
    EXPECT_EQ(KrigingSolver::variogram(0.0, p.range, p.nugget, p.sill, 0), 0.0);
    EXPECT_NEAR(KrigingSolver::variogram(100.0, p.range, p.nugget, p.sill, 0), 10.0 * (1 - std::exp(-1.0)), 1e-12);

    // The bounded models reach the sill at the range and stay there.
    for (int model : {1, 3, 4, 5}) {
        SCOPED_TRACE(model);
        EXPECT_NEAR(KrigingSolver::covariance(100.0, 100.0, 2.0, 10.0, model), 0.0, 1e-12);
        EXPECT_NEAR(KrigingSolver::variogram(100.0, 100.0, 2.0, 10.0, model), 12.0, 1e-12);
        EXPECT_EQ(KrigingSolver::covariance(100.5, 100.0, 2.0, 10.0, model), 0.0);
        EXPECT_EQ(KrigingSolver::variogram(100.5, 100.0, 2.0, 10.0, model), 12.0);
        EXPECT_EQ(KrigingSolver::covariance(0.0, 100.0, 2.0, 10.0, model), 10.0);
        EXPECT_EQ(KrigingSolver::variogram(0.0, 100.0, 2.0, 10.0, model), 2.0);
    }
    // The hole effect is zero wherever 2h/a is a whole number.
    EXPECT_NEAR(KrigingSolver::covariance(50.0, 100.0, 0.0, 10.0, 6), 0.0, 1e-12);
    EXPECT_NEAR(KrigingSolver::covariance(150.0, 100.0, 0.0, 10.0, 6), 0.0, 1e-12);
    EXPECT_EQ(KrigingSolver::covariance(0.0, 100.0, 0.0, 10.0, 6), 10.0);
    // No model behind the code: the absolute lag.
    EXPECT_EQ(KrigingSolver::covariance(-7.0, 100.0, 0.0, 10.0, 9), 7.0);
}

TEST(CGSolver, ConjugateGradientIteration)
{
    CGSolver one(1);
    one.matrix()[0] = 2.0;
    one.rhs()[0] = 4.0;
    one.startVector()[0] = 1.0;
    one.diagonal()[0] = 2.0;
    int iterations = -1;
    double residual = -1.0;
    EXPECT_TRUE(one.cg_solver(iterations, residual));
    EXPECT_EQ(iterations, 1);
    EXPECT_EQ(one.solution()[0], 2.0);
    EXPECT_EQ(residual, 0.0);

    // A start vector that already solves the system is the answer.
    one.startVector()[0] = 2.0;
    EXPECT_TRUE(one.cg_solver(iterations, residual));
    EXPECT_EQ(iterations, 0);
    EXPECT_EQ(one.solution()[0], 2.0);

    // With b = 0 the residual is measured absolutely.
    one.rhs()[0] = 0.0;
    one.startVector()[0] = 0.1;
    one.setMaxIterations(0);
    EXPECT_FALSE(one.cg_solver(iterations, residual));
    EXPECT_NEAR(residual, 0.2, 1e-15);

    // A symmetric positive definite system that needs several steps; one
    // step allowed is not enough.
    CGSolver three(3);
    const double a[9] = {4, 1, 0, 1, 3, 1, 0, 1, 2};
    std::copy(a, a + 9, three.matrix());
    const double b[3] = {1, 2, 3};
    std::copy(b, b + 3, three.rhs());
    std::fill(three.diagonal(), three.diagonal() + 3, 1.0);
    std::fill(three.startVector(), three.startVector() + 3, 0.0);
    three.setMaxIterations(1);
    EXPECT_FALSE(three.cg_solver(iterations, residual));
    EXPECT_GT(residual, three.tolerance());
    three.setMaxIterations(1000);
    three.setTolerance(1e-12);
    ASSERT_TRUE(three.cg_solver(iterations, residual));
    EXPECT_LE(iterations, 4);
    double ax[3];
    three.multiplyByColumnVector(three.solution(), ax);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(ax[i], b[i], 1e-10);

    EXPECT_THROW(three.setSize(4), nquarex::Exception);
    double out[3];
    three.add(b, 1.5, out);
    EXPECT_EQ(out[2], 4.5);
}

TEST(KrigingSolver, AnisotropyMatrix)
{
    KrigingInputParameters p;
    p.anisotropic = true;
    p.anisotropyAzimuth = 37.0;
    KrigingSolver isotropic(3, p, 2);
    ASSERT_NE(isotropic.anisotropyMatrix(), nullptr);
    EXPECT_NEAR(isotropic.anisotropyMatrix()[0], 1.0, 1e-15);
    EXPECT_NEAR(isotropic.anisotropyMatrix()[1], 0.0, 1e-15);
    EXPECT_NEAR(isotropic.anisotropyMatrix()[3], 1.0, 1e-15);

    p.anisotropyAzimuth = 90.0;
    p.anisotropyRatio = 2.0;
    isotropic.setAnisotropyMatrix(p);
    EXPECT_NEAR(isotropic.anisotropyMatrix()[0], 4.0, 1e-14);
    EXPECT_NEAR(isotropic.anisotropyMatrix()[2], 0.0, 1e-14);
    EXPECT_NEAR(isotropic.anisotropyMatrix()[3], 1.0, 1e-14);

    p.anisotropic = false;
    EXPECT_EQ(KrigingSolver(3, p, 2).anisotropyMatrix(), nullptr);
}

// Every variogram model, checked against the kriging system solved directly.
// The iteration stops at a relative residual of 5e-4, so the estimates agree
// to about 1 % of the surface's relief (about 100 m here) and the variances
// to a few per cent of the sill. The Gaussian model, whose systems are the
// worst conditioned, gets a shorter range, as a geologist would give it.
class KrigingModels : public ::testing::TestWithParam<int>
{
};

TEST_P(KrigingModels, EstimatesMatchTheDirectSolution)
{
    const auto cloud = scatteredPoints(12, 5);
    KrigingInputParameters p;
    p.variogramModel = GetParam();
    p.range = GetParam() == 2 ? 90.0 : 250.0;
    p.sill = 10.0;
    p.nugget = 0.5;
    KrigingSolver solver(13, p, 12);
    for (const auto& xy : {std::pair<double, double>(100, 100), {210, 60}, {40, 250}, {150, 150}}) {
        double estimate = 0.0, variance = 0.0, refEstimate = 0.0, refVariance = 0.0;
        ASSERT_TRUE(solver.ordinaryKrigingValue(cloud, xy.first, xy.second, p, estimate, variance))
            << xy.first << ", " << xy.second;
        referenceKriging(*cloud, xy.first, xy.second, p, refEstimate, refVariance);
        EXPECT_NEAR(estimate, refEstimate, 1.0);
        EXPECT_NEAR(variance, refVariance, 0.05 * p.sill);
        // An unbiased interpolator of a smooth surface lands near it.
        EXPECT_NEAR(estimate, surface(xy.first, xy.second), 25.0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryVariogram, KrigingModels, ::testing::Range(0, 7));

TEST(KrigingSolver, NeighbourSelection)
{
    // A 5 x 5 grid of points 10 m apart around (20, 20).
    auto cloud = std::make_shared<GeoVertexCloud>();
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            cloud->addVertex(Point3<double>(10.0 * i, 10.0 * j, double(i + j)));
    KrigingInputParameters p;
    p.searchRadius = 25.0;
    p.pointsPerQuadrant = 5;
    KrigingSolver solver(4 * 5 + 1, p, 100);
    double x = 21.0, y = 20.0;
    double estimate = -1.0, variance = -1.0;
    // South-west of (21, 20) within 25 m: 3 columns x 3 rows = 9 candidates,
    // of which the 5 nearest are kept; the row y = 20 lies on the border of
    // the southern and northern quadrants and is found twice.
    ASSERT_TRUE(solver.ordinaryKrigingValueWithQuadrantSearch(cloud, x, y, p, boxQuery(cloud), estimate, variance));
    EXPECT_EQ(solver.neighbourCount(), 5 + 5 + 5 + 5);
    int onTheLine = 0;
    for (int i = 0; i < solver.neighbourCount(); ++i)
        onTheLine += cloud->getVertexByKey(solver.neighbourKeys()[std::size_t(i)]).y() == 20.0;
    EXPECT_GE(onTheLine, 4);
    // A plane sampled exactly is reproduced by kriging's unbiasedness.
    EXPECT_NEAR(estimate, 2.1 + 2.0, 0.05);

    // Too few points in the window: false, outputs untouched.
    p.searchRadius = 5.0;
    x = 55.0;
    estimate = variance = -1.0;
    EXPECT_FALSE(solver.ordinaryKrigingValueWithQuadrantSearch(cloud, x, y, p, boxQuery(cloud), estimate, variance));
    EXPECT_EQ(estimate, -1.0);
    EXPECT_EQ(variance, -1.0);

    // Radius -1: every vertex, which needs a capacity of the count + 1.
    p.searchRadius = -1.0;
    x = 21.0;
    EXPECT_FALSE(solver.ordinaryKrigingValue(cloud, x, y, p, boxQuery(cloud), estimate, variance));
    KrigingSolver large(26, p, 25);
    EXPECT_TRUE(large.ordinaryKrigingValue(cloud, x, y, p, boxQuery(cloud), estimate, variance));
    EXPECT_EQ(large.neighbourCount(), 25);
}

TEST(KrigingSolver, InverseDistanceEstimates)
{
    auto cloud = std::make_shared<GeoVertexCloud>();
    cloud->addVertex(Point3<double>(0, 0, 10));
    cloud->addVertex(Point3<double>(10, 0, 20));
    cloud->addVertex(Point3<double>(0, 30, 100));
    KrigingInputParameters p;
    KrigingSolver solver(4, p, 3);
    double value = 0.0;
    ASSERT_TRUE(solver.estimatedInverseDistanceValue(cloud, 10.0, 0.0, p, value));
    EXPECT_EQ(value, 20.0);

    // Weights 1/d²: 1/25, 1/25 and 1/(25 + 900).
    ASSERT_TRUE(solver.estimatedInverseDistanceValue(cloud, 5.0, 0.0, p, value));
    const double w3 = 1.0 / 925.0;
    EXPECT_NEAR(value, (10.0 / 25 + 20.0 / 25 + 100.0 * w3) / (2.0 / 25 + w3), 1e-12);

    // The radius border counts.
    p.searchRadius = 5.0;
    ASSERT_TRUE(solver.estimatedInverseDistanceValue(cloud, 5.0, 0.0, p, value));
    EXPECT_DOUBLE_EQ(value, 15.0);
    p.searchRadius = 4.0;
    EXPECT_FALSE(solver.estimatedInverseDistanceValue(cloud, 5.0, 0.0, p, value));

    p.searchRadius = 50.0;
    ASSERT_TRUE(solver.estimatedInverseDistanceValue(cloud, 0.0, 30.0, boxQuery(cloud), p, value));
    EXPECT_EQ(value, 100.0);
}

TEST(KrigingSolver, SearchesThroughTheVertexTree)
{
    const auto cloud = scatteredPoints(60, 9);
    KrigingSolver::KDTree2D tree;
    for (std::uint64_t i = 0; i < cloud->numberVertices(); ++i) {
        const Point3<double>& p = cloud->getVertexByIndex(i);
        tree.insert({p.x(), p.y()}, cloud->getVertexKeyFromIndex(i));
    }
    KrigingInputParameters p;
    p.searchRadius = 80.0;
    p.pointsPerQuadrant = 4;
    KrigingSolver byTree(17, p, 60), byScan(17, p, 60);
    double x = 140.0, y = 160.0, x2 = 140.0, y2 = 160.0;
    double e1 = 0, v1 = 0, e2 = 0, v2 = 0;
    ASSERT_TRUE(byTree.ordinaryKrigingValueWithQuadrantSearch(cloud, x, y, p, &tree, e1, v1));
    ASSERT_TRUE(byScan.ordinaryKrigingValueWithQuadrantSearch(cloud, x2, y2, p, boxQuery(cloud), e2, v2));
    // The same neighbours found in another order: only the iteration's
    // rounding differs.
    EXPECT_NEAR(e1, e2, 1e-5);
    EXPECT_NEAR(v1, v2, 1e-5);
    EXPECT_LE(byTree.neighbourCount(), 16);
    double idw = 0.0;
    ASSERT_TRUE(byTree.estimatedInverseDistanceValue(cloud, x, y, &tree, p, idw));
    EXPECT_NEAR(idw, surface(x, y), 30.0);
}
