#include "model/geo/geo_shapes/SnapToSurface.h"

#include "base/qt/progress/AbstractProgress.h"
#include "model/geo/geo_shapes/SharedLineSegmentsExcluder.h"
#include "model/geo/geo_shapes/SnapGeo.h"
#include "model/geo/geo_shapes/SnapMesh.h"
#include "model/geo/geo_shapes/SnapMeshBuilder.h"
#include "model/geo/geo_shapes/SnapPolylineBuilder.h"
#include "model/geo/geo_shapes/SnapPolylines.h"
#include "model/geo/geo_shapes/SnapServices.h"
#include "model/geo/geo_shapes/SourceLineExtents.h"

#include <set>

namespace nquarex::model::geo::geo_shapes {

namespace {
constexpr double kIntersectionTolerance = 0.001;
constexpr double kJoiningFactor = 1.0;
constexpr double kSurfaceTolerance = 0.001;
} // namespace

SnapToSurface::SnapToSurface(Model* model, rkBase::AbstractProgress* progress)
    : SnapToSurface(model, progress, SnapServices::instanceFor(model))
{
}

SnapToSurface::SnapToSurface(
    Model* model, rkBase::AbstractProgress* progress, std::shared_ptr<SnapServices> services)
    : m_model(model)
    , m_progress(progress)
    , m_services(std::move(services))
{
}

SnapToSurface::~SnapToSurface() = default;

bool SnapToSurface::cancelled() const
{
    return m_progress && m_progress->is_cancelled();
}

bool SnapToSurface::createSurfaceFromSourceToTargets(std::shared_ptr<SnapGeo> source,
    const std::vector<std::shared_ptr<SnapGeo>>& targets, std::shared_ptr<SnapMeshBuilder>& surface,
    std::shared_ptr<SnapPolylineBuilder>& sourceEdge, std::shared_ptr<SnapPolylineBuilder>& targetLine,
    TargetLines& targetLines, const KeySet& sourceTriangles, bool* stop)
{
    auto fail = [this, stop]() {
        if (m_progress)
            m_progress->finish_progress();
        if (stop)
            *stop = true;
        return false;
    };
    auto halted = [this, stop]() { return (stop && *stop) || cancelled(); };

    if (halted() || !m_services || !sourceEdge || !targetLine)
        return fail();
    if (!trimSourceToTargets(source, targets))
        return fail();
    if (halted() || !createAllTargetLines(targets, targetLines))
        return fail();
    if (halted() || !combineTargetLines(targetLine, targetLines))
        return fail();

    std::vector<std::shared_ptr<const SnapMesh>> targetMeshes;
    for (const auto& target : targets)
        targetMeshes.push_back(target ? target->mesh() : nullptr);

    const std::shared_ptr<const SnapMesh> sourceMesh = m_updatedSource ? m_updatedSource->mesh() : nullptr;
    bool haveEdge = false;
    if (!halted())
        haveEdge = getSourceEdgeFacingTarget(sourceMesh, targetMeshes, sourceEdge, sourceTriangles);
    if (!haveEdge && !addWholeSurfaceEdgeToBuilder(sourceMesh, sourceEdge, false))
        return fail();

    if (sourceEdge->numberVertices() > 2 && sourceEdge->polylineShape() && targetLine->polylineShape())
        SourceLineExtents(sourceEdge->polylineShape())
            .trimLineToExtents(targetLine->polylineShape(), nullptr);

    if (halted())
        return fail();
    if (createSurfaceFromEdgeToEdge(surface, sourceEdge->polylineShape(), targetLine->polylineShape()))
        return true;
    return fail();
}

bool SnapToSurface::trimSourceToTargets(
    std::shared_ptr<SnapGeo>& source, const std::vector<std::shared_ptr<SnapGeo>>& targets)
{
    m_sourceTrimmed = false;
    if (!source || !source->isMeshSurface() || targets.empty() || !m_services)
        return false;
    m_updatedSource = source;
    for (const auto& target : targets) {
        const std::shared_ptr<SnapMesh> targetMesh = target ? target->mesh() : nullptr;
        if (!targetMesh)
            continue;
        auto [cutLine, pieces]
            = m_services->cut_surface_with_surface(m_updatedSource, *targetMesh, kIntersectionTolerance);
        if (pieces.size() >= 2) {
            std::shared_ptr<SnapMeshBuilder> picked;
            std::size_t most = 0;
            for (const auto& piece : pieces) {
                const auto mesh = piece ? piece->triangleMeshShape() : nullptr;
                const std::size_t count = mesh ? mesh->triangleKeys().size() : 0;
                if (count > most) {
                    most = count;
                    picked = piece;
                }
            }
            if (picked) {
                if (auto geo = picked->finish_unattached())
                    m_updatedSource = geo;
                m_sourceTrimmed = true;
                if (cutLine && cutLine->polylineShape())
                    m_cutLines.push_back(cutLine->polylineShape());
            }
        } else if (pieces.size() == 1) {
            m_sourceTrimmed = true;
            if (cutLine && cutLine->polylineShape())
                m_cutLines.push_back(cutLine->polylineShape());
        }
    }
    return true;
}

bool SnapToSurface::createAllTargetLines(
    const std::vector<std::shared_ptr<SnapGeo>>& targets, TargetLines& targetLines)
{
    if (targets.empty() || !m_updatedSource || !m_services)
        return false;
    const BoundingBox<double> sourceBox = m_updatedSource->bounding_box();
    BoundingBox<double> united = sourceBox;
    for (const auto& target : targets) {
        if (target)
            united.expandBy(target->bounding_box());
    }
    std::shared_ptr<SnapGeo> extended = m_updatedSource;
    if (!(united == sourceBox)) {
        std::shared_ptr<SnapMeshBuilder> builder = m_services->extendSurfaceToBBox(m_updatedSource, united);
        if (!builder)
            builder = m_services->extendSurfaceToBBox(m_updatedSource, m_services->modelBoundingBox());
        if (!builder || builder->numberVertices() == 0 || cancelled())
            return false;
        extended = builder->finish_unattached();
        if (!extended)
            return false;
    }
    for (const auto& target : targets) {
        if (!target || targetLines.count(target->id()))
            continue;
        std::shared_ptr<SnapPolylineBuilder> line = m_services->createPolylineBuilder();
        if (!createTargetLine(extended, target->mesh(), line) || cancelled())
            return false;
        targetLines[target->id()] = line;
    }
    return targetLines.size() == targets.size();
}

bool SnapToSurface::createTargetLine(std::shared_ptr<const SnapGeo> source,
    std::shared_ptr<const SnapMesh> target, std::shared_ptr<SnapPolylineBuilder>& line)
{
    if (!m_services || !source || !target)
        return false;
    const std::shared_ptr<SnapMesh> sourceMesh = source->mesh();
    if (!sourceMesh)
        return false;
    line = m_services->intersect_surface_with_surface(*sourceMesh, *target, kIntersectionTolerance);
    if (cancelled())
        return false;
    if (!line || line->numberVertices() == 0 || !line->polylineShape())
        return false;
    const std::shared_ptr<SnapPolylines> shape = line->polylineShape();
    if (shape->numberPolylines() > 1)
        shape->joinPolyLines(1.0);
    if (shape->numberPolylines() > 1) {
        // Only the polyline with the most vertices remains (the first of equals).
        std::size_t longest = 0;
        std::size_t most = shape->polyline(0).size();
        for (std::size_t p = 1; p < shape->numberPolylines(); ++p) {
            const std::size_t size = shape->polyline(p).size();
            if (size > most) {
                most = size;
                longest = p;
            }
        }
        std::set<std::uint64_t> others;
        const std::vector<std::uint64_t> kept = shape->polyline(longest);
        const std::set<std::uint64_t> keptKeys(kept.begin(), kept.end());
        for (std::size_t p = 0; p < shape->numberPolylines(); ++p) {
            if (p == longest)
                continue;
            for (std::uint64_t k : shape->polyline(p)) {
                // A vertex shared with the kept polyline stays.
                if (!keptKeys.count(k))
                    others.insert(k);
            }
        }
        shape->removeVerticesByKey(others);
        shape->removeEmptyPolylines();
    }
    return shape->numberPolylines() == 1;
}

bool SnapToSurface::combineTargetLines(
    std::shared_ptr<SnapPolylineBuilder>& combined, TargetLines& targetLines)
{
    if (!combined)
        return false;
    combined->clear();
    combined->start(GeoId::null());
    const std::shared_ptr<SnapPolylines> shape = combined->polylineShape();
    if (!shape)
        return false;
    for (const auto& [id, builder] : targetLines) {
        const std::shared_ptr<SnapPolylines> lines = builder ? builder->polylineShape() : nullptr;
        if (!lines)
            continue;
        for (std::size_t p = 0; p < lines->numberPolylines(); ++p) {
            const std::vector<std::uint64_t> keys = lines->polyline(p);
            if (keys.empty())
                continue;
            shape->addPolyline();
            for (std::uint64_t k : keys)
                shape->addVertexEnd(lines->getVertexByKey(k));
        }
    }
    shape->joinAllPolyLines(0.005);
    return true;
}

bool SnapToSurface::createSurfaceFromEdgeToEdge(std::shared_ptr<SnapMeshBuilder>& surface,
    std::shared_ptr<SnapPolylines> sourceEdge, std::shared_ptr<SnapPolylines> targetLine)
{
    if (!m_services)
        return false;
    if (!m_sourceTrimmed || m_cutLines.empty()) {
        if (sourceEdge && targetLine && sourceEdge->numberVertices() > 0
            && targetLine->numberVertices() > 0) {
            surface = m_services->build_mesh_surface_from_lines(
                {sourceEdge, targetLine}, kJoiningFactor, true, false, kSurfaceTolerance);
        }
        return surface && surface->numberVertices() >= 1;
    }

    SharedLineSegmentsExcluder excluder(m_cutLines, 1e-6);
    const auto pairs = excluder.getLinePairsWithoutSharedSegments(sourceEdge, targetLine, nullptr);
    std::vector<std::shared_ptr<SnapGeo>> pieces;
    for (const auto& pair : pairs) {
        std::shared_ptr<SnapMeshBuilder> band = m_services->build_mesh_surface_from_lines(
            {pair.first, pair.second}, kJoiningFactor, true, true, kSurfaceTolerance);
        if (!band)
            continue;
        if (band->numberVertices() >= 1 && pairs.size() == 1) {
            surface = band;
        } else if (band->numberVertices() > 2) {
            if (auto geo = band->finish_unattached())
                pieces.push_back(geo);
        }
    }
    if (pieces.size() >= 2) {
        surface = m_services->mergeMeshes(pieces, true);
    } else if (pieces.size() == 1) {
        // Several stretches of which only one gave a mesh: that mesh is the
        // band (the surface builder would otherwise keep a stale result).
        surface = m_services->mergeMeshes(pieces, true);
    } else if (pairs.isEmpty() && m_updatedSource && surface) {
        surface->start(GeoId::null());
        return true;
    }
    return surface && surface->numberVertices() >= 1;
}

bool SnapToSurface::joinSurfacesWithVertexSelections(std::shared_ptr<SnapGeo> first, const KeySet& firstKeys,
    std::shared_ptr<SnapGeo> second, const KeySet& secondKeys, std::shared_ptr<SnapMeshBuilder>& result)
{
    if (!m_services || !first || !second)
        return false;
    std::shared_ptr<SnapPolylineBuilder> firstEdge = m_services->createPolylineBuilder();
    std::shared_ptr<SnapPolylineBuilder> secondEdge = m_services->createPolylineBuilder();
    if (!firstEdge || !secondEdge)
        return false;
    firstEdge->start(GeoId::null());
    if (!addSurfaceEdgeIncludingKeysToBuilder(first->mesh(), firstKeys, firstEdge))
        return false;
    secondEdge->start(GeoId::null());
    if (!addSurfaceEdgeIncludingKeysToBuilder(second->mesh(), secondKeys, secondEdge))
        return false;
    if (firstEdge->numberVertices() < 2 || secondEdge->numberVertices() < 2)
        return false;

    std::shared_ptr<SnapMeshBuilder> bridge = m_services->createMeshBuilder();
    if (!bridge
        || !createSurfaceFromEdgeToEdge(bridge, firstEdge->polylineShape(), secondEdge->polylineShape())
        || bridge->numberVertices() == 0)
        return false;
    const std::shared_ptr<SnapGeo> bridgeGeo = bridge->finish_unattached();
    if (!bridgeGeo)
        return false;
    result = m_services->mergeMeshes({first, bridgeGeo, second}, true);
    if (result) {
        if (const auto mesh = result->triangleMeshShape())
            mesh->fixComplexOrientations();
    }
    return result && result->numberVertices() >= 1;
}

} // namespace nquarex::model::geo::geo_shapes
