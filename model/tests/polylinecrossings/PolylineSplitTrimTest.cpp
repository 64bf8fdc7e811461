// Splitting and trimming polyline collections: generated multi-polyline
// collections checked against a brute-force crossing search, and the
// documented edge cases.
#include "PolylineFixtures.h"

#include "model/inc/NullKey.h"

#include <gtest/gtest.h>

#include <map>

using namespace polyline_fixtures;
using nquarex::model::NULL_KEY;

namespace {

// Lengths and crossing points are sums and single divisions of coordinates
// up to 100.
constexpr double kTol = 1e-6;

TEST(PolylineSplitTest, CuttingGeneratedCollectionsKeepsEveryStretchAndMapsEveryKey)
{
    std::mt19937 rng(7);
    int compared = 0;
    for (int round = 0; round < 40; ++round) {
        const auto cutLines = randomLines(rng, 2, 4);
        const auto lines = randomLines(rng, 3, 6);
        const auto reference = referenceCrossings(cutLines, lines);
        if (reference.size() < 2 || anyBorderline(reference))
            continue;
        ++compared;
        const auto cutter = collectionOf(cutLines);
        const auto source = collectionOf(lines);
        GeoPolylineCollection::Pieces pieces;
        GeoPolylineCollection::PieceKeys keys;
        ASSERT_TRUE(source->split(source, cutter, pieces, keys)) << round;

        // Several polylines: everything gathered in one entry, one polyline
        // per stretch between crossings.
        ASSERT_EQ(pieces.size(), 1u);
        ASSERT_EQ(keys.size(), 1u);
        const auto& piece = *pieces[0];
        EXPECT_EQ(piece.numberPolylines(), int(lines.size() + reference.size())) << round;
        double sourceLength = 0.0;
        for (const auto& l : lines)
            sourceLength += polylineLength(l);
        EXPECT_NEAR(piece.length(), sourceLength, kTol);

        // Key entry i belongs to vertex i of the piece: a source key with the
        // same point, or the null key at an inserted crossing.
        std::size_t total = 0;
        for (int i = 0; i < piece.numberPolylines(); ++i)
            total += piece.polylineKeys(i).size();
        ASSERT_EQ(keys[0].size(), total);
        int inserted = 0;
        for (std::size_t v = 0; v < total; ++v) {
            const P& at = piece.getVertexByIndex(v);
            if (keys[0][v] == NULL_KEY) {
                ++inserted;
                bool known = false;
                for (const auto& r : reference)
                    known = known || at.samePoint(r.point, kTol);
                EXPECT_TRUE(known) << round;
            } else {
                EXPECT_EQ(source->getVertexByKey(keys[0][v]), at);
            }
        }
        EXPECT_EQ(inserted, 2 * int(reference.size()));
    }
    EXPECT_GT(compared, 10);
}

TEST(PolylineSplitTest, SingleLineCutOnceGivesTwoPiecesMeetingAtTheCrossing)
{
    const auto source = line({P(0, 0, 0), P(4, 0, 0), P(8, 0, 0)});
    const auto cutter = line({P(2, -1, 0), P(2, 1, 0)});
    GeoPolylineCollection::Pieces pieces;
    GeoPolylineCollection::PieceKeys keys;
    ASSERT_TRUE(source->split(source, cutter, pieces, keys));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pointsOf(*pieces[0])[0], (std::vector<P> {P(0, 0, 0), P(2, 0, 0)}));
    EXPECT_EQ(pointsOf(*pieces[1])[0], (std::vector<P> {P(2, 0, 0), P(4, 0, 0), P(8, 0, 0)}));
    EXPECT_EQ(keys[0].back(), NULL_KEY);
    EXPECT_EQ(keys[1].front(), NULL_KEY);
    EXPECT_EQ(keys[1][1], source->polylineKeys(0)[1]);
}

