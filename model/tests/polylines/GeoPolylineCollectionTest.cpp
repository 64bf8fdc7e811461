#include "PolylineFixtures.h"

#include "base/core/Interval.h"
#include "model/geo/geo_shapes/GeoPolylineCollectionVisitor.h"
#include "model/geo/geo_shapes/GeoVertexShapeStorage.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullKey.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <memory>
#include <thread>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using namespace polyline_fixtures;

TEST(GeoPolylineCollectionTest, AddingToAMissingPolylineCreatesTheOnesBefore)
{
    GeoPolylineCollection line;
    const std::uint64_t key = line.addVertexEnd(P(1, 2, 3), 3);
    EXPECT_EQ(line.numberPolylines(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(line.size(i), 0u);
    EXPECT_EQ(line.polylineKeys(3), std::vector<std::uint64_t> {key});
    EXPECT_EQ(line.getVertexByIndex(0), P(1, 2, 3));
    EXPECT_EQ(line.size(7), 0u);
}

TEST(GeoPolylineCollectionTest, AddUniqueVertexReusesAVertexWithinTheToleranceOnEveryAxis)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(10, 0, 0)}});
    const std::uint64_t near = line.addUniqueVertexEnd(P(10.4, -0.5, 0.5), 0.5);
    EXPECT_EQ(near, line.polylineKeys(0)[1]);
    EXPECT_EQ(line.numberVertices(), 2u);
    line.addUniqueVertexEnd(P(10.6, 0, 0), 0.5);
    EXPECT_EQ(line.numberVertices(), 3u);
}

TEST(GeoPolylineCollectionTest, AddVertexAfterRefusesMissingPolylinesAndBadPositions)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(2, 0, 0)}});
    EXPECT_EQ(line.addVertexAfter(P(1, 0, 0), 0, 3), 0u);
    EXPECT_EQ(line.numberVertices(), 2u);
    const std::uint64_t key = line.addVertexAfter(P(1, 0, 0), 0, 0);
    EXPECT_EQ(line.polylineKeys(0)[1], key);
    // Past the last key: the point is stored but named by no polyline.
    line.addVertexAfter(P(5, 0, 0), 9, 0);
    EXPECT_EQ(line.numberVertices(), 3u);
}

TEST(GeoPolylineCollectionTest, CloseAddsAClosingVertexUnlessTheEndsAlreadyMeet)
{
    GeoPolylineCollection open = lineOf({{P(0, 0, 0), P(1, 0, 0), P(1, 1, 0)}});
    open.close();
    EXPECT_TRUE(open.isClosed());
    ASSERT_EQ(open.numberVertices(), 4u);
    EXPECT_EQ(open.getVertexByIndex(3), P(0, 0, 0));
    EXPECT_NE(open.getVertexKeyFromIndex(3), open.getVertexKeyFromIndex(0));
    EXPECT_TRUE(open.isGeometricallyClosed());

    GeoPolylineCollection ring = lineOf({{P(0, 0, 0), P(1, 0, 0), P(1, 1, 0), P(0, 0, 1e-7)}});
    ring.close();
    EXPECT_FALSE(ring.isClosed());
    EXPECT_EQ(ring.numberVertices(), 4u);
}

TEST(GeoPolylineCollectionTest, CopiesAreIndependentAndAssignmentsShareTheStorage)
{
    const GeoPolylineCollection source = lineOf({{P(0, 0, 0), P(1, 0, 0)}, {P(5, 5, 5)}});
    GeoPolylineCollection copy(source);
    copy.setVertexByIndex(0, P(9, 9, 9));
    EXPECT_EQ(source.getVertexByIndex(0), P(0, 0, 0));
    EXPECT_EQ(copy.numberPolylines(), 2);

    GeoPolylineCollection b = lineOf({{P(0, 0, 0), P(1, 0, 0)}});
    GeoPolylineCollection a;
    a = b;
    a.setVertexByIndex(1, P(7, 7, 7));
    EXPECT_EQ(b.getVertexByIndex(1), P(7, 7, 7));
    std::unique_ptr<AbstractGeoShape> clone(b.clone());
    auto* cloned = dynamic_cast<GeoPolylineCollection*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(pointsOf(*cloned), pointsOf(b));
}

