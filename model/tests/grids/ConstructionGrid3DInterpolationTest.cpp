#include "model/geo/geo_shapes/ConstructionGrid3D.h"

#include <gtest/gtest.h>

#include <cmath>

using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::ConstructionGrid3D;

namespace {

using P = ConstructionGrid3D::Point;

// Blends of a few exact values: 1e-12 absorbs the divisions' rounding.
constexpr double kTol = 1e-12;

void add(ConstructionGrid3D& grid, int i, int j, double z, int kind, double displacement = 0.0)
{
    P p;
    p.z = z;
    p.kind = kind;
    p.displacement = displacement;
    grid.addPoint(i, j, p);
}

ConstructionGrid3D grid(int ni, int nj)
{
    return ConstructionGrid3D(Point3<double>(0, 0, 0), 1.0, 1.0, ni, nj, 0.0);
}

} // namespace

TEST(ConstructionGrid3DInterpolationTest, ColumnBlend)
{
    P above;
    above.z = 10.0;
    above.displacement = 4.0;
    P below;
    below.z = 0.0;
    below.propertyValue1 = 2.0;
    P out;
    out.horizon = 77;
    ASSERT_TRUE(ConstructionGrid3D::calculateAveragePoint(2.5, &above, &below, out));
    EXPECT_NEAR(out.z, 2.5, kTol);
    EXPECT_NEAR(out.displacement, 1.0, kTol);
    EXPECT_NEAR(out.propertyValue1, 1.5, kTol);
    EXPECT_EQ(out.horizon, 77u);
    ASSERT_TRUE(ConstructionGrid3D::calculateAveragePoint(2.5, &above, nullptr, out));
    EXPECT_EQ(out.z, 10.0);
    EXPECT_EQ(out.horizon, above.horizon);
    EXPECT_FALSE(ConstructionGrid3D::calculateAveragePoint(2.5, nullptr, nullptr, out));
}

TEST(ConstructionGrid3DInterpolationTest, BilinearOverPresentCorners)
{
    ConstructionGrid3D g = grid(2, 2);
    add(g, 0, 0, 0.0, P::Top);
    add(g, 1, 0, 10.0, P::Top);
    add(g, 0, 1, 0.0, P::Top);
    add(g, 1, 1, 10.0, P::Top);
    P out;
    ASSERT_TRUE(g.getInterpolatedPoint(Point3<double>(0.5, 0.5, 3.0), out));
    EXPECT_NEAR(out.z, 5.0, kTol);

    ConstructionGrid3D missing = grid(2, 2);
    add(missing, 0, 0, 0.0, P::Top);
    add(missing, 1, 0, 10.0, P::Top);
    add(missing, 0, 1, 0.0, P::Top);
    ASSERT_TRUE(missing.getInterpolatedPoint(Point3<double>(0.5, 0.5, 3.0), out));
    EXPECT_NEAR(out.z, 10.0 / 3.0, kTol);
    EXPECT_FALSE(grid(2, 2).getInterpolatedPoint(Point3<double>(0.5, 0.5, 3.0), out));
    EXPECT_FALSE(g.getInterpolatedPoint(Point3<double>(-0.5, 0.5, 3.0), out));
}

TEST(ConstructionGrid3DInterpolationTest, LevelsBeyondTheColumnAndTheLastBand)
{
    ConstructionGrid3D g = grid(2, 2);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            add(g, i, j, 10.0, P::Top, 1.0);
            add(g, i, j, 0.0, P::Base, 3.0);
        }
    }
    P out;
    ASSERT_TRUE(g.getInterpolatedPoint(Point3<double>(0.3, 0.6, 50.0), out));
    EXPECT_NEAR(out.z, 10.0, kTol);
    ASSERT_TRUE(g.getInterpolatedPoint(Point3<double>(0.3, 0.6, -50.0), out));
    EXPECT_NEAR(out.displacement, 3.0, kTol);
    ASSERT_TRUE(g.getInterpolatedPoint(Point3<double>(0.3, 0.6, 5.0), out));
    EXPECT_NEAR(out.displacement, 2.0, kTol);

    // Beyond the last node row the general blend renormalises; the top and
    // base variants need a whole cell.
    const Point3<double> band(1.5, 0.5, 5.0);
    EXPECT_TRUE(g.getInterpolatedPoint(band, out));
    EXPECT_FALSE(g.getInterpolatedBasePoint(band, out, P::Base));
    ASSERT_TRUE(g.getInterpolatedBasePoint(Point3<double>(0.5, 0.5, 0.0), out, P::Base));
    EXPECT_NEAR(out.z, 0.0, kTol);
    ASSERT_TRUE(g.getInterpolatedTopPoint(0, 0, 0.5, 0.5, band, out, P::Top));
    EXPECT_NEAR(out.z, 10.0, kTol);
    EXPECT_FALSE(g.getInterpolatedTopPoint(0, 0, 0.5, 0.5, band, out, P::Intermediate));
}

