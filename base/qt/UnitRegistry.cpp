#include "base/qt/UnitRegistry.h"

namespace rkBase {

const std::string UnitRegistry::CATEGORY_AGE = "age";
const std::string UnitRegistry::CATEGORY_AREA = "area";
const std::string UnitRegistry::CATEGORY_DENSITY = "density";
const std::string UnitRegistry::CATEGORY_DEPTH_COEFFICENT = "depth coefficient";
const std::string UnitRegistry::CATEGORY_DIMENSION = "dimension";
const std::string UnitRegistry::CATEGORY_DIMENSIONLESS = "dimensionless";
const std::string UnitRegistry::CATEGORY_DIMENSION_FREQUENCY = "dimension frequency";
// Stored property definitions refer to this text, not to the constant's name.
const std::string UnitRegistry::CATEGORY_DIMENSION_FREQUENCY_SQUARED = "inverse length squared";
const std::string UnitRegistry::CATEGORY_ELEVATION = "elevation";
const std::string UnitRegistry::CATEGORY_FRACTION = "fraction";
const std::string UnitRegistry::CATEGORY_FREQUENCY = "frequency";
const std::string UnitRegistry::CATEGORY_GRAIN_SIZE = "grain size";
const std::string UnitRegistry::CATEGORY_HEAT_CAPACITY = "heat capacity";
const std::string UnitRegistry::CATEGORY_ORIENTATION = "orientation";
const std::string UnitRegistry::CATEGORY_P32 = "p32";
const std::string UnitRegistry::CATEGORY_PERCENT = "percent";
const std::string UnitRegistry::CATEGORY_PERMEABILITY = "permeability";
const std::string UnitRegistry::CATEGORY_PER_VOLUME = "pervolume";
const std::string UnitRegistry::CATEGORY_PHYSICAL_SIZE = "physical size";
const std::string UnitRegistry::CATEGORY_PRESSURE = "pressure";
const std::string UnitRegistry::CATEGORY_TEMPERATURE = "temperature";
const std::string UnitRegistry::CATEGORY_THERMAL_CONDUCTIVITY = "thermal conductivity";
const std::string UnitRegistry::CATEGORY_THERMAL_DIFFUSIVITY = "thermal diffusivity";
const std::string UnitRegistry::CATEGORY_TIME = "time";
const std::string UnitRegistry::CATEGORY_VELOCITY = "velocity";
const std::string UnitRegistry::CATEGORY_VOLUME = "volume";
const std::string UnitRegistry::CATEGORY_XY = "xy";
const std::string UnitRegistry::CATEGORY_ZDIMENSION = "zdimension";

const std::string UnitRegistry::UNKNOWN_SYSTEM_TYPE = "Unknown";
const std::string UnitRegistry::BOOLEAN_SYSTEM_TYPE = "Boolean";
const std::string UnitRegistry::COLOR_SYSTEM_TYPE = "Color";
const std::string UnitRegistry::COLORMAP_SYSTEM_TYPE = "Colormap";
const std::string UnitRegistry::DIP_SYSTEM_TYPE = "Dip";
const std::string UnitRegistry::FLAG_SYSTEM_TYPE = "Flag";
const std::string UnitRegistry::INTEGER_SYETEM_TYPE = "Integer";
const std::string UnitRegistry::MAPPED_IMAGE_SYSTEM_TYPE = "MappedImage";
const std::string UnitRegistry::PATTERN_SYSTEM_TYPE = "Pattern";
const std::string UnitRegistry::PROJECTED_IMAGE_SYSTEM_TYPE = "ProjectedImage";
const std::string UnitRegistry::REAL_SYSTEM_TYPE = "Real";
const std::string UnitRegistry::REAL_VECTOR2_SYSTEM_TYPE = "RealVector2";
const std::string UnitRegistry::REAL_VECTOR3_SYSTEM_TYPE = "RealVector3";
const std::string UnitRegistry::TEXT_SYSTEM_TYPE = "Text";
const std::string UnitRegistry::VERTEX_DISPLAY_SYSTEM_TYPE = "VertexDisplay";

std::string UnitRegistry::m_emptyString;
bool UnitRegistry::m_s_showHiddenAttributes = false;

} // namespace rkBase
