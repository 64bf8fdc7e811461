#include "docview/SplitOperation.h"

#include "docview/tasks/RunDocumentTask.h"
#include "docview/tasks/SplitGeoByAttributeTask.h"
#include "docview/tasks/SplitGeoBySelectionTask.h"
#include "base/qt/units/UnitRegistry.h"
#include "model/attribute/Color.h"
#include "model/attribute/Integer.h"
#include "model/attribute/Real.h"
#include "model/attribute/Text.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"

#include <QColor>

#include <map>
#include <vector>

namespace nquarex::docview {

namespace {

// Groups the keys by the values the read function gives; ordered by value.
template<class Value, class Read>
void groupBy(const std::vector<std::uint64_t>& keys, Read read, std::map<Value, std::set<unsigned long long>>& groups,
    std::set<unsigned long long>& without)
{
    for (const std::uint64_t key : keys) {
        Value value;
        if (read(key, value))
            groups[value].insert(key);
        else
            without.insert(key);
    }
}

} // namespace

SplitOperation::Grouping SplitOperation::getSplitGeoByAttribute(
    std::shared_ptr<model::Geo> geo, std::string name, bool split)
{
    using model::AttributeHandler;
    Grouping grouping;
    if (!geo || !(geo->isVertexCloud() || geo->isDFN()) || !geo->attributes())
        return grouping;
    const auto cloud = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoVertexCloud>(geo->shape());
    if (!cloud)
        return grouping;
    const auto set = geo->attributes()->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT);
    if (!set || !set->attribute_defined(name))
        return grouping;
    const auto container = set->container(name);
    std::vector<std::uint64_t> keys;
    for (std::uint64_t i = 0; i < cloud->numberVertices(); ++i)
        keys.push_back(cloud->getVertexKeyFromIndex(i));

    std::set<unsigned long long> without;
    if (!geo->isOwnerValid())
        return grouping;
    switch (geo->owner().attribute_registry().property_to_system_type_id(name)) {
    case rkBase::UnitRegistry::ColorSystemType:
        if (auto colours = std::dynamic_pointer_cast<model::attribute::ColorContainer>(container)) {
            std::map<QString, std::set<unsigned long long>> groups;
            groupBy<QString>(keys, [&](std::uint64_t key, QString& value) {
                if (!colours->attribute_defined(key))
                    return false;
                value = colours->base_value(key).name();
                return true;
            }, groups, without);
            for (const auto& [value, members] : groups)
                grouping.insert(value, members);
        }
        break;
    case rkBase::UnitRegistry::IntegerSystemType:
        if (auto integers = std::dynamic_pointer_cast<model::attribute::IntegerContainer>(container)) {
            std::map<int, std::set<unsigned long long>> groups;
            groupBy<int>(keys, [&](std::uint64_t key, int& value) {
                if (!integers->attribute_defined(key))
                    return false;
                value = integers->base_value(key);
                return true;
            }, groups, without);
            for (const auto& [value, members] : groups)
                grouping.insert(QString::number(value), members);
        }
        break;
    case rkBase::UnitRegistry::RealSystemType:
        if (auto reals = std::dynamic_pointer_cast<model::attribute::RealContainer>(container)) {
            std::map<double, std::set<unsigned long long>> groups;
            groupBy<double>(keys, [&](std::uint64_t key, double& value) {
                if (!reals->attribute_defined(key))
                    return false;
                value = static_cast<double>(reals->base_value(key));
                return true;
            }, groups, without);
            for (const auto& [value, members] : groups)
                grouping.insert(QString::number(value, 'g', 6), members);
        }
        break;
    case rkBase::UnitRegistry::TextSystemType:
        if (auto texts = std::dynamic_pointer_cast<model::attribute::TextContainer>(container)) {
            std::map<std::string, std::set<unsigned long long>> groups;
            groupBy<std::string>(keys, [&](std::uint64_t key, std::string& value) {
                if (!texts->attribute_defined(key) || texts->base_value(key).empty())
                    return false;
                value = texts->base_value(key);
                return true;
            }, groups, without);
            for (const auto& [value, members] : groups)
                grouping.insert(QString::fromStdString(value), members);
        }
        break;
    default:
        break;
    }
    if (!grouping.isEmpty() && !without.empty())
        grouping.insert(QString(), without);
    if (split && grouping.size() >= 2)
        splitVertexClouds(geo, name, grouping);
    return grouping;
}

void SplitOperation::splitVertexClouds(std::shared_ptr<model::Geo> geo, std::string name, Grouping grouping)
{
    model::Model& model = m_reference.model();
    tasks::SplitGeoByAttributeTask task(model, std::move(geo), std::move(grouping), std::move(name));
    tasks::runDocumentTask(task, model.id());
}

void SplitOperation::splitVertexClouds()
{
    model::Model& model = m_reference.model();
    const model::SelectionItemList& selected = model.selection()->selection(model::Selection::PART_VERTEX);
    if (selected.isEmpty())
        return;
    tasks::SplitGeoBySelectionTask task(model, selected);
    tasks::runDocumentTask(task, model.id());
}

} // namespace nquarex::docview
