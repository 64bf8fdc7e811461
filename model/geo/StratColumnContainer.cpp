#include "model/geo/StratColumnContainer.h"

namespace nquarex::model::geo {

const std::string StratColumnContainer::m_s_key = "StratColumn";

StratColumnContainer::StratColumnContainer(AttributeRegistry* registry)
    : GeoAttributeContainer(registry, eTypeStratColumn)
{
}

StratColumnContainer::StratColumnContainer(const StratColumnContainer& other) = default;

StratColumnContainer::~StratColumnContainer() = default;

Geo* StratColumnContainer::create() const
{
    return new StratColumnContainer(nullptr);
}

Geo* StratColumnContainer::clone() const
{
    return new StratColumnContainer(*this);
}

std::uint64_t StratColumnContainer::addHorizon(const std::string& name)
{
    return m_horizons.emplace(name, m_horizons.size()).first->second;
}

bool StratColumnContainer::getHorizonId(const std::string& name, std::uint64_t& key) const
{
    const auto it = m_horizons.find(name);
    if (it == m_horizons.end())
        return false;
    key = it->second;
    return true;
}

} // namespace nquarex::model::geo
