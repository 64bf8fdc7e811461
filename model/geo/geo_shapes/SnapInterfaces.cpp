#include "model/geo/geo_shapes/SnapGeo.h"
#include "model/geo/geo_shapes/SnapGeoBuilder.h"
#include "model/geo/geo_shapes/SnapMesh.h"
#include "model/geo/geo_shapes/SnapMeshBuilder.h"
#include "model/geo/geo_shapes/SnapPolygonBuilder.h"
#include "model/geo/geo_shapes/SnapPolylineBuilder.h"
#include "model/geo/geo_shapes/SnapPolylines.h"
#include "model/geo/geo_shapes/SnapServices.h"
#include "model/inc/NullKey.h"

#include <mutex>

namespace nquarex::model::geo::geo_shapes {

namespace {
std::mutex s_servicesMutex;
std::shared_ptr<SnapServices> s_services;
} // namespace

SnapPolylines::~SnapPolylines() = default;
SnapMesh::~SnapMesh() = default;
SnapGeo::~SnapGeo() = default;
SnapGeoBuilder::~SnapGeoBuilder() = default;
SnapServices::~SnapServices() = default;

bool SnapMesh::isBoundaryTriangle(std::uint64_t key) const
{
    const SnapTriangle t = triangle(key);
    return t.neighbour[0] == NULL_KEY || t.neighbour[1] == NULL_KEY || t.neighbour[2] == NULL_KEY;
}

Point3<double> SnapMesh::triangleNormal(std::uint64_t key) const
{
    const SnapTriangle t = triangle(key);
    const Point3<double> p0 = getVertexByKey(t.vertex[0]);
    return (getVertexByKey(t.vertex[1]) - p0).crossProduct(getVertexByKey(t.vertex[2]) - p0);
}

bool SnapGeo::isMeshSurface() const
{
    return mesh() != nullptr;
}

void SnapPolylineBuilder::addMeshBoundary(
    const SnapMesh& mesh, const std::vector<std::uint64_t>& keys, bool startLine)
{
    if (startLine)
        newLine();
    for (std::uint64_t k : keys) {
        const Point3<double> p = mesh.getVertexByKey(k);
        insert_vertex(p.x(), p.y(), p.z());
    }
}

std::shared_ptr<SnapServices> SnapServices::instance()
{
    std::lock_guard<std::mutex> lock(s_servicesMutex);
    return s_services;
}

void SnapServices::setInstance(const std::shared_ptr<SnapServices>& services)
{
    std::lock_guard<std::mutex> lock(s_servicesMutex);
    s_services = services;
}

std::shared_ptr<SnapServices> SnapServices::instanceFor(Model* model)
{
    const std::shared_ptr<SnapServices> services = instance();
    if (!services)
        return services;
    std::shared_ptr<SnapServices> bound = services->forModel(model);
    return bound ? bound : services;
}

std::shared_ptr<SnapServices> SnapServices::forModel(Model*)
{
    return nullptr;
}

} // namespace nquarex::model::geo::geo_shapes
