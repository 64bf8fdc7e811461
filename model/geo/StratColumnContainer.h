#pragma once

#include "model/geo/GeoAttributeContainer.h"

#include <cstdint>
#include <map>
#include <string>

namespace nquarex::model::geo {

// The stratigraphic column of a model: its horizons and units from top to base.
class StratColumnContainer : public GeoAttributeContainer
{
public:
    static const std::string m_s_key;

    explicit StratColumnContainer(AttributeRegistry* registry);
    ~StratColumnContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;

    // Adds a horizon of that name (or finds it) and returns its item key.
    std::uint64_t addHorizon(const std::string& name);
    // True and the item key when the column has a horizon of that name.
    bool getHorizonId(const std::string& name, std::uint64_t& key) const;

protected:
    StratColumnContainer(const StratColumnContainer& other);

private:
    std::map<std::string, std::uint64_t> m_horizons;
};

} // namespace nquarex::model::geo