TEST(GeoPolylineCollectionTest, RemovingAPolylineKeepsItsPointsInTheStorage)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(1, 0, 0)}, {P(2, 0, 0), P(3, 0, 0), P(4, 0, 0)}});
    const int stored = line.getVertices()->numberVertices();
    const std::uint64_t kept = line.polylineKeys(0)[0];
    line.removePolyline(0);
    EXPECT_EQ(line.numberPolylines(), 1);
    EXPECT_EQ(line.numberVertices(), 3u);
    EXPECT_EQ(line.getVertices()->numberVertices(), stored);
    EXPECT_FALSE(line.isVertexKey(kept));
    line.removePolyline(5);
    EXPECT_EQ(line.numberPolylines(), 1);
}

TEST(GeoPolylineCollectionTest, RemovingTheFirstKeyOfAKeyClosedRingKeepsTheLast)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(1, 0, 0), P(1, 1, 0)}});
    const auto keys = line.polylineKeys(0);
    line.addVertexKeyEnd(keys[0]);
    ASSERT_FALSE(line.getPolyline(0).isOpen());
    line.removeVertexByKey(keys[0]);
    EXPECT_EQ(line.polylineKeys(0), (std::vector<std::uint64_t> {keys[1], keys[2], keys[0]}));
}

TEST(GeoPolylineCollectionTest, IndexLookUpsBeyondTheEndGiveTheNullKey)
{
    GeoPolylineCollection empty;
    EXPECT_EQ(empty.getVertexKeyFromIndex(0), NULL_KEY);
    GeoPolylineCollection line = lineOf({{P(0, 0, 0)}, {}, {P(1, 0, 0), P(2, 0, 0)}});
    EXPECT_EQ(line.getVertexKeyFromIndex(line.numberVertices()), NULL_KEY);
    int polyline = -1;
    std::uint64_t position = 0;
    ASSERT_TRUE(line.getVertexIndexOnPolyline(2, polyline, position));
    EXPECT_EQ(polyline, 2);
    EXPECT_EQ(position, 1u);
    EXPECT_FALSE(line.getVertexIndexOnPolyline(3, polyline, position));
}

TEST(GeoPolylineCollectionTest, PolylineIndexIntervalsShareTheirBounds)
{
    const GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(1, 0, 0), P(2, 0, 0)},
        {P(0, 1, 0), P(1, 1, 0), P(2, 1, 0), P(3, 1, 0)}});
    const auto intervals = line.polylineIndexIntervals();
    ASSERT_EQ(intervals.size(), 2u);
    EXPECT_EQ(intervals[0], (rkx::rkUtils::rkMath::Interval<int>(0, 2)));
    EXPECT_EQ(intervals[1], (rkx::rkUtils::rkMath::Interval<int>(2, 5)));
}

TEST(GeoPolylineCollectionTest, FlipReversesKeysAndPolylines)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(1, 0, 0)}, {P(2, 0, 0), P(3, 0, 0), P(4, 0, 0)}});
    const auto first = line.polylineKeys(0);
    const auto second = line.polylineKeys(1);
    line.flip();
    EXPECT_EQ(line.polylineKeys(0), (std::vector<std::uint64_t> {second[2], second[1], second[0]}));
    EXPECT_EQ(line.polylineKeys(1), (std::vector<std::uint64_t> {first[1], first[0]}));
}

TEST(GeoPolylineCollectionTest, ChangeDirectionMakesOneReversedPolylineWithNewKeys)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(1, 0, 0)}, {P(2, 0, 0), P(3, 0, 0), P(4, 0, 0)}});
    const auto before = pointsOf(line);
    line.changeDirection();
    EXPECT_EQ(line.numberPolylines(), 1);
    const std::vector<P> reversed(before.rbegin(), before.rend());
    EXPECT_EQ(pointsOf(line), reversed);
}

