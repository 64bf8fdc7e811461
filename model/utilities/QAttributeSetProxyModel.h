#pragma once

#include <QSortFilterProxyModel>

#include <memory>
#include <string>

namespace nquarex::model {
class AttributeSet;
}

namespace nquarex::model::mdl_utilities {

// Narrows a QAttributeSetModel to the properties of one system type, to the
// numeric ones or to those of one unit category.
class QAttributeSetProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Makes and owns a QAttributeSetModel over the set as its source.
    explicit QAttributeSetProxyModel(std::shared_ptr<const AttributeSet> attributes);
    // No source: the caller sets a QAttributeSetModel before it uses
    // attributeIndex or setCategoryFilter.
    QAttributeSetProxyModel();

    // The source row of the name, mapped; invalid when filtered out.
    QModelIndex attributeIndex(const std::string& name) const;
    // "Real" and "Integer" properties.
    void setScalarFilter();
    void setTypeFilter(const std::string& systemType);
    // The properties registered with exactly that unit category; nothing
    // changes when the source has no set.
    void setCategoryFilter(const std::string& category);
};

} // namespace nquarex::model::mdl_utilities
