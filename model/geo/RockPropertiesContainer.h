#pragma once

#include "model/geo/GeoAttributeContainer.h"

#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

namespace nquarex::model::geo {

// The materials (rock types) of a stratigraphic column: one row per
// material, its item index being its material id, which the column's
// horizons name in their "RockPropertyID". A material is plain (its own
// values) or a composite of the end members sandstone, shale and limestone,
// the materials with ids 0, 1 and 2, mixed by the row's percentages; reading
// a real value of a composite answers the mix.
class RockPropertiesContainer : public GeoAttributeContainer
{
public:
    static const std::string m_s_key;

    explicit RockPropertiesContainer(AttributeRegistry* registry = nullptr);
    ~RockPropertiesContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;
    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;

    // The base row, whose "RockPropertyID" is set to its item index.
    std::uint64_t new_row(int position, bool unique) override;
    // The row's own value for the percentage columns and plain materials;
    // the mix of the end members' values for a composite material.
    bool getRealProperty(const std::string& name, std::uint64_t index, double& value) const override;
    using GeoAttributeContainer::getRealProperty;

    // Each appends a material and returns its id. An empty name in
    // addDefaultMaterial becomes "RockType_NN" (item index + 1).
    int addDefaultMaterial(const QString& name);
    int addRockPropertyMaterial(int setId, const QString& rockType, const QString& rockGroup, double porosity,
        double depthCoefficient, double v0, double k, double density, double grainSize, double youngModulus,
        double poissonRatio, const QString& compactionCurve, int pattern, const QColor& backgroundColour,
        double vShale);
    int addCompositeMaterial(
        int setId, const QString& rockType, double sandPercent, double shalePercent, double limestonePercent);
    int addCompositeMaterial(int setId, const QString& rockType, double porosity, double depthCoefficient,
        double v0, double k, double density, double grainSize);

    // Look-ups by material id: the first row whose "RockPropertyID" equals
    // the id (compared as 32-bit).
    bool getRockType(std::uint64_t id, QString& rockType) const;
    bool rockGroup(std::uint64_t id, QString& group) const;
    bool setRockGroup(std::uint64_t id, const QString& group);
    bool getVShale(std::uint64_t id, double& vShale) const;
    bool setVShale(std::uint64_t id, const double& vShale);
    // The item index of the first row with that id; -1 when none.
    int rowIndex(int id) const;
    // Whether the id is the item index of a row.
    bool valid_id(int id) const;

    // The id of the first row of that exact (case-sensitive) name.
    bool getRockTypeId(const std::string& rockType, std::uint64_t& id) const;
    QStringList rockTypeNames() const;
    static QStringList compaction_curve_vals();

    const QColor& defaultColour() const { return m_defaultColour; }

    // Repairs a table just read from a store: ids made usable and equal to
    // the item indices, duplicated names that no horizon uses (usedIds)
    // dropped and used ones made distinct, missing pattern, colour, shale
    // content, rock group, friction angle and cohesion filled in.
    void cleanUpAfterLoad(const QSet<int>& usedIds);

protected:
    RockPropertiesContainer(const RockPropertiesContainer& other);

private:
    // The row (item index) holding the material id; NULL_KEY when none.
    std::uint64_t rowOfId(std::uint64_t id) const;
    void updateRockPropertyIds();
    void ensureUniqueNames(const QSet<int>& usedIds);
    void removeRows(const QList<std::uint64_t>& indices);

    QColor m_defaultColour;
};

} // namespace nquarex::model::geo