TEST(GeoPolylineCollectionTest, ReverseSwapsPointsAndKeepsKeys)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(1, 0, 0), P(2, 0, 0)}});
    const auto keys = line.polylineKeys(0);
    line.reverse();
    EXPECT_EQ(line.polylineKeys(0), keys);
    EXPECT_EQ(pointsOf(line), (std::vector<P> {P(2, 0, 0), P(1, 0, 0), P(0, 0, 0)}));
}

TEST(GeoPolylineCollectionTest, VertexIteratorSkipsEmptyPolylines)
{
    GeoPolylineCollection allEmpty = lineOf({{}, {}});
    EXPECT_TRUE(allEmpty.beginVertices() == allEmpty.endVertices());
    EXPECT_TRUE(allEmpty.isEmpty());

    const GeoPolylineCollection line = lineOf({{}, {P(0, 0, 0)}, {}, {P(1, 0, 0), P(2, 0, 0)}, {}});
    std::vector<P> walked;
    std::vector<std::uint64_t> indices;
    for (auto it = line.beginVertices(), end = line.endVertices(); it != end; ++it) {
        walked.push_back(*it);
        indices.push_back(it.currentIndex());
    }
    EXPECT_EQ(walked, pointsOf(line));
    EXPECT_EQ(indices, (std::vector<std::uint64_t> {0, 1, 2}));
    EXPECT_EQ(line.endVertices().currentIndex(), NULL_KEY);
}

TEST(GeoPolylineCollectionTest, CopiedIteratorsWalkOnTheirOwn)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(1, 0, 0), P(2, 0, 0)}, {P(3, 0, 0)}});
    auto it = line.beginVertices();
    auto copy = it;
    ++copy;
    EXPECT_EQ(*it, P(0, 0, 0));
    EXPECT_EQ(*copy, P(1, 0, 0));

    auto lines = line.beginPolylines();
    auto linesCopy = lines;
    linesCopy++;
    EXPECT_EQ((*lines).numberVertices(), 3u);
    EXPECT_EQ((*linesCopy).numberVertices(), 1u);
    linesCopy++;
    EXPECT_TRUE(linesCopy == line.endPolylines());
    // Assignment replaces the walk, and the old one is released once.
    lines = linesCopy;
    EXPECT_TRUE(lines == line.endPolylines());
}

TEST(GeoPolylineCollectionTest, CollectionVertexIteratorRefusesToJump)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0), P(1, 0, 0)}});
    auto it = line.beginVertices();
    it.advance(1);
    EXPECT_EQ(it.currentIndex(), 0u);
}

TEST(GeoPolylineCollectionTest, PolylineIteratorWalksACopyOfItsKeys)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0)}, {P(1, 0, 0), P(2, 0, 0), P(3, 0, 0)}});
    auto it = line.beginVertices(1);
    EXPECT_EQ(it.currentIndex(), 1u);
    EXPECT_TRUE(it.hasNextVertex());
    it.advance(10);
    EXPECT_EQ(*it, P(3, 0, 0));
    EXPECT_EQ(it.currentIndex(), 3u);
    EXPECT_FALSE(it.hasNextVertex());
    // The walk does not see keys added meanwhile.
    auto walk = line.beginVertices(1);
    const auto end = line.endVertices(1);
    line.addVertexEnd(P(4, 0, 0), 1);
    int steps = 0;
    for (; walk != end; ++walk)
        ++steps;
    EXPECT_EQ(steps, 3);
    // Writing through it moves the point and the box follows.
    auto first = line.beginVertices(1);
    first.setCurrentVertex(P(1, 50, 0));
    EXPECT_EQ(line.getBoundingBox().max.y(), 50.0);

    GeoPolylineCollection empty = lineOf({{}});
    EXPECT_TRUE(empty.beginVertices(0) == empty.endVertices(0));
    EXPECT_EQ(empty.beginVertices(0).lastIndex(), std::numeric_limits<std::uint64_t>::max());
}

