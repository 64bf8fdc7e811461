// The unit categories every registry starts with.
#include "base/qt/units/UnitRegistry.h"

#include "base/qt/units/AgeUnitManager.h"
#include "base/qt/units/AngleUnitManager.h"
#include "base/qt/units/AreaUnitManager.h"
#include "base/qt/units/DensityUnitManager.h"
#include "base/qt/units/DepthCoefficientUnitManager.h"
#include "base/qt/units/DimensionFrequencySquaredUnitManager.h"
#include "base/qt/units/DimensionFrequencyUnitManager.h"
#include "base/qt/units/DimensionlessUnitManager.h"
#include "base/qt/units/FractionUnitManager.h"
#include "base/qt/units/LengthUnitManager.h"
#include "base/qt/units/P32UnitManager.h"
#include "base/qt/units/PerVolumeUnitManager.h"
#include "base/qt/units/PermeabilityUnitManager.h"
#include "base/qt/units/PressureUnitManager.h"
#include "base/qt/units/SedimentGrainUnitManager.h"
#include "base/qt/units/SmallLengthUnitManager.h"
#include "base/qt/units/SpecificHeatCapacityUnitManager.h"
#include "base/qt/units/TemperatureUnitManager.h"
#include "base/qt/units/ThermalConductivityUnitManager.h"
#include "base/qt/units/ThermalDiffusivityUnitManager.h"
#include "base/qt/units/TimeFrequencyUnitManager.h"
#include "base/qt/units/TimeUnitManager.h"
#include "base/qt/units/VelocityUnitManager.h"
#include "base/qt/units/VolumeUnitManager.h"

namespace rkBase {

void UnitRegistry::addDefaultCategory(const std::shared_ptr<UnitManager>& manager, const QString& displayName,
    const int (&units)[3], int precision)
{
    m_categories[manager->category()] = manager;
    for (DisplayUnitId id = 0; id < 3; ++id)
        manager->setUnitList(id, units[id], precision);
    manager->setCategoryDisplayName(displayName);
    m_defaultCategoryKeys.insert(manager->category());
}

void UnitRegistry::addDefaultCategories()
{
    // Display units of the metric table, the US oil-field table and the US
    // oil-field table with metric map coordinates, then the precision of all three.
    DisplayUnitManager* const d = m_displayUnitManager.data();
    addDefaultCategory(std::make_shared<LengthUnitManager>(CATEGORY_XY, d), "XY", {0, 2, 0}, 1);
    addDefaultCategory(
        std::make_shared<SmallLengthUnitManager>(CATEGORY_DIMENSION, 1, d), "Length", {1, 6, 1}, 1);
    addDefaultCategory(std::make_shared<LengthUnitManager>(CATEGORY_ELEVATION, d), "Elevation", {0, 2, 2}, 1);
    addDefaultCategory(std::make_shared<TimeUnitManager>(CATEGORY_TIME, d), "Time", {0, 0, 0}, 2);
    addDefaultCategory(std::make_shared<AgeUnitManager>(CATEGORY_AGE, d), "Geological Time", {0, 0, 0}, 1);
    addDefaultCategory(
        std::make_shared<LengthUnitManager>(CATEGORY_ZDIMENSION, d), "Depth Measure", {0, 2, 2}, 1);
    addDefaultCategory(std::make_shared<AngleUnitManager>(CATEGORY_ORIENTATION, d), "Angle", {0, 0, 0}, 2);
    addDefaultCategory(std::make_shared<AreaUnitManager>(CATEGORY_AREA, d), "Area", {0, 2, 2}, 0);
    addDefaultCategory(std::make_shared<VolumeUnitManager>(CATEGORY_VOLUME, d), "Volume", {0, 1, 1}, 0);
    addDefaultCategory(
        std::make_shared<SmallLengthUnitManager>(CATEGORY_PHYSICAL_SIZE, d), "Physical Size", {4, 7, 7}, 2);
    addDefaultCategory(
        std::make_shared<TemperatureUnitManager>(CATEGORY_TEMPERATURE, d), "Temperature", {0, 1, 1}, 1);
    addDefaultCategory(std::make_shared<PressureUnitManager>(CATEGORY_PRESSURE, d), "Pressure", {1, 5, 5}, 1);
    addDefaultCategory(std::make_shared<VelocityUnitManager>(CATEGORY_VELOCITY, d), "Velocity", {0, 1, 1}, 0);
    addDefaultCategory(std::make_shared<DensityUnitManager>(CATEGORY_DENSITY, d), "Density", {0, 0, 0}, 0);
    addDefaultCategory(std::make_shared<ThermalConductivityUnitManager>(CATEGORY_THERMAL_CONDUCTIVITY, d),
        "Thermal Conductivity", {0, 0, 0}, 2);
    addDefaultCategory(std::make_shared<ThermalDiffusivityUnitManager>(CATEGORY_THERMAL_DIFFUSIVITY, d),
        "Thermal Diffusivity", {0, 0, 0}, 7);
    addDefaultCategory(std::make_shared<SpecificHeatCapacityUnitManager>(CATEGORY_HEAT_CAPACITY, d),
        "Heat Capacity", {0, 0, 0}, 3);
    addDefaultCategory(std::make_shared<FractionUnitManager>(CATEGORY_FRACTION, d), "Fraction", {0, 0, 0}, 4);
    addDefaultCategory(
        std::make_shared<PermeabilityUnitManager>(CATEGORY_PERMEABILITY, d), "Permeability", {0, 0, 0}, 4);
    addDefaultCategory(std::make_shared<P32UnitManager>(CATEGORY_P32, d), "p32", {0, 0, 0}, 4);
    addDefaultCategory(
        std::make_shared<PerVolumeUnitManager>(CATEGORY_PER_VOLUME, d), "Per Volume", {0, 2, 2}, 4);
    addDefaultCategory(std::make_shared<FractionUnitManager>(CATEGORY_PERCENT, d), "Percent", {1, 1, 1}, 1);
    addDefaultCategory(
        std::make_shared<DimensionlessUnitManager>(CATEGORY_DIMENSIONLESS, d), "Unitless", {0, 0, 0}, 4);
    addDefaultCategory(std::make_shared<DepthCoefficientUnitManager>(CATEGORY_DEPTH_COEFFICENT, d),
        "Depth Coefficient", {1, 2, 2}, 2);
    addDefaultCategory(
        std::make_shared<SedimentGrainUnitManager>(CATEGORY_GRAIN_SIZE, d), "Grain Size", {1, 6, 6}, 4);
    addDefaultCategory(
        std::make_shared<DimensionFrequencySquaredUnitManager>(CATEGORY_DIMENSION_FREQUENCY_SQUARED, d),
        "Inverse Length Squared", {0, 2, 2}, 2);
    addDefaultCategory(std::make_shared<DimensionFrequencyUnitManager>(CATEGORY_DIMENSION_FREQUENCY, d),
        "Per Length", {0, 2, 2}, 2);
    addDefaultCategory(
        std::make_shared<TimeFrequencyUnitManager>(CATEGORY_FREQUENCY, d), "Frequency", {0, 0, 0}, 2);
}

} // namespace rkBase
