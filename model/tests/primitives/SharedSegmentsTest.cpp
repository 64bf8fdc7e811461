// Shared line segments of source edges and target lines, and trimming a
// target line to the extent of a source edge.
#include "model/geo/geo_shapes/SharedLineSegmentsExcluder.h"
#include "model/geo/geo_shapes/SourceLineExtents.h"
#include "model/inc/NullKey.h"
#include "model/tests/primitives/SnapFakes.h"

#include <gtest/gtest.h>

using namespace snaptest;
using nquarex::model::NULL_KEY;

namespace {
std::vector<Point3<double>> alongX(std::initializer_list<double> xs, double y = 0.0)
{
    std::vector<Point3<double>> points;
    for (double x : xs)
        points.emplace_back(x, y, 0.0);
    return points;
}

std::shared_ptr<const SnapPolylines> line(std::initializer_list<double> xs, double y = 0.0)
{
    return std::make_shared<FakeLines>(alongX(xs, y));
}

std::vector<double> xsOf(const std::shared_ptr<SnapPolylines>& section)
{
    std::vector<double> xs;
    for (const auto& p : std::static_pointer_cast<FakeLines>(section)->positions())
        xs.push_back(p.x());
    return xs;
}
} // namespace

TEST(SharedLineSegmentsExcluder, NoValidCutLineGivesNoPairs)
{
    auto single = std::make_shared<FakeLines>(alongX({3}));
    auto repeated = std::make_shared<FakeLines>(alongX({4, 4}));
    SharedLineSegmentsExcluder excluder({single, repeated}, 1e-6);
    EXPECT_EQ(excluder.getTolerance(), 1e-6);
    EXPECT_TRUE(excluder.getLinePairsWithoutSharedSegments(line({0, 10}), line({0, 10}), nullptr).isEmpty());
}

TEST(SharedLineSegmentsExcluder, SectionsBetweenSharedStretchesArePairedInOrder)
{
    // Shared stretches 2..3 and 6..7 along the x axis.
    SharedLineSegmentsExcluder excluder({line({2, 3}), line({6, 7})}, 1e-6);
    const auto pairs = excluder.getLinePairsWithoutSharedSegments(
        line({0, 1, 2.5, 4, 5, 6.5, 8, 9}), line({0, 4, 8, 9}), nullptr);
    ASSERT_EQ(pairs.size(), 3);
    EXPECT_EQ(xsOf(pairs[0].first), (std::vector<double> {0, 1, 2}));
    EXPECT_EQ(xsOf(pairs[1].first), (std::vector<double> {3, 4, 5, 6}));
    EXPECT_EQ(xsOf(pairs[2].first), (std::vector<double> {7, 8, 9}));
    EXPECT_EQ(xsOf(pairs[0].second), (std::vector<double> {0, 2}));
    EXPECT_EQ(xsOf(pairs[2].second), (std::vector<double> {7, 8, 9}));
}

TEST(SharedLineSegmentsExcluder, LineRunningAgainstTheCutLineIsReversedFirst)
{
    SharedLineSegmentsExcluder excluder({line({4, 6})}, 1e-6);
    const auto pairs = excluder.getLinePairsWithoutSharedSegments(line({10, 5, 0}), line({0, 10}), nullptr);
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(xsOf(pairs[0].first), (std::vector<double> {0, 4}));
    EXPECT_EQ(xsOf(pairs[1].first), (std::vector<double> {6, 10}));
}

TEST(SharedLineSegmentsExcluder, SingleVertexSectionAndLineThatNeverLeaves)
{
    // The source starts exactly where the shared stretch starts: its first
    // section would hold one vertex and is not stored, so only the section
    // after the stretch is paired.
    SharedLineSegmentsExcluder excluder({line({4, 6})}, 1e-6);
    const auto pairs = excluder.getLinePairsWithoutSharedSegments(line({4, 5, 8}), line({0, 8}), nullptr);
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(xsOf(pairs[0].first), (std::vector<double> {6, 8}));

    // A line that runs into the stretch and never leaves it has no trailing section.
    SharedLineSegmentsExcluder other({line({4, 6})}, 1e-6);
    const auto lead = other.getLinePairsWithoutSharedSegments(line({0, 5}), line({0, 5}), nullptr);
    ASSERT_EQ(lead.size(), 1);
    EXPECT_EQ(xsOf(lead[0].first), (std::vector<double> {0, 4}));
}

TEST(SharedLineSegmentsExcluder, CancelledProgressGivesNoPairs)
{
    FakeProgress progress;
    progress.cancelled = true;
    SharedLineSegmentsExcluder excluder({line({4, 6})}, 1e-6);
    EXPECT_TRUE(
        excluder.getLinePairsWithoutSharedSegments(line({0, 10}), line({0, 10}), &progress).isEmpty());
    progress.cancelled = false;
    EXPECT_EQ(excluder.getLinePairsWithoutSharedSegments(line({0, 10}), line({0, 10}), &progress).size(), 2);
    ASSERT_EQ(progress.captions.size(), 1u);
    EXPECT_EQ(progress.captions[0], "Excluding shared segments of source/target lines");
}

TEST(SourceLineExtents, RemovesTargetVerticesBeyondTheEndPlanes)
{
    const SourceLineExtents extents(line({0, 5, 10}));
    auto target = std::make_shared<FakeLines>(alongX({-6, -3, -0.0001, 4, 9, 12, 15}, 1.0));
    FakeProgress progress;
    ASSERT_TRUE(extents.trimLineToExtents(target, &progress));
    std::vector<double> xs;
    for (const auto& p : target->positions())
        xs.push_back(p.x());
    // -0.0001 lies beyond the start plane, but within 0.001 of it, and stays.
    EXPECT_EQ(xs, (std::vector<double> {-0.0001, 4, 9}));
    EXPECT_EQ(progress.captions.at(0), "Trimming Target Line tO Source Extents");
}

TEST(SourceLineExtents, InsertsTheSourceEndWhereTheTargetPassesThroughIt)
{
    // The target passes through the source's first vertex (0, 0, 0) between
    // two of its own vertices, and through its last vertex at one of its own.
    const SourceLineExtents extents(line({0, 5, 10}));
    auto target = std::make_shared<FakeLines>(
        std::vector<Point3<double>> {{-2, -2, 0}, {2, 2, 0}, {10, 0, 0}, {12, 0, 0}});
    ASSERT_TRUE(extents.trimLineToExtents(target, nullptr));
    const auto points = target->positions();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], Point3<double>(0, 0, 0));
    EXPECT_EQ(points[1], Point3<double>(2, 2, 0));
    EXPECT_EQ(points[2], Point3<double>(10, 0, 0)); // no duplicate at the own vertex
}

TEST(SourceLineExtents, ShortSourceOrCancellationLeavesTheLine)
{
    auto target = std::make_shared<FakeLines>(alongX({-5, 5, 15}));
    EXPECT_FALSE(SourceLineExtents(line({3})).trimLineToExtents(target, nullptr));
    FakeProgress progress;
    progress.cancelled = true;
    EXPECT_FALSE(SourceLineExtents(line({0, 10})).trimLineToExtents(target, &progress));
    EXPECT_EQ(target->numberVertices(), 3u);
}
