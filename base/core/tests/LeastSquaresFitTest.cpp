#include "base/core/LeastSquaresFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace rkx::rkUtils::rkMath;

// Exact polynomial data: the fit reproduces it up to rounding in the normal equations.
constexpr double kTol = 1e-9;

TEST(LeastSquaresFit, StraightLineAndMean)
{
    const std::vector<double> x = {0, 1, 2}, y = {1, 3, 5};
    const LeastSquaresFit fit(x, y, false);
    EXPECT_EQ(&fit.getX(), &x);
    EXPECT_EQ(&fit.getY(), &y);

    bool ok = false;
    std::vector<double> c = fit.fit(1, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[0], 1.0, kTol);
    EXPECT_NEAR(c[1], 2.0, kTol);

    const OneVariablePolynomial<double> p = fit.fitPolynomial(1, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(p.getNumberOfTerms(), 2);
    EXPECT_NEAR(p.getTerms()[0].getCoefficient(), 1.0, kTol);
    EXPECT_EQ(p.getTerms()[0].getExponents()[0], 0);
    EXPECT_NEAR(p.getTerms()[1].getCoefficient(), 2.0, kTol);
    EXPECT_EQ(p.getTerms()[1].getExponents()[0], 1);
    EXPECT_NEAR(p.evaluate(10.0), 21.0, kTol);

    c = fit.fit(0, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0], 3.0, kTol);
}

TEST(LeastSquaresFit, QuadraticInterpolatesThreeSamples)
{
    const std::vector<double> x = {0, 1, 2}, y = {1, 3, 5.5};
    bool ok = false;
    const OneVariablePolynomial<double> p = LeastSquaresFit(x, y, false).fitPolynomial(2, ok);
    ASSERT_TRUE(ok);
    for (std::size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(p.evaluate(x[i]), y[i], kTol);
}

TEST(LeastSquaresFit, CubicOfMapCoordinates)
{
    // Shifted map coordinates over a kilometre, the way polylines are smoothed.
    std::vector<double> x, y;
    for (int i = 0; i <= 20; ++i) {
        const double t = 50.0 * i;
        x.push_back(t);
        y.push_back(5.0 + 0.5 * t - 0.001 * t * t + 2e-6 * t * t * t);
    }
    bool ok = false;
    const std::vector<double> c = LeastSquaresFit(x, y, false).fit(3, ok);
    ASSERT_TRUE(ok);
    EXPECT_NEAR(c[0], 5.0, 1e-6);
    EXPECT_NEAR(c[1], 0.5, 1e-8);
    EXPECT_NEAR(c[2], -0.001, 1e-10);
    EXPECT_NEAR(c[3], 2e-6, 1e-13);
}

TEST(LeastSquaresFit, ScaledFitKeepsScaledCoefficients)
{
    const std::vector<double> x = {0, 2, 4}, y = {0, 4, 8};
    bool ok = false;
    const std::vector<double> c = LeastSquaresFit(x, y, true).fit(1, ok);
    ASSERT_TRUE(ok);
    EXPECT_NEAR(c[0], 0.0, kTol);
    EXPECT_NEAR(c[1], 1.0, kTol);
}

TEST(LeastSquaresFit, DegenerateFitsAreRefused)
{
    struct Case
    {
        const char* name;
        std::vector<double> x, y;
        bool scale;
        int degree;
    };
    const Case cases[] = {
        {"no samples", {}, {}, false, 1},
        // More coefficients than distinct abscissae: once reported as a fit.
        {"cubic through three samples", {0, 1, 2}, {1, 3, 5.5}, false, 3},
        {"line through one abscissa", {2, 2, 2}, {1, 3, 5}, false, 1},
        {"lengths differ", {0, 1, 2}, {1, 3}, false, 1},
        // Scaling by a range of 0 made every coefficient NaN.
        {"scaling all x equal", {2, 2, 2}, {1, 3, 5}, true, 0},
        {"scaling all y equal", {0, 1, 2}, {4, 4, 4}, true, 1},
        {"not finite", {0, 1, 2}, {1, 1e308, -1e308}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LeastSquaresFit fit(c.x, c.y, c.scale);
        bool ok = true;
        EXPECT_TRUE(fit.fit(c.degree, ok).empty());
        EXPECT_FALSE(ok);
        ok = true;
        EXPECT_EQ(fit.fitPolynomial(c.degree, ok).getNumberOfTerms(), 0);
        EXPECT_FALSE(ok);
    }

    // A horizontal line is still fitted without scaling.
    const std::vector<double> x = {0, 1, 2}, flat = {4, 4, 4};
    bool ok = false;
    const std::vector<double> c = LeastSquaresFit(x, flat, false).fit(1, ok);
    ASSERT_TRUE(ok);
    EXPECT_NEAR(c[0], 4.0, kTol);
    EXPECT_NEAR(c[1], 0.0, kTol);
}

TEST(LeastSquaresFit, NegativeDegreeThrows)
{
    const std::vector<double> x = {0, 1}, y = {0, 1};
    bool ok = false;
    try {
        LeastSquaresFit(x, y, false).fit(-1, ok);
        FAIL() << "no exception";
    } catch (const InvalidArgumentException& e) {
        EXPECT_STREQ(e.what(), "FullMatrix.FullMatrix(...,r,c,...)");
    }
}

TEST(LeastSquaresFit, RefersToCallersData)
{
    std::vector<double> x = {0, 1, 2}, y = {1, 3, 5};
    const LeastSquaresFit fit(x, y, false);
    bool ok = false;
    EXPECT_NEAR(fit.fit(1, ok)[1], 2.0, kTol);
    y = {1, 4, 7};
    EXPECT_NEAR(fit.fit(1, ok)[1], 3.0, kTol);
}

} // namespace
