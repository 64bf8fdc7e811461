#include "model/geo/geo_shapes/SnapEdgeOverlap.h"
#include "model/geo/geo_shapes/SnapMesh.h"
#include "model/geo/geo_shapes/SnapPolylineBuilder.h"
#include "model/geo/geo_shapes/SnapToSurface.h"
#include "model/inc/Matrix4x4.h"
#include "model/inc/NullKey.h"

#include "base/qt/AbstractProgress.h"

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
    const std::vector<std::uint64_t>& ring = rings.front();
    const std::size_t n = ring.size();
    auto distance = [&mesh](std::uint64_t a, std::uint64_t b) {
        return mesh->getVertexByKey(a).distance_between(mesh->getVertexByKey(b));
    };
    double ringLength = 0.0;
    for (std::size_t i = 1; i < n; ++i)
        ringLength += distance(ring[i - 1], ring[i]);

    // The arc's two ends: a later selected key replaces the end while the
    // stretch just crossed is shorter than the rest of the ring after it;
    // otherwise the arc runs the other way round and that key starts it.
    bool haveStart = false;
    bool haveEnd = false;
    std::uint64_t start = NULL_KEY;
    std::uint64_t end = NULL_KEY;
    double gap = 0.0;
    double walked = 0.0;
    std::vector<std::uint64_t> selected;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0)
            gap += distance(ring[i - 1], ring[i]);
        if (!keys.contains(ring[i]))
            continue;
        selected.push_back(ring[i]);
        if (!haveStart) {
            start = ring[i];
            haveStart = true;
            walked += gap;
            gap = 0.0;
        } else if (!haveEnd || ringLength - walked - gap > gap) {
            end = ring[i];
            haveEnd = true;
            walked += gap;
            gap = 0.0;
        } else {
            start = ring[i];
            break;
        }
    }
    if (!haveStart || !haveEnd)
        return false;

    std::vector<std::vector<std::uint64_t>> sections;
    std::vector<std::uint64_t> current;
    for (std::size_t i = 0; i < n; ++i) {
        current.push_back(ring[i]);
        if (ring[i] == start || ring[i] == end) {
            sections.push_back(current);
            current.assign(1, ring[i]);
        } else if (i == n - 1) {
            sections.push_back(current);
        }
    }
    const std::vector<std::uint64_t> inner = sections.size() > 1 ? sections[1] : std::vector<std::uint64_t>();
    std::vector<std::uint64_t> outer;
    if (sections.size() >= 3)
        outer = sections[2];
    if (!sections.empty())
        outer.insert(outer.end(), sections[0].begin(), sections[0].end());

    selected.erase(std::remove_if(selected.begin(), selected.end(),
                       [start, end](std::uint64_t k) { return k == start || k == end; }),
        selected.end());
    const std::vector<std::uint64_t>* chosen = nullptr;
    if (!selected.empty()) {
        const std::set<std::uint64_t> outerKeys(outer.begin(), outer.end());
        const bool outerHoldsAll = std::all_of(selected.begin(), selected.end(),
            [&outerKeys](std::uint64_t k) { return outerKeys.count(k) > 0; });
        chosen = (!outer.empty() && outerHoldsAll) ? &outer : &inner;
    } else {
        chosen = inner.size() < outer.size() ? &inner : &outer;
    }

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
