// Deleting and removing a geo's vertices through visitors that know each
// shape kind, so that attribute rows, the dip-data proxy and the strain
// handler follow the geometry.

#include "model/inc/Geo.h"

#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoPolylineCollectionVisitor.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoTriangleMeshVisitor.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoVertexCloudVisitor.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/geo/geo_shapes/GeoVertexShapeVisitor.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/geo/geo_shapes/GeoWellVisitor.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullKey.h"
#include "model/utilities/StrainHandler.h"

namespace nquarex::model {

namespace {

using geo::geo_shapes::GeoPolylineCollection;
using geo::geo_shapes::GeoTriangleMesh;
using geo::geo_shapes::GeoVertexCloud;
using geo::geo_shapes::GeoVertexShape;
using geo::geo_shapes::GeoWell;

class VertexDeletionVisitor : public GeoVisitor,
                              public geo::geo_shapes::GeoVertexShapeVisitor,
                              public geo::geo_shapes::GeoWellVisitor,
                              public geo::geo_shapes::GeoPolylineCollectionVisitor,
                              public geo::geo_shapes::GeoVertexCloudVisitor,
                              public geo::geo_shapes::GeoTriangleMeshVisitor
{
public:
    explicit VertexDeletionVisitor(QSet<quint64> keys)
        : m_keys(std::move(keys))
    {
    }

    bool failed() const { return m_failed; }

    using GeoVisitor::visit;

    bool visit(std::shared_ptr<GeoVertexShape> shape, std::shared_ptr<Geo> geo) override
    {
        const auto rows = vertexRows(*geo);
        m_failed = !shape->removeVerticesByKey(m_keys);
        // Rows go whether or not the shape held the vertex: no stale values
        // may wait for a key that comes back later.
        if (rows)
            for (const quint64 key : m_keys)
                rows->erase(key);
        geo->resetDipDataProxy();
        if (geo->hasStrainHandler())
            geo->strainHandler()->geoEdited();
        return !m_failed;
    }

    bool visit(std::shared_ptr<GeoVertexCloud> cloud, std::shared_ptr<Geo> geo) override
    {
        return visit(std::static_pointer_cast<GeoVertexShape>(cloud), std::move(geo));
    }

    bool visit(std::shared_ptr<GeoPolylineCollection> line, std::shared_ptr<Geo> geo) override
    {
        m_failed = false;
        const std::uint64_t minimum = line->isPolygon() ? 3 : 2;
        const std::uint64_t n = line->numberVertices();
        if (n <= minimum)
            return true;
        if (n <= minimum + std::uint64_t(m_keys.size())) {
            // Keep the line a line: only as many keys as leave the minimum.
            QSet<quint64> allowed;
            const std::uint64_t most = n - minimum;
            for (const quint64 key : m_keys) {
                if (std::uint64_t(allowed.size()) >= most)
                    break;
                allowed.insert(key);
            }
            m_keys = allowed;
        }
        if (!visit(std::static_pointer_cast<GeoVertexShape>(line), std::move(geo)))
            return false;
        line->removeEmptyPolylines();
        return true;
    }

    bool visit(std::shared_ptr<GeoWell> well, std::shared_ptr<Geo> geo) override
    {
        m_failed = false;
        if (well->numberVertices() <= 1)
            return true;
        return visit(std::static_pointer_cast<GeoPolylineCollection>(well), std::move(geo));
    }

    bool visit(std::shared_ptr<GeoTriangleMesh> mesh, std::shared_ptr<Geo> geo) override
    {
        if (visit(std::static_pointer_cast<GeoVertexShape>(mesh), std::move(geo))) {
            mesh->removeVerticesNotUsedForTriangles();
            mesh->updateAdjacencyData(true);
        }
        return !m_failed;
    }

protected:
    static std::shared_ptr<AttributeSet> vertexRows(Geo& geo)
    {
        const auto handler = geo.attributes();
        if (!handler || !handler->has_attributes(AttributeHandler::VERTEX_ATTACHMENT))
            return nullptr;
        return handler->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT);
    }

    bool m_failed = false;
    QSet<quint64> m_keys;
};

// Removal fills a mesh's holes instead of leaving them, and keeps vertices
// no triangle uses; other shapes lose their vertices as in deletion.
class VertexRemovalVisitor : public VertexDeletionVisitor
{
public:
    using VertexDeletionVisitor::VertexDeletionVisitor;
    using VertexDeletionVisitor::visit;

    bool visit(std::shared_ptr<GeoTriangleMesh> mesh, std::shared_ptr<Geo> geo) override
    {
        const auto rows = vertexRows(*geo);
        m_failed = !mesh->removeVerticesByKeyAndFillHole(m_keys);
        if (rows)
            for (const quint64 key : m_keys)
                rows->erase(key);
        mesh->updateAdjacencyData(false);
        return !m_failed;
    }
};

} // namespace

bool Geo::deleteVertexByKey(const QSet<quint64>& keys)
{
    VertexDeletionVisitor visitor(keys);
    accept(visitor);
    return !visitor.failed();
}

bool Geo::deleteVertexByKey(quint64 key)
{
    return deleteVertexByKey(QSet<quint64> { key });
}

bool Geo::deleteVertexByIndex(quint64 index)
{
    const auto shape = vertexShape();
    if (!shape)
        return false;
    return deleteVertexByKey(quint64(shape->getVertexKeyFromIndex(index)));
}

bool Geo::removeVertexByKey(const QSet<quint64>& keys)
{
    VertexRemovalVisitor visitor(keys);
    accept(visitor);
    return !visitor.failed();
}

bool Geo::removeVertexByKey(quint64 key)
{
    if (key == NULL_KEY)
        return false;
    return removeVertexByKey(QSet<quint64> { key });
}

bool Geo::removeVertexByIndex(quint64 index)
{
    const auto shape = vertexShape();
    if (!shape)
        return false;
    return removeVertexByKey(quint64(shape->getVertexKeyFromIndex(index)));
}

} // namespace nquarex::model
