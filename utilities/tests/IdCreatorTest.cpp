#include "utilities/IdCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

class Counter : public nquarex::utilities::IdCreator
{
public:
    using IdCreator::createNextId;
};

} // namespace

TEST(IdCreator, StartsAtOneAndCountsUp)
{
    Counter counter;
    EXPECT_EQ(counter.createNextId(), 1u);
    EXPECT_EQ(counter.createNextId(), 2u);
    EXPECT_EQ(counter.createNextId(), 3u);
}

TEST(IdCreator, ThreadsNeverReceiveTheSameIdentifier)
{
    Counter counter;
    constexpr int perThread = 20000;
    std::vector<std::uint64_t> first, second;
    auto draw = [&counter](std::vector<std::uint64_t>& ids) {
        for (int i = 0; i < perThread; ++i)
            ids.push_back(counter.createNextId());
    };
    std::thread a(draw, std::ref(first));
    std::thread b(draw, std::ref(second));
    a.join();
    b.join();

    std::vector<std::uint64_t> all(first);
    all.insert(all.end(), second.begin(), second.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.front(), 1u);
    EXPECT_EQ(all.back(), 2u * perThread);
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
}
