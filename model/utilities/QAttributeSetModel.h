#pragma once

#include <QAbstractItemModel>

#include <memory>
#include <string>

namespace nquarex::model {
class AttributeSet;
}

namespace nquarex::model::mdl_utilities {

// A flat, read-only list of the user-visible properties of one attribute
// set, for list views and combo boxes that let the user pick an attribute.
// Rows follow the set's containers in ascending property index; hidden
// properties have no row. The display role is the property's name, the
// tool-tip role its system type. Nothing is cached: each call walks the set.
class QAttributeSetModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit QAttributeSetModel(std::shared_ptr<const AttributeSet> attributes);

    // Replaces the set and resets the model.
    void setAttributes(std::shared_ptr<const AttributeSet> attributes);
    const std::shared_ptr<const AttributeSet>& attributes() const { return m_attributes; }
    // The row of a property name; a hidden property gets the row of the next
    // visible one. Invalid without a set or for a property the set lacks.
    QModelIndex attributeIndex(const std::string& name) const;

    // Flat: the parent is not looked at.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    std::shared_ptr<const AttributeSet> m_attributes;
};

} // namespace nquarex::model::mdl_utilities