TEST(PolylineSplitTest, TouchingNearAnEndOrLeavingAStubDoesNotCut)
{
    struct Case
    {
        const char* name;
        double crossingX;
        bool cut;
    };
    // A line from x = 0 to 8 over two segments: a single crossing within 0.05
    // of an end, on the end segment, is a touch.
    for (const Case& c : {Case {"near start", 0.03, false}, Case {"near end", 7.96, false}, Case {"inside", 3.0, true}}) {
        const auto source = line({P(0, 0, 0), P(4, 0, 0), P(8, 0, 0)});
        const auto cutter = line({P(c.crossingX, -1, 0), P(c.crossingX, 1, 0)});
        GeoPolylineCollection::Pieces pieces;
        GeoPolylineCollection::PieceKeys keys;
        EXPECT_EQ(source->split(source, cutter, pieces, keys), c.cut) << c.name;
        EXPECT_EQ(pieces.size(), c.cut ? 2u : 0u) << c.name;
        EXPECT_EQ(keys.size(), pieces.size()) << c.name;
    }

    // On a line of one segment only its start is tested, and a cut that
    // leaves a stub of 0.01 or less gives a single piece: no cut.
    const auto source = line({P(0, 0, 0), P(8, 0, 0)});
    GeoPolylineCollection::Pieces pieces;
    GeoPolylineCollection::PieceKeys keys;
    EXPECT_FALSE(source->split(source, line({P(7.995, -1, 0), P(7.995, 1, 0)}), pieces, keys));
    EXPECT_TRUE(pieces.empty());
    EXPECT_TRUE(source->split(source, line({P(7.96, -1, 0), P(7.96, 1, 0)}), pieces, keys));
}

TEST(PolylineSplitTest, SplitsByIndexAtAVertexAndAroundASegment)
{
    auto source = line({P(0, 0, 0), P(1, 0, 0), P(2, 0, 0), P(3, 0, 0), P(4, 0, 0)});
    GeoPolylineCollection::Pieces pieces;
    GeoPolylineCollection::PieceKeys keys;
    ASSERT_TRUE(source->split(source, 2, pieces, keys));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(keys[0].back(), keys[1].front());
    EXPECT_EQ(pointsOf(*pieces[1])[0].front(), P(2, 0, 0));

    // At the first vertex only a one-vertex piece would come off: dropped.
    pieces.clear();
    keys.clear();
    source->split(source, 0, pieces, keys);
    EXPECT_EQ(pieces.size(), 1u);

    pieces.clear();
    keys.clear();
    ASSERT_TRUE(source->splitSegment(source, 3, 1, pieces, keys));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pointsOf(*pieces[0])[0], (std::vector<P> {P(3, 0, 0), P(4, 0, 0)}));
    EXPECT_EQ(pointsOf(*pieces[1])[0], (std::vector<P> {P(0, 0, 0), P(1, 0, 0)}));
    GeoPolylineCollection::Pieces none;
    GeoPolylineCollection::PieceKeys noKeys;
    EXPECT_FALSE(source->splitSegment(source, 0, 2, none, noKeys));
    EXPECT_FALSE(source->splitSegment(source, 1, 4, none, noKeys));

    const auto down = source->subSection(4, 1);
    EXPECT_EQ(pointsOf(*down)[0], (std::vector<P> {P(4, 0, 0), P(3, 0, 0), P(2, 0, 0), P(1, 0, 0)}));
    EXPECT_EQ(source->subSection(0, 5)->numberVertices(), 0u);

    const auto rest = source->split(std::uint64_t(3));
    EXPECT_EQ(pointsOf(*rest)[0], (std::vector<P> {P(3, 0, 0), P(4, 0, 0)}));
    EXPECT_EQ(source->numberVertices(), 4u);
    const auto front = source->splitFront(1);
    EXPECT_EQ(front->numberVertices(), 2u);
    EXPECT_EQ(pointsOf(*source)[0].front(), P(1, 0, 0));
    EXPECT_EQ(source->splitFront(source->numberVertices())->numberVertices(), 0u);
}

// The part of polyline `which` that trim keeps, from the brute-force search.
std::vector<P> expectedTrim(const std::vector<P>& l, const RefCrossing& x, bool keepAfter)
{
    std::vector<P> out;
    if (keepAfter) {
        out.push_back(x.point);
        out.insert(out.end(), l.begin() + x.bSegment + 1, l.end());
    } else {
        out.assign(l.begin(), l.begin() + x.bSegment + 1);
        out.push_back(x.point);
    }
    return out;
}

TEST(PolylineTrimTest, TrimsTheCrossedPolylineOfGeneratedCollectionsAndKeepsTheOthers)
{
    std::mt19937 rng(99);
    int compared = 0;
    for (int round = 0; round < 60; ++round) {
        const auto cutLines = randomLines(rng, 1, 3);
        const auto lines = randomLines(rng, 3, 6);
        const auto reference = referenceCrossings(cutLines, lines);
        if (reference.empty() || anyBorderline(reference))
            continue;
        // The crossing nearest to the cutting line's first vertex.
        const RefCrossing* nearest = &reference.front();
        for (const auto& r : reference)
            if ((r.point - cutLines[0][0]).length() < (nearest->point - cutLines[0][0]).length())
                nearest = &r;
        for (const bool keepAfter : {true, false}) {
            ++compared;
            const auto shape = collectionOf(lines);
            ASSERT_TRUE(shape->trim(collectionOf(cutLines), keepAfter));
            const auto after = pointsOf(*shape);
            ASSERT_EQ(after.size(), lines.size());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const auto expected
                    = int(i) == nearest->bLine ? expectedTrim(lines[i], *nearest, keepAfter) : lines[i];
                ASSERT_EQ(after[i].size(), expected.size()) << round;
                for (std::size_t v = 0; v < expected.size(); ++v)
                    EXPECT_TRUE(after[i][v].samePoint(expected[v], kTol)) << round;
            }
        }
    }
    EXPECT_GT(compared, 20);
}

