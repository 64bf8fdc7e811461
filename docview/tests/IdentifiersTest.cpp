#include "docview/GeoDocId.h"
#include "docview/ViewIdCreator.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <limits>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

using namespace nquarex::docview;
using nquarex::housekeeping::DocumentId;
using nquarex::model::GeoId;

TEST(ViewId, ValuesCompareAsUnsignedNumbers)
{
    EXPECT_EQ(ViewId::null().getId(), 0u);
    EXPECT_TRUE(ViewId::null() == 0ull);
    EXPECT_EQ(ViewId::build(1234567).getString(), "1234567");
    EXPECT_EQ(ViewId::null().getString(), "0");
    const ViewId big = ViewId::build((1ull << 63) + 5);
    EXPECT_GT(big, ViewId::build(5));
    EXPECT_GT(big, 5ull);
    EXPECT_EQ(ViewIdFromInteger(std::numeric_limits<std::uint64_t>::max()).getId(),
        std::numeric_limits<std::uint64_t>::max());
}

TEST(ViewId, TravelsThroughStreamsAndVariants)
{
    std::stringstream text;
    text << ViewId::build(987654321012ull);
    ViewId back;
    text >> back;
    EXPECT_EQ(back.getId(), 987654321012ull);

    QVariant variant;
    variant << ViewId::build(42);
    ViewId fromVariant;
    variant >> fromVariant;
    EXPECT_EQ(fromVariant.getId(), 42u);

    QVariant words(QStringLiteral("not a number"));
    ViewId fromWords = ViewId::build(7);
    words >> fromWords;
    EXPECT_EQ(fromWords, ViewId::null());
}

TEST(ViewIdCreator, HandsOutDistinctIncreasingIdsFromManyThreads)
{
    const ViewId first = ViewIdCreator::instance().createId();
    EXPECT_GE(first.getId(), 1u);
    EXPECT_EQ(ViewIdCreator::instance().createId().getId(), first.getId() + 1);

    constexpr int threads = 8, each = 2000;
    std::vector<std::vector<ViewId>> made(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&made, t] {
            for (int i = 0; i < each; ++i)
                made[std::size_t(t)].push_back(ViewIdCreator::instance().createId());
        });
    for (auto& worker : workers)
        worker.join();
    std::set<std::uint64_t> all;
    for (const auto& list : made) {
        for (std::size_t i = 1; i < list.size(); ++i)
            EXPECT_LT(list[i - 1], list[i]);
        for (const ViewId& id : list)
            all.insert(id.getId());
    }
    EXPECT_EQ(all.size(), std::size_t(threads * each));
}

TEST(GeoDocId, ComparesByGeoOnlyAndNeedsBothIdsToBeValid)
{
    const GeoDocId a(GeoId::build(5), DocumentId::build(1));
    const GeoDocId b(GeoId::build(5), DocumentId::build(2));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(a.isValid());
    EXPECT_FALSE(GeoDocId(GeoId::build(5), DocumentId::null()).isValid());
    EXPECT_FALSE(GeoDocId(GeoId::null(), DocumentId::build(1)).isValid());
    EXPECT_FALSE(GeoDocId().isValid());
}

TEST(GeoDocViewId, OrdersByGeoThenView)
{
    struct Case
    {
        std::uint64_t geoA, viewA, geoB, viewB;
        bool less, equal;
    };
    const Case cases[] = {
        {1, 9, 2, 1, true, false}, // the geo decides first
        {2, 1, 1, 9, false, false},
        {3, 1, 3, 2, true, false}, // same geo: the view decides
        {3, 2, 3, 2, false, true},
    };
    for (const Case& c : cases) {
        const GeoDocViewId a(GeoId::build(c.geoA), DocumentId::build(1), ViewId::build(c.viewA));
        const GeoDocViewId b(GeoId::build(c.geoB), DocumentId::build(7), ViewId::build(c.viewB));
        EXPECT_EQ(a < b, c.less) << c.geoA << "/" << c.viewA;
        EXPECT_EQ(a == b, c.equal);
        EXPECT_EQ(a != b, !c.equal);
        EXPECT_EQ(a <= b, c.less || c.equal);
        EXPECT_EQ(a >= b, !c.less);
        EXPECT_EQ(a > b, !c.less && !c.equal);
    }
    EXPECT_TRUE(GeoDocViewId(GeoId::build(1), DocumentId::build(1), ViewId::build(1)).isValid());
    EXPECT_FALSE(GeoDocViewId(GeoId::build(1), DocumentId::build(1), ViewId::null()).isValid());
    // Through the base, the view still counts.
    const GeoDocViewId noView(GeoId::build(1), DocumentId::build(1), ViewId::null());
    const GeoDocId& base = noView;
    EXPECT_FALSE(base.isValid());
}
