#include "model/inc/Selection.h"

namespace nquarex::model {

Selection::Selection(Model* owner)
    : m_p_owner(owner)
{
}

Selection::~Selection() = default;

void Selection::select(const GeoId& id)
{
    std::uint64_t order = 1;
    for (const auto& entry : m_geos)
        order = std::max(order, entry.second + 1);
    m_geos.emplace(id, order);
}

void Selection::erase(const GeoId& id)
{
    m_geos.erase(id);
}

} // namespace nquarex::model
