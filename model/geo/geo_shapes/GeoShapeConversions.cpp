#include "model/geo/geo_shapes/GeoShapeConversions.h"

#include "base/qt/progress/AbstractProgress.h"
#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include <cmath>
#include <map>

namespace nquarex::model::geo::geo_shapes {

namespace {

// Reports progress; true when the user cancelled.
bool cancelled(rkBase::AbstractProgress* progress, int percent)
{
    if (!progress)
        return false;
    progress->set_progress(percent);
    return progress->is_cancelled();
}

// Builds the mesh of every node of a lattice, all cells split along c0-c2,
// and brings it from the lattice's local frame into model coordinates.
template<class NodePoint>
std::shared_ptr<GeoTriangleMesh> latticeMesh(const BaseGrid& lattice, NodePoint nodePoint)
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    const int ni = lattice.getISize(), nj = lattice.getJSize();
    for (int j = 0; j < nj; ++j)
        for (int i = 0; i < ni; ++i)
            mesh->addVertex(nodePoint(i, j));
    const auto key = [ni](int i, int j) { return std::uint64_t(j) * std::uint64_t(ni) + std::uint64_t(i); };
    for (int i = 0; i + 1 < ni; ++i)
        for (int j = 0; j + 1 < nj; ++j) {
            mesh->addTriangle(key(i, j), key(i + 1, j), key(i + 1, j + 1));
            mesh->addTriangle(key(i, j), key(i + 1, j + 1), key(i, j + 1));
        }
    const Matrix4x4<double>& toModel = lattice.localToModel();
    if (!LocalCoordinateProxy::isIdentity(toModel, 1e-6) && !LocalCoordinateProxy::isZero(toModel, 1e-6))
        mesh->transform(toModel);
    return mesh;
}

// Inside the box with its faces, or within 1e-6 of a face while inside the
// box's range on the other two axes.
bool cornerInBox(const Point3<double>& p, const BoundingBox<double>& box)
{
    if (box.invalid())
        return false;
    constexpr double nearFace = 1e-6;
    int outside = 0;
    for (int a = 0; a < 3; ++a) {
        if (p[a] >= box.min[a] && p[a] <= box.max[a])
            continue;
        if (p[a] < box.min[a] - nearFace || p[a] > box.max[a] + nearFace)
            return false;
        ++outside;
    }
    return outside <= 1;
}

} // namespace

std::shared_ptr<GeoTriangleMesh> GeoShapeConversions::convertGridToMesh(const BaseGrid& lattice, double height)
{
    return latticeMesh(
        lattice, [&lattice, height](int i, int j) { return Point3<double>(lattice.x(i, j), lattice.y(i, j), height); });
}

std::shared_ptr<GeoTriangleMesh> GeoShapeConversions::convertGridToMesh(
    const std::shared_ptr<const ConstructionGrid2D>& grid)
{
    if (!grid || !grid->isComplete())
        return nullptr;
    return latticeMesh(*grid, [&grid](int i, int j) { return grid->v(i, j); });
}

std::shared_ptr<GeoTriangleMesh> GeoShapeConversions::convertGridToMesh(const std::shared_ptr<const GeoGrid>& grid,
    bool clip, const BoundingBox<double>& box, rkBase::AbstractProgress* progress)
{
    if (!grid)
        return nullptr;
    auto mesh = std::make_shared<GeoTriangleMesh>();
    std::map<std::uint64_t, std::uint64_t> meshKeys;
    const auto& pairs = grid->gridPairs();
    const double n = double(pairs.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const GridPair& pair = pairs[k];
        const std::uint64_t nodeKey = grid->getVertexKeyFromGridPair(pair);
        if (meshKeys.count(nodeKey))
            return nullptr;
        meshKeys[nodeKey] = mesh->addVertex(grid->xyz(pair));
        if (cancelled(progress, int(double(k + 1) / n * 20)))
            return nullptr;
    }
    const double cells = double(grid->numberQuadrilaterals());
    std::uint64_t k = 0;
    for (auto it = grid->beginQuadrilaterals(), end = grid->endQuadrilaterals(); it != end; it.increment()) {
        ++k;
        if (cancelled(progress, int(20 + 80 * double(k) / cells)))
            return nullptr;
        const GridQuadrilateral q = it.currentGridQuadrilateral();
        if (!grid->isValidQuadrilateral(q))
            continue;
        const GridPair c[4] = {q.getVertex0(), q.getVertex1(), q.getVertex2(), q.getVertex3()};
        if (clip) {
            bool any = false;
            for (const GridPair& corner : c)
                any = any || cornerInBox(grid->xyz(corner), box);
            if (!any)
                continue;
        }
        std::uint64_t m[4];
        for (int n2 = 0; n2 < 4; ++n2)
            m[n2] = meshKeys.at(grid->getVertexKeyFromGridPair(c[n2]));
        if (std::fabs(grid->z(c[0]) - grid->z(c[2])) <= std::fabs(grid->z(c[1]) - grid->z(c[3]))) {
            mesh->addTriangle(m[0], m[1], m[2]);
            mesh->addTriangle(m[0], m[2], m[3]);
        } else {
            mesh->addTriangle(m[1], m[2], m[3]);
            mesh->addTriangle(m[1], m[3], m[0]);
        }
    }
    if (clip)
        mesh->removeVerticesNotUsedForTriangles();
    return mesh;
}

