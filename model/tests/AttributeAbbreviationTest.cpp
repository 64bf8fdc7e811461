#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"

#include <gtest/gtest.h>

#include <QString>

#include <set>
#include <string>

namespace {

using nquarex::model::AttributeName;
using nquarex::model::AttributeRegistry;

// The sediment names and their short forms as exported Shapefiles carry them.
const std::pair<const std::string*, const char*> shortForms[] = {
    {&AttributeName::MINIMUM_SAND_THICKNESS, "rkMinSndTh"},
    {&AttributeName::MAXIMUM_SAND_THICKNESS, "rkMaxSndTh"},
    {&AttributeName::STDDEV_SAND_THICKNESS, "rkSDevSdTh"},
    {&AttributeName::MEAN_SAND_THICKNESS, "rkMeanSdTh"},
    {&AttributeName::LOG_STDDEV_SAND_THICKNESS, "rklSdSndTh"},
    {&AttributeName::LOG_MEAN_SAND_THICKNESS, "rklMnSndTh"},
    {&AttributeName::MINIMUM_MUD_THICKNESS, "rkMinMudTh"},
    {&AttributeName::MAXIMUM_MUD_THICKNESS, "rkMaxMudTh"},
    {&AttributeName::STDDEV_MUD_THICKNESS, "rkSDevMdTh"},
    {&AttributeName::MEAN_MUD_THICKNESS, "rkMnMudTh"},
    {&AttributeName::MEAN_GRAIN_SIZE, "rkMeanGrSz"},
    {&AttributeName::NUMBER_SAND_LAYERS, "rkNumSdLay"},
    {&AttributeName::DEPOSIT_THICKNESS, "rkDeposThk"},
    {&AttributeName::PACKAGE_THICKNESS, "rkPckgeThk"},
    {&AttributeName::SIMULATED_GAMMA, "rkSimGamma"},
    {&AttributeName::LOG_STDDEV_MUD_THICKNESS, "rkLgStdMTh"},
    {&AttributeName::LOG_MEAN_MUD_THICKNESS, "rkLgMnMdTh"},
    {&AttributeName::SAND_FRACTION, "rkSandFrac"},
    {&AttributeName::SORTING_INDEX, "rkSortIndx"},
    {&AttributeName::NET_TO_GROSS, "rkNetToGrs"},
};

TEST(AttributeAbbreviations, EverySedimentNameConvertsToItsShortFormAndBack)
{
    std::set<std::string> seen;
    for (const auto& [name, shortForm] : shortForms) {
        const std::string abbreviated = AttributeRegistry::abbreviatedName(*name);
        EXPECT_EQ(abbreviated, shortForm) << *name;
        EXPECT_LE(abbreviated.size(), 10u);
        EXPECT_TRUE(seen.insert(abbreviated).second) << "short form used twice: " << abbreviated;
        EXPECT_EQ(AttributeRegistry::unAbbreviatedName(QString::fromStdString(abbreviated)), *name);
    }
}

TEST(AttributeAbbreviations, NamesWithoutShortFormStayUnchanged)
{
    for (const std::string& name : {std::string("Shale Gouge Ratio"), AttributeName::NUMBER_MUD_LAYERS,
             std::string("dip"), std::string("1234567890"), std::string(), std::string("rkMnMudTh")})
        EXPECT_EQ(AttributeRegistry::abbreviatedName(name), name);
}

TEST(AttributeAbbreviations, GrainSizeNamesAreShortenedByRule)
{
    EXPECT_EQ(AttributeRegistry::abbreviatedName("grain_63microMeter"), "rkGrn63");
    EXPECT_EQ(AttributeRegistry::abbreviatedName("grain_microMeter"), "rkGrn");
    EXPECT_EQ(AttributeRegistry::unAbbreviatedName("rkGrn"), "grain_microMeter");
    EXPECT_EQ(AttributeRegistry::unAbbreviatedName("rkGrn63"), "grain_63microMeter");
    // The part after the prefix is taken as it stands.
    EXPECT_EQ(AttributeRegistry::unAbbreviatedName("rkGrnFine sand"), "grain_Fine sandmicroMeter");
    // The pattern is case-sensitive at both ends.
    EXPECT_EQ(AttributeRegistry::abbreviatedName("Grain_63microMeter"), "Grain_63microMeter");
    EXPECT_EQ(AttributeRegistry::abbreviatedName("grain_63micrometer"), "grain_63micrometer");
}

TEST(AttributeAbbreviations, UnknownShortFormsComeBackUnchanged)
{
    EXPECT_EQ(AttributeRegistry::unAbbreviatedName("rkUnknown"), "rkUnknown");
    EXPECT_EQ(AttributeRegistry::unAbbreviatedName("rk"), "rk");
    EXPECT_EQ(AttributeRegistry::unAbbreviatedName("RkMnMudTh"), "RkMnMudTh");
    EXPECT_EQ(AttributeRegistry::unAbbreviatedName("Porosity"), "Porosity");
    EXPECT_EQ(AttributeRegistry::unAbbreviatedName(QString::fromUtf8("rkMnMüdTh")), "rkMnMüdTh");
}

} // namespace
