#include "model/inc/AttributeRegistry.h"

#include "model/inc/AttributeName.h"
#include "model/inc/AttributeValues.h"

#include <QColor>
#include <QVariant>

// The predefined property sets. Each is a fixed sequence of registrations;
// the first registration of a name decides its definition, so running a set
// again, or a set that shares names with one registered before, changes
// nothing that is registered already. The order is that of the indices a
// new model hands out, which stored models rely on.

namespace nquarex::model {

namespace {

using rkBase::UnitRegistry;

// The components of the strain tensor, and those of the finite-strain
// tensor, the displacement gradient and the error measures.
const QColor strainColour(255, 100, 100);
const QColor finiteStrainColour(255, 102, 255);

} // namespace

void AttributeRegistry::populate_standard_properties()
{
    insert_default_property(AttributeName::MEASURED_DEPTH, 4);
    insert_default_property(AttributeName::DEVIATION, 4);
    insert_default_property(AttributeName::DIRECTION, 4);
    insert_default_property(AttributeName::MD_TOP, 4);
    insert_default_property(AttributeName::MD_BASE, 4);
    insert_default_property(AttributeName::SECTION_DISTANCE, 4);
    insert_default_property(AttributeName::SECTION_TRACE, 4);
    insert_default_property(AttributeName::SECTION_LINE, 4);
    insert_default_property(AttributeName::SECTION, 4);
    insert_default_property(AttributeName::OBLIQUE_SECTION, 4);
    insert_default_property(AttributeName::INTERPRETATION_SECTION, 4);
    insert_default_property(AttributeName::SECTION_DIP_DIRECTION, 4);
    insert_default_property(AttributeName::SECTION_IN_ANIMATION_PATH, 1);
    insert_default_property(AttributeName::METRIC_SIZE_SECTION_NAME, 4);
    insert_default_property(AttributeName::PIXEL_SIZE_SECTION_NAME, 4);
    insert_default_property(AttributeName::LINE_NUMBER, 4);
    insert_default_property(AttributeName::TRACE_NUMBER, 4);
    insert_default_property(AttributeName::CDP, 4);
    insert_default_property(AttributeName::RK_SHOTPOINT, 4);
    insert_default_property(AttributeName::DIP, 4);
    insert_default_property(AttributeName::AZIMUTH, 4);
    insert_default_property(AttributeName::TILT, 4);
    insert_default_property(AttributeName::STRIKE, 4);
    insert_default_property(AttributeName::PLUNGE, 4);
    insert_default_property(AttributeName::PLUNGE_AZIMUTH, 4);
    insert_default_property(AttributeName::PITCH, 4);
    insert_default_property(AttributeName::LINEATION_DIRECTION, 4);
    insert_default_property(AttributeName::AVERAGE_PLUNGE, 4);
    insert_default_property(AttributeName::AVERAGE_PLUNGE_AZIMUTH, 4);
    insert_default_property(AttributeName::DEVIATION_AT_END, 4);
    insert_default_property(AttributeName::DIRECTION_AT_END, 4);
    insert_default_property(AttributeName::WOODCOCK_SHAPE_K, 4);
    insert_default_property(AttributeName::WOODCOCK_STRENGTH_M, 4);
    insert_default_property(AttributeName::DIP_DATA_DECIMATED, 4);
    insert_default_property(AttributeName::AZIMUTH_DATA_DECIMATED, 4);
    insert_property(AttributeName::GAP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_AREA, -1, -1);
    insert_property(AttributeName::OVERLAP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_AREA, -1, -1);
    insert_property(AttributeName::PROJECTION, UnitRegistry::INTEGER_SYETEM_TYPE, 32, QColor(),
        unit_category(AttributeName::PROJECTION), -1, -1);
    insert_property(AttributeName::PROJECTION_DETAILS, UnitRegistry::TEXT_SYSTEM_TYPE, 32, QColor(),
        unit_category(AttributeName::PROJECTION_DETAILS), -1, -1);
    insert_property(AttributeName::PROJECTION_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 32, QColor(),
        unit_category(AttributeName::PROJECTION_DIP), -1, -1);
    insert_property(AttributeName::PROJECTION_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 32, QColor(),
        unit_category(AttributeName::PROJECTION_AZIMUTH), -1, -1);
    insert_property(AttributeName::PROJECTION_LINEID, UnitRegistry::INTEGER_SYETEM_TYPE, 32, QColor(),
        unit_category(AttributeName::PROJECTION_LINEID), -1, -1);
    insert_property(AttributeName::ORIGINAL_WELL_ID, UnitRegistry::INTEGER_SYETEM_TYPE, 32, QColor(),
        unit_category(AttributeName::ORIGINAL_WELL_ID), -1, -1);
    insert_property(AttributeName::INTERPRETATION_WELL_ID, UnitRegistry::INTEGER_SYETEM_TYPE, 32, QColor(),
        unit_category(AttributeName::INTERPRETATION_WELL_ID), -1, -1);
    insert_default_property(AttributeName::ORIGINAL_DIP_ID, 4);
    insert_default_property(AttributeName::DIP_DATA_SYMBOL_STYLE_MAP, 32);
    insert_default_property(AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION, 32);
    insert_default_property(AttributeName::DIP_DATA_SYMBOL_STYLE_3D, 32);
    insert_default_property(AttributeName::DIP_DATA_SYMBOL_STYLE, 4);
    insert_default_property(AttributeName::USED_IN_PROJECT, 4);
    insert_default_property(AttributeName::DATA_TYPE, 4);
    insert_default_property(AttributeName::REMARKS, 4);
    insert_default_property(AttributeName::ALIGNMENT, 32);
    insert_default_property(AttributeName::IS_USER_DEFINED_LABEL, 32);
    insert_default_property(AttributeName::COPIED_FROM_MARKER, 4);
    insert_default_property(AttributeName::DATA_ALONG_TRACK, 32);
    insert_default_property(AttributeName::POINT_LABEL_ATTRIBUTES, 32);
    insert_default_property(AttributeName::LABEL_METRIC_SIZE, 4);
    insert_default_property(AttributeName::COMPACTION_CURVE, 4);
    insert_default_property(AttributeName::SYMBOL_LABEL_SIZE, 4);
    insert_default_property(AttributeName::SYMBOL_LABEL_PIXEL_SIZE, 4);
    insert_default_property(AttributeName::SYMBOL_LABEL_COLOR, 4);
    insert_default_property(AttributeName::TRACE_CDP_TICK_LABEL_SIZE, 4);
    insert_default_property(AttributeName::TRACE_CDP_TICK_LABEL_PIXEL_SIZE, 4);
    insert_default_property(AttributeName::TRACE_CDP_TICK_LABEL_COLOR, 4);
    insert_default_property(AttributeName::TRACE_CDP_TICK_INTERVAL, 4);
    insert_default_property(AttributeName::TRACE_CDP_TICK_TYPE, 4);
    insert_default_property(AttributeName::TRACE_CDP_TICK_SIZE, 4);
    insert_default_property(AttributeName::TRACE_CDP_TICK_PIXEL_SIZE, 4);
    insert_default_property(AttributeName::SEGY_PANELS_DISPLAY, 4);
    insert_default_property(AttributeName::SEGY_PANELS_ANGLE, 4);
    insert_default_property(AttributeName::SEGY_WIGGLE_TRACE_DISPLAY, 4);
    insert_default_property(AttributeName::SEGY_AREA_TRACE_DISPLAY, 4);
    insert_default_property(AttributeName::SEGY_NEGAREA_TRACE_DISPLAY, 4);
    insert_default_property(AttributeName::SEGY_WIGGLE_TRACE_INTERVAL, 4);
    insert_default_property(AttributeName::SEGY_WIGGLE_TRACE_OFFSET, 4);
    insert_default_property(AttributeName::SEGY_WIGGLE_TRACE_COLOUR, 4);
    insert_default_property(AttributeName::SEGY_AREA_TRACE_COLOUR, 4);
    insert_default_property(AttributeName::SEGY_NEGAREA_TRACE_COLOUR, 4);
    insert_default_property(AttributeName::DISPLAY_TEXT, 4);
    insert_default_property(AttributeName::SIZE, 4);
    insert_default_property(AttributeName::HEIGHT, 4);
    insert_default_property(AttributeName::THICKNESS, 4);
    insert_default_property(AttributeName::SEMI_VARIANCE, 4);
    insert_default_property(AttributeName::PIXEL_SIZE, 4);
    insert_default_property(AttributeName::VISIBILITY, 4);
    insert_default_property(AttributeName::TYPE, 4);
    insert_default_property(AttributeName::NAME, 4);
    insert_default_property(AttributeName::ZADO, 4);
    insert_default_property(AttributeName::HORIZON, 4);
    insert_default_property(AttributeName::PATTERN, 4);
    insert_default_property(AttributeName::PATTERN_DISPLAY, 32);
    insert_default_property(AttributeName::BACKGROUND_COLOUR, 4);
    insert_default_property(AttributeName::LINE_STYLE, 36);
    insert_default_property(AttributeName::GEO_STRUCTURE_LINE_STYLE, 36);
    insert_default_property(AttributeName::GEO_STRUCTURE_LINE_STYLE_TICK_INTERVAL, 36);
    insert_default_property(AttributeName::GEO_STRUCTURE_SYMBOL_COLOR, 36);
    insert_default_property(AttributeName::GEO_STRUCTURE_FIRST_SIDE, 36);
    insert_default_property(AttributeName::LATERAL_MOVEMENT, 36);
    insert_default_property(AttributeName::LINE_WIDTH, 36);
    insert_default_property(AttributeName::LINE_TYPE, 36);
    insert_default_property(AttributeName::LOG_LINE_WIDTH, 36);
    insert_default_property(AttributeName::LOG_LINE_TYPE, 36);
    insert_default_property(AttributeName::LOG_LINE_COLORMAP, 36);
    insert_default_property(AttributeName::LOG_LINE_FILL, 36);
    insert_default_property(AttributeName::POINT_SIZE, 36);
    insert_default_property(AttributeName::FILLED, 36);
    insert_default_property(AttributeName::CLOSED, 4);
    insert_default_property(AttributeName::FAULT_FLAG, 36);
    insert_default_property(AttributeName::CONSTRUCTION_LINE_FLAG, 36);
    insert_default_property(AttributeName::GUIDE_LINE_FLAG, 36);
    insert_default_property(AttributeName::GUIDE_LINE_DIRECTION, 36);
    insert_default_property(AttributeName::CONTOUR_MODEL_DEFAULT, 36);
    insert_default_property(AttributeName::CONTOUR_INCREMENT, 36);
    insert_default_property(AttributeName::CONTOUR_BASE, 36);
    insert_default_property(AttributeName::CONTOUR_TOP, 36);
    insert_default_property(AttributeName::CONTOUR_COLOUR, 36);
    insert_default_property(AttributeName::CONTOUR_USE_COLOUR_MAP, 36);
    insert_default_property(AttributeName::CONTOUR_BOLD_INTERVAL, 36);
    insert_default_property(AttributeName::CONTOUR_BOLDNESS, 36);
    insert_default_property(AttributeName::CONTOUR_LINE_STYLE, 36);
    insert_default_property(AttributeName::CONTOUR_LINE_WIDTH, 36);
    insert_default_property(AttributeName::CONTOUR_LABELS_OPTION, 36);
    insert_default_property(AttributeName::CONTOUR_FLAG, 36);
    insert_default_property(AttributeName::CONTOUR_ATTRIBUTE, 36);
    insert_property(AttributeName::DISPLAY_TRANSPARENCY, UnitRegistry::REAL_SYSTEM_TYPE, 36, QColor(),
        std::string(), -1, -1);
    insert_property(AttributeName::DISPLAY_FLAGS_SECTION, UnitRegistry::INTEGER_SYETEM_TYPE, 36, QColor(),
        std::string(), -1, -1);
    insert_property(AttributeName::DISPLAY_FLAGS_MAP, UnitRegistry::INTEGER_SYETEM_TYPE, 36, QColor(),
        std::string(), -1, -1);
    insert_property(AttributeName::DISPLAY_FLAGS_3D, UnitRegistry::INTEGER_SYETEM_TYPE, 36, QColor(),
        std::string(), -1, -1);
    insert_property(AttributeName::DISPLAY_VISIBLE_SECTION, UnitRegistry::BOOLEAN_SYSTEM_TYPE, 36, QColor(),
        std::string(), -1, -1);
    insert_property(AttributeName::DISPLAY_VISIBLE_MAP, UnitRegistry::BOOLEAN_SYSTEM_TYPE, 36, QColor(),
        std::string(), -1, -1);
    insert_property(AttributeName::DISPLAY_VISIBLE_3D, UnitRegistry::BOOLEAN_SYSTEM_TYPE, 36, QColor(),
        std::string(), -1, -1);
    insert_property(AttributeName::DISPLAY_BISECTORS_ABOVE, UnitRegistry::BOOLEAN_SYSTEM_TYPE, 36, QColor(),
        std::string(), -1, -1);
    insert_property(AttributeName::DISPLAY_BISECTORS_BELOW, UnitRegistry::BOOLEAN_SYSTEM_TYPE, 36, QColor(),
        std::string(), -1, -1);
    insert_property(
        AttributeName::BISECTOR_LENGTH, UnitRegistry::REAL_SYSTEM_TYPE, 36, QColor(), std::string(), -1, -1);
    insert_default_property(AttributeName::ITEM_Z_VALUE, 4);
    insert_default_property(AttributeName::ITEM_ALWAYS_ON_TOP, 36);
    insert_default_property(AttributeName::VERTEX_COLOUR, 4);
    insert_default_property(AttributeName::COLOUR, 4);
    insert_default_property(AttributeName::COLOUR_SETTING, 36);
    insert_default_property(AttributeName::SIZE_SETTING, 36);
    insert_default_property(AttributeName::ASPECT_RATIO, 4);
    insert_default_property(AttributeName::APERTURE, 4);
    insert_default_property(AttributeName::DIMENSION, 4);
    insert_property(
        AttributeName::DFN_SET_TYPE, UnitRegistry::REAL_SYSTEM_TYPE, 36, QColor(), std::string(), -1, -1);
    insert_default_property(AttributeName::DFN_COMPONENT, 4);
    insert_default_property(AttributeName::DFN_CNX_DEGREE, 4);
    insert_default_property(AttributeName::DFN_CNX_RELATIVE, 4);
    insert_default_property(AttributeName::DFN_CNX_HIERARCHY, 4);
    insert_default_property(AttributeName::SAND_PERCENT, 4);
    insert_default_property(AttributeName::SHALE_PERCENT, 4);
    insert_default_property(AttributeName::CARBONATE_PERCENT, 4);
    insert_default_property(AttributeName::POROSITY, 4);
    insert_default_property(AttributeName::DEPTH_COEFFICIENT, 4);
    insert_default_property(AttributeName::GRAIN_SIZE, 4);
    insert_default_property(AttributeName::DENSITY, 4);
    insert_default_property(AttributeName::YOUNG_MODULUS, 4);
    insert_default_property(AttributeName::POISSON_RATIO, 4);
    insert_default_property(AttributeName::COHESION, 4);
    insert_default_property(AttributeName::FRICTION_ANGLE, 4);
    insert_default_property(AttributeName::APPARENT_FRICTION, 4);
    insert_default_property(AttributeName::FRICTION_COEFFICIENT, 4);
    insert_default_property(AttributeName::SKEMPTON_COEFFICIENT, 4);
    insert_default_property(AttributeName::MATERIAL, 4);
    insert_default_property(AttributeName::THERMAL_CONDUCTIVITY, 4);
    insert_default_property(AttributeName::V_SHALE, 4);
    insert_default_property(AttributeName::BETA_VALUE, 4);
    insert_default_property(AttributeName::ELASTIC_THICKNESS, 4);
    insert_property(AttributeName::ROCK_GROUP, UnitRegistry::TEXT_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    {
        // Each rock group is its own key.
        const int index = property_index(AttributeName::ROCK_GROUP);
        for (const QString* group : {&AttributeValues::SAND, &AttributeValues::SILT, &AttributeValues::SHALE,
                 &AttributeValues::LIMESTONE, &AttributeValues::SALT, &AttributeValues::OTHER})
            add_constraint(index, QVariant(*group), QVariant(*group));
    }
    insert_default_property(AttributeName::SAND_FRACTION, 4);
    insert_default_property(AttributeName::SORTING_INDEX, 4);
    insert_default_property(AttributeName::AGE, 4);
    insert_default_property(AttributeName::ACTIVE, 4);
    insert_default_property(AttributeName::DEPTH_AVERAGE, 4);
    insert_default_property(AttributeName::VELOCITY, 4);
    insert_default_property(AttributeName::SEISMIC_VELOCITY, 4);
    insert_default_property(AttributeName::K, 4);
    insert_default_property(AttributeName::IN_TIME, 36);
    insert_default_property(AttributeName::AMPLITUDE, 4);
    insert_default_property(AttributeName::LITHOLOGY_ID, 4);
    insert_default_property(AttributeName::ROCK_PROPERTY_ID, 4);
    insert_default_property(AttributeName::ROCK_PROPERTY_SET_ID, 4);
    insert_default_property(AttributeName::ROCK_TYPE, 4);
    insert_default_property(AttributeName::PORE_PRESSURE, 4);
    insert_default_property(AttributeName::WATER_DEPTH, 4);
    insert_default_property(AttributeName::UWI, 4);
    insert_property(
        AttributeName::PARENT_GEO_ID, UnitRegistry::INTEGER_SYETEM_TYPE, 36, QColor(), std::string(), -1, -1);
    insert_property(std::string("note"), UnitRegistry::TEXT_SYSTEM_TYPE, 4, QColor(), std::string(), -1, -1);
    insert_property(AttributeName::WELL_CURVE_ID, UnitRegistry::TEXT_SYSTEM_TYPE);
    insert_default_property(AttributeName::SECTION_SET_CHILD_LIST, 32);
    insert_default_property(AttributeName::SECTION_SET_CHILD_LIST_INDEX, 32);
    insert_property(AttributeName::STRAINHANDLER_BASE_PATH, UnitRegistry::TEXT_SYSTEM_TYPE, 36, QColor(),
        std::string(), -1, -1);
    insert_property(AttributeName::STRAINHANDLER_SET_ORDER, UnitRegistry::TEXT_SYSTEM_TYPE, 36, QColor(),
        std::string(), -1, -1);
    insert_property(AttributeName::SIZE_FROM_ATTRIBUTE, UnitRegistry::BOOLEAN_SYSTEM_TYPE, 4, QColor(),
        std::string(), -1, -1);
    insert_property(
        AttributeName::SIZE_ATTRIBUTE, UnitRegistry::TEXT_SYSTEM_TYPE, 4, QColor(), std::string(), -1, -1);
    insert_property(AttributeName::SIZE_SCALING_EQUATION, UnitRegistry::INTEGER_SYETEM_TYPE, 4, QColor(),
        std::string(), -1, -1);
    insert_property(
        AttributeName::SIZE_SCALE_MIN, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(), std::string(), -1, -1);
    insert_property(
        AttributeName::SIZE_SCALE_MAX, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(), std::string(), -1, -1);
    insert_property(
        AttributeName::PIN_HEAD_SCALE, UnitRegistry::REAL_SYSTEM_TYPE, 36, QColor(), std::string(), -1, -1);
    insert_property(AttributeName::LINE_2D_COLORMAP_SAMPLE_DENSITY, UnitRegistry::REAL_SYSTEM_TYPE, 36,
        QColor(), std::string(), -1, -1);
    insert_property(AttributeName::RESHAPE_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE);
    insert_default_property(AttributeName::INTERPRETER, 4);
    insert_default_property(AttributeName::CONFIDENCE_FACTOR, 4);
    insert_default_property(AttributeName::MISSING, 4);
    insert_default_property(AttributeName::OBSERVATION_NUMBER, 4);
    insert_default_property(AttributeName::TST, 4);
    insert_default_property(AttributeName::TVT, 4);
    insert_default_property(AttributeName::TWT_AUTO, 4);
    insert_default_property(AttributeName::TWT_PICKED, 4);
    insert_default_property(AttributeName::PETREL_MARKER_COLLECTION, 4);
    insert_property(
        AttributeName::TEX_0_GEO_ID, UnitRegistry::INTEGER_SYETEM_TYPE, 4, QColor(), std::string(), -1, -1);
    insert_property(
        AttributeName::TEX_0_S, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(), std::string(), -1, -1);
    insert_property(
        AttributeName::TEX_0_T, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(), std::string(), -1, -1);
    insert_property(AttributeName::VOLUME_CHANGE_ABSOLUTE, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_VOLUME, -1, -1);
    insert_property(AttributeName::VOLUME_CHANGE_PERCENT, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::AREA_CHANGE_ABSOLUTE, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_AREA, -1, -1);
    insert_property(AttributeName::AREA_CHANGE_PERCENT, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::DISPLACEMENT, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::HORIZONTAL_DISPLACEMENT, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::VERTICAL_DISPLACEMENT, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::SLIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::APPARENT_SLIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::DX, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::DY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::DZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
}

void AttributeRegistry::populate_2DStrain_properties()
{
    insert_property(AttributeName::FE1, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::FE3, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::FE1_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::FE1_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::FE3_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::FE3_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::DILATION, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
}

void AttributeRegistry::populate_4DKarvel_properties()
{
    populate_2DStrain_properties();
    insert_property(AttributeName::RESIDUAL_ENERGY, UnitRegistry::REAL_SYSTEM_TYPE);
    insert_property(AttributeName::TENSION_POSITIVE, UnitRegistry::BOOLEAN_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::EXX, UnitRegistry::REAL_SYSTEM_TYPE, 4, strainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::EYY, UnitRegistry::REAL_SYSTEM_TYPE, 4, strainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::EZZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, strainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::EXY, UnitRegistry::REAL_SYSTEM_TYPE, 4, strainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::EYZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, strainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::EXZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, strainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::E1, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::E2, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::E3, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::E1_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::E1_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::E2_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::E2_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::E3_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::E3_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::RE1E3, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::RE1E2, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::RE2E3, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::FEXX, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::FEYY, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::FEZZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::FEXY, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::FEYZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::FEXZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::FE2, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::FE2_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::FE2_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::RFE1FE3, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::RFE1FE2, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::RFE2FE3, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::DGXX, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::DGYY, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::DGZZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::DGXY, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::DGYZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::DGXZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::INF_ERROR_XX, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_PERCENT, -1, -1);
    insert_property(AttributeName::INF_ERROR_YY, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_PERCENT, -1, -1);
    insert_property(AttributeName::INF_ERROR_ZZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_PERCENT, -1, -1);
    insert_property(AttributeName::INF_ERROR_XY, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_PERCENT, -1, -1);
    insert_property(AttributeName::INF_ERROR_YZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_PERCENT, -1, -1);
    insert_property(AttributeName::INF_ERROR_XZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_PERCENT, -1, -1);
    insert_property(AttributeName::INF_ERROR_MAX, UnitRegistry::REAL_SYSTEM_TYPE, 4, finiteStrainColour,
        UnitRegistry::CATEGORY_PERCENT, -1, -1);
    insert_property(AttributeName::SXX, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::darkYellow),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::SYY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::darkYellow),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::SZZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::darkYellow),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::SXY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::darkYellow),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::SYZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::darkYellow),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::SXZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::darkYellow),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::S1, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::S2, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::S3, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::JOINT_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::JOINT_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::JOINT_INTENSITY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::CROSS_JOINT_INTENSITY, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::CROSS_JOINT_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::CROSS_JOINT_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::JOINT_INTERSECTION_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::JOINT_INTERSECTION_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::SHEAR_PLANE_1_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::SHEAR_PLANE_1_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::SHEAR_PLANE_2_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::SHEAR_PLANE_2_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
}

