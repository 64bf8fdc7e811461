// The k-d tree.
#include "model/utilities/kdtree/KDTree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

using namespace nquarex::model::mdl_utilities::kdtree;

using Tree2 = KDTree<Point2D<double>, int, 2>;
using Tree3 = KDTree<Point3D<double>, std::uint64_t, 3>;

namespace {
int walkCount(const Tree2& tree)
{
    int n = 0;
    for (auto it = tree.begin(); it != tree.end(); ++it)
        ++n;
    return n;
}
} // namespace

TEST(KDTree, InsertTwiceReplacesTheValue)
{
    Tree2 tree;
    EXPECT_TRUE(tree.empty());
    EXPECT_FALSE(tree.insert(Point2D<double>(1, 2), 5));
    int old = 0;
    EXPECT_TRUE(tree.insert(Point2D<double>(1, 2), 7, &old));
    EXPECT_EQ(old, 5);
    EXPECT_EQ(tree.size(), 1);
    int v = 0;
    ASSERT_TRUE(tree.lookup(Point2D<double>(1, 2), v));
    EXPECT_EQ(v, 7);
}

TEST(KDTree, SharedSplitCoordinateGoesRightAndIsFound)
{
    Tree2 tree;
    tree.insert(Point2D<double>(1, 2), 1);
    tree.insert(Point2D<double>(1, 5), 2);
    tree.insert(Point2D<double>(1, -5), 3);
    EXPECT_EQ(tree.size(), 3);
    for (auto [p, value] :
        {std::pair {Point2D<double>(1, 2), 1}, {Point2D<double>(1, 5), 2}, {Point2D<double>(1, -5), 3}}) {
        auto it = tree.find(p);
        ASSERT_NE(it, tree.end());
        EXPECT_EQ(it.value(), value);
    }
    EXPECT_EQ(tree.find(Point2D<double>(1, 3)), tree.end());
}

TEST(KDTree, OperatorBracketAddsWithZero)
{
    Tree2 tree;
    EXPECT_EQ(tree[Point2D<double>(3, 3)], 0);
    EXPECT_EQ(tree.size(), 1);
    tree[Point2D<double>(3, 3)] = 9;
    EXPECT_EQ(tree.find(Point2D<double>(3, 3)).value(), 9);
}

TEST(KDTree, EraseRootWithOnlyALeftSubtree)
{
    Tree2 tree;
    tree.insert(Point2D<double>(5, 5), 0);
    tree.insert(Point2D<double>(3, 1), 1);
    tree.insert(Point2D<double>(2, 8), 2);
    tree.insert(Point2D<double>(4, 0), 3);
    int old = -1;
    EXPECT_TRUE(tree.erase(Point2D<double>(5, 5), &old));
    EXPECT_EQ(old, 0);
    EXPECT_EQ(tree.size(), 3);
    EXPECT_NE(tree.find(Point2D<double>(3, 1)), tree.end());
    EXPECT_NE(tree.find(Point2D<double>(2, 8)), tree.end());
    EXPECT_NE(tree.find(Point2D<double>(4, 0)), tree.end());
    EXPECT_EQ(walkCount(tree), 3);
    EXPECT_FALSE(tree.erase(Point2D<double>(5, 5)));
    EXPECT_EQ(tree.size(), 3);
}

TEST(KDTree, RandomInsertsAndErasesKeepEveryPointFindable)
{
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> coord(-20, 20);
    Tree3 tree;
    std::set<std::tuple<int, int, int>> stored;
    for (int i = 0; i < 400; ++i) {
        const int x = coord(rng), y = coord(rng), z = coord(rng);
        tree.insert(Point3D<double>(x, y, z), std::uint64_t(i));
        stored.insert({x, y, z});
    }
    EXPECT_EQ(std::size_t(tree.size()), stored.size());
    int erased = 0;
    for (auto it = stored.begin(); it != stored.end();) {
        if (erased % 2 == 0) {
            auto [x, y, z] = *it;
            ASSERT_TRUE(tree.erase(Point3D<double>(x, y, z)));
            it = stored.erase(it);
        } else {
            ++it;
        }
        ++erased;
        // Every remaining point stays findable after each erase.
        if (erased % 25 == 0) {
            for (auto [x, y, z] : stored)
                ASSERT_NE(tree.find(Point3D<double>(x, y, z)), tree.end());
        }
    }
    for (auto [x, y, z] : stored)
        EXPECT_NE(tree.find(Point3D<double>(x, y, z)), tree.end());
    EXPECT_EQ(std::size_t(tree.size()), stored.size());
}

TEST(KDTree, ClosedBoxWalk)
{
    Tree2 tree;
    tree.insert(Point2D<double>(0, 0), 0);
    tree.insert(Point2D<double>(1, 1), 1);
    tree.insert(Point2D<double>(2, 2), 2);
    tree.insert(Point2D<double>(-1, 0), 3);
    std::set<int> found;
    for (auto it = tree.findInRange(Point2D<double>(0, 0), Point2D<double>(1, 1)); it != tree.end(); ++it)
        found.insert(it.value());
    EXPECT_EQ(found, (std::set<int> {0, 1}));
}

TEST(KDTree, BeginWalksNegativeAndZeroPointsAndCopiesKeepThem)
{
    Tree2 tree;
    tree.insert(Point2D<double>(0, 0), 0);
    tree.insert(Point2D<double>(-5, -5), 1);
    tree.insert(Point2D<double>(-1e300, 3), 2);
    EXPECT_EQ(walkCount(tree), 3);
    const Tree2 copy(tree);
    EXPECT_EQ(copy.size(), 3);
    EXPECT_EQ(walkCount(copy), 3);
    EXPECT_NE(copy.find(Point2D<double>(-1e300, 3)), copy.end());
    tree.clear();
    EXPECT_TRUE(tree.empty());
    EXPECT_EQ(tree.begin(), tree.end());
    EXPECT_EQ(copy.size(), 3);
}
