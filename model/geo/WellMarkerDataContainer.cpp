#include "model/geo/WellMarkerDataContainer.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkTranslator.h"
#include "base/qt/units/UnitRegistry.h"
#include "model/geo/GeoAttributeContainer.h"
#include "model/geo/GeoSymbolsAttributeContainer.h"
#include "model/geo/Well.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"

namespace nquarex::model::geo {

WellMarkerDataContainer::WellMarkerDataContainer(Well* well)
    : WellDataContainer(well)
{
}

WellMarkerDataContainer::~WellMarkerDataContainer() = default;

std::string WellMarkerDataContainer::dataIDAttribute() const
{
    return AttributeName::WELL_MARKER_DATA_ID;
}

QString WellMarkerDataContainer::dataSetTypeString() const
{
    // The shared texts are filled when the application makes its
    // translator; before that the untranslated text stands in.
    const QString& text = rkBase::rkTranslator::WELL_MARKER_DATA;
    return text.isEmpty() ? QStringLiteral("Well Marker Data") : text;
}

QString WellMarkerDataContainer::dataFileExtension(bool withDot) const
{
    return withDot ? QStringLiteral(".wmd") : QStringLiteral("wmd");
}

QString WellMarkerDataContainer::dataSetID(bool regenerate)
{
    QString id;
    if (m_well->wellMarkerDataIdExists() && !regenerate)
        id = QString::fromStdString(m_well->wellMarkerDataId());
    else
        id = QString::fromStdString(m_well->name()) + QLatin1Char('_') + QString::number(m_well->id().getId());
    rkStrUtils::makeValidFilename(id);
    return id;
}

void WellMarkerDataContainer::initDataSetNames()
{
    const auto handler = m_well->attributes();
    AttributeRegistry* registry = handler->registry_or_null();
    if (!registry || !m_dataSets.isEmpty())
        return;
    const int index = registry->property_index(AttributeName::WELL_MARKER_DATA_ID);
    if (index < 0 || !handler->object_attribute_defined(index)
        || registry->property_to_system_type(index) != rkBase::UnitRegistry::TEXT_SYSTEM_TYPE)
        return;
    const QString name = nextDataSetName(false);
    const QString file = dataSetFilename(name, true);
    if (file.isEmpty())
        return;
    m_dataNames.insert(name);
    if (!loadDataSetAttributeNames(name, file))
        m_dataNames.remove(name);
}

WellDataContainer::DataSetPtr WellMarkerDataContainer::getDataSet() const
{
    if (!m_dataSets.isEmpty())
        return m_dataSets.first();
    if (!m_mergeDataSets.isEmpty())
        return m_mergeDataSets.first();
    return {};
}

QString WellMarkerDataContainer::getDataSetName() const
{
    if (!m_dataNames.isEmpty())
        return *m_dataNames.begin();
    if (!m_mergeNames.isEmpty())
        return *m_mergeNames.begin();
    return {};
}

} // namespace nquarex::model::geo