std::shared_ptr<GeoGrid> GeoShapeConversions::convertMeshToGrid(int ni, int nj,
    const std::shared_ptr<const GeoTriangleMesh>& mesh, const QSet<quint64>& triangleKeys,
    rkBase::AbstractProgress* progress)
{
    // Fewer than two nodes on an axis leave no spacing to divide the extent by.
    if (!mesh || ni < 2 || nj < 2)
        return nullptr;
    BoundingBox<double> box;
    if (triangleKeys.isEmpty()) {
        box = mesh->getBoundingBox();
    } else {
        for (auto it = mesh->beginTriangles(); it != mesh->endTriangles(); ++it) {
            if (!triangleKeys.contains(it->first))
                continue;
            box.expandBy(mesh->getVertexByKey(it->second.mV0));
            box.expandBy(mesh->getVertexByKey(it->second.mV1));
            box.expandBy(mesh->getVertexByKey(it->second.mV2));
        }
    }
    if (box.invalid())
        return nullptr;
    const double di = (box.max.x() - box.min.x()) / (ni - 1), dj = (box.max.y() - box.min.y()) / (nj - 1);
    if (!(di > 0) || !(dj > 0))
        return nullptr;
    const BaseGrid lattice(box.min, di, dj, ni, nj, 0.0);
    return convertMeshToGrid(lattice, mesh, triangleKeys, progress);
}

std::shared_ptr<GeoGrid> GeoShapeConversions::convertMeshToGrid(const BaseGrid& lattice,
    const std::shared_ptr<const GeoTriangleMesh>& mesh, const QSet<quint64>& triangleKeys,
    rkBase::AbstractProgress* progress)
{
    if (!mesh || lattice.getISize() < 1 || lattice.getJSize() < 1)
        return nullptr;
    ConstructionGrid2D accumulator;
    accumulator.initialize(lattice);
    accumulator.setToZero();
    const double total = double(std::distance(mesh->beginTriangles(), mesh->endTriangles()))
        + double(lattice.getISize()) * double(lattice.getJSize());
    double k = 0;
    bool usable = false;
    for (auto it = mesh->beginTriangles(); it != mesh->endTriangles(); ++it) {
        ++k;
        if (cancelled(progress, int(k / total * 100)))
            return nullptr;
        if (!triangleKeys.isEmpty() && !triangleKeys.contains(it->first))
            continue;
        const Point3<double> p = mesh->getVertexByKey(it->second.mV0), q = mesh->getVertexByKey(it->second.mV1),
                             r = mesh->getVertexByKey(it->second.mV2);
        if (!usable) {
            Point3<double> normal = (q - p) ^ (r - p);
            normal.normalise(1e-6);
            usable = std::fabs(normal.z()) > 1e-8;
        }
        accumulator.addTriangle(p, q, r);
    }
    if (!usable)
        return nullptr;
    accumulator.normalize();
    auto grid = std::make_shared<GeoGrid>(accumulator.getOrigin(), accumulator.getISpacing(),
        accumulator.getJSpacing(), accumulator.getISize(), accumulator.getJSize(), accumulator.getOrientation());
    for (auto node = accumulator.begin(); node != accumulator.end(); ++node) {
        ++k;
        if (cancelled(progress, int(k / total * 100)))
            return nullptr;
        if ((*node).w != 0.0f)
            grid->addVertex(node.i(), node.j(), (*node).z);
    }
    return grid;
}

} // namespace nquarex::model::geo::geo_shapes
