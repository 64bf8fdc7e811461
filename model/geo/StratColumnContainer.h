#pragma once

#include "model/geo/GeoAttributeContainer.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>

namespace nquarex::model {
class Model;
}

namespace nquarex::model::geo {

class RockPropertiesContainer;

// The stratigraphic column of a model: one row per horizon with its name
// ("Horizon"), colour, age, active flag, thickness and the id of its rock
// type ("RockPropertyID") in the column's own rock-property table, to which
// a foreign-key mapping ties that column. Real and text reads of a horizon
// fall back to its rock type, so a horizon answers "Porosity", "Density"
// and the other material values of its rock.
//
// A column needs an attribute registry: without one it has no columns and
// no rock types, and every cell operation is refused.
class StratColumnContainer : public GeoAttributeContainer
{
public:
    static const std::string m_s_key;
    // The last value read from the user setting that allows the default
    // column (group "StratColumnContainer", key "createDefaultStratColumn").
    static bool m_bCreateDefaultStartColumn;

    // With withDefaultRockTypes the rock-property table starts with the seven
    // standard rock types (ids 0 to 6: Sandstone, Shale, Limestone, Default,
    // ShalySand, Salt, Chalk).
    explicit StratColumnContainer(AttributeRegistry* registry = nullptr, bool withDefaultRockTypes = true);
    // The copy gets a clone of the source's rock-property table and its own
    // mapping onto it.
    StratColumnContainer(const StratColumnContainer& other);
    // Assigns the table part only; the rock-property table and flags stay.
    StratColumnContainer& operator=(const StratColumnContainer& other);
    ~StratColumnContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;
    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;

    // The row's own cell, else the value of its rock type.
    bool getRealProperty(const std::string& name, std::uint64_t index, double& value) const override;
    bool getTextProperty(const std::string& name, std::uint64_t index, QString& value) const override;
    // The named horizon's own cell, no fall-back.
    virtual bool getRealProperty(const std::string& name, const std::string& horizon, double& value) const;
    virtual bool getTextProperty(const std::string& name, const std::string& horizon, QString& value) const;
    using GeoAttributeContainer::getColorProperty;
    using GeoAttributeContainer::getIntProperty;

    // Appends a horizon. A negative rock-property id takes the id of the rock
    // type "Default" when there is one; a non-negative id the table does not
    // hold is refused (false, nothing added). A thickness of 0 is not stored.
    bool insert_horizon(const QString& name, const QColor& colour, int rockPropertyId, double age,
        double thickness, bool active);
    // The item index of the horizon of that name, appended with the default
    // rock type and no age when the column has none yet.
    std::uint64_t addHorizon(const std::string& name);

    // Adds the first (at most ten) names as horizons 10 apart in age, once
    // per column object, unless locked or the user setting forbids it.
    void createDefaultStratColumn(const QStringList& names);
    // Whether the column is still what createDefaultStratColumn makes from
    // the model's default horizon names.
    bool isDefaultStratColumn(const Model* model) const;
    void setDefaultColours();
    // A new rock-property table (with the standard rock types when asked)
    // and the "RockPropertyID" mapping onto it.
    void initialise_rock_properties(bool withDefaults);
    // A locked column refuses edits in the column editors.
    void lockStratColumn(bool lock) { m_locked = lock; }
    bool stratColumnLocked() const { return m_locked; }
    bool loadDefaultStratColumn() { return false; }

    // By item index.
    bool horizonAge(std::uint64_t index, double& age) const;
    QColor horizonColor(std::uint64_t index);
    QString horizonName(std::uint64_t index);
    bool horizonRockPropertyId(std::uint64_t index, std::uint64_t& id) const;
    bool setHorizonRockPropertyId(std::uint64_t index, std::uint64_t id);
    QString rockPropertyName(std::uint64_t id);

    // By name, compared exactly.
    bool getHorizonId(const std::string& name, std::uint64_t& index) const;
    bool getRockPropertyId(const std::string& rockType, std::uint64_t& id) const;
    bool getROCKProperty(const std::string& property, const std::string& horizon, double& value) const;
    int horizonPattern(QString& horizon);
    QColor horizonPatternColour(QString& horizon);
    QStringList horizonNames() const;
    // Item indices by ascending age (equal ages in reverse row order), rows
    // without age last; the row order when fewer than two ages differ.
    QList<std::uint64_t> keysSortedByAge() const;

    std::shared_ptr<RockPropertiesContainer> rockProperties() { return m_rockProperties; }
    std::shared_ptr<const RockPropertiesContainer> rockProperties() const { return m_rockProperties; }
    // Replaces the rock-property table and points the mapping at it.
    void setRockProperties(std::shared_ptr<RockPropertiesContainer> properties);

    // Columns: the column's own, else the rock-property table's.
    std::shared_ptr<AttributeContainer> item_attributes(int propertyIndex);
    std::shared_ptr<const AttributeContainer> item_attributes(int propertyIndex) const;
    using GeoAttributeContainer::item_attributes;
    // False for the rock-type values shown through a horizon's rock type.
    bool is_horizon_attribute(const std::string& name) const;
    bool is_horizon_attribute(int propertyIndex) const;
    bool is_horizon_name_attribute(const std::string& name) const;
    bool is_horizon_name_attribute(int propertyIndex) const;

private:
    bool valid_rock_property_id(int id) const;
    int defaultRockTypeId() const;
    void mapRockProperties();

    bool m_defaultMade = false;
    bool m_locked = false;
    std::shared_ptr<RockPropertiesContainer> m_rockProperties;
};

} // namespace nquarex::model::geo
