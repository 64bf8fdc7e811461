#include "model/utilities/QAttributeSetProxyModel.h"

#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/utilities/QAttributeSetModel.h"

#include <QRegExp>
#include <QStringList>

namespace nquarex::model::mdl_utilities {

QAttributeSetProxyModel::QAttributeSetProxyModel(std::shared_ptr<const AttributeSet> attributes)
{
    // Parented to the proxy, which thereby owns and destroys it.
    setSourceModel(new QAttributeSetModel(std::move(attributes)));
    sourceModel()->setParent(this);
}

QAttributeSetProxyModel::QAttributeSetProxyModel() = default;

QModelIndex QAttributeSetProxyModel::attributeIndex(const std::string& name) const
{
    const auto* source = qobject_cast<const QAttributeSetModel*>(sourceModel());
    if (!source)
        return QModelIndex();
    return mapFromSource(source->attributeIndex(name));
}

void QAttributeSetProxyModel::setScalarFilter()
{
    setFilterRole(Qt::ToolTipRole);
    setFilterRegExp(QRegExp(QStringLiteral("^(Real|Integer)$"), Qt::CaseSensitive));
}

void QAttributeSetProxyModel::setTypeFilter(const std::string& systemType)
{
    setFilterRole(Qt::ToolTipRole);
    setFilterRegExp(
        QRegExp(QStringLiteral("^") + QString::fromStdString(systemType) + QStringLiteral("$"), Qt::CaseSensitive));
}

void QAttributeSetProxyModel::setCategoryFilter(const std::string& category)
{
    const auto* source = qobject_cast<const QAttributeSetModel*>(sourceModel());
    if (!source || !source->attributes() || !source->attributes()->registry())
        return;
    const AttributeSet& set = *source->attributes();
    const AttributeRegistry& registry = *set.registry();
    QStringList names;
    for (const auto& entry : set) {
        const std::string& name = registry.property_name(entry.first);
        if (registry.property_info(name).category == category)
            names << QRegExp::escape(QString::fromStdString(name));
    }
    setFilterRole(Qt::DisplayRole);
    setFilterRegExp(QRegExp(QStringLiteral("^(") + names.join(QLatin1Char('|')) + QStringLiteral(")$"),
        Qt::CaseSensitive));
}

} // namespace nquarex::model::mdl_utilities
