#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace nquarex::model {

// The lithology class of a layer, used by well logs, rock-property rows and
// fault juxtaposition. ROCK_OTHER is shown and parsed as "Basement". Any
// int is a valid value: numbers outside the groups read as "N/A".
enum RockGroup : int
{
    ROCK_SAND = 0,
    ROCK_SILT = 1,
    ROCK_SHALE = 2,
    ROCK_LIMESTONE = 3,
    ROCK_SALT = 4,
    ROCK_OTHER = 5,
    ROCK_NONE = 6
};

// The side of a fault. These numbers are not the keys of the allowed values
// of the side-of-fault property, which run the other way.
enum SideOfFault : std::uint8_t
{
    SIDE_FOOTWALL = 0,
    SIDE_HANGING_WALL = 1
};

// The texts of rock groups and sides of faults, and the conversions between
// them and the enumerations. Texts compare exactly, letter case included.
struct AttributeValues
{
    static const QString FOOTWALL;
    static const QString HANGING_WALL;
    static const QString LIMESTONE;
    static const QString NA;
    static const QString OTHER;
    static const QString SALT;
    static const QString SAND;
    static const QString SHALE;
    static const QString SILT;

    // "N/A" for ROCK_NONE and any number outside the groups.
    static const QString& rockGroupToString(RockGroup group);
    static QString rockGroupToAbbreviatedString(RockGroup group);
    // ROCK_NONE for any text that is not a group's text, "N/A" included.
    static RockGroup rockGroupFromString(const QString& text);
    // The six group texts, Sand to Basement; "N/A" is not among them.
    static const QStringList& rockGroupNames();
    // The six groups from ROCK_SAND to ROCK_OTHER.
    static const std::vector<RockGroup>& rockGroupTypes();
    // Whether a shale volume (Vshale) is kept for the group.
    static bool rockGroupHasVshale(RockGroup group);
    // Whether the group may be reclassified as sand, silt or shale from a
    // shale volume.
    static bool rockGroupClassifyableByVshale(RockGroup group);

    static const QString& sideOfFaultToString(SideOfFault side);
    // SIDE_FOOTWALL only for exactly "Footwall"; every other text is taken
    // as the hanging wall.
    static SideOfFault sideOfFaultFromString(const QString& text);
};

} // namespace nquarex::model