void AttributeRegistry::populate_4DLomira_properties()
{
    insert_property(AttributeName::SAND_FRACTION, UnitRegistry::REAL_SYSTEM_TYPE);
    insert_property(AttributeName::SORTING_INDEX, UnitRegistry::REAL_SYSTEM_TYPE);
    insert_property(AttributeName::FLOW, UnitRegistry::REAL_SYSTEM_TYPE);
    insert_property(AttributeName::NET_TO_GROSS, UnitRegistry::REAL_SYSTEM_TYPE);
    insert_property(AttributeName::SKEWNESS, UnitRegistry::REAL_SYSTEM_TYPE);
    insert_property(AttributeName::KURTOSIS, UnitRegistry::REAL_SYSTEM_TYPE);
    insert_property(AttributeName::MINIMUM_SAND_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_PHYSICAL_SIZE, -1, -1);
    insert_property(AttributeName::MAXIMUM_SAND_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_PHYSICAL_SIZE, -1, -1);
    insert_property(AttributeName::STDDEV_SAND_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_PHYSICAL_SIZE, -1, -1);
    insert_property(AttributeName::MEAN_SAND_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PHYSICAL_SIZE, -1, -1);
    insert_property(AttributeName::LOG_STDDEV_SAND_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), std::string(), -1, -1);
    insert_property(AttributeName::LOG_MEAN_SAND_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), std::string(), -1, -1);
    insert_property(AttributeName::MINIMUM_MUD_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_PHYSICAL_SIZE, -1, -1);
    insert_property(AttributeName::MAXIMUM_MUD_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_PHYSICAL_SIZE, -1, -1);
    insert_property(AttributeName::STDDEV_MUD_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PHYSICAL_SIZE, -1, -1);
    insert_property(AttributeName::MEAN_MUD_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PHYSICAL_SIZE, -1, -1);
    insert_property(AttributeName::LOG_STDDEV_MUD_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), std::string(), -1, -1);
    insert_property(AttributeName::LOG_MEAN_MUD_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), std::string(), -1, -1);
    insert_property(AttributeName::MEAN_GRAIN_SIZE, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_GRAIN_SIZE, -1, -1);
    insert_property(AttributeName::NUMBER_SAND_LAYERS, UnitRegistry::REAL_SYSTEM_TYPE);
    insert_property(AttributeName::NUMBER_MUD_LAYERS, UnitRegistry::REAL_SYSTEM_TYPE);
    insert_property(AttributeName::DEPOSIT_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PHYSICAL_SIZE, -1, -1);
    insert_property(AttributeName::PACKAGE_THICKNESS, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PHYSICAL_SIZE, -1, -1);
    insert_property(AttributeName::SIMULATED_GAMMA, UnitRegistry::REAL_SYSTEM_TYPE);
    insert_property(AttributeName::GAMMA, UnitRegistry::REAL_SYSTEM_TYPE);

    // Only properties that an earlier registration gave another category
    // change here.
    for (const std::string* name :
        {&AttributeName::MINIMUM_SAND_THICKNESS, &AttributeName::MAXIMUM_SAND_THICKNESS,
            &AttributeName::STDDEV_SAND_THICKNESS, &AttributeName::MEAN_SAND_THICKNESS,
            &AttributeName::MINIMUM_MUD_THICKNESS, &AttributeName::MAXIMUM_MUD_THICKNESS,
            &AttributeName::STDDEV_MUD_THICKNESS, &AttributeName::MEAN_MUD_THICKNESS})
        set_property_category(*name, UnitRegistry::CATEGORY_PHYSICAL_SIZE);
    set_property_category(AttributeName::MEAN_GRAIN_SIZE, UnitRegistry::CATEGORY_GRAIN_SIZE);
    set_property_category(AttributeName::DEPOSIT_THICKNESS, UnitRegistry::CATEGORY_PHYSICAL_SIZE);
    set_property_category(AttributeName::PACKAGE_THICKNESS, UnitRegistry::CATEGORY_PHYSICAL_SIZE);
}

