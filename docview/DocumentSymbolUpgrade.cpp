// Symbol attributes of objects from older model files: marker types and
// horizon names become symbol styles with their data kind, colour and
// visibility, orientation data get the style of their type, and negative
// dips in sections become dip directions. Each stage tests for the old form,
// so running it on current objects changes nothing.

#include "docview/Document.h"

#include "docview/ModelReference.h"
#include "model/db/ModelDatabase.h"
#include "model/geo/FaultSymbolsAttributeContainer.h"
#include "model/geo/FieldNoteBookSymbolAttributeContainer.h"
#include "model/geo/FoldSymbolsAttributeContainer.h"
#include "model/geo/GeoSymbolsAttributeContainer.h"
#include "model/geo/LineationSymbolsAttributeContainer.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/WellMarkerSymbolAttributeContainer.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"
#include "model/inc/PointDataTypes.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace nquarex::docview {

namespace {

using model::AttributeContainer;
using model::AttributeHandler;
using model::AttributeName;
using model::geo::GeoSymbolsAttributeContainer;
using Column = std::shared_ptr<AttributeContainer>;

const std::string VERTEX_DISPLAY = "vertex_display";

// The column of the name, made as the registry describes it when missing.
Column getOrCreate(AttributeHandler& attributes, const std::string& name)
{
    return attributes.create_vertex_attribute_container(name, std::string(), QColor(), std::string());
}

// The column of the name when the geo has one; never made here.
Column lookUp(AttributeHandler& attributes, const std::string& name)
{
    if (!attributes.vertex_attribute_container_exists(name))
        return nullptr;
    return attributes.get_attribute_container(AttributeHandler::VERTEX_ATTACHMENT, name);
}

bool hasValue(const Column& column, std::uint64_t key)
{
    return column && column->attribute_defined(key);
}

QString textAt(const Column& column, std::uint64_t key)
{
    return hasValue(column, key) ? column->value(key).toString() : QString();
}

// The style row of the name in the table, added with default settings when
// the table has none; 0 for no name.
std::uint64_t styleOf(GeoSymbolsAttributeContainer& table, const QString& name)
{
    if (name.isEmpty())
        return 0;
    const std::uint64_t key = table.getKey(name);
    return key == model::NULL_KEY ? table.addNewDefaultRow(name) : key;
}

struct StyleSettings {
    QString name;
    QColor colour;
};

StyleSettings settingsOf(const GeoSymbolsAttributeContainer& table, std::uint64_t style)
{
    StyleSettings settings;
    double lineWidth = 0.0;
    int pixelSize = 0;
    double size = 0.0;
    table.getSettingsForStyle(style, lineWidth, settings.name, settings.colour, pixelSize, size);
    return settings;
}

// Older wells kept their vertex colours in "Colour".
void moveWellColours(model::Geo& geo, AttributeHandler& attributes, const model::Model& model)
{
    if (model.modelDatabase().projectDB() || !geo.isWell())
        return;
    const auto shape = geo.vertexShape();
    Column vertexColour = getOrCreate(attributes, AttributeName::VERTEX_COLOUR);
    Column colour = getOrCreate(attributes, AttributeName::COLOUR);
    if (!shape || !vertexColour || !colour)
        return;
    for (std::uint64_t i = 0; i < shape->numberVertices(); ++i) {
        const std::uint64_t key = shape->getVertexKeyFromIndex(i);
        if (hasValue(colour, key) && !hasValue(vertexColour, key))
            vertexColour->setValue(key, colour->value(key));
    }
    colour->clear();
}

// Marker vertices of older wells: a type or a horizon name per vertex.
void styleWellMarkerVertices(model::Geo& geo, AttributeHandler& attributes,
    const std::shared_ptr<GeoSymbolsAttributeContainer>& wellMarkers, bool visibleByDefault)
{
    if (!geo.isWell()
        || !(attributes.has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::HORIZON)
            || attributes.has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::TYPE)))
        return;
    const auto shape = geo.vertexShape();
    if (!shape || !wellMarkers)
        return;
    Column dataType = getOrCreate(attributes, AttributeName::DATA_TYPE);
    Column style = getOrCreate(attributes, AttributeName::DIP_DATA_SYMBOL_STYLE);
    Column vertexColour = getOrCreate(attributes, AttributeName::VERTEX_COLOUR);
    Column type = getOrCreate(attributes, AttributeName::TYPE);
    Column horizon = lookUp(attributes, AttributeName::HORIZON);
    Column dip = lookUp(attributes, AttributeName::DIP);
    Column display = lookUp(attributes, VERTEX_DISPLAY);
    const bool visibilityExisted = attributes.vertex_attribute_container_exists(AttributeName::VISIBILITY);
    Column visible = getOrCreate(attributes, AttributeName::VISIBILITY);
    if (!dataType || !style || !vertexColour || !type || !visible)
        return;

    for (std::uint64_t i = 0; i < shape->numberVertices(); ++i) {
        const std::uint64_t key = shape->getVertexKeyFromIndex(i);
        if (!visibilityExisted)
            visible->setValue(key, QVariant(hasValue(display, key) ? true : visibleByDefault));
        if (!hasValue(type, key) && horizon && !hasValue(horizon, key))
            continue;
        QString typeText = textAt(type, key);
        const QString horizonText = textAt(horizon, key);
        if (typeText.isEmpty() && !horizonText.isEmpty() && !hasValue(dip, key))
            typeText = QStringLiteral("Top");
        else if (typeText != QLatin1String("Top") && typeText != QLatin1String("Pick"))
            continue;
        if (hasValue(style, key) && hasValue(dataType, key))
            continue;
        std::uint64_t row = 0;
        if (hasValue(style, key)) {
            row = static_cast<std::uint64_t>(style->value(key).toInt());
        } else {
            row = styleOf(*wellMarkers, typeText);
            style->setValue(key, QVariant(static_cast<int>(row)));
        }
        const StyleSettings settings = settingsOf(*wellMarkers, row);
        if (!hasValue(type, key))
            type->setValue(key, QVariant(settings.name));
        if (!hasValue(vertexColour, key))
            vertexColour->setValue(key, QVariant(settings.colour));
        dataType->setValue(key, QVariant(model::WELL_MARKER_DATA_TYPE));
        if (!visibilityExisted)
            visible->setValue(key, QVariant(true));
    }
}

