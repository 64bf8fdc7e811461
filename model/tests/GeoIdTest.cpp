#include "model/inc/GeoId.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <sstream>

using nquarex::model::GeoId;
using nquarex::model::GeoIdFromInteger;

TEST(GeoId, DefaultIsNullAndOrdersFirst)
{
    const GeoId id;
    EXPECT_EQ(id, GeoId::null());
    EXPECT_EQ(id.getId(), 0u);
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(GeoIdFromInteger(0), GeoId::null());
    EXPECT_LT(GeoId::null(), GeoIdFromInteger(1));
}

TEST(GeoId, ComparesAsUnsigned64BitValues)
{
    const auto largest = std::numeric_limits<unsigned long long>::max();
    const GeoId top = GeoIdFromInteger(largest);
    EXPECT_EQ(top.getId(), largest);
    EXPECT_LT(GeoIdFromInteger(1ull << 63), top);
    EXPECT_GT(top, GeoIdFromInteger(1ull << 63));
    EXPECT_LE(GeoIdFromInteger(5), GeoIdFromInteger(5));

    const GeoId five = GeoIdFromInteger(5);
    EXPECT_TRUE(five <= 5u);
    EXPECT_FALSE(five <= 4u);
    EXPECT_TRUE(five > 4u);
    EXPECT_FALSE(five > 5u);
    EXPECT_TRUE(five >= 5u);
    EXPECT_FALSE(five >= 6u);

    // The order of the model's maps.
    std::map<GeoId, int> map {{top, 3}, {GeoIdFromInteger(2), 2}, {GeoId::null(), 1}};
    EXPECT_EQ(map.begin()->second, 1);
    EXPECT_EQ(map.rbegin()->second, 3);
}

TEST(GeoId, TravelsThroughVariants)
{
    GeoId id = GeoIdFromInteger(9);
    QVariant big(qulonglong(1) << 32);
    big >> id;
    EXPECT_EQ(id.getId(), 1ull << 32);

    QVariant text(QStringLiteral("abc"));
    text >> id;
    EXPECT_EQ(id, GeoId::null());

    QVariant numberText(QStringLiteral("77"));
    numberText >> id;
    EXPECT_EQ(id.getId(), 77u);

    QVariant out;
    out << GeoIdFromInteger(std::numeric_limits<unsigned long long>::max());
    GeoId back;
    out >> back;
    EXPECT_EQ(back.getId(), std::numeric_limits<unsigned long long>::max());
}

TEST(GeoId, WritesAndReadsDecimalText)
{
    std::ostringstream out;
    out << GeoIdFromInteger(42);
    EXPECT_EQ(out.str(), "42");
    EXPECT_EQ(GeoIdFromInteger(42).getString(), "42");

    std::istringstream in(out.str());
    GeoId back;
    in >> back;
    EXPECT_EQ(back, GeoIdFromInteger(42));

    std::istringstream large("18446744073709551615");
    large >> back;
    EXPECT_EQ(back.getId(), std::numeric_limits<unsigned long long>::max());
}
