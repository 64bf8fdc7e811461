// Colours of geos that came into the document without any: by the sets they
// belong to, from the stratigraphic column's horizon colours, and horizon
// sets from the colours of geos. White counts as no colour of its own.

#include "docview/Document.h"

#include "base/core/rkUtils.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Set.h"

#include <memory>
#include <vector>

namespace nquarex::docview {

namespace {

bool selected(const model::GeoId& id, const std::set<model::GeoId>& geos, bool all)
{
    return all || geos.count(id) != 0;
}

// Gives the vertices of a point cloud the colours of their horizon labels;
// true when a vertex took a colour.
bool colourVerticesByHorizon(model::Geo& geo, const QMap<std::string, QColor>& colours)
{
    using model::AttributeHandler;
    using model::AttributeName;
    const auto attributes = geo.attributes();
    const auto shape = geo.vertexShape();
    if (!attributes || !shape || !geo.property_exists(AttributeName::HORIZON)
        || !attributes->has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::HORIZON))
        return false;
    auto column = attributes->create_attribute_container(
        AttributeHandler::VERTEX_ATTACHMENT, AttributeName::VERTEX_COLOUR, std::string(), QColor(), std::string());
    if (!column)
        return false;
    bool changed = false;
    for (std::uint64_t i = 0; i < shape->numberVertices(); ++i) {
        const std::uint64_t key = shape->getVertexKeyFromIndex(i);
        std::string horizon;
        if (!attributes->attribute(AttributeHandler::VERTEX_ATTACHMENT, key, AttributeName::HORIZON, horizon))
            continue;
        const auto found = colours.constFind(horizon);
        if (found == colours.constEnd())
            continue;
        column->setValue(key, QVariant(found.value()));
        changed = true;
    }
    if (!column->empty()) {
        geo.colourSetting(model::Geo::eColourVertex);
    } else {
        // A column made here for nothing is not left behind.
        attributes->remove_attributes(
            AttributeHandler::VERTEX_ATTACHMENT, geo.property_to_index(AttributeName::VERTEX_COLOUR));
    }
    return changed;
}

} // namespace

bool Document::noColoursSetInModel(const std::set<model::GeoId>& geos, bool all) const
{
    for (const auto& [geoId, geo] : mdl()) {
        if (!selected(geoId, geos, all))
            continue;
        // A geo without a colour attribute has an invalid colour, which is
        // not white either.
        if (geo->color() != QColor(Qt::white))
            return false;
    }
    return true;
}

bool Document::setDefaultColoursBasedOnSets(
    const std::string& type, const std::set<model::GeoId>& sets, const std::set<model::GeoId>& geos)
{
    QMap<std::string, QColor> colours;
    std::vector<QColor> defaults;
    if (rkUtils::loadDefaultColourList(defaults) && !defaults.empty()) {
        const auto n = static_cast<int>(defaults.size());
        std::vector<std::shared_ptr<model::Set>> typed;
        mdl().geosets().find(type, typed);
        int k = 0;
        for (const auto& set : typed) {
            if (!set)
                continue;
            ++k;
            if (!sets.count(set->id())) {
                colours.insert(set->name(), set->color());
            } else if (type == model::Set::HORIZON_SET_TYPE) {
                colours.insert(set->name(), defaults[static_cast<std::size_t>((k + 6) % n)]);
            } else {
                const int colour = rkUtils::getColourFromInt(k);
                colours.insert(set->name(),
                    QColor(rkUtils::getRed(colour), rkUtils::getGreen(colour), rkUtils::getBlue(colour), 255));
            }
        }
    }
    return updateFromSetColourMap(type, colours, geos, false);
}

bool Document::updateFromSetColourMap(
    const std::string& type, const QMap<std::string, QColor>& colours, const std::set<model::GeoId>& geos, bool all)
{
    if (colours.isEmpty())
        return false;
    model::Model& model = mdl();
    auto message = std::make_unique<model::ModelMessage>();
    message->document_id(id());
    bool changed = false;

    std::vector<std::shared_ptr<model::Set>> typed;
    model.geosets().find(type, typed);
    for (const auto& set : typed) {
        if (!set)
            continue;
        const auto found = colours.constFind(set->name());
        if (found == colours.constEnd())
            continue;
        set->setColor(found.value());
        for (const auto& geo : set->getGeos()) {
            if (!geo || !selected(geo->id(), geos, all))
                continue;
            geo->setColor(found.value());
            message->insert_geo_change(geo->id(), model::ModelMessage::GeoModified);
            changed = true;
        }
    }

    if (type == model::Set::HORIZON_SET_TYPE) {
        for (const auto& [geoId, geo] : model) {
            if (!selected(geoId, geos, all) || geo->isWell() || !geo->isVertexCloud())
                continue;
            // Wells would take the column's horizon colours for their markers
            // here; the model has no well entity with marker data yet.
            if (!colourVerticesByHorizon(*geo, colours))
                continue;
            changed = true;
            geo->resetDipDataProxy();
            message->insert_geo_change(geoId, model::ModelMessage::GeoModified);
        }
    }

    if (!changed)
        return false;
    housekeeping::Message::dispatch(message.release());
    return true;
}

bool Document::updateFromStratColumn()
{
    QMap<std::string, QColor> colours;
    if (auto column = mdl().getStratCol()) {
        for (std::uint64_t row = 0; row < column->size(); ++row) {
            const std::uint64_t index = column->row_index(row);
            colours.insert(column->horizonName(index).toStdString(), column->horizonColor(index));
        }
    }
    if (updateFromSetColourMap(model::Set::HORIZON_SET_TYPE, colours, {}, true))
        return true;
    return updateHorizonsFromColourMap(colours, {}, true);
}

bool Document::updateHorizonsFromColourMap(
    const QMap<std::string, QColor>& colours, const std::set<model::GeoId>& geos, bool all)
{
    using model::AttributeHandler;
    using model::AttributeName;
    if (colours.isEmpty())
        return false;
    model::Model& model = mdl();
    if (model.size() == 0)
        return false;
    auto message = std::make_unique<model::ModelMessage>();
    message->document_id(id());
    bool changed = false;
    for (const auto& [geoId, geo] : model) {
        if (!selected(geoId, geos, all))
            continue;
        if (geo->isTraceLine() || geo->isFault() || geo->isWell() || geo->isImage() || geo->isPost() || geo->isPin())
            continue;
        // Point clouds with horizon labels are coloured per vertex instead.
        if (geo->isVertexCloud() && geo->property_exists(AttributeName::HORIZON) && geo->attributes()
            && geo->attributes()->has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::HORIZON))
            continue;
        QColor colour(Qt::white);
        if (geo->attributes())
            geo->attributes()->object_attribute(AttributeName::COLOUR, colour);
        auto match = colours.constBegin();
        while (match != colours.constEnd() && match.value() != colour)
            ++match;
        if (match == colours.constEnd())
            continue;
        const std::string& name = match.key();
        auto set = model.geosets().findByTypeAndName(model::Set::HORIZON_SET_TYPE, name);
        if (!set)
            set = model.geosets().create(name, model::Set::HORIZON_SET_TYPE, model::GeoId::null());
        if (!set)
            continue;
        set->insert(geoId, message.get());
        changed = true;
    }
    if (!changed)
        return false;
    housekeeping::Message::dispatch(message.release());
    return true;
}

} // namespace nquarex::docview
