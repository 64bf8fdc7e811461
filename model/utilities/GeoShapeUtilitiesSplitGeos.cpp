#include "model/utilities/GeoShapeUtilities.h"

#include "housekeeping/AbstractDocument.h"
#include "model/builder/Pin2Builder.h"
#include "model/builder/PolygonBuilder.h"
#include "model/builder/PolylineBuilder.h"
#include "model/builder/Post2Builder.h"
#include "model/geo/geo_shapes/GeoPin.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoPost.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Section.h"
#include "model/inc/Set.h"

namespace nquarex::model {

using geo::geo_shapes::GeoPin;
using geo::geo_shapes::GeoPolygon;
using geo::geo_shapes::GeoPolylineCollection;
using geo::geo_shapes::GeoPost;

namespace {

struct PieceBuilder
{
    std::shared_ptr<builder::AbstractGeoEdgeBuilder> builder;
    std::shared_ptr<GeoPolylineCollection> shape;
};

// The builder and empty shape for a line piece of the geo's kind.
PieceBuilder lineBuilderFor(const Geo& source, const housekeeping::DocumentId& document)
{
    if (source.isPost())
        return { std::make_shared<builder::Post2Builder>(document), std::make_shared<GeoPost>() };
    if (source.isPin())
        return { std::make_shared<builder::Pin2Builder>(document), std::make_shared<GeoPin>() };
    return { std::make_shared<builder::PolylineBuilder>(document), std::make_shared<GeoPolylineCollection>() };
}

// Section tags, the source's object attributes over them, and the source's
// sets: what every new piece geo shares with the geo it came from.
void takeOverFromSource(const std::shared_ptr<Geo>& source, builder::AbstractGeoBuilder& builder,
    const std::shared_ptr<Section>& section)
{
    const auto piece = builder.geo();
    if (section) {
        piece->set_object_attribute(AttributeName::SECTION, section->name());
        piece->set_object_attribute(AttributeName::IN_TIME, section->inTime());
    }
    if (piece->attributes() && source->attributes())
        piece->attributes()->copy_object_attributes(source->attributes(), true);
    if (source->isOwnerValid()) {
        std::vector<std::shared_ptr<Set>> sets;
        source->owner().geosets().find(source->id(), sets);
        builder.add2Sets(sets);
    }
}

// The source takes the shape of the unattached piece geo in place of its own.
void giveShapeToSource(const std::shared_ptr<Geo>& source, const std::shared_ptr<Geo>& piece)
{
    source->setShape(piece->shape());
    source->updateShape2D(false);
}

} // namespace

std::vector<std::shared_ptr<Geo>> GeoShapeUtilities::createNewGeos(const std::shared_ptr<Geo>& geo,
    const std::shared_ptr<Section>& section, bool project3D, std::vector<std::shared_ptr<GeoPolylineCollection>>& pieces,
    std::vector<std::vector<std::uint64_t>>& keys, housekeeping::AbstractDocument& document, bool keepSource)
{
    std::vector<std::shared_ptr<Geo>> result;
    // Well pieces need a well of their own with its share of the markers;
    // made as plain lines they would lose both, so wells are not split here.
    if (!geo || geo->isWell())
        return result;

    double sourceZ = 0.0;
    const auto sourceShape = geo->vertexShape();
    const bool constantZ = sourceShape && sourceShape->constantZ(sourceZ);

    static const std::vector<std::uint64_t> noKeys;
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        const auto& piece = pieces[j];
        if (!piece)
            continue;
        const auto& pieceKeys = j < keys.size() ? keys[j] : noKeys;
        const bool last = j + 1 == pieces.size();

        PieceBuilder made = lineBuilderFor(*geo, document.id());
        made.builder->start(GeoId());
        geo->set_object_attribute(AttributeName::CLOSED, false);
        takeOverFromSource(geo, *made.builder, section);

        if (project3D && section) {
            updateShape3D(made.shape, piece, section);
        } else if (project3D) {
            if (constantZ)
                piece->setConstantZForAllVertices(sourceZ);
            else
                copyZComponent(geo, piece, pieceKeys, true);
            updateShape3D(made.shape, piece, 0.0);
        } else {
            for (int i = 0; i < piece->numberPolylines(); ++i) {
                const int target = made.shape->numberPolylines();
                made.shape->addPolyline(std::vector<std::uint64_t>());
                for (const std::uint64_t key : piece->polylineKeys(i))
                    made.shape->addVertexEnd(key, piece->getVertexByKey(key), target);
            }
        }
        made.builder->setShape(made.shape);

        const bool keep = keepSource && last;
        const auto pieceGeo = keep ? made.builder->finish_unattached() : made.builder->finish_attached();
        if (!pieceGeo)
            continue;
        copyVertexAttributes(geo, pieceGeo, pieceKeys);

        if (keep) {
            giveShapeToSource(geo, pieceGeo);
            const auto values = pieceGeo->attributes() ? pieceGeo->attributes()->get_attribute_set(
                                                             AttributeHandler::VERTEX_ATTACHMENT)
                                                       : nullptr;
            if (values && geo->attributes())
                *geo->attributes()->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT) = *values;
            if (geo->shape())
                geo->shape()->boundingBoxInvalid();
        } else {
            pieceGeo->updateShape2D(false);
            result.push_back(pieceGeo);
        }
    }
    return result;
}

