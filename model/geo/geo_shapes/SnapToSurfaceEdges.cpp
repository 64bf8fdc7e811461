#include "model/geo/geo_shapes/SnapEdgeOverlap.h"
#include "model/geo/geo_shapes/SnapMesh.h"
#include "model/geo/geo_shapes/SnapPolylineBuilder.h"
#include "model/geo/geo_shapes/SnapToSurface.h"
#include "model/inc/Matrix4x4.h"
#include "model/inc/NullKey.h"

#include "base/qt/progress/AbstractProgress.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <set>

namespace nquarex::model::geo::geo_shapes {

namespace {
constexpr double kPi = 3.141592653589793;

// The frame of an edge: p maps to R·(p − origin), where R turns the edge's
// outward direction onto +z, so that local z measures how far a point lies
// in front of the edge.
struct EdgeFrame
{
    Matrix4x4<double> rotation;
    Point3<double> origin;

    Point3<double> map(const Point3<double>& p) const { return rotation.transform(p - origin); }
};
} // namespace

bool SnapToSurface::addWholeSurfaceEdgeToBuilder(
    std::shared_ptr<const SnapMesh> mesh, std::shared_ptr<SnapPolylineBuilder>& builder, bool includeHoles)
{
    if (!mesh || !builder)
        return false;
    const std::vector<SnapBoundary> tree = mesh->boundaryTree();
    if (tree.empty())
        return false;
    if (!builder->started())
        builder->start(GeoId::null());
    for (const SnapBoundary& record : tree) {
        if (record.depth == 0)
            builder->addMeshBoundary(*mesh, record.loop, true);
        if (includeHoles) {
            for (const SnapBoundary& hole : record.children)
                builder->addMeshBoundary(*mesh, hole.loop, true);
        }
    }
    return builder->numberVertices() > 0;
}

bool SnapToSurface::addSurfaceEdgeIncludingKeysToBuilder(
    std::shared_ptr<const SnapMesh> mesh, const KeySet& keys, std::shared_ptr<SnapPolylineBuilder>& builder)
{
    if (keys.isEmpty() || !mesh || !builder)
        return false;
    const std::vector<std::vector<std::uint64_t>> rings = mesh->boundaryRings();
    if (rings.empty() || rings.front().empty())
        return false;
    // The ring as a cycle: a repeated closing key is the first vertex again.
    std::vector<std::uint64_t> ring = rings.front();
    if (ring.size() > 1 && ring.front() == ring.back())
        ring.pop_back();
    const std::size_t n = ring.size();
    auto distance = [&mesh](std::uint64_t a, std::uint64_t b) {
        return mesh->getVertexByKey(a).distance_between(mesh->getVertexByKey(b));
    };
    // Length along the ring from position i to the next position.
    std::vector<double> step(n);
    for (std::size_t i = 0; i < n; ++i)
        step[i] = distance(ring[i], ring[(i + 1) % n]);

    std::vector<std::size_t> selected;
    for (std::size_t i = 0; i < n; ++i) {
        if (keys.contains(ring[i]))
            selected.push_back(i);
    }
    if (selected.size() < 2)
        return false;

    // The arc is the ring without its longest stretch between consecutive
    // selected vertices, so that it spans them all however the ring's first
    // vertex lies among them. Of stretches of equal length the one that does
    // not pass the ring's closing vertex is left out: the arc then runs
    // through the closing vertex.
    std::size_t gapAfter = selected.size() - 1; // the stretch through the closing vertex
    double longest = 0.0;
    for (std::size_t s = 0; s < selected.size(); ++s) {
        const std::size_t from = selected[s];
        const std::size_t to = selected[(s + 1) % selected.size()];
        double length = 0.0;
        for (std::size_t i = from; i != to; i = (i + 1) % n)
            length += step[i];
        const bool wraps = s + 1 == selected.size();
        const double tieTolerance = 1e-9 * (1.0 + longest);
        if (length > longest + tieTolerance || (!wraps && std::fabs(length - longest) <= tieTolerance)) {
            longest = length;
            gapAfter = s;
        }
    }
    const std::size_t first = selected[(gapAfter + 1) % selected.size()];
    const std::size_t last = selected[gapAfter];
    std::vector<std::uint64_t> arc;
    for (std::size_t i = first;; i = (i + 1) % n) {
        arc.push_back(ring[i]);
        if (i == last)
            break;
    }
    const std::vector<std::uint64_t>* chosen = &arc;

    builder->newLine();
    std::set<std::uint64_t> inserted;
    for (std::uint64_t k : *chosen) {
        if (!inserted.insert(k).second)
            continue;
        const Point3<double> p = mesh->getVertexByKey(k);
        builder->insert_vertex(p.x(), p.y(), p.z());
    }
    return builder->numberVertices() > 0;
}

bool SnapToSurface::getSourceEdgeFacingTarget(std::shared_ptr<const SnapMesh> source,
    std::vector<std::shared_ptr<const SnapMesh>> targets, std::shared_ptr<SnapPolylineBuilder>& builder,
    const KeySet& triangles)
{
    KeySet facing;
    if (!source || !builder)
        return false;
    if (m_progress)
        m_progress->set_caption(QObject::tr("Calculating Source Line"));
    const std::vector<std::uint64_t> keys = source->triangleKeys();
    int reported = -1;
    for (std::size_t count = 0; count < keys.size(); ++count) {
        if (m_progress) {
            if (m_progress->is_cancelled())
                break;
            const int percent = int(double(count) * 100.0 / double(keys.size()));
            if (percent != reported) {
                m_progress->set_progress(percent);
                reported = percent;
            }
        }
        const std::uint64_t key = keys[count];
        if (!triangles.isEmpty() && !triangles.contains(key))
            continue;
        if (!source->isBoundaryTriangle(key))
            continue;
        const SnapTriangle t = source->triangle(key);
        const Point3<double> p[3] = {source->getVertexByKey(t.vertex[0]), source->getVertexByKey(t.vertex[1]),
            source->getVertexByKey(t.vertex[2])};
        const Point3<double> normal = source->triangleNormal(key);
        // Edge i lies opposite vertex i, in the triangle's winding.
        for (int i = 0; i < 3; ++i) {
            if (t.neighbour[i] != NULL_KEY)
                continue;
            const int a = (i + 1) % 3;
            const int b = (i + 2) % 3;
            doesEdgeFaceTargets(normal, t.vertex[a], t.vertex[b], p[a], p[b], p[i], targets, facing);
        }
    }
    return addSurfaceEdgeIncludingKeysToBuilder(source, facing, builder);
}

bool SnapToSurface::doesEdgeFaceTargets(const Point3<double>& normal, const std::uint64_t& key1,
    const std::uint64_t& key2, const Point3<double>& p1, const Point3<double>& p2,
    const Point3<double>& opposite, std::vector<std::shared_ptr<const SnapMesh>> targets,
    KeySet& facing) const
{
    Point3<double> outward = (p1 - p2).crossProduct(normal);
    outward.normalise(1e-6);
    if (outward == Point3<double>(0.0, 0.0, 0.0))
        return false; // a flat triangle or an edge of no length has no outside
    if (Plane3D(outward, p1).value(opposite) >= 0.0)
        outward = -outward;

    EdgeFrame frame;
    frame.origin = p1;
    const Point3<double> up(0.0, 0.0, 1.0);
    const Point3<double> axis = outward.crossProduct(up);
    if (axis.length() > 1e-12) {
        const double c = outward.z();
        const double angle = c >= 1.0 ? 0.0 : (c <= -1.0 ? kPi : std::acos(c));
        frame.rotation.setRotation(axis, -angle);
    } else if (outward.z() < 0.0) {
        frame.rotation.setRotation(Point3<double>(1.0, 0.0, 0.0), kPi);
    }

    const Point3<double> end = frame.map(p2);
    const double segMinX = std::min(0.0, end.x());
    const double segMaxX = std::max(0.0, end.x());
    const double segMinY = std::min(0.0, end.y());
    const double segMaxY = std::max(0.0, end.y());

    for (const auto& target : targets) {
        if (!target)
            continue;
        const BoundingBox<double> box = target->getBoundingBox();
        if (box.invalid())
            continue;
        std::vector<Point3<double>> corners;
        box.corners(corners);
        BoundingBox<double> local;
        for (const Point3<double>& c : corners)
            local.expandBy(frame.map(c));
        if (local.max.z() < 0.0 || local.invalid())
            continue;
        if (local.max.x() < segMinX || local.min.x() > segMaxX || local.max.y() < segMinY
            || local.min.y() > segMaxY)
            continue;
        for (std::uint64_t key : target->triangleKeys()) {
            const SnapTriangle t = target->triangle(key);
            const Point3<double> a = frame.map(target->getVertexByKey(t.vertex[0]));
            const Point3<double> b = frame.map(target->getVertexByKey(t.vertex[1]));
            const Point3<double> c = frame.map(target->getVertexByKey(t.vertex[2]));
            if (a.z() < 0.0 && b.z() < 0.0 && c.z() < 0.0)
                continue;
            const double corners2D[6] = {a.x(), a.y(), b.x(), b.y(), c.x(), c.y()};
            if (segmentOverlapsTriangleExactly(end.x(), end.y(), corners2D)) {
                facing.insert(key1);
                facing.insert(key2);
                return true;
            }
        }
    }
    return false;
}

} // namespace nquarex::model::geo::geo_shapes
