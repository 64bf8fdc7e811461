#include "model/geo/WellCurveContainerClipboard.h"

#include "model/geo/GeoAttributeContainer.h"
#include "model/geo/WellCurveContainer.h"

namespace nquarex::model::geo {

WellCurveContainerClipboard::WellCurveContainerClipboard() = default;
WellCurveContainerClipboard::~WellCurveContainerClipboard() = default;

bool WellCurveContainerClipboard::copy(WellCurveContainer& source)
{
    const QSet<QString> names = source.m_dataNames;
    for (const QString& name : names) {
        if (!source.isLoaded(name))
            source.loadDataSet(name, nullptr, 100);
    }
    m_dataNames = source.m_dataNames;
    m_dataSetAttributeNames = source.m_dataSetAttributeNames;
    bool result = true;
    for (const QString& name : m_dataNames) {
        if (const auto table = source.m_dataSets.value(name))
            m_dataSets.insert(name, std::make_shared<GeoAttributeContainer>(*table));
        else
            result = false;
    }
    return result;
}

bool WellCurveContainerClipboard::paste(WellCurveContainer& target) const
{
    const QSet<QString> names = target.m_dataNames;
    for (const QString& name : names)
        target.removeDataSet(name, false);
    target.m_dataNames = m_dataNames;
    target.m_dataSetAttributeNames = m_dataSetAttributeNames;
    bool result = true;
    for (const QString& name : m_dataNames) {
        if (const auto table = m_dataSets.value(name))
            target.m_dataSets.insert(name, std::make_shared<GeoAttributeContainer>(*table));
        else
            result = false;
    }
    return result;
}

} // namespace nquarex::model::geo
