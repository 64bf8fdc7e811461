#pragma once

#include "model/inc/Geo.h"
#include "model/inc/NullKey.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::model {
class AttributeContainer;
class AttributeSet;
} // namespace nquarex::model

#include <memory>

namespace nquarex::model {
class AttributeSet;
}

namespace nquarex::model::geo {

// A geo without geometry whose content is a table: each row is one item (a
// symbol type, a rock type, a horizon, a marker) identified by a 64-bit item
// index; each column is one property of the model's attribute registry and
// holds one value per item index. The table keeps only the row order, the
// index counter and the foreign-key mappings; the values live in the vertex
// attribute set of the geo's attribute handler, keyed by item index.
//
// "row" is a position 0..size()-1, "index" the item index stored there.
// Failures answer false, null, an invalid QVariant or NULL_KEY; nothing
// throws. A table needs an attribute registry: without one every cell
// operation is refused. No locks of its own.
class GeoAttributeContainer : public Geo
{
public:
    // A column of this table whose values are keys into another table, and
    // the column of that table that is shown in place of the key. Shared
    // between copies of a table; it keeps the target table alive.
    struct ForeignKeyMapping
    {
        std::string foreignAttribute;
        std::string keyAttribute;
        std::shared_ptr<const GeoAttributeContainer> foreignContainer;
    };
    using ForeignKeyMappings = QMap<std::string, std::shared_ptr<ForeignKeyMapping>>;

    explicit GeoAttributeContainer(AttributeRegistry* registry = nullptr);
    // For the derived tables that know their kind from the start.
    GeoAttributeContainer(AttributeRegistry* registry, GeoType type);
    // The copy shares the mapping records and starts with no new indices.
    GeoAttributeContainer(const GeoAttributeContainer& other);
    GeoAttributeContainer& operator=(const GeoAttributeContainer& other);
    ~GeoAttributeContainer() override;

    Geo* create() const override;
    Geo* clone() const override;
    // True without rows.
    bool empty() const override;
    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;
    // A table follows every change of coordinate system unchanged.
    housekeeping::AbstractModel::Transformability transformable() override;
    bool transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
        const Model& model, rkBase::AbstractProgress* progress) override;

    // Creates an item index and its row. Position -1 appends, 0..size()
    // inserts there, a larger position places the index in no row. With
    // unique the index is the first counter value not in the row list;
    // without it the index is the row count (which may already be in use).
    // The index is recorded as new in every case.
    virtual std::uint64_t new_row(int position, bool unique);

    virtual bool setRealProperty(const std::string& name);
    virtual bool setRealProperty(const std::string& name, std::uint64_t index, double value);
    virtual bool setColorProperty(const std::string& name);
    virtual bool setColorProperty(const std::string& name, std::uint64_t index, const QColor& value);
    virtual bool setTextProperty(const std::string& name);
    virtual bool setTextProperty(const std::string& name, std::uint64_t index, const QString& value);
    virtual bool setIntProperty(const std::string& name);
    virtual bool setIntProperty(const std::string& name, std::uint64_t index, int value);
    virtual bool setPatternProperty(const std::string& name);
    virtual bool setPatternProperty(const std::string& name, std::uint64_t index, int patternType);
    virtual bool setBoolProperty(const std::string& name);
    virtual bool setBoolProperty(const std::string& name, std::uint64_t index, bool value);
    // Getters leave the output untouched on failure, except the text getter,
    // which clears it first. Reals read back at single precision.
    virtual bool getRealProperty(const std::string& name, std::uint64_t index, double& value) const;
    virtual bool getColorProperty(const std::string& name, std::uint64_t index, QColor& value) const;
    virtual bool getTextProperty(const std::string& name, std::uint64_t index, QString& value) const;
    virtual bool getIntProperty(const std::string& name, std::uint64_t index, int& value) const;
    virtual bool getPatternProperty(const std::string& name, std::uint64_t index, int& patternType) const;
    virtual bool getBoolProperty(const std::string& name, std::uint64_t index, bool& value) const;
    // The values of the column in row order, rows without one skipped; true
    // when anything was read. The index argument of the colour form is kept
    // for its callers and plays no part.
    virtual bool getColorProperties(const std::string& name, std::uint64_t index, QList<QColor>& colours) const;
    virtual bool getIntProperties(const std::string& name, QList<int>& values) const;
    virtual bool getTextProperties(const std::string& name, QStringList& texts) const;
    // The symbol styles of a style column; nothing in a plain table.
    virtual void styles(std::vector<int>& styles, const std::string& name) const;

