#include "model/inc/GuideLineHandler.h"

#include "model/inc/Geo.h"
#include "model/inc/Set.h"

namespace nquarex::model {

GuideLineHandler::GuideLineHandler(Model* owner)
    : GeoSetHandler(owner)
{
}

GuideLineHandler::~GuideLineHandler() = default;

std::shared_ptr<Geo> GuideLineHandler::findGuideLine(const GeoId& id, const QString& setName) const
{
    const auto set = findByTypeAndName(Set::GUIDELINE_SET_TYPE, setName.toStdString());
    if (!set)
        return nullptr;
    for (const auto& geo : set->getGeos()) {
        if (geo->id() == id)
            return geo;
    }
    return nullptr;
}

std::shared_ptr<Set> GuideLineHandler::activeSet() const
{
    return m_sets.empty() ? nullptr : m_sets.begin()->second;
}

bool GuideLineHandler::multiGeosInActiveSet() const
{
    const auto set = activeSet();
    return set && !set->empty() && set->size() != 1;
}

bool GuideLineHandler::singleGeoInActiveSet() const
{
    const auto set = activeSet();
    return set && set->size() == 1;
}

void GuideLineHandler::setRebuildingGuideLines(bool on)
{
    m_rebuilding = on;
    if (!on)
        m_needRebuilding = false;
}

void GuideLineHandler::setResizingGuideLines(bool on)
{
    m_resizing = on;
    if (!on)
        m_needResizing = false;
}

} // namespace nquarex::model
