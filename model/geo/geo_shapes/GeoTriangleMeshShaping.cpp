// Plane fits through vertex sets of a triangle mesh, smoothing of selected
// vertices, boxes of triangle sets and of the turned mesh, and the best grid
// rotation.

#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include "base/qt/matrixdata/ContourSettings.h"
#include "model/geo/geo_shapes/BaseGrid.h"
#include "model/geo/geo_shapes/ContourGenerator.h"
#include "model/geo/geo_shapes/CutSurface.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexShapeVectorStorage.h"
#include "model/geo/geo_shapes/Plane3D.h"

#include <cmath>
#include <limits>
#include <map>

namespace nquarex::model::geo::geo_shapes {

double GeoTriangleMesh::lsOrthogonalPlaneFit(
    bool orthogonal, Point3<double>& centroid, Point3<double>& normal, const QSet<quint64>& keys) const
{
    const auto vector = std::dynamic_pointer_cast<const GeoVertexShapeVectorStorage>(getVertices());
    if (!vector)
        return 0.0;
    return vector->lsOrthogonalPlaneFit(orthogonal, centroid, normal, keys);
}

double GeoTriangleMesh::lsOrthogonalPlaneFit(
    bool orthogonal, Point3<double>& centroid, Point3<double>& normal, const KeyPolyStraightLine& line) const
{
    const std::vector<std::uint64_t>& keys = line.getVertexKeys();
    return lsOrthogonalPlaneFit(orthogonal, centroid, normal, QSet<quint64>(keys.begin(), keys.end()));
}

void GeoTriangleMesh::averageVertices(const QSet<quint64>& keys)
{
    if (keys.isEmpty())
        return;
    std::map<quint64, std::pair<double, int>> sums;
    for (const auto& entry : m_triangles) {
        const Triangle& t = entry.second;
        const std::uint64_t corners[3] = {t.mV0, t.mV1, t.mV2};
        for (int k = 0; k < 3; ++k) {
            if (!keys.contains(corners[k]))
                continue;
            auto& sum = sums[corners[k]];
            sum.first += getVertexByKey(corners[(k + 1) % 3]).z() + getVertexByKey(corners[(k + 2) % 3]).z();
            sum.second += 2;
        }
    }
    for (const auto& [key, sum] : sums)
        setVertexZByKey(key, sum.first / sum.second);
    if (!sums.empty())
        boundingBoxInvalid();
}

void GeoTriangleMesh::flattenVertices(const QSet<quint64>& keys)
{
    const auto vector = std::dynamic_pointer_cast<GeoVertexShapeVectorStorage>(getVertices());
    if (!vector)
        return;
    QSet<quint64> ring;
    for (const auto& entry : m_triangles) {
        const Triangle& t = entry.second;
        if (keys.contains(t.mV0))
            ring << t.mV1 << t.mV2;
        else if (keys.contains(t.mV1))
            ring << t.mV0 << t.mV2;
        else if (keys.contains(t.mV2))
            ring << t.mV0 << t.mV1;
    }
    ring.subtract(keys);
    if (ring.size() >= 3) {
        Point3<double> centroid(0, 0, 0), normal(0, 0, 0);
        vector->lsOrthogonalPlaneFit(true, centroid, normal, ring);
        Plane3D plane;
        plane.setPlane(normal, centroid);
        for (const quint64 key : keys) {
            const Point3<double> v = vector->getVertexByKey(key);
            vector->setVertexByKey(v - normal * (normal.dotProduct(v) + plane.getD()), key);
        }
    }
    boundingBoxInvalid();
}

BoundingBox<double> GeoTriangleMesh::boundingBox(const QSet<quint64>& keys) const
{
    BoundingBox<double> box;
    for (const quint64 key : keys) {
        const auto it = m_triangles.find(key);
        if (it != m_triangles.end())
            box.expandBy(triangleBoundingBox(it->second));
    }
    return box;
}

std::vector<KeyPolyStraightLine> GeoTriangleMesh::exteriorFirstBoundaryLines(bool& exterior) const
{
    std::vector<KeyPolyStraightLine> lines = allBoundaryLines();
    // The exterior line is the first to touch the mesh's box in x or y.
    const BoundingBox<double>& extent = getBoundingBox();
    exterior = false;
    for (std::size_t i = 0; i < lines.size() && !exterior; ++i)
        for (const std::uint64_t key : lines[i].getVertexKeys()) {
            const Point3<double>& p = getVertexByKey(key);
            if (std::fabs(p.x() - extent.max.x()) < 0.001 || std::fabs(p.y() - extent.max.y()) < 0.001
                || std::fabs(p.x() - extent.min.x()) < 0.001 || std::fabs(p.y() - extent.min.y()) < 0.001) {
                std::swap(lines[0], lines[i]);
                exterior = true;
                break;
            }
        }
    return lines;
}

BoundingBox<double> GeoTriangleMesh::zaxisRotatedBoundingBox(double angle) const
{
    const Matrix4x4<double> turn = Matrix4x4<double>::rotationAboutZ(angle);
    bool exterior = false;
    const std::vector<KeyPolyStraightLine> lines = exteriorFirstBoundaryLines(exterior);
    if (!exterior) {
        GeoTriangleMesh turned(*this);
        turned.transform(turn);
        return turned.updatedBoundingBox();
    }
    BoundingBox<double> box;
    for (const KeyPolyStraightLine& line : lines)
        for (const std::uint64_t key : line.getVertexKeys())
            box.expandBy(turn.transform(getVertexByKey(key)));
    return box;
}

double GeoTriangleMesh::optimal_grid_rotation(
    bool rotateToVertical, Point3<double>& normal, bool useAverageNormal, rkBase::AbstractProgress* progress) const
{
    GeoTriangleMesh work(*this);
    return GeoVertexShape::optimal_grid_rotation(rotateToVertical, &work, useAverageNormal, normal, progress);
}

BaseGrid GeoTriangleMesh::best_fit_grid() const
{
    Point3<double> normal(0.0, 0.0, 0.0);
    const double angle = optimal_grid_rotation(false, normal, false, nullptr) * M_PI / 180.0;
    const BoundingBox<double> box = zaxisRotatedBoundingBox(angle);
    const double width = box.max.x() - box.min.x();
    const double height = box.max.y() - box.min.y();
    const Point3<double> origin = Matrix4x4<double>::rotationAboutZ(-angle).transform(box.min);
    return BaseGrid(origin, width, height, 2, 2, angle);
}

std::vector<std::shared_ptr<GeoPolylineCollection>> GeoTriangleMesh::contours(
    const rkBase::ContourSettings& settings) const
{
    if (!settings.is_elevation())
        return {};
    rkBase::ContourSettings levels(settings);
    return ContourGenerator().contourMesh(this, levels.contourVals(), nullptr, nullptr);
}

std::shared_ptr<GeoPolylineCollection> GeoTriangleMesh::cutWithPlane(const Plane3D& plane) const
{
    return CutSurface().sliceMesh(this, plane, false);
}

std::shared_ptr<GeoPolylineCollection> GeoTriangleMesh::cutWithPlane(
    const Plane3D& plane, std::shared_ptr<CutSurface> cutSurface) const
{
    if (!cutSurface)
        return cutWithPlane(plane);
    return cutSurface->sliceMesh(this, plane, false);
}

} // namespace nquarex::model::geo::geo_shapes
