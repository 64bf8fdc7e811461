#pragma once

#include "model/geo/GeoAttributeContainer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace nquarex::model::geo {

class RockPropertiesContainer;

// The stratigraphic column of a model: its horizons and units from top to base.
class StratColumnContainer : public GeoAttributeContainer
{
public:
    static const std::string m_s_key;

    explicit StratColumnContainer(AttributeRegistry* registry = nullptr);
    ~StratColumnContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;

    // Adds a horizon of that name (or finds it) and returns its item key.
    std::uint64_t addHorizon(const std::string& name);
    // True and the item key when the column has a horizon of that name.
    bool getHorizonId(const std::string& name, std::uint64_t& key) const;
    // The column's rock-properties container, itself a geo of the model;
    // null when the column has none. A copy of the column shares it.
    std::shared_ptr<RockPropertiesContainer> rockProperties() const { return m_rockProperties; }
    void setRockProperties(std::shared_ptr<RockPropertiesContainer> properties)
    {
        m_rockProperties = std::move(properties);
    }

    // A locked column refuses edits in the column editors.
    void lockStratColumn(bool lock) { m_locked = lock; }
    bool stratColumnLocked() const { return m_locked; }

protected:
    StratColumnContainer(const StratColumnContainer& other);

private:
    std::map<std::string, std::uint64_t> m_horizons;
    std::shared_ptr<RockPropertiesContainer> m_rockProperties;
    bool m_locked = false;
};

} // namespace nquarex::model::geo