std::shared_ptr<GeoSymbolsAttributeContainer> tableOfKind(const model::Geo& geo, ModelReference& reference)
{
    if (geo.isFaultStructureVertexCloud())
        return reference.getFaultSymbolsContainer();
    if (geo.isFoldStructureVertexCloud())
        return reference.getFoldSymbolsContainer();
    if (geo.isLineationVertexCloud())
        return reference.getLineationSymbolsContainer();
    if (geo.isDipDataVertexCloud() || geo.isWell())
        return reference.getOrientationSymbolTable();
    return reference.getPointSymbolsContainer();
}

// Orientation data (and well vertices typed but without a horizon) take the
// style of their type in the table of the geo's kind.
void styleOrientationVertices(model::Geo& geo, AttributeHandler& attributes, ModelReference& reference,
    const std::shared_ptr<GeoSymbolsAttributeContainer>& wellMarkers, const std::vector<std::uint64_t>& keys)
{
    const bool well = geo.isWell();
    const bool orientation = attributes.has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::DIP)
        && attributes.has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::AZIMUTH);
    const bool typedWell = well && attributes.has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::TYPE)
        && !attributes.has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::HORIZON);
    if (!orientation && !typedWell)
        return;
    const auto shape = geo.vertexShape();
    if (!shape)
        return;
    Column dip = lookUp(attributes, AttributeName::DIP);
    Column azimuth = lookUp(attributes, AttributeName::AZIMUTH);
    Column dataType;
    Column horizon;
    if (well) {
        dataType = getOrCreate(attributes, AttributeName::DATA_TYPE);
        horizon = getOrCreate(attributes, AttributeName::HORIZON);
    }
    Column style = getOrCreate(attributes, AttributeName::DIP_DATA_SYMBOL_STYLE);
    getOrCreate(attributes, AttributeName::VISIBILITY);
    Column type = getOrCreate(attributes, AttributeName::TYPE);
    Column vertexColour = getOrCreate(attributes, AttributeName::VERTEX_COLOUR);
    if (!style || !type || !vertexColour || (well && (!dataType || !horizon)))
        return;
    const std::shared_ptr<GeoSymbolsAttributeContainer> kindTable = tableOfKind(geo, reference);

    for (std::uint64_t i = 0; i < shape->numberVertices(); ++i) {
        const std::uint64_t key = shape->getVertexKeyFromIndex(i);
        const bool noOrientation = dip && azimuth && !hasValue(dip, key) && !hasValue(azimuth, key);
        if (!well && noOrientation)
            continue;
        const QString typeText = textAt(type, key);
        // The table is chosen per vertex: a marker of a well switches only
        // itself to the well-marker styles.
        std::shared_ptr<GeoSymbolsAttributeContainer> table = kindTable;
        QString kind = model::DIP_DATA_TYPE;
        if (well && (!dip || noOrientation) && !hasValue(horizon, key)) {
            if (!hasValue(type, key) || typeText.isEmpty())
                continue;
            horizon->setValue(key, type->value(key));
            table = wellMarkers ? wellMarkers : reference.getWellMarkerSymbolsContainer();
            kind = model::WELL_MARKER_DATA_TYPE;
        }
        const bool restyle = std::find(keys.begin(), keys.end(), key) != keys.end();
        if ((!hasValue(style, key) || restyle) && table) {
            const std::uint64_t row = styleOf(*table, typeText);
            style->setValue(key, QVariant(static_cast<int>(row)));
            const StyleSettings settings = settingsOf(*table, row);
            if (!hasValue(type, key))
                type->setValue(key, QVariant(settings.name));
            if (!hasValue(vertexColour, key))
                vertexColour->setValue(key, QVariant(settings.colour));
        }
        if (well && !hasValue(dataType, key))
            dataType->setValue(key, QVariant(kind));
    }
    if (vertexColour->empty())
        attributes.remove_attributes(
            AttributeHandler::VERTEX_ATTACHMENT, geo.property_to_index(AttributeName::VERTEX_COLOUR));
}

