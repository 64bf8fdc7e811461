#pragma once

#include "model/inc/Geo.h"

#include <memory>

namespace nquarex::model {
class AttributeSet;
}

namespace nquarex::model::geo {

// The base of the geos that hold tables of attribute rows rather than
// geometry: the stratigraphic column, rock properties and the symbol-style
// tables. They live in the model's geo map like other geos; a model that
// holds nothing else counts as empty. The rows themselves come with the
// containers' own work.
class GeoAttributeContainer : public Geo
{
public:
    GeoAttributeContainer(AttributeRegistry* registry, GeoType type);
    ~GeoAttributeContainer() override;

    Geo* create() const override;
    Geo* clone() const override;

    // The rows' values: the vertex attribute set of the container's own
    // handler, made when missing; the const form answers empty instead.
    std::shared_ptr<AttributeSet> row_attributes();
    std::shared_ptr<const AttributeSet> row_attributes() const;

protected:
    GeoAttributeContainer(const GeoAttributeContainer& other);
};

} // namespace nquarex::model::geo
