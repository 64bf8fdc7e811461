#include "model/inc/AttributeValues.h"

namespace nquarex::model {

const QString AttributeValues::FOOTWALL = QStringLiteral("Footwall");
const QString AttributeValues::HANGING_WALL = QStringLiteral("Hanging Wall");
const QString AttributeValues::LIMESTONE = QStringLiteral("Limestone");
const QString AttributeValues::NA = QStringLiteral("N/A");
const QString AttributeValues::OTHER = QStringLiteral("Basement");
const QString AttributeValues::SALT = QStringLiteral("Salt");
const QString AttributeValues::SAND = QStringLiteral("Sand");
const QString AttributeValues::SHALE = QStringLiteral("Shale");
const QString AttributeValues::SILT = QStringLiteral("Silt");

const QString& AttributeValues::rockGroupToString(RockGroup group)
{
    switch (group) {
    case ROCK_SAND:
        return SAND;
    case ROCK_SILT:
        return SILT;
    case ROCK_SHALE:
        return SHALE;
    case ROCK_LIMESTONE:
        return LIMESTONE;
    case ROCK_SALT:
        return SALT;
    case ROCK_OTHER:
        return OTHER;
    case ROCK_NONE:
        break;
    }
    return NA;
}

QString AttributeValues::rockGroupToAbbreviatedString(RockGroup group)
{
    switch (group) {
    case ROCK_SAND:
        return QStringLiteral("Snd");
    case ROCK_SILT:
        return QStringLiteral("Silt");
    case ROCK_SHALE:
        return QStringLiteral("Shl");
    case ROCK_LIMESTONE:
        return QStringLiteral("Lst");
    case ROCK_SALT:
        return QStringLiteral("Salt");
    case ROCK_OTHER:
        return QStringLiteral("Bmt");
    case ROCK_NONE:
        break;
    }
    return QStringLiteral("N/A");
}

RockGroup AttributeValues::rockGroupFromString(const QString& text)
{
    for (RockGroup group : rockGroupTypes()) {
        if (text == rockGroupToString(group))
            return group;
    }
    return ROCK_NONE;
}

const QStringList& AttributeValues::rockGroupNames()
{
    static const QStringList names = {SAND, SILT, SHALE, LIMESTONE, SALT, OTHER};
    return names;
}

const std::vector<RockGroup>& AttributeValues::rockGroupTypes()
{
    static const std::vector<RockGroup> groups
        = {ROCK_SAND, ROCK_SILT, ROCK_SHALE, ROCK_LIMESTONE, ROCK_SALT, ROCK_OTHER};
    return groups;
}

bool AttributeValues::rockGroupHasVshale(RockGroup group)
{
    return group != ROCK_SALT && group != ROCK_OTHER;
}

bool AttributeValues::rockGroupClassifyableByVshale(RockGroup group)
{
    return group == ROCK_SAND || group == ROCK_SILT || group == ROCK_SHALE || group == ROCK_NONE;
}

const QString& AttributeValues::sideOfFaultToString(SideOfFault side)
{
    return side != SIDE_FOOTWALL ? HANGING_WALL : FOOTWALL;
}

SideOfFault AttributeValues::sideOfFaultFromString(const QString& text)
{
    return text == FOOTWALL ? SIDE_FOOTWALL : SIDE_HANGING_WALL;
}

} // namespace nquarex::model
