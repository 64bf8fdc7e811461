#include "base/core/rk3DTools.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <vector>

namespace {

using Line = std::vector<gdfVertex>;
using Lines = std::vector<Line>;

// Chaining copies vertices; nothing is computed, so results compare exactly.

TEST(Chaining, SortedSegmentPutsGreaterEndFirst)
{
    Line starts, ends;
    rk3DTools::addSortedSegments(starts, ends, gdfVertex(0, 0, 0), gdfVertex(1, 0, 0));
    rk3DTools::addSortedSegments(starts, ends, gdfVertex(1, 2, 5), gdfVertex(1, 2, 3));
    rk3DTools::addSortedSegments(starts, ends, gdfVertex(4, 4, 4), gdfVertex(4, 4, 4));
    EXPECT_EQ(starts, (Line {{1, 0, 0}, {1, 2, 5}}));
    EXPECT_EQ(ends, (Line {{0, 0, 0}, {1, 2, 3}}));
}

TEST(Chaining, FuseLinesWithTolerance)
{
    Lines lines = {{{9, 9, 9}}};
    ASSERT_TRUE(rk3DTools::fuseLines({{{0, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {1, 0, 0}}}, lines, 0.01));
    // Appended after what the list held; the piece is reversed and both touching vertices stay.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], (Line {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}));

    // Pieces meeting at each end of the growing line, in every orientation,
    // an empty piece, and one that does not meet.
    const Lines pieces = {
        {{2, 0, 0}, {3, 0, 0}}, {}, {{3.005, 0, 0}, {4, 0, 0}}, // S near B: appended as it is
        {{1, 0, 0}, {2, 0, 0}}, // E near F: put in front as it is
        {{0, 0, 0}, {1, 0, 0}}, // E near F again after the first
        {{20, 0, 0}, {21, 0, 0}}, {{5, 0, 0}, {4, 0, 0}}, // E near B: appended reversed
    };
    lines.clear();
    ASSERT_TRUE(rk3DTools::fuseLines(pieces, lines, 0.01));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
        (Line {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3.005, 0, 0}, {4, 0, 0},
            {4, 0, 0}, {5, 0, 0}}));
    EXPECT_EQ(lines[1], (Line {{20, 0, 0}, {21, 0, 0}}));
}

TEST(Chaining, FuseLinesDropsPieceTouchingOneEndTwice)
{
    // The second piece starts and ends at the first one's start: a loop, dropped.
    Lines lines;
    ASSERT_TRUE(
        rk3DTools::fuseLines({{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}}, lines, 0.01));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (Line {{0, 0, 0}, {1, 0, 0}}));

    // S near F with E off: put in front reversed, so that S touches F.
    lines.clear();
    ASSERT_TRUE(rk3DTools::fuseLines({{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {-1, 0, 0}}}, lines, 0.01));
    EXPECT_EQ(lines[0], (Line {{-1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}}));
}

TEST(Chaining, FuseLinesNeedsTwoPieces)
{
    Lines lines;
    EXPECT_FALSE(rk3DTools::fuseLines(Lines {{{0, 0, 0}, {1, 0, 0}}}, lines, 0.01));
    EXPECT_TRUE(lines.empty());
    // Only empty pieces: nothing to chain.
    EXPECT_FALSE(rk3DTools::fuseLines(Lines {{}, {}}, lines, 0.01));
}

TEST(Chaining, FuseLinesByNearestEnds)
{
    Line line;
    // Piece 1 is nearest to the back by its last vertex: appended reversed.
    // Piece 2 is then nearest to the front by its first vertex: the line is
    // reversed and the piece appended.
    ASSERT_TRUE(rk3DTools::fuseLines(
        {{{0, 0, 0}, {1, 0, 0}}, {{3, 0, 0}, {1.5, 0, 0}}, {{-0.5, 0, 0}, {-2, 0, 0}}}, line));
    EXPECT_EQ(line, (Line {{3, 0, 0}, {1.5, 0, 0}, {1, 0, 0}, {0, 0, 0}, {-0.5, 0, 0}, {-2, 0, 0}}));

    // One-vertex pieces go before the front or after the back without reversing.
    line.clear();
    ASSERT_TRUE(rk3DTools::fuseLines({{{0, 0, 0}, {1, 0, 0}}, {{-1, 0, 0}}, {{3, 0, 0}}}, line));
    EXPECT_EQ(line, (Line {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {3, 0, 0}}));

    line.clear();
    EXPECT_FALSE(rk3DTools::fuseLines(Lines {}, line));
    EXPECT_FALSE(rk3DTools::fuseLines(Lines {{}, {}}, line));
    EXPECT_TRUE(line.empty());
}

