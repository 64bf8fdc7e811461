#include "model/inc/AttributeName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nquarex::model::AttributeName;

struct NameCase
{
    const std::string& constant;
    const char* text;
};

// The texts are stored with every model, so each one is checked literally:
// the irregular identifiers, the odd spellings that models carry, hidden
// "$" names, percent names and names whose identifier splits words.
TEST(AttributeNames, ConstantsHoldTheirStoredTexts)
{
    const NameCase cases[] = {
        {AttributeName::K, "k"},
        {AttributeName::VISIBILITY, "$V"},
        {AttributeName::DIMENSION, "length"},
        {AttributeName::VELOCITY, "v0"},
        {AttributeName::KMin, "KMin"},
        {AttributeName::KMax, "KMax"},
        {AttributeName::GEO_STRUCTURE_SYMBOL_COLOR, "geo_structure_sumbol_colour"},
        {AttributeName::LOG_LINE_TYPE, "log_Line_Type"},
        {AttributeName::SAND_PERCENT, "Sandstone(%)"},
        {AttributeName::SHALE_PERCENT, "Shale(%)"},
        {AttributeName::CARBONATE_PERCENT, "Limestone(%)"},
        {AttributeName::APPARENT_DISPLACEMENT, "Apparent Displacement"},
        {AttributeName::MD_BASE, "MD (Base)"},
        {AttributeName::DISPLAY_FLAGS_MAP, "$DisplayFlagsMap"},
        {AttributeName::IS_USER_DEFINED_LABEL, "is_User_Defined_Label"},
        {AttributeName::DX_SLIP, "dX Slip"},
        {AttributeName::DEPTH_COEFFICIENT, "DepthCoefficient"},
        {AttributeName::LITHOLOGY_ID, "LithologyID"},
        {AttributeName::DIP, "dip"},
        {AttributeName::COLOUR, "Colour"},
        {AttributeName::IN_TIME, "InTime"},
        {AttributeName::MEASURED_DEPTH, "Measured Depth"},
        {AttributeName::SECTION_DISTANCE, "Distance"},
        {AttributeName::DIP_DATA_DECIMATED, "Decimated:dip"},
        {AttributeName::SEGY_NEGAREA_TRACE_COLOUR, "Seismic Negative-Area Traces Colour"},
        {AttributeName::WOODCOCK_SHAPE_K, "Woodcock Shape (K)"},
        {AttributeName::PARENT_GEO_ID, "$parentGeoId"},
        {AttributeName::SECTION_SET_CHILD_LIST_INDEX, "$SectionSetChildListIdx"},
        {AttributeName::VOLUME_CHANGE_PERCENT, "Volume Change(%)"},
        {AttributeName::DEFAULT_ROCK_NAME, "Default"},
        {AttributeName::TEX_0_GEO_ID, "Texture0GeoId"},
        {AttributeName::TEX_0_T, "Texture0T"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.constant, c.text);
}

// A library that links the model library may use the names in its own
// static initialisers.
const std::string namesSeenWhileLoading = AttributeName::NAME + "|" + AttributeName::TEX_0_S;

TEST(AttributeNames, AreReadyForStaticInitialisersOfDependentLibraries)
{
    EXPECT_EQ(namesSeenWhileLoading, "Name|Texture0S");
}

} // namespace
