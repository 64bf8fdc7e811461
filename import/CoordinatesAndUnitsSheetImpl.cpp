#include "import/CoordinatesAndUnitsSheetImpl.h"

#include "readers/gui/QImportUnitSelector.h"

namespace nquarex::import {

using housekeeping::DataSource;

namespace {

// The selector's unit texts, compared exactly; time units only as z units.
DataSource::Units units_of(const QString& text, bool vertical)
{
    if (text == QLatin1String("Inches"))
        return DataSource::Inches;
    if (text == QLatin1String("Feet"))
        return DataSource::Feet;
    if (text == QLatin1String("Miles"))
        return DataSource::Miles;
    if (text == QLatin1String("Kms"))
        return DataSource::Kilometres;
    if (vertical && text == QLatin1String("Milliseconds"))
        return DataSource::Milliseconds;
    if (vertical && text == QLatin1String("Seconds"))
        return DataSource::Seconds;
    return DataSource::Metres;
}

} // namespace

CoordinatesAndUnitsSheetImpl::CoordinatesAndUnitsSheetImpl()
    : QWidget(nullptr)
{
    setupUi(this);
}

CoordinatesAndUnitsSheetImpl::~CoordinatesAndUnitsSheetImpl() = default;

void CoordinatesAndUnitsSheetImpl::showXYSelector(bool show)
{
    m_qUnitSelector->showXYSelector(show);
}

DataSource::Units CoordinatesAndUnitsSheetImpl::xy_units() const
{
    return units_of(m_qUnitSelector->getXYUnit(), false);
}

DataSource::Units CoordinatesAndUnitsSheetImpl::z_units() const
{
    return units_of(m_qUnitSelector->getZUnit(), true);
}

DataSource::Sign CoordinatesAndUnitsSheetImpl::sign() const
{
    return m_qUnitSelector->getOrientation() == QImportUnitSelector::Elevation ? DataSource::Elevation
                                                                               : DataSource::Depth;
}

} // namespace nquarex::import