TEST(Chaining, FuseLinesByNearestEndsStartsFromFirstPieceWithVertices)
{
    // An empty first piece leaves no end to measure from.
    Line line;
    ASSERT_TRUE(rk3DTools::fuseLines({{}, {}, {{0, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {3, 0, 0}}}, line));
    EXPECT_EQ(line, (Line {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
}

TEST(Chaining, FuseSegments)
{
    const Line starts = {{0, 0, 0}, {2, 0, 0}, {5, 5, 5}};
    const Line ends = {{1, 0, 0}, {1, 0, 0}, {6, 6, 6}};
    Lines lines;
    ASSERT_TRUE(rk3DTools::fuseSegments(starts, ends, lines, 0.01));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (Line {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(lines[1], (Line {{5, 5, 5}, {6, 6, 6}}));

    Line line;
    ASSERT_TRUE(rk3DTools::fuseSegments(
        Line(starts.begin(), starts.begin() + 2), Line(ends.begin(), ends.begin() + 2), line, 0.01));
    EXPECT_EQ(line, (Line {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));

    // Several chains are joined by nearest ends.
    line.clear();
    ASSERT_TRUE(rk3DTools::fuseSegments(starts, ends, line, 0.01));
    EXPECT_EQ(line, (Line {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {5, 5, 5}, {6, 6, 6}}));

    EXPECT_FALSE(rk3DTools::fuseSegments(Line {}, Line {}, lines, 0.01));
    EXPECT_FALSE(rk3DTools::fuseSegments(starts, Line {{1, 0, 0}}, lines, 0.01));
    line.clear();
    EXPECT_FALSE(rk3DTools::fuseSegments(starts, Line {{1, 0, 0}}, line, 0.01));
    EXPECT_TRUE(line.empty());
}

TEST(Chaining, FuseSegmentsAtTheFront)
{
    // Segment 1 meets the front only once segment 2 has put (0, 0, 0) there;
    // segment 3 touches the back with both ends and is dropped.
    const Line starts = {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {2, 0, 0}};
    const Line ends = {{2, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {2.001, 0, 0}};
    Lines lines;
    ASSERT_TRUE(rk3DTools::fuseSegments(starts, ends, lines, 0.01));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (Line {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
}

// ---------------------------------------------------------------- clean-up

TEST(CleanUp, AdjacentDuplicatesCompareWithOriginalNeighbours)
{
    Line line = {{0, 0, 0}, {0.05, 0, 0}, {0.1, 0, 0}, {0.15, 0, 0}, {1, 0, 0}};
    EXPECT_TRUE(rk3DTools::removeDuplicateAdjacentVertices(line, 0.1));
    EXPECT_EQ(line, (Line {{0, 0, 0}, {1, 0, 0}}));
    EXPECT_FALSE(rk3DTools::removeDuplicateAdjacentVertices(line, 0.1));

    // Not adjacent: kept.
    line = {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}};
    EXPECT_FALSE(rk3DTools::removeDuplicateAdjacentVertices(line, 0.1));
    EXPECT_EQ(line.size(), 3u);
    line = {{0, 0, 0}};
    EXPECT_FALSE(rk3DTools::removeDuplicateAdjacentVertices(line, 0.1));
}

TEST(CleanUp, DuplicateVerticesKeepFirstOfGroup)
{
    Line points = {{0, 0, 0}, {1, 0, 0}, {0.05, 0, 0}, {1, 0, 0.09}, {0, 0.1, 0}};
    EXPECT_TRUE(rk3DTools::removeDuplicateVertices(points, 0.1));
    // (0, 0.1, 0) differs by exactly tol: not near (strict test).
    EXPECT_EQ(points, (Line {{0, 0, 0}, {1, 0, 0}, {0, 0.1, 0}}));
    EXPECT_FALSE(rk3DTools::removeDuplicateVertices(points, 0.1));
}

TEST(CleanUp, DuplicateSegments)
{
    Line starts = {{0, 0, 0}, {5, 5, 5}, {1, 0, 0}, {0, 0, 0.01}, {3, 3, 3}};
    Line ends = {{1, 0, 0}, {5.05, 5, 5}, {0, 0, 0}, {1, 0, 0}, {4, 4, 4}};
    // Segment 1 is shorter than tol, 2 repeats 0 reversed, 3 repeats 0 within tol.
    EXPECT_TRUE(rk3DTools::removeDuplicateSegments(starts, ends, 0.1));
    EXPECT_EQ(starts, (Line {{0, 0, 0}, {3, 3, 3}}));
    EXPECT_EQ(ends, (Line {{1, 0, 0}, {4, 4, 4}}));
    EXPECT_FALSE(rk3DTools::removeDuplicateSegments(starts, ends, 0.1));

    Line one = {{0, 0, 0}};
    Line none;
    EXPECT_FALSE(rk3DTools::removeDuplicateSegments(starts, one, 0.1));
    EXPECT_FALSE(rk3DTools::removeDuplicateSegments(none, none, 0.1));
    EXPECT_EQ(starts.size(), 2u);
}

// Captures what a call writes to the standard error stream.
template<typename F>
std::string capturedError(F call)
{
    std::ostringstream captured;
    std::streambuf* old = std::cerr.rdbuf(captured.rdbuf());
    call();
    std::cerr.rdbuf(old);
    return captured.str();
}

TEST(CleanUp, ReversedSegmentIsReportedNotRemoved)
{
    Line line = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 1.5, 0}, {0, 3, 0}};
    const Line before = line;
    bool result = true;
    EXPECT_EQ(capturedError([&] { result = rk3DTools::removeSingleReversedSegments(line); }),
        "rk3DTools reversed line\n");
    EXPECT_FALSE(result);
    EXPECT_EQ(line, before);

    // Going down throughout, or with flat steps only: nothing to report.
    Lines lines = {{{0, 3, 0}, {0, 2, 0}, {0, 2, 0}, {0, 1, 0}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}};
    EXPECT_EQ(capturedError([&] { result = rk3DTools::removeSingleReversedSegments(lines); }), "");
    EXPECT_FALSE(result);

    // The set form reports each line that turns.
    lines.push_back(before);
    lines.push_back({{0, 5, 0}, {0, 4, 0}, {0, 4.5, 0}});
    EXPECT_EQ(capturedError([&] { result = rk3DTools::removeSingleReversedSegments(lines); }),
        "rk3DTools reversed line\nrk3DTools reversed line\n");
    EXPECT_FALSE(result);
}

} // namespace
