// Sampling and display attributes of a geo's vertices.

#include "model/inc/Geo.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/utilities/DipDataProxy.h"

#include <cmath>

namespace nquarex::model {

namespace {

// System type ids of the registry whose values are averaged.
constexpr int kIntegerSystemType = 6;
constexpr int kRealSystemType = 10;

} // namespace

std::map<int, QVariant> Geo::vertexAttributeAverageAtPosition(
    const Point3<double>& position, const std::vector<std::uint64_t>& vertexKeys) const
{
    std::map<int, QVariant> result;
    const auto handler = attributes();
    if (!handler)
        return result;
    const auto vertexSet = std::static_pointer_cast<const AttributeHandler>(handler)->get_attribute_set(
        AttributeHandler::VERTEX_ATTACHMENT);
    if (!vertexSet || vertexSet->empty())
        return result;
    NQUAREX_CHECK(vertexKeys.size() > 1);
    const auto shape = vertexShape();
    if (!shape)
        return result;

    std::vector<double> weights;
    weights.reserve(vertexKeys.size());
    double total = 0;
    for (const std::uint64_t key : vertexKeys) {
        weights.push_back(position.distance_between(shape->getVertexByKey(key)));
        total += weights.back();
    }
    const std::size_t n = vertexKeys.size();
    for (double& weight : weights) {
        if (total > 0) {
            weight = 1.0 - weight / total;
            if (n > 1)
                weight /= double(n - 1);
        } else {
            // Every vertex lies at the position: equal shares.
            weight = 1.0 / double(n);
        }
    }

    const AttributeRegistry* registry = vertexSet->registry();
    for (const auto& entry : *vertexSet) {
        const int index = entry.first;
        const auto& container = entry.second;
        if (!container || !registry)
            continue;
        const int systemType = registry->property_to_system_type_id(index);
        if (systemType != kIntegerSystemType && systemType != kRealSystemType)
            continue;
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (container->attribute_defined(vertexKeys[i]))
                sum += weights[i] * container->value(vertexKeys[i]).toDouble();
        }
        if (systemType == kIntegerSystemType)
            result[index] = QVariant(int(std::trunc(sum)));
        else
            result[index] = QVariant(sum);
    }
    return result;
}

void Geo::vertexAttributeAverageAtPosition(std::uint64_t key, const std::vector<std::uint64_t>& vertexKeys)
{
    const auto shape = vertexShape();
    if (!shape)
        return;
    const std::map<int, QVariant> row = vertexAttributeAverageAtPosition(shape->getVertexByKey(key), vertexKeys);
    if (row.empty() || !attributes())
        return;
    if (const auto vertexSet = attributes()->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT))
        vertexSet->paste(key, row, true, false);
}

float Geo::sizeFromVertexAttribute(std::uint64_t key)
{
    const auto handler = attributes();
    float value = 1.0f;
    if (!handler)
        return value;
    std::string name;
    object_attribute(AttributeName::SIZE_ATTRIBUTE, name);
    float scaleMin = 1.0f;
    float scaleMax = 1.0f;
    object_attribute(AttributeName::SIZE_SCALE_MIN, scaleMin);
    object_attribute(AttributeName::SIZE_SCALE_MAX, scaleMax);
    if (handler->registry_or_null())
        handler->attribute(AttributeHandler::VERTEX_ATTACHMENT, key, handler->property_to_index(name), value);
    value = std::fabs(value);
    // A geo without dip data has no scaling: the size is the plain value.
    if (const auto proxy = dipDataProxy())
        proxy->scaleToRange(value, scaleMin, scaleMax);
    return value;
}

void Geo::removeFaultDisplayAttributes()
{
    const auto handler = attributes();
    if (!handler)
        return;
    for (const std::string* name : {&AttributeName::GEO_STRUCTURE_FIRST_SIDE, &AttributeName::GEO_STRUCTURE_SYMBOL_COLOR,
             &AttributeName::GEO_STRUCTURE_LINE_STYLE_TICK_INTERVAL, &AttributeName::GEO_STRUCTURE_LINE_STYLE,
             &AttributeName::LATERAL_MOVEMENT}) {
        const int index = handler->property_to_index(*name);
        if (index != -1)
            handler->remove_object_attribute(index);
    }
}

} // namespace nquarex::model