TEST(GeoPolylineCollectionTest, InsertVertexPutsTheCrossingOfTheCuttingPlaneIntoTheFirstSegmentItMeets)
{
    // From (5, 0, 3) the cutting line's ends lie in the plane x = 5; the
    // cutting plane holds the direction to the neighbour end, (0, 10, -3),
    // and the x axis: 3y + 10(z - 3) = 0. The line (10t, 0, 10t) meets it
    // at t = 0.3.
    auto cutter = std::make_shared<GeoPolylineCollection>(lineOf({{P(5, -10, 0), P(5, 10, 0)}}));
    GeoPolylineCollection line = lineOf({{P(-1, 0, -1), P(0, 0, 0), P(10, 0, 10)}, {P(0, 0, 0), P(10, 0, 10)}});
    bool inserted = false;
    const std::uint64_t key = line.insertVertex(cutter, 0, P(5, 0, 3), inserted);
    ASSERT_TRUE(inserted);
    EXPECT_EQ(line.polylineKeys(0)[2], key);
    EXPECT_EQ(line.size(1), 2u);
    EXPECT_NEAR(line.getVertexByKey(key).x(), 3.0, 1e-9);
    EXPECT_NEAR(line.getVertexByKey(key).z(), 3.0, 1e-9);

    GeoPolylineCollection apart = lineOf({{P(0, 5, 0), P(10, 5, 0)}});
    EXPECT_EQ(apart.insertVertex(cutter, 1, P(5, 0, 3), inserted), NULL_KEY);
    EXPECT_FALSE(inserted);
}

TEST(GeoPolylineCollectionTest, AddCopiesNonEmptyPolylinesUnderNewKeysWithKeyListsInStep)
{
    auto other = std::make_shared<GeoPolylineCollection>(lineOf({{P(1, 1, 1), P(2, 2, 2)}, {}, {P(3, 3, 3)}}));
    GeoPolylineCollection line = lineOf({{P(0, 0, 0)}});
    std::vector<std::uint64_t> oldKeys {99}, newKeys {99};
    line.add(other, oldKeys, newKeys);
    EXPECT_EQ(line.numberPolylines(), 3);
    ASSERT_EQ(oldKeys.size(), 4u);
    ASSERT_EQ(newKeys.size(), 4u);
    for (std::size_t k = 1; k < oldKeys.size(); ++k)
        EXPECT_EQ(line.getVertexByKey(newKeys[k]), other->getVertexByKey(oldKeys[k]));
    // Adding a collection to itself doubles it.
    auto self = std::make_shared<GeoPolylineCollection>(lineOf({{P(0, 0, 0), P(1, 0, 0)}}));
    self->add(self);
    EXPECT_EQ(self->numberPolylines(), 2);
    EXPECT_EQ(self->numberVertices(), 4u);
}

namespace {

class PolylineCounter : public GeoVisitor, public GeoPolylineCollectionVisitor
{
public:
    bool visit(std::shared_ptr<GeoPolylineCollection> shape, std::shared_ptr<Geo>) override
    {
        polylines = shape->numberPolylines();
        return true;
    }
    int polylines = -1;
};

} // namespace

TEST(GeoPolylineCollectionTest, TypedVisitorIsHandedTheCollection)
{
    GeoPolylineCollection line = lineOf({{P(0, 0, 0)}, {P(1, 1, 1)}});
    PolylineCounter counter;
    EXPECT_TRUE(line.accept(counter, std::shared_ptr<Geo>()));
    EXPECT_EQ(counter.polylines, 2);
}

// Generated collections against a plain list of points per polyline.
class GeneratedCollectionTest : public testing::TestWithParam<unsigned>
{
};