void AttributeRegistry::populate_FaultAnalysis_properties()
{
    insert_property(AttributeName::DISPLACEMENT, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::HORIZONTAL_DISPLACEMENT, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::VERTICAL_DISPLACEMENT, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::APPARENT_DISPLACEMENT, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::SLIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::APPARENT_SLIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::LITHOLOGICAL_JUXTAPOSITION, UnitRegistry::TEXT_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::HORIZON_JUXTAPOSITION, UnitRegistry::TEXT_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SIDE_OF_FAULT, UnitRegistry::TEXT_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    {
        // The keys run the other way from the SideOfFault numbers; stored
        // definitions keep them so.
        const int index = property_index(AttributeName::SIDE_OF_FAULT);
        add_constraint(index, QVariant(0), QVariant(AttributeValues::HANGING_WALL));
        add_constraint(index, QVariant(1), QVariant(AttributeValues::FOOTWALL));
    }
    insert_property(AttributeName::PARENT_FAULT_ID, UnitRegistry::INTEGER_SYETEM_TYPE, 32, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::CHILD_FAULT_ID, UnitRegistry::INTEGER_SYETEM_TYPE, 32, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SHALE_GOUGE_RATIO, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::SHALE_SMEAR_FACTOR, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::CLAY_SMEAR_POTENTIAL, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::PERMEABILITY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PERMEABILITY, -1, -1);
}

void AttributeRegistry::populate_FaultResponseModelling_properties()
{
    insert_property(AttributeName::S1, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::S2, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::S3, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::S1_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::S1_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::S2_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::S2_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::S3_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::S3_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::STRESS_PROFILE_DEPTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ELEVATION, -1, -1);
    insert_property(AttributeName::MIN_PROFILE_DEPTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ELEVATION, -1, -1);
    insert_property(AttributeName::MAX_PROFILE_DEPTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ELEVATION, -1, -1);
    insert_property(AttributeName::PORE_PRESSURE_CURVE, UnitRegistry::TEXT_SYSTEM_TYPE, 36, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SIGMA1_PROFILE_CURVE, UnitRegistry::TEXT_SYSTEM_TYPE, 36,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SIGMA2_PROFILE_CURVE, UnitRegistry::TEXT_SYSTEM_TYPE, 36,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SIGMA3_PROFILE_CURVE, UnitRegistry::TEXT_SYSTEM_TYPE, 36,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::USE_OVER_PRESSURE, UnitRegistry::BOOLEAN_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::Z_DIRECTION, UnitRegistry::BOOLEAN_SYSTEM_TYPE, 36, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::USE_WATER_DEPTH, UnitRegistry::BOOLEAN_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::DISPLACEMENT, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::APPARENT_DISPLACEMENT, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::DX, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::DY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::DZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::DX_SLIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::DY_SLIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::DZ_SLIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::TOTAL_SLIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::TENSION_POSITIVE, UnitRegistry::BOOLEAN_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::EXX, UnitRegistry::REAL_SYSTEM_TYPE, 4, strainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::EYY, UnitRegistry::REAL_SYSTEM_TYPE, 4, strainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::EZZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, strainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::EXY, UnitRegistry::REAL_SYSTEM_TYPE, 4, strainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::EYZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, strainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::EXZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, strainColour,
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::E1, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::E2, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::E3, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::E1_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::E1_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::E2_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::E2_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::green),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::E3_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::E3_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::RE1E3, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::RE1E2, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::RE2E3, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::SXX, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::darkYellow),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::SYY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::darkYellow),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::SZZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::darkYellow),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::SXY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::darkYellow),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::SYZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::darkYellow),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::SXZ, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::darkYellow),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::FIRST_INVARIANCE, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SECOND_INVARIANCE, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::THIRD_INVARIANCE, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::COULOMB_STRESS, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::SHEAR_STRESS, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::NORMAL_STRESS, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::PORE_PRESSURE, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::PORE_PRESSURE_RESPONSE, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::MAX_COULOMB_SHEAR_STRESS, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::MAX_SHEAR_STRESS, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::MEAN_STRESS, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::SLIP_TENDENCY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::DILATION_TENDENCY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SLIP_AND_DILATION_TENDENCY, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SLIP_STABILITY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::FRACTURE_STABILITY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::LEAKAGE_FACTOR, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::RETENTION_CAPACITY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::DILATION, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::OVERBURDEN, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ELEVATION, -1, -1);
    insert_property(AttributeName::SLIP_GRADIENT, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::VALID, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SINGULARITY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::DIP_SLIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::STRIKE_SLIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::OPENING_MAGNITUDE, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::SLIP_MAGNITUDE, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSION, -1, -1);
    insert_property(AttributeName::JOINT_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::lightGray),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::JOINT_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::lightGray),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::JOINT_INTENSITY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::CROSS_JOINT_INTENSITY, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_FRACTION, -1, -1);
    insert_property(AttributeName::CROSS_JOINT_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::yellow),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::CROSS_JOINT_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::yellow),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::JOINT_INTERSECTION_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::JOINT_INTERSECTION_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::SHEAR_PLANE_1_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::SHEAR_PLANE_1_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::SHEAR_PLANE_2_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::SHEAR_PLANE_2_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::OPTIMAL_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::blue),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::OPTIMAL_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::OPTIMAL_PITCH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::red),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
}

