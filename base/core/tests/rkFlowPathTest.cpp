#include "base/core/rkFlowPath.h"

#include "base/core/gdfTransMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Line = std::vector<gdfVertex>;

namespace {

// Coordinates of order 10, a few arithmetic steps.
constexpr double kTol = 1e-12;

void expectNear(const gdfVertex& actual, const gdfVertex& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

// Flat, then up a 45° ramp: slip measured from the ramp's foot.
rkFlowPath rampPath()
{
    rkFlowPath path;
    path.setFlow(Line {{0, 0, 0}, {10, 0, 0}, {13, 4, 0}}, {-10, 0, 5});
    return path;
}

} // namespace

TEST(FlowPath, DefaultsAndValidity)
{
    rkFlowPath path;
    EXPECT_EQ(path.getH(), 0.0);
    EXPECT_EQ(path.getL(), 0.0);
    EXPECT_EQ(path.getId(), -1.0);
    EXPECT_FALSE(path.valid());
    path.setFlow(Line {{0, 0, 0}}, {0});
    EXPECT_FALSE(path.valid());
    path.setFlow(Line {{0, 0, 0}, {1, 0, 0}}, {0});
    EXPECT_FALSE(path.valid());
    path.getSlipValues().push_back(1);
    EXPECT_TRUE(path.valid());
}

TEST(FlowPath, SetFlowComputesOutwardEndVectors)
{
    const rkFlowPath path = rampPath();
    expectNear(path.getStartVector(), gdfVertex(-1, 0, 0));
    expectNear(path.getEndVector(), gdfVertex(0.6, 0.8, 0));
}

TEST(FlowPath, ClearKeepsTheScalars)
{
    rkFlowPath path = rampPath();
    path.setH(2);
    path.setL(3);
    path.setId(4);
    path.clear();
    EXPECT_TRUE(path.getFlowLine().empty());
    EXPECT_TRUE(path.getSlipValues().empty());
    EXPECT_EQ(path.getH(), 2.0);
    EXPECT_EQ(path.getL(), 3.0);
    EXPECT_EQ(path.getId(), 4.0);
    expectNear(path.getEndVector(), gdfVertex(0.6, 0.8, 0));
}

TEST(FlowPath, SegmentOfASlipValue)
{
    const rkFlowPath path = rampPath();
    EXPECT_EQ(path.getSegment(-11), -1);
    EXPECT_EQ(path.getSegment(6), -2);
    EXPECT_EQ(path.getSegment(-10), 0);
    EXPECT_EQ(path.getSegment(-3), 0);
    EXPECT_EQ(path.getSegment(2.5), 1);
    EXPECT_EQ(path.getSegment(5), 1);
    EXPECT_EQ(rkFlowPath().getSegment(0), -3);
}

TEST(FlowPath, SearchWithoutASegmentReportsAndAnswersBeforeTheStart)
{
    // One point: the slip value is in range, but there is no segment.
    rkFlowPath path;
    path.setFlow(Line {{0, 0, 0}}, {0});
    testing::internal::CaptureStderr();
    EXPECT_EQ(path.getSegment(0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
        "Problem detected during rkFlowPath::getSegment(0), flowpath follows:\n");
    // The point is continued from the start as for a value before it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(path.getVertex(0), gdfVertex());
    testing::internal::GetCapturedStderr();
}

TEST(FlowPath, MoreSlipValuesThanPointsAreNotReadBeyondThePoints)
{
    rkFlowPath path;
    path.setFlow(Line {{0, 0, 0}, {1, 0, 0}}, {0, 1, 2, 3});
    testing::internal::CaptureStderr();
    EXPECT_EQ(path.getSegment(2.5), -1);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(path.getSegment(0.5), 0);
}

TEST(FlowPath, SlipValuesOutOfOrderStillGiveASegment)
{
    // The search keeps s[lo] <= x <= s[hi + 1], so within the outer values it
    // always ends on some segment, whatever the order inside.
    rkFlowPath path;
    path.setFlow(Line {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {0, 5, 1, 6});
    EXPECT_EQ(path.getSegment(5.5), 2);
    EXPECT_EQ(path.getSegment(3), 0);
}

TEST(FlowPath, PointsAtSlipValues)
{
    const rkFlowPath path = rampPath();
    expectNear(path.getVertex(-5), gdfVertex(5, 0, 0));
    expectNear(path.getVertex(0), gdfVertex(10, 0, 0)); // an interior slip value gives its point
    expectNear(path.getVertex(2.5), gdfVertex(11.5, 2, 0));
    // Continued straight beyond both ends.
    expectNear(path.getVertex(-12), gdfVertex(-2, 0, 0));
    expectNear(path.getVertex(10), gdfVertex(16, 8, 0));
    EXPECT_EQ(rkFlowPath().getVertex(3), gdfVertex());
}

TEST(FlowPath, StartVectorContinuesBackwards)
{
    rkFlowPath path;
    path.setFlow(Line {{0, 0, 0}, {1, 0, 0}}, {0, 1});
    expectNear(path.getVertex(-2), gdfVertex(-2, 0, 0));
}

TEST(FlowPath, SegmentWithoutSlipRangeGivesItsFirstPoint)
{
    rkFlowPath path;
    path.setFlow(Line {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 1, 1});
    expectNear(path.getVertex(1), gdfVertex(1, 0, 0));
}

TEST(FlowPath, AngledSlipShiftsByTheHeight)
{
    rkFlowPath path = rampPath();
    path.setH(2);
    EXPECT_EQ(path.getVertex(-5, 0.0), path.getVertex(-5));
    expectNear(path.getVertex(-5, M_PI / 4), path.getVertex(-3), 1e-9);
    path.setH(-2);
    expectNear(path.getVertex(-5, M_PI / 4), path.getVertex(-7), 1e-9);
}

TEST(FlowPath, ReverseTurnsPointsAndSlipValues)
{
    rkFlowPath path = rampPath();
    path.reverse();
    EXPECT_EQ(path.getFlowLine().front(), gdfVertex(13, 4, 0));
    EXPECT_EQ(path.getSlipValues(), (std::vector<double> {5, 0, -10}));
    // The end vectors are left for the caller to recompute.
    expectNear(path.getStartVector(), gdfVertex(-1, 0, 0));
    rkFlowPath empty;
    empty.reverse();
    EXPECT_TRUE(empty.getFlowLine().empty());
}

TEST(FlowPath, TransformMovesPointsNotSlipValues)
{
    rkFlowPath path = rampPath();
    gdfTransMatrix m;
    m.rotateZ(M_PI / 2);
    m.translate(1, 2, 3);
    path.transform(m);
    expectNear(path.getFlowLine()[1], gdfVertex(1, 12, 3), 1e-9);
    EXPECT_EQ(path.getSlipValues(), (std::vector<double> {-10, 0, 5}));
    expectNear(path.getStartVector(), gdfVertex(0, -1, 0), 1e-9);
}

TEST(FlowPath, VerticalShearThroughATemplatePoint)
{
    const Line templateLine {{0, 0, 0}, {2, 1, 0}, {4, 1, 0}, {2, 5, 0}};
    rkFlowPath path;
    // The last template point with the point's x is the anchor.
    ASSERT_TRUE(path.calculateVerticalShearFlowPath(templateLine, gdfVertex(2, 3, 0)));
    ASSERT_EQ(path.getFlowLine().size(), 4u);
    EXPECT_EQ(path.getFlowLine()[3], gdfVertex(2, 3, 0));
    EXPECT_EQ(path.getFlowLine()[0], gdfVertex(0, -2, 0));
    EXPECT_EQ(path.getSlipValues(), (std::vector<double> {-2, 0, 2, 0}));
}

TEST(FlowPath, VerticalShearBetweenTemplatePoints)
{
    const Line templateLine {{0, 0, 0}, {2, 1, 7}, {4, 1, 0}};
    rkFlowPath path;
    path.setH(5);
    ASSERT_TRUE(path.calculateVerticalShearFlowPath(templateLine, gdfVertex(1, 3, 0)));
    ASSERT_EQ(path.getFlowLine().size(), 4u);
    expectNear(path.getFlowLine()[1], gdfVertex(1, 3, 0));
    expectNear(path.getFlowLine()[2], gdfVertex(2, 3.5, 7));
    EXPECT_EQ(path.getSlipValues(), (std::vector<double> {-1, 0, 1, 3}));
    EXPECT_EQ(path.getH(), 5.0);
}

TEST(FlowPath, VerticalShearOutsideTheTemplate)
{
    rkFlowPath path;
    path.setFlow(Line {{9, 9, 9}, {8, 8, 8}}, {4, 5});
    EXPECT_FALSE(path.calculateVerticalShearFlowPath(Line {{0, 0, 0}, {2, 1, 0}}, gdfVertex(3, 0, 0)));
    EXPECT_EQ(path.getFlowLine(), (Line {{0, 0, 0}, {2, 1, 0}}));
    EXPECT_EQ(path.getSlipValues(), (std::vector<double> {4, 5}));
    EXPECT_FALSE(path.calculateVerticalShearFlowPath(Line {{0, 0, 0}}, gdfVertex(3, 0, 0)));
    EXPECT_FALSE(path.calculateVerticalShearFlowPath(Line {}, gdfVertex(3, 0, 0)));
}