TEST_P(GeneratedCollectionTest, QueriesAgreeWithTheReferenceLists)
{
    const auto reference = randomPolylines(GetParam());
    GeoPolylineCollection line = lineOf(reference);
    ASSERT_EQ(line.numberPolylines(), int(reference.size()));
    std::vector<P> flat;
    std::uint64_t edges = 0;
    BoundingBox<double> box;
    for (const auto& polyline : reference) {
        flat.insert(flat.end(), polyline.begin(), polyline.end());
        edges += polyline.empty() ? 0 : polyline.size() - 1;
        for (const P& p : polyline)
            box.expandBy(p);
    }
    EXPECT_EQ(line.numberVertices(), flat.size());
    EXPECT_EQ(line.numberEdges(), edges);
    EXPECT_EQ(pointsOf(line), flat);
    EXPECT_EQ(polylinePointsOf(line), reference);
    EXPECT_EQ(line.isEmpty(), flat.empty());

    // The iterator, the visit and the index look-up agree.
    std::vector<P> walked;
    for (auto it = line.beginVertices(), end = line.endVertices(); it != end; ++it) {
        EXPECT_EQ(it.currentKey(), line.getVertexKeyFromIndex(it.currentIndex()));
        walked.push_back(*it);
    }
    EXPECT_EQ(walked, flat);
    int polylines = 0;
    for (auto it = line.beginPolylines(), end = line.endPolylines(); it != end; it++)
        EXPECT_EQ((*it).numberVertices(), reference[std::size_t(polylines++)].size());
    EXPECT_EQ(polylines, int(reference.size()));

    if (!flat.empty()) {
        EXPECT_EQ(line.getBoundingBox().min, box.min);
        EXPECT_EQ(line.getBoundingBox().max, box.max);
        for (int i = 0; i < line.numberPolylines(); ++i) {
            BoundingBox<double> own;
            for (const P& p : reference[std::size_t(i)])
                own.expandBy(p);
            EXPECT_EQ(line.boundingBox(i).min, own.min);
            EXPECT_EQ(line.boundingBox(i).max, own.max);
        }
    }

    // A copy, then an edit of the copy, leaves the original as it was.
    GeoPolylineCollection copy(line);
    copy.clearVertices();
    EXPECT_EQ(pointsOf(line), flat);
    EXPECT_EQ(copy.numberPolylines(), 0);

    // Removing every second vertex by index range keeps the reference order.
    if (flat.size() > 2) {
        GeoPolylineCollection cut(line);
        cut.removeVerticesByIndex(1, flat.size() - 2);
        EXPECT_EQ(pointsOf(cut), (std::vector<P> {flat.front(), flat.back()}));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedCollectionTest, testing::Range(1u, 21u));

TEST(GeoPolylineCollectionTest, ConcurrentReadersRebuildTheBoxesSafely)
{
    // Readers that find the box stale rebuild the per-polyline boxes under
    // the collection's lock; they must all see whole boxes.
    std::vector<std::vector<P>> polylines;
    for (int i = 0; i < 20; ++i)
        polylines.push_back({P(i, 0, 0), P(i + 1, 10, i), P(i + 2, 0, 2 * i)});
    GeoPolylineCollection line = lineOf(polylines);
    for (int round = 0; round < 50; ++round) {
        line.boundingBoxInvalid();
        std::vector<std::thread> readers;
        std::atomic<int> wrong {0};
        for (int t = 0; t < 8; ++t)
            readers.emplace_back([&line, &wrong, t] {
                for (int i = 0; i < 20; ++i) {
                    const BoundingBox<double> box = line.boundingBox((i + t) % 20);
                    const int k = (i + t) % 20;
                    if (box.min.x() != k || box.max.x() != k + 2 || box.max.z() != 2 * k)
                        ++wrong;
                }
            });
        for (auto& reader : readers)
            reader.join();
        ASSERT_EQ(wrong.load(), 0) << round;
    }
    EXPECT_EQ(line.getBoundingBox().max.x(), 21.0);
}

TEST(GeoPolylineCollectionTest, ANegativePolylineNumberMeansTheFirstPolyline)
{
    GeoPolylineCollection line;
    line.addVertexEnd(P(1, 0, 0), -2);
    line.addVertexFront(P(0, 0, 0), -1);
    line.addVertexEnd(7, P(2, 0, 0), -5);
    EXPECT_EQ(line.numberPolylines(), 1);
    EXPECT_EQ(pointsOf(line), (std::vector<P> {P(0, 0, 0), P(1, 0, 0), P(2, 0, 0)}));
}