std::vector<std::shared_ptr<Geo>> GeoShapeUtilities::createNewPolygons(const std::shared_ptr<Geo>& geo,
    const std::shared_ptr<Section>& section, bool project3D, std::vector<std::shared_ptr<GeoPolygon>>& pieces,
    housekeeping::AbstractDocument& document, bool keepSource)
{
    std::vector<std::shared_ptr<Geo>> result;
    if (!geo)
        return result;

    // The kept piece is the first of the most vertices.
    std::size_t kept = pieces.size();
    if (keepSource) {
        std::uint64_t most = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i] && (kept == pieces.size() || pieces[i]->numberVertices() > most)) {
                kept = i;
                most = pieces[i]->numberVertices();
            }
        }
    }

    for (std::size_t j = 0; j < pieces.size(); ++j) {
        const auto& piece = pieces[j];
        if (!piece)
            continue;
        builder::PolygonBuilder polygonBuilder(document.id());
        auto shape = std::make_shared<GeoPolygon>();
        polygonBuilder.start(GeoId());
        takeOverFromSource(geo, polygonBuilder, section);

        if (project3D && section) {
            updateShape3D(shape, piece, section);
        } else if (project3D) {
            updateShape3D(shape, piece, 0.0);
        } else {
            // All rings of the piece run into one ring.
            for (std::uint64_t i = 0; i < piece->numberVertices(); ++i)
                shape->addVertexEnd(piece->getVertexByIndex(i), 0);
        }
        polygonBuilder.setShape(shape);

        if (j == kept) {
            const auto pieceGeo = polygonBuilder.finish_unattached();
            if (!pieceGeo)
                continue;
            giveShapeToSource(geo, pieceGeo);
            if (geo->attributes())
                geo->attributes()->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT)->clear();
            if (geo->shape())
                geo->shape()->boundingBoxInvalid();
        } else {
            const auto pieceGeo = polygonBuilder.finish_attached();
            if (!pieceGeo)
                continue;
            pieceGeo->updateShape2D(false);
            result.push_back(pieceGeo);
        }
    }
    return result;
}

std::vector<std::shared_ptr<Geo>> GeoShapeUtilities::createSplitPolygonItems(const std::shared_ptr<Geo>& geo,
    const std::shared_ptr<AbstractGeoShape>& shape, const std::shared_ptr<GeoPolylineCollection>& cut,
    const std::shared_ptr<Geo>& cutGeo, const std::shared_ptr<Section>& section, bool project3D,
    housekeeping::AbstractDocument& document, bool keepSource, double minimumLength)
{
    if (!geo || !geo->isPolygon())
        return {};
    const auto polygon = std::dynamic_pointer_cast<const GeoPolygon>(section ? geo->shapeSection() : geo->shape());
    if (!polygon)
        return {};

    std::vector<std::shared_ptr<GeoPolygon>> pieces;
    if (!getSplitPolygons(geo, shape, cutGeo, cut, pieces, section != nullptr))
        return {};

    std::vector<std::shared_ptr<GeoPolylineCollection>> asLines(pieces.begin(), pieces.end());
    std::vector<std::vector<std::uint64_t>> noKeys;
    postProcessSplitShapes(asLines, noKeys, minimumLength);
    pieces.clear();
    for (const auto& line : asLines)
        if (const auto piece = std::dynamic_pointer_cast<GeoPolygon>(line))
            pieces.push_back(piece);

    // A ring cut in two or more pieces; a polygon with holes comes back in
    // one piece or not at all.
    const bool oneRing = polygon->numberPolylines() <= 1;
    if (oneRing ? pieces.size() < 2 : pieces.size() != 1)
        return {};
    return createNewPolygons(geo, section, project3D, pieces, document, keepSource);
}