TEST(ConstructionGrid3DInterpolationTest, BelowTopElevationAndAboveTop)
{
    ConstructionGrid3D g = grid(2, 2);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            add(g, i, j, 10.0, P::Top);
            add(g, i, j, 6.0 + i, P::Intermediate);
            add(g, i, j, 0.0, P::Base);
        }
    }
    double z = 0.0;
    ASSERT_TRUE(g.getInterpolatedTop(0, 0, 0.5, 0.5, z));
    EXPECT_NEAR(z, 6.5, kTol);
    EXPECT_TRUE(g.vertexAboveTop(Point3<double>(0.5, 0.5, 7.0)));
    EXPECT_FALSE(g.vertexAboveTop(Point3<double>(0.5, 0.5, 6.0)));

    ConstructionGrid3D noTop = grid(2, 2);
    add(noTop, 0, 0, 5.0, P::Intermediate);
    add(noTop, 0, 0, 1.0, P::Base);
    EXPECT_FALSE(noTop.getInterpolatedTop(0, 0, 0.0, 0.0, z));
}

TEST(ConstructionGrid3DInterpolationTest, NineNodeAndSmoothedAveragesKeepUniformDisplacement)
{
    ConstructionGrid3D g = grid(4, 4);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            add(g, i, j, 10.0, P::Top, 2.5);
            add(g, i, j, 0.0, P::Base, 2.5);
        }
    }
    P out;
    for (const Point3<double>& p : {Point3<double>(1.3, 1.7, 4.0), Point3<double>(0.2, 2.9, 4.0)}) {
        ASSERT_TRUE(g.getInterpolatedPoint9(p, out));
        EXPECT_NEAR(out.displacement, 2.5, kTol);
        ASSERT_TRUE(g.getInterpolatedPoint9Above(p, out));
        EXPECT_NEAR(out.displacement, 2.5, kTol);
    }
    ASSERT_TRUE(g.getInterpolatedBasePoint9(Point3<double>(1.3, 1.7, 0.0), out, P::Base));
    EXPECT_NEAR(out.displacement, 2.5, kTol);

    // Sections: row 0 at the level -y; a displacement rising along I is
    // smoothed by its neighbours with weights sin(0.5).
    ConstructionGrid3D section = grid(5, 1);
    for (int i = 0; i < 5; ++i) {
        add(section, i, 0, 0.0, P::Top, double(i));
        add(section, i, 0, -10.0, P::Base, double(i));
    }
    ASSERT_TRUE(section.getInterpolatedPoint2D(Point3<double>(2.0, 5.0, 0.0), out));
    EXPECT_NEAR(out.z, -5.0, kTol);
    EXPECT_NEAR(out.displacement, 2.0, kTol);
    ASSERT_TRUE(section.getSmoothedInterpolatedPoint2D(Point3<double>(2.0, 5.0, 0.0), out, 1, 0.0));
    const double w = std::sin(0.5);
    EXPECT_NEAR(out.displacement, (2.0 + w * 1.0 + w * 3.0) / (1.0 + 2.0 * w), kTol);

    P found;
    ASSERT_TRUE(section.getReverseInterpolatedPoint(Point3<double>(3.0, 8.0, 0.0), found));
    EXPECT_EQ(found.z, -10.0);
    EXPECT_FALSE(section.getReverseInterpolatedPoint(Point3<double>(9.0, 8.0, 0.0), found));
}
