#include "base/core/rkCordinateConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One rotation of small exact points: only rounding separates the results.
constexpr double kTol = 1e-9;

void expectNear(const gdfVertex& actual, const gdfVertex& expected, double tol = kTol)
{
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
    EXPECT_NEAR(actual.z(), expected.z(), tol);
}

TEST(LocalFrame, DefaultIsIdentity)
{
    const rkCordinateConversion frame;
    gdfVertex p(1, 2, 3);
    frame.convertToLocalCoordinates(p);
    EXPECT_EQ(p, gdfVertex(1, 2, 3));
    frame.convertToModelCoordinates(p);
    EXPECT_EQ(p, gdfVertex(1, 2, 3));
    EXPECT_EQ(frame.getNormal(), gdfVertex(0, 0, 0));
}

TEST(LocalFrame, NearHorizontalPlaneKeepsIdentityAndNormal)
{
    rkCordinateConversion frame;
    frame.setLocalCoordinates(gdfVertex(1, 0, 0), false);
    for (const gdfVertex& n : {gdfVertex(0, 0, 1), gdfVertex(0.3, 0, 0.95), gdfVertex(0, 0.4, -0.9)}) {
        SCOPED_TRACE(n);
        frame.setLocalCoordinates(n, false);
        gdfVertex p(1, 2, 3);
        frame.convertToLocalCoordinates(p);
        EXPECT_EQ(p, gdfVertex(1, 2, 3));
        EXPECT_EQ(frame.getNormal(), gdfVertex(1, 0, 0)); // the previous one
    }
}

TEST(LocalFrame, VerticalPlaneBecomesHorizontal)
{
    rkCordinateConversion frame;
    frame.setLocalCoordinates(gdfVertex(1, 0, 0), false);
    EXPECT_EQ(frame.getNormal(), gdfVertex(1, 0, 0));

    std::vector<gdfVertex> points = {{1, 0, 0}, {0, 0, 5}};
    frame.convertToLocalCoordinates(points);
    expectNear(points[0], gdfVertex(0, 0, 1));
    expectNear(points[1], gdfVertex(-5, 0, 0));
    frame.convertToModelCoordinates(points);
    expectNear(points[0], gdfVertex(1, 0, 0));
    expectNear(points[1], gdfVertex(0, 0, 5));
}

TEST(LocalFrame, ForcedFrameOfAGentlePlane)
{
    rkCordinateConversion frame;
    frame.setLocalCoordinates(gdfVertex(0, 0.6, 0.8), true);
    gdfVertex n(0, 0.6, 0.8), p(0, 0, 5);
    frame.convertToLocalCoordinates(n);
    frame.convertToLocalCoordinates(p);
    expectNear(n, gdfVertex(0, 0, 1));
    expectNear(p, gdfVertex(0, -3, 4));
}

TEST(LocalFrame, IndexFormsConvertListedPositionsOnce)
{
    rkCordinateConversion frame;
    frame.setLocalCoordinates(gdfVertex(1, 0, 0), false);
    std::vector<gdfVertex> points = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    // Position 2 twice, position 1 not at all; positions outside the list are skipped.
    frame.convertToLocalCoordinates(points, {0, 2, 2, 3, -1});
    expectNear(points[0], gdfVertex(0, 0, 1));
    EXPECT_EQ(points[1], gdfVertex(1, 0, 0));
    expectNear(points[2], gdfVertex(-1, 0, 0)); // (0, 0, 1) rotated once more

    frame.convertToModelCoordinates(points, {0, 2, 2});
    expectNear(points[0], gdfVertex(1, 0, 0));
    expectNear(points[2], gdfVertex(1, 0, 0));
}

TEST(LocalFrame, RoundTripOfAFittedSteepPlane)
{
    // Points on the steep plane x + 0.5·z = 3 (normal about (0.894, 0, 0.447)).
    std::vector<gdfVertex> points;
    for (int j = 0; j < 4; ++j) {
        for (int k = 0; k < 3; ++k)
            points.emplace_back(3.0 - k, double(j), 2.0 * k);
    }
    rkCordinateConversion frame;
    frame.setLocalCoordinates(points, false);
    EXPECT_LT(std::fabs(frame.getNormal().z()), 0.9);

    std::vector<gdfVertex> local = points;
    frame.convertToLocalCoordinates(local);
    // The plane is horizontal in local coordinates: one z for all points.
    for (const gdfVertex& p : local)
        EXPECT_NEAR(p.z(), local[0].z(), kTol);
    frame.convertToModelCoordinates(local);
    for (std::size_t i = 0; i < points.size(); ++i)
        expectNear(local[i], points[i]);

    // The index form fits the listed points only; its normal's sign is not fixed.
    rkCordinateConversion indexed;
    points.emplace_back(50, 50, 50);
    indexed.setLocalCoordinates(points, {0, 1, 2, 3, 4, 5}, false);
    EXPECT_NEAR(std::fabs(indexed.getNormal() * frame.getNormal()), 1.0, kTol);

    // Copies carry the frame.
    const rkCordinateConversion copy = frame;
    gdfVertex a = points[5], b = points[5];
    frame.convertToLocalCoordinates(a);
    copy.convertToLocalCoordinates(b);
    EXPECT_EQ(a, b);
}

} // namespace
