#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/tests/AttributeRegistryTestAccess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nquarex::model::AttributeName;
using nquarex::model::AttributeRegistry;
using Tables = nquarex::model::AttributeRegistryTestAccess;

struct TypeCase
{
    std::string name;
    std::string type;
};

TEST(AttributeTables, SystemTypeIsLookedUpByExactName)
{
    const TypeCase cases[] = {
        {"dip", "Real"},
        {"Dip", ""}, // keys match case-sensitively
        {"dip ", ""}, // and untrimmed
        {AttributeName::SHALE_GOUGE_RATIO, "Real"},
        {AttributeName::DILATION_TENDENCY, ""}, // has a precision but no type
        {AttributeName::KMin, "Real"},
        {AttributeName::VISIBILITY, "Boolean"},
        {AttributeName::IN_TIME, "Boolean"},
        {AttributeName::DFN_SET_TYPE, "Integer"},
        {AttributeName::SECTION_SET_CHILD_LIST_INDEX, "Integer"},
        {AttributeName::NAME, "Text"},
        {AttributeName::SIDE_OF_FAULT, "Text"},
        {AttributeName::ROCK_GROUP, "Text"},
        {AttributeName::COLOUR, "Color"},
        {AttributeName::GEO_STRUCTURE_SYMBOL_COLOR, "Color"},
        {AttributeName::PATTERN, "Pattern"},
        {AttributeName::DISPLAY_FLAGS_3D, ""},
        {AttributeName::PARENT_GEO_ID, ""},
        {"note", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tables::type(c.name), c.type) << c.name;
}

TEST(AttributeTables, PrecisionAndDisplayUnitDefaultToMinusOne)
{
    EXPECT_EQ(Tables::precision(AttributeName::DILATION_TENDENCY), 2);
    EXPECT_EQ(Tables::precision(AttributeName::FRICTION_ANGLE), 0);
    EXPECT_EQ(Tables::precision(AttributeName::CARBONATE_PERCENT), 0);
    EXPECT_EQ(Tables::precision(AttributeName::POISSON_RATIO), 2);
    EXPECT_EQ(Tables::precision(AttributeName::DIP), -1);
    EXPECT_EQ(Tables::precision("slip tendency"), -1);
    EXPECT_EQ(Tables::precision("unknown"), -1);

    EXPECT_EQ(Tables::displayUnit(AttributeName::OPENING_MAGNITUDE), 1);
    EXPECT_EQ(Tables::displayUnit(AttributeName::SLIP_MAGNITUDE), 1);
    EXPECT_EQ(Tables::displayUnit(AttributeName::SLIP), -1);
    EXPECT_EQ(Tables::displayUnit("unknown"), -1);
}

TEST(AttributeTables, UnitCategoryFallsBackToDimensionless)
{
    const TypeCase cases[] = {
        {AttributeName::DIP, "orientation"},
        {AttributeName::FRICTION_ANGLE, "orientation"},
        {AttributeName::MEASURED_DEPTH, "dimension"},
        {AttributeName::SECTION_DISTANCE, "dimension"},
        {AttributeName::YOUNG_MODULUS, "pressure"},
        {AttributeName::AREA_CHANGE_PERCENT, "fraction"},
        {AttributeName::INF_ERROR_MAX, "percent"},
        {AttributeName::WATER_DEPTH, "elevation"},
        {AttributeName::GAP, "area"},
        {AttributeName::APERTURE, "physical size"},
        {AttributeName::TWT_PICKED, "time"},
        {AttributeName::VELOCITY, "velocity"},
        {AttributeName::AGE, "age"},
        {AttributeName::DENSITY, "density"},
        {AttributeName::DEPTH_COEFFICIENT, "depth coefficient"},
        {AttributeName::K, "frequency"},
        {AttributeName::GRAIN_SIZE, "grain size"},
        {AttributeName::PERMEABILITY, "permeability"},
        {AttributeName::THERMAL_CONDUCTIVITY, "thermal conductivity"},
        {AttributeName::VOLUME_CHANGE_ABSOLUTE, "volume"},
        {AttributeName::POROSITY, "fraction"},
        {AttributeName::SLIP_TENDENCY, "dimensionless"},
        {"Dip", "dimensionless"},
        {"no such attribute", "dimensionless"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tables::category(c.name), c.type) << c.name;
}

TEST(AttributeTables, DisplayNameIsTheNameItselfWithoutAnEntry)
{
    const TypeCase cases[] = {
        {"$V", "Visible"},
        {AttributeName::DATA_ALONG_TRACK, "Data Allong Track"},
        {AttributeName::MEAN_CURVATURE, "Mean"},
        {AttributeName::DIMENSION, "Length"},
        {AttributeName::POROSITY, "Initial Porosity"},
        {AttributeName::SAND_PERCENT, "Sandstone (%)"},
        {AttributeName::ITEM_Z_VALUE, "Item Z Order"},
        {AttributeName::TEX_0_T, "Texture 0 Coord T"},
        {AttributeName::PARENT_GEO_ID, "Parent Geo ID"},
        {"Colour", "Colour"},
        {"dip", "Dip"},
        {"DIP", "DIP"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AttributeRegistry::displayName(c.name), c.type) << c.name;
}

} // namespace
