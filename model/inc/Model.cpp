#include "model/inc/Model.h"

#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"

namespace nquarex::model {

Model::Model()
    : m_attribute_registry(std::make_shared<AttributeRegistry>(this))
    , m_attributes(std::make_shared<AttributeHandler>(m_attribute_registry.get()))
{
}

Model::~Model() = default;

std::uint64_t Model::size() const
{
    return m_geos.size();
}

} // namespace nquarex::model