void AttributeRegistry::populate_StressAnalysis_properties()
{
    insert_property(AttributeName::S1, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::S2, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::S3, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::S1_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::S1_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::S2_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::S2_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::S3_DIP, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::S3_AZIMUTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ORIENTATION, -1, -1);
    insert_property(AttributeName::STRESS_PROFILE_DEPTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ELEVATION, -1, -1);
    insert_property(AttributeName::MIN_PROFILE_DEPTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ELEVATION, -1, -1);
    insert_property(AttributeName::MAX_PROFILE_DEPTH, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_ELEVATION, -1, -1);
    insert_property(AttributeName::PORE_PRESSURE_CURVE, UnitRegistry::TEXT_SYSTEM_TYPE, 36, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SIGMA1_PROFILE_CURVE, UnitRegistry::TEXT_SYSTEM_TYPE, 36,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SIGMA2_PROFILE_CURVE, UnitRegistry::TEXT_SYSTEM_TYPE, 36,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SIGMA3_PROFILE_CURVE, UnitRegistry::TEXT_SYSTEM_TYPE, 36,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::USE_OVER_PRESSURE, UnitRegistry::BOOLEAN_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::Z_DIRECTION, UnitRegistry::BOOLEAN_SYSTEM_TYPE, 36, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::USE_WATER_DEPTH, UnitRegistry::BOOLEAN_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SLIP_TENDENCY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::DILATION_TENDENCY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SLIP_AND_DILATION_TENDENCY, UnitRegistry::REAL_SYSTEM_TYPE, 4,
        QColor(Qt::white), UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::SLIP_STABILITY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::FRACTURE_STABILITY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
    insert_property(AttributeName::LEAKAGE_FACTOR, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_DIMENSIONLESS, -1, -1);
    insert_property(AttributeName::RETENTION_CAPACITY, UnitRegistry::REAL_SYSTEM_TYPE, 4, QColor(Qt::white),
        UnitRegistry::CATEGORY_PRESSURE, -1, -1);
}

} // namespace nquarex::model
