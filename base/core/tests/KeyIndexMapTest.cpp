#include "base/core/KeyIndexMap.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using rkx::rkUtils::rkMath::KeyIndexMap;

KeyIndexMap sevenAndNine()
{
    KeyIndexMap map;
    map.addKeyIndexPair(7, 0);
    map.addKeyIndexPair(9, 1);
    return map;
}

TEST(KeyIndexMap, AnswersBothWays)
{
    const KeyIndexMap map = sevenAndNine();
    EXPECT_EQ(map.indexFromKey(9), 1u);
    EXPECT_EQ(map.keyFromIndex(0), 7u);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_FALSE(map.isEmpty());

    KeyIndexMap::Index index = 99;
    EXPECT_TRUE(map.indexFromKey(7, index));
    EXPECT_EQ(index, 0u);
    KeyIndexMap::Key key = 99;
    EXPECT_TRUE(map.keyFromIndex(1, key));
    EXPECT_EQ(key, 9u);

    // Full 64-bit range.
    KeyIndexMap wide;
    const std::uint64_t big = 0xFFFFFFFFFFFFFFF0ull;
    wide.addKeyIndexPair(big, big + 1);
    EXPECT_EQ(wide.indexFromKey(big), big + 1);
    EXPECT_EQ(wide.keyFromIndex(big + 1), big);
}

TEST(KeyIndexMap, AbsentEntriesAnswerZeroAndChangeNothing)
{
    KeyIndexMap map;
    EXPECT_TRUE(map.isEmpty());
    EXPECT_EQ(map.indexFromKey(42), 0u);
    EXPECT_EQ(map.keyFromIndex(42), 0u);
    EXPECT_FALSE(map.isKey(42));
    EXPECT_FALSE(map.isIndex(42));
    KeyIndexMap::Index index = 5;
    EXPECT_FALSE(map.indexFromKey(42, index));
    EXPECT_EQ(index, 5u);
    KeyIndexMap::Key key = 6;
    EXPECT_FALSE(map.keyFromIndex(42, key));
    EXPECT_EQ(key, 6u);
    EXPECT_TRUE(map.isEmpty());
}

TEST(KeyIndexMap, RemovalTakesBothDirectionsAndNeverRenumbers)
{
    KeyIndexMap map = sevenAndNine();
    EXPECT_TRUE(map.removeKey(7));
    EXPECT_FALSE(map.isKey(7));
    EXPECT_FALSE(map.isIndex(0));
    EXPECT_EQ(map.indexFromKey(9), 1u);
    EXPECT_EQ(map.keyFromIndex(1), 9u);
    EXPECT_EQ(map.size(), 1u);

    EXPECT_FALSE(map.removeKey(7));
    EXPECT_FALSE(map.removeIndex(0));
    EXPECT_EQ(map.size(), 1u);

    EXPECT_TRUE(map.removeIndex(1));
    EXPECT_FALSE(map.isKey(9));
    EXPECT_FALSE(map.isIndex(1));
    EXPECT_TRUE(map.isEmpty());
}

TEST(KeyIndexMap, EachDirectionKeepsItsFirstEntry)
{
    KeyIndexMap map;
    map.addKeyIndexPair(7, 0);
    map.addKeyIndexPair(7, 5);
    EXPECT_EQ(map.indexFromKey(7), 0u);
    EXPECT_EQ(map.keyFromIndex(5), 7u);
    EXPECT_EQ(map.keyFromIndex(0), 7u);
    // size() counts keys, not indices.
    EXPECT_EQ(map.size(), 1u);

    map.addKeyIndexPair(8, 0);
    EXPECT_EQ(map.indexFromKey(8), 0u);
    EXPECT_EQ(map.keyFromIndex(0), 7u);
}

TEST(KeyIndexMap, CopiesAreIndependentAndClearEmptiesBoth)
{
    KeyIndexMap map = sevenAndNine();
    KeyIndexMap copy(map);
    map.clear();
    EXPECT_TRUE(map.isEmpty());
    EXPECT_FALSE(map.isIndex(1));
    EXPECT_EQ(copy.indexFromKey(9), 1u);

    KeyIndexMap assigned;
    assigned = copy;
    assigned = assigned;
    EXPECT_EQ(assigned.keyFromIndex(0), 7u);
    EXPECT_EQ(assigned.size(), 2u);
}

} // namespace