// Objects with data but without any style get style 0 on every vertex.
void giveDefaultStyles(model::Geo& geo, AttributeHandler& attributes)
{
    if (attributes.has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::DIP_DATA_SYMBOL_STYLE))
        return;
    QString dataType;
    geo.object_attribute(AttributeName::DATA_TYPE, dataType);
    if (dataType == model::POINT_DATA_TYPE)
        return;
    const auto shape = geo.vertexShape();
    Column style = getOrCreate(attributes, AttributeName::DIP_DATA_SYMBOL_STYLE);
    if (!shape || !style)
        return;
    for (std::uint64_t i = 0; i < shape->numberVertices(); ++i)
        style->setValue(shape->getVertexKeyFromIndex(i), QVariant(0));
}

} // namespace

void Document::updateSymbolAttributesForOlderRKXFiles(const std::set<model::GeoId>& geos, bool all)
{
    const bool visibleByDefault = geos.size() <= 30;
    ModelReference reference(id());
    std::shared_ptr<GeoSymbolsAttributeContainer> wellMarkers;
    std::vector<std::shared_ptr<model::Geo>> selected;
    for (const auto& [geoId, geo] : mdl())
        if (all || geos.count(geoId))
            selected.push_back(geo);
    for (const auto& geo : selected) {
        geo->resetDipDataProxy();
        if (geo->isGeoWithSymbols()) {
            if (!wellMarkers)
                wellMarkers = reference.getWellMarkerSymbolsContainer();
            updateSymbolAttributesForOlderRKXFiles(geo, wellMarkers, {}, visibleByDefault);
            if (geo->isDipDataVertexCloud() && geo->section())
                updateOldRkxDipDataCloudDipDirection(geo);
        } else if (geo->isVertexCloud()) {
            geo->set_object_attribute(AttributeName::DATA_TYPE, model::POINT_DATA_TYPE);
            geo->sizeSetting(static_cast<model::Geo::SizeSetting>(2));
        }
    }
    // The marker data sets of wells would be styled here for every well;
    // the model has no well entity with marker data yet.
    initialiseSymbolsDatabase(true);
}

void Document::updateSymbolAttributesForOlderRKXFiles(std::shared_ptr<model::Geo> geo,
    std::shared_ptr<GeoSymbolsAttributeContainer> wellMarkers, const std::vector<std::uint64_t>& keys,
    bool visibleByDefault)
{
    if (!geo || !geo->attributes())
        return;
    AttributeHandler& attributes = *geo->attributes();
    ModelReference reference(id());
    moveWellColours(*geo, attributes, mdl());
    styleWellMarkerVertices(*geo, attributes, wellMarkers, visibleByDefault);
    styleOrientationVertices(*geo, attributes, reference, wellMarkers, keys);
    // The projected copies of wells with curves would be refreshed here;
    // the model has no well entity with curve data yet.
    giveDefaultStyles(*geo, attributes);
}

void Document::updateOldRkxDipDataCloudDipDirection(std::shared_ptr<model::Geo> geo)
{
    if (!geo || !geo->attributes())
        return;
    AttributeHandler& attributes = *geo->attributes();
    if (attributes.has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::SECTION_DIP_DIRECTION))
        return;
    Column direction = getOrCreate(attributes, AttributeName::SECTION_DIP_DIRECTION);
    Column dip = lookUp(attributes, AttributeName::DIP);
    const auto shape = geo->vertexShape();
    if (!direction || !dip || !shape)
        return;
    for (std::uint64_t i = 0; i < shape->numberVertices(); ++i) {
        const std::uint64_t key = shape->getVertexKeyFromIndex(i);
        float value = 0.0f;
        const bool read = attributes.attribute(AttributeHandler::VERTEX_ATTACHMENT, key, AttributeName::DIP, value);
        if (read && value < 0.0f) {
            direction->setValue(key, QVariant(true));
            attributes.set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key, AttributeName::DIP, std::fabs(value));
        } else {
            direction->setValue(key, QVariant(false));
        }
    }
}

} // namespace nquarex::docview
