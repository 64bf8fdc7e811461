#pragma once

#include "housekeeping/DocumentId.h"
#include "model/inc/GeoId.h"
#include "model/inc/NullKey.h"
#include "utilities/ColormapKey.h"

#include <osg/Drawable>
#include <osg/Vec3d>
#include <osg/Vec3f>
#include <osg/ref_ptr>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::docview {
class AbstractViewItem;
}
namespace nquarex::model {
class Geo;
}

namespace nquarex::vedra {

// The record of one pick hit: which geo, through which render item, where,
// and which vertex, primitive or polyline of it. Only valid tells whether
// the rest means anything; keys and indices hold NULL_KEY for "none".
// viewItem is not owned and may outlive its item: only geo() follows it.
struct PickDetail
{
    PickDetail();
    PickDetail(const PickDetail&) = default;
    PickDetail& operator=(const PickDetail&) = default;
    ~PickDetail() = default;

    // Back to the state of a new record; the index list keeps its storage.
    void reset();
    // The picked geo through the render item's own identifiers; empty
    // without item. Throws Exception 1001 when the geo has left its model.
    std::shared_ptr<model::Geo> geo();
    std::shared_ptr<const model::Geo> geo() const;

    osg::ref_ptr<osg::Drawable> drawable;
    bool valid;
    // Scene coordinates (origin at the model offset), z without exaggeration.
    osg::Vec3f scenePoint;
    osg::Vec3d modelPoint;
    model::GeoId geoId;
    std::string geoTypeName;
    osg::Vec3d vertexPoint;
    osg::Vec3d auxPoint;
    std::uint64_t vertexKey;
    std::uint64_t secondVertexKey;
    bool vertexPicked;
    std::uint64_t primitiveIndex;
    std::uint64_t polylineIndex;
    std::uint64_t auxKey;
    std::vector<std::uint64_t> primitiveVertexIndices;
    utilities::ColormapKey colormapKey;
    docview::AbstractViewItem* viewItem;
};

// The geo of a document's model, or Exception 1001 when the model holds no
// such geo; the type key of a geo (its shape's key, else its own), empty for
// a geo missing from the model.
std::shared_ptr<model::Geo> geoOfDocument(const housekeeping::DocumentId& document, const model::GeoId& id);
std::string geoTypeOfDocument(const housekeeping::DocumentId& document, const model::GeoId& id);

} // namespace nquarex::vedra
