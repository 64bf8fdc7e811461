#pragma once

#include "model/geo/GeoAttributeContainer.h"

namespace nquarex::model::geo {

// The rock properties of the units of a stratigraphic column.
class RockPropertiesContainer : public GeoAttributeContainer
{
public:
    static const std::string m_s_key;

    explicit RockPropertiesContainer(AttributeRegistry* registry = nullptr);
    ~RockPropertiesContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;

protected:
    RockPropertiesContainer(const RockPropertiesContainer& other);
};

} // namespace nquarex::model::geo