std::vector<std::shared_ptr<Geo>> GeoShapeUtilities::createSplitLineItems(const std::shared_ptr<Geo>& geo,
    const std::shared_ptr<AbstractGeoShape>& shape, const std::shared_ptr<GeoPolylineCollection>& cut,
    const std::shared_ptr<Geo>& cutGeo, const std::shared_ptr<Section>& section, bool /*unused*/, bool project3D,
    housekeeping::AbstractDocument& document, bool keepSource, double minimumLength)
{
    if (!geo || !shape)
        return {};
    if (geo->isPolygon())
        return createSplitPolygonItems(
            geo, shape, cut, cutGeo, section, project3D, document, keepSource, minimumLength);
    // No well pieces can be made yet (see createNewGeos): refuse before
    // anything is cut.
    if (geo->isWell())
        return {};

    // A view's map-frame copy is cut as a copy of its own.
    std::shared_ptr<GeoPolylineCollection> toCut;
    if (section) {
        toCut = std::dynamic_pointer_cast<GeoPolylineCollection>(shape);
    } else {
        toCut = std::dynamic_pointer_cast<GeoPolylineCollection>(std::shared_ptr<AbstractGeoShape>(shape->clone()));
        if (toCut && project3D)
            toCut->setConstantZForAllVertices(0.0);
    }
    const auto line = std::dynamic_pointer_cast<const GeoPolylineCollection>(
        section ? std::shared_ptr<const AbstractGeoShape>(geo->shapeSection())
                : std::shared_ptr<const AbstractGeoShape>(geo->shape()));
    if (!toCut || !line)
        return {};

    std::vector<std::shared_ptr<GeoPolylineCollection>> pieces;
    std::vector<std::vector<std::uint64_t>> keys;
    if (!toCut->split(line, cut, pieces, keys))
        return {};
    postProcessSplitShapes(pieces, keys, minimumLength);

    // A one-part line must come apart; a multi-part line comes back as one
    // collection holding all its parts.
    const bool onePart = line->numberPolylines() == 1;
    if (onePart ? pieces.size() < 2 : pieces.size() != 1)
        return {};

    std::shared_ptr<Section> target = section;
    if (!project3D) {
        target.reset();
        if (geo->isOwnerValid())
            geo->owner().checkGeoInSectionSet(geo->id(), target);
    }
    return createNewGeos(geo, target, project3D, pieces, keys, document, keepSource);
}

std::vector<GeoId> GeoShapeUtilities::createSplitLineItems(std::vector<std::shared_ptr<Geo>>& geos,
    std::vector<std::vector<std::shared_ptr<Geo>>>& newGeosPerGeo, std::vector<std::shared_ptr<Geo>>& splitGeos,
    const std::shared_ptr<GeoPolylineCollection>& cut, const std::shared_ptr<Geo>& cutGeo,
    const std::shared_ptr<Section>& section, bool unused, bool project3D, housekeeping::AbstractDocument& document,
    bool keepSource, double minimumLength)
{
    std::vector<GeoId> ids;
    for (const auto& geo : geos) {
        if (!geo
            || !(geo->isPolyLine() || geo->isPost() || geo->isWell() || geo->isPolygon() || geo->isPin()))
            continue;
        if (!geo->updateShape2D(false))
            continue;
        auto made = createSplitLineItems(geo, geo->shapeSection(), cut, cutGeo, section, unused, project3D,
            document, keepSource, minimumLength);
        for (const auto& piece : made)
            ids.push_back(piece->id());
        newGeosPerGeo.push_back(std::move(made));
        splitGeos.push_back(geo);
    }
    return ids;
}

} // namespace nquarex::model
