#include "platform/mba/MBA.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

struct Samples
{
    std::shared_ptr<std::vector<double>> x = std::make_shared<std::vector<double>>();
    std::shared_ptr<std::vector<double>> y = std::make_shared<std::vector<double>>();
    std::shared_ptr<std::vector<double>> z = std::make_shared<std::vector<double>>();
};

template<class F>
Samples sample(F f, int n)
{
    Samples s;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const double x = double(i) / n, y = double(j) / n;
            s.x->push_back(x);
            s.y->push_back(y);
            s.z->push_back(f(x, y));
        }
    return s;
}

} // namespace

TEST(MBATest, RefinementKeepsTheSurface)
{
    UCBspl::SplineSurface coarse(0, 0, 1, 1, 3, 2);
    for (int j = -1; j <= 3; ++j)
        for (int i = -1; i <= 4; ++i)
            coarse.phi(i, j) = std::sin(1.3 * i + 0.7 * j);
    const UCBspl::SplineSurface fine = coarse.refined();
    for (double u = 0; u <= 1.0; u += 0.05)
        for (double v = 0; v <= 1.0; v += 0.05)
            EXPECT_NEAR(fine.f(u, v), coarse.f(u, v), 1e-12) << u << " " << v;
}

TEST(MBATest, ApproximatesSmoothSurfacesBetterWithMoreLevels)
{
    // Each level fits what the coarser ones left, so the error at the
    // samples shrinks level by level, down to fitting them once the
    // lattice is finer than the samples.
    const auto plane = [](double x, double y) { return 2.0 + 3.0 * x - 1.5 * y; };
    const auto bump = [](double x, double y) { return std::exp(-8.0 * ((x - 0.5) * (x - 0.5) + (y - 0.4) * (y - 0.4))); };
    for (const bool isPlane : {true, false}) {
        const Samples s = isPlane ? sample(plane, 30) : sample(bump, 30);
        double previous = 1e300;
        for (const int levels : {1, 3, 5, 7}) {
            MBA mba(s.x, s.y, s.z);
            mba.MBAalg(1, 1, levels);
            double worst = 0.0;
            for (std::size_t p = 0; p < s.x->size(); ++p)
                worst = std::max(worst, std::fabs(mba.getSplineSurface().f((*s.x)[p], (*s.y)[p]) - (*s.z)[p]));
            EXPECT_LE(worst, previous + 1e-12) << levels;
            previous = worst;
        }
        // Seven levels (64 by 64 cells) over 31 by 31 samples.
        EXPECT_LT(previous, 1e-3) << (isPlane ? "plane" : "bump");
    }
}

TEST(MBATest, FollowsASmoothSurfaceBetweenTheSamples)
{
    const auto bump = [](double x, double y) { return std::exp(-8.0 * ((x - 0.5) * (x - 0.5) + (y - 0.4) * (y - 0.4))); };
    const Samples s = sample(bump, 30);
    MBA mba(s.x, s.y, s.z);
    mba.MBAalg(2, 2, 4, 0);
    double worst = 0.0;
    for (int j = 0; j < 30; ++j)
        for (int i = 0; i < 30; ++i) {
            const double x = (i + 0.5) / 30, y = (j + 0.5) / 30;
            worst = std::max(worst, std::fabs(mba.getSplineSurface().f(x, y) - bump(x, y)));
        }
    // The bump peaks at 1; between samples 1/30 apart the 16 by 16 lattice
    // stays within a few thousandths of it.
    EXPECT_LT(worst, 1e-2);
}

TEST(MBATest, RefusesPointsWithoutArea)
{
    Samples s;
    s.x->assign({1, 1}), s.y->assign({0, 1}), s.z->assign({0, 0});
    MBA mba(s.x, s.y, s.z);
    EXPECT_THROW(mba.MBAalg(1, 1, 1), std::invalid_argument);
}