    // Rows.
    std::uint64_t size() const { return std::uint64_t(m_rowIndices.size()); }
    const QList<std::uint64_t>& row_indices() const { return m_rowIndices; }
    QList<std::uint64_t> keys() const { return m_rowIndices; }
    // Replaces the row order; columns, counter and new indices stay, so the
    // values of dropped indices stay in the columns.
    void row_indices(const QList<std::uint64_t>& indices);
    void keys(const QList<std::uint64_t>& indices) { row_indices(indices); }
    // The item index at the row; NULL_KEY past the end.
    std::uint64_t row_index(std::uint64_t row) const;
    // The row of the first occurrence of the index; NULL_KEY when none.
    std::uint64_t index_of(std::uint64_t index) const;
    // The i-th index handed out by new_row since construction or the last
    // clearNewIndices; all bits set when there is none.
    std::uint64_t new_indice(int i) const;
    const QList<std::uint64_t>& new_indices() const { return m_newIndices; }
    void clearNewIndices() { m_newIndices.clear(); }
    // Removes every occurrence of the index and its values in every column;
    // false when it is not a row.
    bool remove_row(std::uint64_t index);
    // From the last row backwards removes the rows without a value in the
    // real column name, stopping at the first removal that fails; false when
    // the last row has a value or the column is not real.
    bool removeEmptyRow(const std::string& name);
    // Orders the rows by the real column name; rows without a value count as
    // larger than every value; equal values keep their order.
    void reorderIndices(const std::string& name, bool ascending);

    // Columns. The const forms give existing columns only; the others create
    // a missing column of a registered property (null for unknown names).
    std::shared_ptr<const AttributeContainer> item_attributes(int propertyIndex) const;
    std::shared_ptr<const AttributeContainer> item_attributes(const std::string& name) const;
    std::shared_ptr<AttributeContainer> item_attributes(int propertyIndex);
    std::shared_ptr<AttributeContainer> item_attributes(const std::string& name);
    std::shared_ptr<AttributeSet> row_attributes();
    std::shared_ptr<const AttributeSet> row_attributes() const;
    // The property names of the columns in ascending property index.
    QStringList attributeNames() const;
    // The cell as a QVariant; invalid for an unknown name, an index that is
    // not a row or a cell without value. Creates the (empty) column of a
    // registered property.
    QVariant value(const std::string& name, std::uint64_t index);

    // Foreign keys.
    bool addForeignKeyMapping(const std::string& keyAttribute,
        std::shared_ptr<const GeoAttributeContainer> foreignContainer, const std::string& foreignAttribute);
    bool hasForeignKeyMapping(const std::string& keyAttribute) const;
    std::shared_ptr<ForeignKeyMapping> foreignKeyMapping(const std::string& keyAttribute) const;
    ForeignKeyMappings foreignKeyMappings() { return m_foreignKeyMappings; }
    void foreignKeyMappings(const ForeignKeyMappings& mappings) { m_foreignKeyMappings = mappings; }


protected:
    // The property index of a name, -1 when unknown or without registry.
    int propertyIndex(const std::string& name) const;
    bool hasRow(std::uint64_t index) const { return m_rowIndices.contains(index); }
    // The column of the property, created when missing; null when the name
    // is unknown.
    std::shared_ptr<AttributeContainer> creatingColumn(const std::string& name);
    std::shared_ptr<const AttributeContainer> existingColumn(const std::string& name) const;
    // Whether the entity has a registry to resolve names against.
    bool hasRegistry() const;

private:
    template<class C>
    bool ensureColumn(const std::string& name);
    template<class C>
    bool storeCell(const std::string& name, std::uint64_t index, const QVariant& value);
    template<class C>
    const C* readableCell(const std::string& name, std::uint64_t index) const;

    ForeignKeyMappings m_foreignKeyMappings;
    QList<std::uint64_t> m_rowIndices;
    std::uint64_t m_nextIndex = 0;
    QList<std::uint64_t> m_newIndices;
};

} // namespace nquarex::model::geo