TEST(PolylineTrimTest, TrimKeepsThePartAtTheCrossingNearestTheCutterStart)
{
    const auto cutter = line({P(1, -1, 0), P(1, 1, 0), P(3, 1, 0), P(3, -1, 0)});
    auto after = line({P(0, 0, 0), P(2, 0, 0), P(4, 0, 0)});
    ASSERT_TRUE(after->trim(cutter, true));
    EXPECT_EQ(pointsOf(*after)[0], (std::vector<P> {P(1, 0, 0), P(2, 0, 0), P(4, 0, 0)}));
    auto before = line({P(0, 0, 0), P(2, 0, 0), P(4, 0, 0)});
    ASSERT_TRUE(before->trim(cutter, false));
    EXPECT_EQ(pointsOf(*before)[0], (std::vector<P> {P(0, 0, 0), P(1, 0, 0)}));
    auto missed = line({P(0, 5, 0), P(4, 5, 0)});
    EXPECT_FALSE(missed->trim(cutter, true));
    EXPECT_EQ(missed->numberVertices(), 2u);
}

TEST(PolylineTrimTest, TrimsInHeightBetweenTheReferenceEndsAfterTurningTheLine)
{
    // A section line drawn against the reference's direction.
    auto shape = line({P(10, 0, 0), P(6, 0, 0), P(2, 0, 0), P(-2, 0, 0)});
    const auto reference = line({P(0, 0, 0), P(8, 0, 0)});
    BoundingBox<double> box(P(-5, -5, -10), P(15, 5, 10));
    ASSERT_TRUE(shape->trimInZDirection(reference, box));
    const auto kept = pointsOf(*shape)[0];
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_TRUE(kept.front().samePoint(P(0, 0, 0), kTol));
    EXPECT_TRUE(kept.back().samePoint(P(8, 0, 0), kTol));
}

TEST(PolylineTrimTest, TrimsToABandInADirection)
{
    const auto cutter = line({P(0, 0, 0), P(10, 0, 0)});
    const P up(0, 1, 0);
    auto shape = std::make_shared<GeoPolylineCollection>();
    addPolyline(*shape, {P(2, 1, 0), P(8, 1, 0)});    // inside the band
    addPolyline(*shape, {P(20, 1, 0), P(30, 1, 0)});  // beside it
    addPolyline(*shape, {P(5, 2, 0), P(15, 2, 0)});   // across its right edge
    bool oneSided = false;
    ASSERT_TRUE(shape->trimInDirection(cutter, up, oneSided));
    EXPECT_TRUE(oneSided);
    const auto kept = pointsOf(*shape);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], (std::vector<P> {P(2, 1, 0), P(8, 1, 0)}));
    ASSERT_EQ(kept[1].size(), 2u);
    EXPECT_TRUE(kept[1][0].samePoint(P(5, 2, 0), kTol));
    EXPECT_TRUE(kept[1][1].samePoint(P(10, 2, 0), kTol));
}

TEST(PolylineTrimTest, TrimsToTheStripOfAVerticalPlaneTrace)
{
    // One segment from before P1 to beyond P2 gives both crossings and no vertex.
    auto shape = line({P(-5, 0, 0), P(15, 0, 20)});
    shape->trimOnVerticalPlane(P(0, 0, 0), P(10, 0, 0));
    const auto kept = pointsOf(*shape)[0];
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[0].samePoint(P(0, 0, 5), kTol));
    EXPECT_TRUE(kept[1].samePoint(P(10, 0, 15), kTol));

    auto vertical = line({P(0, -5, 0), P(0, 5, 10)});
    vertical->trimOnVerticalPlane(P(0, 0, 0), P(0, 10, 0));
    const auto kv = pointsOf(*vertical)[0];
    ASSERT_EQ(kv.size(), 2u);
    EXPECT_TRUE(kv[0].samePoint(P(0, 0, 5), kTol));

    auto gone = line({P(0, 0, 0), P(1, 0, 0)});
    gone->trimOnVerticalPlane(P(3, 3, 0), P(3, 3, 0));
    EXPECT_EQ(gone->numberVertices(), 0u);
}

} // namespace
