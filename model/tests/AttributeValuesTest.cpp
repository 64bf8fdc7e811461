#include "model/inc/AttributeValues.h"

#include <gtest/gtest.h>

namespace {

using namespace nquarex::model;

TEST(RockGroups, TextsAbbreviationsAndVshaleRules)
{
    struct Case
    {
        RockGroup group;
        const char* text;
        const char* abbreviation;
        bool hasVshale;
        bool classifiable;
    };
    const Case cases[] = {
        {ROCK_SAND, "Sand", "Snd", true, true},
        {ROCK_SILT, "Silt", "Silt", true, true},
        {ROCK_SHALE, "Shale", "Shl", true, true},
        {ROCK_LIMESTONE, "Limestone", "Lst", true, false},
        {ROCK_SALT, "Salt", "Salt", false, false},
        {ROCK_OTHER, "Basement", "Bmt", false, false},
        {ROCK_NONE, "N/A", "N/A", true, true},
        {static_cast<RockGroup>(7), "N/A", "N/A", true, false},
        {static_cast<RockGroup>(-1), "N/A", "N/A", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AttributeValues::rockGroupToString(c.group), c.text) << c.group;
        EXPECT_EQ(AttributeValues::rockGroupToAbbreviatedString(c.group), c.abbreviation) << c.group;
        EXPECT_EQ(AttributeValues::rockGroupHasVshale(c.group), c.hasVshale) << c.group;
        EXPECT_EQ(AttributeValues::rockGroupClassifyableByVshale(c.group), c.classifiable) << c.group;
    }
}

TEST(RockGroups, EveryGroupParsesBackFromItsText)
{
    for (int n = ROCK_SAND; n <= ROCK_NONE; ++n) {
        const auto group = static_cast<RockGroup>(n);
        EXPECT_EQ(AttributeValues::rockGroupFromString(AttributeValues::rockGroupToString(group)), group);
    }
    EXPECT_EQ(AttributeValues::rockGroupFromString("Basement"), ROCK_OTHER);
    for (const char* text : {"Other", "sand", "N/A", "", "Sand "})
        EXPECT_EQ(AttributeValues::rockGroupFromString(text), ROCK_NONE) << text;
}

TEST(RockGroups, ListsHoldTheSixGroupsInOrder)
{
    EXPECT_EQ(AttributeValues::rockGroupNames(),
        QStringList({"Sand", "Silt", "Shale", "Limestone", "Salt", "Basement"}));
    const std::vector<RockGroup> expected
        = {ROCK_SAND, ROCK_SILT, ROCK_SHALE, ROCK_LIMESTONE, ROCK_SALT, ROCK_OTHER};
    EXPECT_EQ(AttributeValues::rockGroupTypes(), expected);
}

TEST(SidesOfFaults, OnlyTheExactFootwallTextIsTheFootwall)
{
    EXPECT_EQ(AttributeValues::sideOfFaultToString(SIDE_FOOTWALL), "Footwall");
    EXPECT_EQ(AttributeValues::sideOfFaultToString(SIDE_HANGING_WALL), "Hanging Wall");
    EXPECT_EQ(AttributeValues::sideOfFaultToString(static_cast<SideOfFault>(7)), "Hanging Wall");
    EXPECT_EQ(AttributeValues::sideOfFaultFromString("Footwall"), SIDE_FOOTWALL);
    EXPECT_EQ(AttributeValues::sideOfFaultFromString("Hanging Wall"), SIDE_HANGING_WALL);
    EXPECT_EQ(AttributeValues::sideOfFaultFromString("footwall"), SIDE_HANGING_WALL);
    EXPECT_EQ(AttributeValues::sideOfFaultFromString(""), SIDE_HANGING_WALL);
    EXPECT_EQ(sizeof(SideOfFault), 1u);
}

} // namespace
