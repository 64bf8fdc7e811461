#include "base/core/gdfTransMatrix.h"
#include "base/core/gdfVertex.h"
#include "base/core/rkSurveyCoordinatePoints.h"
#include "base/core/rkSurveyCoordinates.h"
#include "base/core/rkSurveyPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

// World positions of a few hundred metres through a handful of matrix
// products: rounding stays far below a millimetre.
constexpr double kTol = 1e-9;

void expectPoint(const rkSurveyPoint& p, double inl, double xl, double x, double y, double tol = kTol)
{
    EXPECT_EQ(p.inlineNumber, inl);
    EXPECT_EQ(p.xlineNumber, xl);
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

void expectSamePoint(const rkSurveyPoint& a, const rkSurveyPoint& b)
{
    EXPECT_EQ(a.inlineNumber, b.inlineNumber);
    EXPECT_EQ(a.xlineNumber, b.xlineNumber);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
}

// Feeds a regular grid to a gatherer as a reader does, inline by inline.
// position(inline, crossline) gives the world x, y of a trace.
void feedGrid(rkSurveyCoordinatePoints& g, int firstInline, int lastInline, int inlineStep, int firstXline,
    int lastXline, int xlineStep, const std::function<gdfVertex(int, int)>& position)
{
    for (int i = firstInline; i <= lastInline; i += inlineStep) {
        for (int j = firstXline; j <= lastXline; j += xlineStep) {
            const gdfVertex p = position(i, j);
            g.AddPoint(p.x(), p.y(), i, j);
            g.AddStoredPoint(p.x(), p.y(), i, j);
        }
    }
    g.End();
}

void setExamplePoints(rkSurveyCoordinates& s)
{
    s.SetOne(10, 20, 500, 500);
    s.SetTwo(10, 30, 500, 600);
    s.SetThree(20, 20, 600, 500);
}

TEST(SurveyCoordinates, DefaultSurvey)
{
    rkSurveyCoordinates s;
    EXPECT_TRUE(s.DefaultsSet());
    EXPECT_FALSE(s.Valid());
    EXPECT_EQ(s.inlines(), 101);
    EXPECT_EQ(s.xlines(), 101);
    EXPECT_EQ(s.inlineDistance(), 12.5);
    EXPECT_EQ(s.xlineDistance(), 12.5);
    EXPECT_TRUE(s.TwoFaultFlags());
    EXPECT_EQ(s.LineType(), rkSurveyCoordinates::DEFAULT_TYPE);
    EXPECT_TRUE(s.SurveyToWorld().isIdentity());

    ASSERT_TRUE(s.CalculateTransMatrices());
    EXPECT_TRUE(s.Valid());
    EXPECT_TRUE(s.DefaultsSet()); // the points are not moved for the default survey
    EXPECT_NEAR(s.GridRotation(), -90.0, 1e-12);
    // The default grid is mirrored against the world.
    gdfVertex v(100, 0, 7);
    s.Survey2World(v);
    EXPECT_NEAR(v.x(), 0, kTol);
    EXPECT_NEAR(v.y(), 1250, kTol);
    EXPECT_NEAR(v.z(), 0, kTol);
    double a = 0, b = 100, c = 99;
    s.Survey2World(a, b, c);
    EXPECT_NEAR(a, 1250, kTol);
    EXPECT_NEAR(b, 0, kTol);
    EXPECT_NEAR(c, 0, kTol);
    s.World2Survey(a, b, c);
    EXPECT_NEAR(a, 0, kTol);
    EXPECT_NEAR(b, 100, kTol);
    EXPECT_EQ(c, 0.0);
}

TEST(SurveyCoordinates, SolvesAnInlinePairAndMovesThePointsToTheCorners)
{
    rkSurveyCoordinates s;
    // Given out of corner order: the third point shares the first's crossline.
    s.SetOne(10, 30, gdfVertex(500, 600, 42));
    s.SetTwo(10, 20, 500, 500);
    s.SetThree(20, 20, 600, 500);
    ASSERT_TRUE(s.CalculateTransMatrices());
    EXPECT_TRUE(s.Valid());
    EXPECT_NEAR(s.GridRotation(), 0.0, 1e-12);

    gdfVertex v(15, 25, 0);
    s.Survey2World(v);
    EXPECT_NEAR(v.x(), 550, kTol);
    EXPECT_NEAR(v.y(), 550, kTol);
    s.World2Survey(v);
    EXPECT_NEAR(v.x(), 15, kTol);
    EXPECT_NEAR(v.y(), 25, kTol);
    EXPECT_EQ(v.z(), 0.0);

    expectPoint(s.One(), 10, 20, 500, 500);
    expectPoint(s.Two(), 10, 30, 500, 600);
    expectPoint(s.Three(), 20, 20, 600, 500);
    EXPECT_NEAR(s.inlineDistance(), 10, kTol);
    EXPECT_NEAR(s.xlineDistance(), 10, kTol);
    EXPECT_EQ(s.inlines(), 11);
    EXPECT_EQ(s.xlines(), 11);
}

TEST(SurveyCoordinates, SolvesACrosslinePairWithDifferentSpacings)
{
    rkSurveyCoordinates s;
    // Inlines 25 m apart, crosslines 12.5 m apart, grid turned 30° from the world axes.
    const double c = std::cos(30.0 * GDF_DEGREEStoRADIANS), sn = std::sin(30.0 * GDF_DEGREEStoRADIANS);
    const auto world = [&](double i, double j) {
        const double u = 25.0 * i, w = 12.5 * j;
        return gdfVertex(1000 + u * c - w * sn, 2000 + u * sn + w * c, 0);
    };
    s.SetOne(100, 7, world(100, 7));
    s.SetTwo(140, 7, world(140, 7));
    s.SetThree(100, 57, world(100, 57));
    ASSERT_TRUE(s.CalculateTransMatrices());
    EXPECT_NEAR(s.GridRotation(), 30.0, 1e-9);
    gdfVertex v(123, 45, 0);
    s.Survey2World(v);
    const gdfVertex expected = world(123, 45);
    EXPECT_NEAR(v.x(), expected.x(), kTol);
    EXPECT_NEAR(v.y(), expected.y(), kTol);
    EXPECT_NEAR(s.inlineDistance(), 25.0, kTol);
    EXPECT_NEAR(s.xlineDistance(), 12.5, kTol);
}

TEST(SurveyCoordinates, RejectsDegeneratePoints)
{
    struct Case
    {
        const char* what;
        rkSurveyPoint one, two, three;
        std::string message;
    };
    const auto pt = [](double i, double j, double x, double y) {
        rkSurveyPoint p;
        p.Set(x, y, i, j);
        return p;
    };
    const Case cases[] = {
        {"no shared line", pt(0, 0, 0, 0), pt(1, 2, 10, 20), pt(3, 5, 30, 50),
            "Invalidate survey coordinates\n"},
        {"same world position", pt(0, 0, 0, 0), pt(0, 10, 0, 0), pt(10, 0, 100, 0), ""},
        {"same grid node", pt(0, 0, 0, 0), pt(0, 0, 10, 0), pt(10, 5, 100, 0), ""},
        {"one inline", pt(5, 0, 0, 0), pt(5, 10, 0, 100), pt(5, 20, 0, 200), ""},
        {"one crossline", pt(0, 5, 0, 0), pt(10, 5, 100, 0), pt(20, 5, 200, 0), ""},
        {"third point off its node", pt(0, 0, 0, 0), pt(0, 10, 0, 100), pt(10, 0, 100, 80),
            "Invalid or inconsistant survey data detected\n"},
    };
    for (const Case& c : cases) {
        rkSurveyCoordinates s;
        s.SetOne(c.one);
        s.SetTwo(c.two);
        s.SetThree(c.three);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(s.CalculateTransMatrices()) << c.what;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.what;
        EXPECT_FALSE(s.Valid()) << c.what;
    }
}

TEST(SurveyCoordinates, FailedSolutionLeavesPointsAndMatricesAsTheyWere)
{
    rkSurveyCoordinates s;
    setExamplePoints(s);
    ASSERT_TRUE(s.CalculateTransMatrices());
    const gdfTransMatrix toWorld = s.SurveyToWorld();
    const gdfTransMatrix toSurvey = s.WorldToSurvey();

    // The solver has to exchange the first and third point to find a shared
    // inline, and the third point then lies 8 crosslines off its node.
    const rkSurveyCoordinates before = [&] {
        rkSurveyCoordinates t = s;
        t.SetOne(10, 0, 100, 80);
        t.SetTwo(0, 10, 0, 100);
        t.SetThree(0, 0, 0, 0);
        return t;
    }();
    s = before;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(s.CalculateTransMatrices());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Invalid or inconsistant survey data detected\n");

    EXPECT_FALSE(s.Valid());
    expectSamePoint(s.One(), before.One());
    expectSamePoint(s.Two(), before.Two());
    expectSamePoint(s.Three(), before.Three());
    EXPECT_EQ(s.SurveyToWorld(), toWorld);
    EXPECT_EQ(s.WorldToSurvey(), toSurvey);
    EXPECT_EQ(s.GridRotation(), before.GridRotation());
}

TEST(SurveyCoordinates, PointAccessByIndex)
{
    rkSurveyCoordinates s;
    s.SetOne(1, 2, 3, 4);
    EXPECT_EQ(&s.SurveyPoint(7), &s.One());
    EXPECT_EQ(&s.SurveyPoint(1), &s.Two());
    EXPECT_EQ(&s.SurveyPoint(2), &s.Three());
    EXPECT_EQ(&s.SurveyPoint(-1), &s.One());

    s.SetSurveyPoint(2, 9, 8, 7, 6);
    expectPoint(s.Three(), 9, 8, 7, 6, 0.0);
    const rkSurveyCoordinates before = s;
    s.SetSurveyPoint(3, 0, 0, 0, 0);
    expectSamePoint(s.One(), before.One());
    expectSamePoint(s.Two(), before.Two());
    expectSamePoint(s.Three(), before.Three());
}

TEST(SurveyCoordinates, AssignmentKeepsUnitsAndGathererWhileCopyingTakesThem)
{
    rkSurveyCoordinates source;
    source.setName("North Sea 3D");
    source.SetLineType(rkSurveyCoordinates::type(3));
    source.SetFaultFlags(false);
    source.units.setUnits(2, 2, 2, 128);
    source.points.AddStoredPoint(1, 2, 3, 4);
    setExamplePoints(source);
    ASSERT_TRUE(source.CalculateTransMatrices());

    rkSurveyCoordinates target;
    target.units.setUnits(5, 5, 5, 64);
    target = source;
    EXPECT_EQ(target.name(), "North Sea 3D");
    EXPECT_EQ(target.LineType(), 3);
    EXPECT_FALSE(target.TwoFaultFlags());
    EXPECT_TRUE(target.Valid());
    EXPECT_EQ(target.SurveyToWorld(), source.SurveyToWorld());
    EXPECT_EQ(target.units.getXUnits(), 5);
    EXPECT_TRUE(target.points.storedPoints.empty());

    rkSurveyCoordinates copied;
    copied.Copy(source);
    EXPECT_EQ(copied.units.getXUnits(), 1);

    const rkSurveyCoordinates constructed(source);
    EXPECT_EQ(constructed.units.getXUnits(), 2);
    EXPECT_EQ(constructed.points.storedPoints.size(), 1u);
    EXPECT_EQ(constructed.name(), "North Sea 3D");

    // SetDefaults keeps the units and the gatherer too.
    rkSurveyCoordinates reset(source);
    reset.SetDefaults();
    EXPECT_TRUE(reset.name().empty());
    EXPECT_TRUE(reset.DefaultsSet());
    EXPECT_FALSE(reset.Valid());
    EXPECT_TRUE(reset.TwoFaultFlags());
    EXPECT_TRUE(reset.SurveyToWorld().isIdentity());
    EXPECT_EQ(reset.units.getXUnits(), 2);
    EXPECT_EQ(reset.points.storedPoints.size(), 1u);
    reset.ClearStoredSurveyCoordinates();
    EXPECT_TRUE(reset.points.storedPoints.empty());
}

TEST(SurveyCoordinates, EqualWithinTwoGridUnits)
{
    // A survey whose grid coincides with the world, and the same one shifted in x.
    const auto shifted = [](double dx) {
        rkSurveyCoordinates s;
        s.SetOne(0, 0, dx, 0);
        s.SetTwo(0, 100, dx, 100);
        s.SetThree(100, 0, 100 + dx, 0);
        EXPECT_TRUE(s.CalculateTransMatrices());
        return s;
    };
    const rkSurveyCoordinates base = shifted(0.0);
    const rkSurveyCoordinates copy(base);
    EXPECT_TRUE(base.equal(copy));
    EXPECT_TRUE(base == shifted(1.9));
    EXPECT_FALSE(base == shifted(2.0));
    EXPECT_FALSE(base == shifted(-2.0));

    rkSurveyCoordinates named = shifted(0.5);
    named.setName("other name");
    EXPECT_TRUE(base == named);
}

TEST(SurveyCoordinates, PicksPointsFromTheGathererInMetres)
{
    rkSurveyCoordinates s;
    s.units.setUnits(2, 2, 2, 64); // positions in feet
    // Inlines 100 to 104, crosslines 200 to 210 in steps of 2; 20 ft between
    // inlines (north), 10 ft per crossline number (east).
    feedGrid(s.points, 100, 104, 1, 200, 210, 2,
        [](int i, int j) { return gdfVertex(1000.0 + 10.0 * (j - 200), 5000.0 + 20.0 * (i - 100), 0); });

    ASSERT_TRUE(s.CalculateSurveyCoordinates());
    EXPECT_TRUE(s.Valid()); // set before the matrices are solved
    EXPECT_FALSE(s.ThirdPointMissing());
    EXPECT_EQ(s.InlineInterval(), 1.0);
    EXPECT_EQ(s.XlineInterval(), 2.0);
    const double ft = 0.304799999536704;
    expectPoint(s.One(), 100, 200, 1000 * ft, 5000 * ft);
    expectPoint(s.Two(), 100, 210, 1100 * ft, 5000 * ft);
    expectPoint(s.Three(), 104, 200, 1000 * ft, 5080 * ft);

    ASSERT_TRUE(s.CalculateTransMatrices());
    gdfVertex v(102, 204, 0);
    s.Survey2World(v);
    EXPECT_NEAR(v.x(), 1040 * ft, kTol);
    EXPECT_NEAR(v.y(), 5040 * ft, kTol);
    EXPECT_NEAR(s.inlineDistance(), 20 * ft, kTol);
    EXPECT_NEAR(s.xlineDistance(), 10 * ft, kTol);
    // Crossline numbers run east, inline numbers north: a mirrored grid.
    EXPECT_NEAR(s.GridRotation(), -90.0, 1e-9);
}

TEST(SurveyCoordinates, CrosslineRouteAndMissingThirdPoint)
{
    {
        // Traces in crossline order: no inline holds two traces.
        rkSurveyCoordinates s;
        for (int j = 1; j <= 3; ++j)
            for (int i = 10; i <= 14; i += 2)
                s.points.AddPoint(10.0 * i, 5.0 * j, i, j);
        s.points.End();
        ASSERT_TRUE(s.CalculateSurveyCoordinates());
        expectPoint(s.One(), 10, 1, 100, 5);
        expectPoint(s.Two(), 14, 1, 140, 5);
        expectPoint(s.Three(), 10, 3, 100, 15);
        EXPECT_EQ(s.InlineInterval(), 2.0);
        ASSERT_TRUE(s.CalculateTransMatrices());
        gdfVertex v(12, 2, 0);
        s.Survey2World(v);
        EXPECT_NEAR(v.x(), 120, kTol);
        EXPECT_NEAR(v.y(), 10, kTol);
    }
    {
        // A single inline gives no third point; the third stays as it was.
        rkSurveyCoordinates s;
        for (int j = 1; j <= 5; ++j)
            s.points.AddPoint(j, 0, 10, j);
        s.points.End();
        ASSERT_TRUE(s.CalculateSurveyCoordinates());
        EXPECT_TRUE(s.ThirdPointMissing());
        expectPoint(s.Three(), 100, 0, 0, 1250, 0.0);
    }
    {
        // An empty gatherer, or one that never saw a line: nothing changes.
        rkSurveyCoordinates s;
        EXPECT_FALSE(s.CalculateSurveyCoordinates());
        s.points.AddPoint(1, 2, 3, 4);
        s.points.End();
        EXPECT_FALSE(s.CalculateSurveyCoordinates());
        EXPECT_TRUE(s.DefaultsSet());
        EXPECT_FALSE(s.Valid());
        EXPECT_FALSE(s.ThirdPointMissing());
    }
}

TEST(SurveyCoordinates, RecalculationRecoversFromABadEdgeTrace)
{
    rkSurveyCoordinates s;
    const auto world = [](int i, int j) {
        // The first trace of the last inline lies 24 crosslines off its node.
        if (i == 100 && j == 0)
            return gdfVertex(300.0, 2500.0, 0.0);
        return gdfVertex(12.5 * j, 25.0 * i, 0.0);
    };
    feedGrid(s.points, 0, 100, 10, 0, 100, 10, world);
    ASSERT_TRUE(s.CalculateSurveyCoordinates());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(s.CalculateTransMatrices());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Invalid or inconsistant survey data detected\n");

    ASSERT_TRUE(s.RecalculateSurveyCoordinates());
    EXPECT_TRUE(s.Valid());
    expectPoint(s.One(), 20, 20, 250, 500);
    expectPoint(s.Three(), 80, 20, 250, 2000);
    gdfVertex v(100, 0, 0);
    s.Survey2World(v);
    EXPECT_NEAR(v.x(), 0, kTol);
    EXPECT_NEAR(v.y(), 2500, kTol);

    s.ClearStoredSurveyCoordinates();
    EXPECT_TRUE(s.points.storedPoints.empty());
}

TEST(SurveyCoordinates, RecalculationWithoutAUsableLineFails)
{
    rkSurveyCoordinates s;
    EXPECT_FALSE(s.RecalculateSurveyCoordinates()); // nothing stored

    // A single stored trace gives no line even after trimming; the default
    // survey must not be reported as the recovered one.
    s.points.AddPoint(10, 20, 5, 6);
    s.points.AddStoredPoint(10, 20, 5, 6);
    s.points.End();
    EXPECT_FALSE(s.RecalculateSurveyCoordinates());
    EXPECT_FALSE(s.Valid());
}

TEST(SurveyCoordinates, ExactAffineFit)
{
    rkSurveyCoordinates s;
    s.CalculateTransMatrices1(); // the default points: a mirrored grid
    EXPECT_TRUE(s.Valid());
    gdfVertex v(100, 0, 0);
    s.Survey2World(v);
    EXPECT_NEAR(v.x(), 0, kTol);
    EXPECT_NEAR(v.y(), 1250, kTol);
    s.World2Survey(v);
    EXPECT_NEAR(v.x(), 100, kTol);
    EXPECT_NEAR(v.y(), 0, kTol);

    setExamplePoints(s);
    s.CalculateTransMatrices1();
    v = gdfVertex(15, 25, 0);
    s.Survey2World(v);
    EXPECT_NEAR(v.x(), 550, kTol);
    EXPECT_NEAR(v.y(), 550, kTol);

    // Three nodes on one grid line give no fit: not valid, matrices kept.
    const gdfTransMatrix kept = s.SurveyToWorld();
    s.SetOne(0, 0, 0, 0);
    s.SetTwo(0, 10, 0, 100);
    s.SetThree(0, 20, 0, 200);
    s.CalculateTransMatrices1();
    EXPECT_FALSE(s.Valid());
    EXPECT_EQ(s.SurveyToWorld(), kept);
}

} // namespace
