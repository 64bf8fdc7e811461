#pragma once

#include "housekeeping/AbstractModel.h"
#include "model/inc/GeoId.h"

#include <cstdint>
#include <map>
#include <memory>

namespace nquarex::model {

class AttributeHandler;
class AttributeRegistry;
class Geo;

// The container of one document's geological objects: its geos by
// identifier, its attribute registry (made with the standard property set
// before any geo comes in) and the handler of the model-wide attributes.
//
// So far this holds what the attribute system relies on: the registry, the
// model's own attributes and the geo map walked in identifier order. The
// geo insertion and removal, queries, sets, store and the other model-wide
// state follow with the rest of the model, and with them the remaining
// operations of the document's model.
class Model : public housekeeping::AbstractModel
{
public:
    using GeoMap = std::map<GeoId, std::shared_ptr<Geo>>;
    using iterator = GeoMap::iterator;
    using const_iterator = GeoMap::const_iterator;

    Model();
    ~Model() override;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // The number of geos.
    std::uint64_t size() const override;

    AttributeRegistry& attribute_registry() { return *m_attribute_registry; }
    const AttributeRegistry& attribute_registry() const { return *m_attribute_registry; }

    // The geos in ascending identifier order.
    iterator begin() { return m_geos.begin(); }
    iterator end() { return m_geos.end(); }
    const_iterator begin() const { return m_geos.begin(); }
    const_iterator end() const { return m_geos.end(); }

protected:
    GeoMap m_geos;

private:
    std::shared_ptr<AttributeRegistry> m_attribute_registry;
    std::shared_ptr<AttributeHandler> m_attributes;
};

} // namespace nquarex::model
