#pragma once

#include <string>

namespace rkBase {

// The application's catalogue of unit categories and attribute properties.
class UnitRegistry
{
public:
    // Unit category keys, all lower case.
    static const std::string CATEGORY_AGE;
    static const std::string CATEGORY_AREA;
    static const std::string CATEGORY_DENSITY;
    static const std::string CATEGORY_DEPTH_COEFFICENT;
    static const std::string CATEGORY_DIMENSION;
    static const std::string CATEGORY_DIMENSIONLESS;
    static const std::string CATEGORY_DIMENSION_FREQUENCY;
    static const std::string CATEGORY_DIMENSION_FREQUENCY_SQUARED;
    static const std::string CATEGORY_ELEVATION;
    static const std::string CATEGORY_FRACTION;
    static const std::string CATEGORY_FREQUENCY;
    static const std::string CATEGORY_GRAIN_SIZE;
    static const std::string CATEGORY_HEAT_CAPACITY;
    static const std::string CATEGORY_ORIENTATION;
    static const std::string CATEGORY_P32;
    static const std::string CATEGORY_PERCENT;
    static const std::string CATEGORY_PERMEABILITY;
    static const std::string CATEGORY_PER_VOLUME;
    static const std::string CATEGORY_PHYSICAL_SIZE;
    static const std::string CATEGORY_PRESSURE;
    static const std::string CATEGORY_TEMPERATURE;
    static const std::string CATEGORY_THERMAL_CONDUCTIVITY;
    static const std::string CATEGORY_THERMAL_DIFFUSIVITY;
    static const std::string CATEGORY_TIME;
    static const std::string CATEGORY_VELOCITY;
    static const std::string CATEGORY_VOLUME;
    static const std::string CATEGORY_XY;
    static const std::string CATEGORY_ZDIMENSION;

    // Attribute system type names.
    static const std::string UNKNOWN_SYSTEM_TYPE;
    static const std::string BOOLEAN_SYSTEM_TYPE;
    static const std::string COLOR_SYSTEM_TYPE;
    static const std::string COLORMAP_SYSTEM_TYPE;
    static const std::string DIP_SYSTEM_TYPE;
    static const std::string FLAG_SYSTEM_TYPE;
    static const std::string INTEGER_SYETEM_TYPE;
    static const std::string MAPPED_IMAGE_SYSTEM_TYPE;
    static const std::string PATTERN_SYSTEM_TYPE;
    static const std::string PROJECTED_IMAGE_SYSTEM_TYPE;
    static const std::string REAL_SYSTEM_TYPE;
    static const std::string REAL_VECTOR2_SYSTEM_TYPE;
    static const std::string REAL_VECTOR3_SYSTEM_TYPE;
    static const std::string TEXT_SYSTEM_TYPE;
    static const std::string VERTEX_DISPLAY_SYSTEM_TYPE;

    // Answered by reference for a property that is not registered.
    static std::string m_emptyString;

protected:
    // While true every property counts as visible to the user.
    static bool m_s_showHiddenAttributes;
};

} // namespace rkBase
