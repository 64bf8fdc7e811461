#include "housekeeping/CommandId.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/DocumentId.h"
#include "housekeeping/DocumentManager.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <type_traits>

using nquarex::housekeeping::CommandId;
using nquarex::housekeeping::DocumentId;

namespace {

template<class Id>
class IdentifierTest : public ::testing::Test
{
};

using IdentifierTypes = ::testing::Types<DocumentId, CommandId>;
TYPED_TEST_SUITE(IdentifierTest, IdentifierTypes);

TYPED_TEST(IdentifierTest, NullIsZeroAndBelowOne)
{
    EXPECT_EQ(TypeParam::null(), TypeParam::build(0));
    EXPECT_LT(TypeParam::null(), TypeParam::build(1));
    EXPECT_EQ(TypeParam(), TypeParam::null());
    EXPECT_EQ(TypeParam::null().getString(), "0");
}

TYPED_TEST(IdentifierTest, ComparesWithRawValues)
{
    const TypeParam five = TypeParam::build(5);
    EXPECT_TRUE(five == 5u);
    EXPECT_TRUE(five != 6u);
    EXPECT_TRUE(five < 6u);
    EXPECT_FALSE(five < 5u);
    EXPECT_TRUE(five <= 5u);
    EXPECT_TRUE(five >= 5u);
    EXPECT_TRUE(five > 4u);
    EXPECT_TRUE(TypeParam::build(4) <= five);
    EXPECT_TRUE(TypeParam::build(6) > five);
    EXPECT_TRUE(TypeParam::build(6) >= five);
}

TYPED_TEST(IdentifierTest, WritesDecimalTextWithoutGrouping)
{
    EXPECT_EQ(TypeParam::build(12345).getString(), "12345");
    EXPECT_EQ(TypeParam::build(18446744073709551615ull).getString(), "18446744073709551615");
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << TypeParam::build(1234567);
    EXPECT_EQ(out.str(), "1234567");
}

TYPED_TEST(IdentifierTest, RoundTripsThroughATextStream)
{
    std::stringstream text;
    text << TypeParam::build(42);
    TypeParam id;
    text >> id;
    EXPECT_EQ(id.getId(), 42u);
}

TYPED_TEST(IdentifierTest, TravelsInAVariantAsAnInt)
{
    QVariant variant;
    variant << TypeParam::build(7);
    EXPECT_EQ(variant.type(), QVariant::Int);
    EXPECT_EQ(variant.toInt(), 7);
    TypeParam id;
    variant >> id;
    EXPECT_EQ(id.getId(), 7u);

    // Only the low 32 bits travel.
    variant << TypeParam::build((1ull << 32) + 9);
    EXPECT_EQ(variant.toInt(), 9);

    QVariant text(QStringLiteral("no number"));
    TypeParam fromText = TypeParam::build(3);
    text >> fromText;
    EXPECT_EQ(fromText, TypeParam::null());
}

TYPED_TEST(IdentifierTest, OrdersAsMapAndSetKeys)
{
    std::map<TypeParam, int> map {
        {TypeParam::build(3), 3}, {TypeParam::build(1), 1}, {TypeParam::build(2), 2}};
    int expected = 1;
    for (const auto& [id, value] : map) {
        EXPECT_EQ(id.getId(), static_cast<std::uint64_t>(expected));
        EXPECT_EQ(value, expected);
        ++expected;
    }
    std::set<TypeParam> set {TypeParam::build(9), TypeParam::build(9), TypeParam::null()};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(*set.begin(), TypeParam::null());
}

TEST(Identifiers, AreDistinctTypes)
{
    static_assert(!std::is_convertible_v<CommandId, DocumentId>);
    static_assert(!std::is_convertible_v<DocumentId, CommandId>);
    static_assert(!std::is_constructible_v<DocumentId, std::uint64_t>);
    SUCCEED();
}

TEST(Identifiers, AreHandedOutByTwoIndependentCounters)
{
    using nquarex::housekeeping::CommandManager;
    using nquarex::housekeeping::DocumentManager;
    const CommandId command = CommandManager::instance().createId();
    const DocumentId document = DocumentManager::instance().createId();
    EXPECT_GE(command.getId(), 1u);
    EXPECT_GE(document.getId(), 1u);
    EXPECT_EQ(DocumentManager::instance().createId().getId(), document.getId() + 1);
    EXPECT_EQ(CommandManager::instance().createId().getId(), command.getId() + 1);
}

} // namespace
