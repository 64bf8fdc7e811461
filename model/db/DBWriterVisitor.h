#pragma once

#include "model/db/AbstractKeyValueStore.h"
#include "model/geo/HorizontalImageVisitor.h"
#include "model/geo/NonReferencedImageVisitor.h"
#include "model/geo/PointReferencedImageVisitor.h"
#include "model/inc/AbstractGeoShapeVisitor.h"
#include "model/inc/GeoVisitor.h"

#include <memory>

#include "DBUtilities.pb.h"

namespace nquarex::model::geo {
class AbstractImage;
class Well;
} // namespace nquarex::model::geo

namespace nquarex::model::geo::geo_shapes {
class GeoGrid;
class GeoTetraVolume;
} // namespace nquarex::model::geo::geo_shapes

namespace nquarex::model::db {

class DBWriterContext;

// Stores one geo: its Geo message under its key, the geometry of vertex
// shapes in chunks, and the detail of its kind. Made on the stack of the
// task that saves the geo; keeps no state but the context, so several
// visitors may save different geos at once.
//
// Shapes reach it through the shape visitor interface: triangle meshes,
// polyline collections (polygons, pins, posts and wells written as lines),
// labels and the vertex shapes (clouds, curves, surfaces, solids, fracture
// networks). Map images, point-referenced and non-referenced images are
// visited as geos: their record holds the placement, their picture goes to a
// PNG file in the geo folder. A geo of any other kind ends in visit(Geo&): a
// warning, nothing written, counted as done.
class DBGeoWriterVisitor : public GeoVisitor,
                           public AbstractGeoShapeVisitor,
                           public geo::PointReferencedImageVisitor,
                           public geo::HorizontalImageVisitor,
                           public geo::NonReferencedImageVisitor
{
public:
    explicit DBGeoWriterVisitor(DBWriterContext* context) : m_context(context) { }

    using GeoVisitor::visit;
    bool visit(Geo& geo) override;
    bool visit(std::shared_ptr<AbstractGeoShape> shape, std::shared_ptr<Geo> geo) override;
    bool visit(geo::PointReferencedImage& image) override;
    bool visit(geo::HorizontalImage& image) override;
    bool visit(geo::NonReferencedImage& image) override;
    bool sectionVisitor() const override { return false; }

    // Writes what the visit gathered; false (error 13) when the store
    // refuses it.
    bool flush();
    // After a failed visit: drops what was gathered, so that the store keeps
    // the geo as it was last saved, and marks the geo for saving again.
    bool discardGeo(const std::shared_ptr<Geo>& geo);

    // The common record: identity, kind, box, object attributes and counts;
    // false (nothing written) for a kind the store does not know.
    bool saveGeo(Geo& geo, RKXProtoBuffers::Geo& message);

    // The stored kind of a model kind; UNKNOWN for kinds without a record.
    static RKXProtoBuffers::Geo::GeoType storedGeoType(int modelKind);

private:
    bool saveVertexShape(const std::shared_ptr<AbstractGeoShape>& shape, Geo& geo);
    bool saveTriangleMesh(const std::shared_ptr<AbstractGeoShape>& shape, Geo& geo);
    bool savePolylines(const std::shared_ptr<AbstractGeoShape>& shape, Geo& geo);
    // A well's log and marker data sets go to files in its geo folder.
    bool saveWell(const std::shared_ptr<AbstractGeoShape>& shape, const std::shared_ptr<geo::Well>& well);
    bool saveLabel(const std::shared_ptr<AbstractGeoShape>& shape, Geo& geo);
    bool saveGrid(const std::shared_ptr<geo::geo_shapes::GeoGrid>& grid, Geo& geo);
    bool saveTetraVolume(const std::shared_ptr<geo::geo_shapes::GeoTetraVolume>& volume, Geo& geo);
    // Writes the picture beside the store and the common image record, then
    // the geo. A picture that cannot be copied leaves the geo's previous
    // record as it was (warning 3, true).
    bool exportImageDetails(geo::AbstractImage& image, RKXProtoBuffers::Geo& message);
    bool exportVertices(const std::shared_ptr<AbstractGeoShape>& shape, Geo& geo);

    DBWriterContext* m_context;
    AbstractKeyValueStore::Batch m_batch;
};

} // namespace nquarex::model::db
