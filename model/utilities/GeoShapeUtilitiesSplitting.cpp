// Polygon splitting by a cutting line: arcs of rings, their closing along
// the line, holes put back into the pieces, and the filtering of results.
#include "model/utilities/GeoShapeUtilities.h"

#include "base/core/gdfVertex.h"
#include "base/core/rk2DTools.h"
#include "model/geo/GeoPolygonSplitInfo.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/Geo.h"

#include <cmath>

namespace nquarex::model {

using geo::GeoPolygonSplitInfo;
using geo::geo_shapes::GeoPolygon;
using geo::geo_shapes::GeoPolylineCollection;

double GeoShapeUtilities::m_polygonAreaPercentTolerance = 1000.0;

namespace {

std::vector<gdfVertex> vertices2D(const GeoPolylineCollection& line)
{
    std::vector<gdfVertex> out;
    out.reserve(line.numberVertices());
    for (std::uint64_t i = 0; i < line.numberVertices(); ++i) {
        const Point3<double>& p = line.getVertexByIndex(i);
        out.emplace_back(p.x(), p.y(), p.z());
    }
    return out;
}

// The side of the cutting line on which the middle vertex of a piece lies.
rkx::side sideOf(const GeoPolylineCollection& cut, const GeoPolylineCollection& piece)
{
    const Point3<double>& p = piece.getVertexByIndex(piece.numberVertices() / 2);
    return rk2DTools::getSideOfLine(vertices2D(cut), gdfVertex(p.x(), p.y(), p.z()), 0.01);
}

GeoId idOf(const std::shared_ptr<Geo>& geo)
{
    return geo ? geo->id() : GeoId();
}

// A polygon of one ring of source, looked up by the ring's keys in order.
std::shared_ptr<GeoPolygon> ringPolygon(const GeoPolygon& source, int ring)
{
    auto polygon = std::make_shared<GeoPolygon>();
    for (const std::uint64_t key : source.polylineKeys(ring))
        polygon->addVertexEnd(key, source.getVertexByKey(key), 0);
    return polygon;
}

} // namespace

GeoPolygonSplitInfo GeoShapeUtilities::splitPolygonWithLine(const std::shared_ptr<GeoPolygon>& ring,
    const std::shared_ptr<Geo>& geo, const std::shared_ptr<GeoPolylineCollection>& cut)
{
    if (!ring || !cut || cut->numberVertices() < 2)
        return {};
    for (std::uint64_t k = 1; k < cut->numberVertices(); ++k) {
        const auto piece = ring->handleIntersection(cut->getVertexByIndex(k - 1), cut->getVertexByIndex(k));
        if (!piece || piece->numberVertices() <= 3)
            continue;
        piece->justifyLine(GeoPolylineCollection::INCREASING_X, true);
        GeoPolygonSplitInfo first(piece, geo);
        first.m_firstCutSegment = std::int64_t(k);
        first.m_lastCutSegment = std::int64_t(k);
        return first;
    }
    return {};
}

bool GeoShapeUtilities::splitLineArrayWithLineSegment(
    GeoPolygonSplitInfo cut, QList<GeoPolygonSplitInfo>* arcs, Point3<double> start, Point3<double> end, int k)
{
    if (!arcs || arcs->size() > 100)
        return false;
    // Every arc split off in this pass refers to one placeholder geo with
    // the null identifier.
    const auto placeholder = std::make_shared<Geo>(nullptr, Geo::eTypeUnknown);
    bool result = false;
    const int count = arcs->size();
    for (int i = 0; i < count; ++i) {
        GeoPolygonSplitInfo arc = (*arcs)[i];
        if (!arc.m_line || std::dynamic_pointer_cast<GeoPolygon>(arc.m_line))
            continue;
        if (cut.m_line && idOf(cut.m_geo) == idOf(arc.m_geo))
            continue;
        const bool closed = arc.m_line->isClosed();
        const auto rest = arc.m_line->handleIntersection(start, end);
        if (!rest)
            continue;
        GeoPolygonSplitInfo next(rest, placeholder);
        next.m_firstCutSegment = arc.m_firstCutSegment;
        next.m_lastCutSegment = arc.m_lastCutSegment;
        next.m_generation = arc.m_generation + 1;
        if (rest->numberVertices() >= 1 && rest != arc.m_line && !closed) {
            arc.m_lastCutSegment = k;
            (*arcs)[i] = arc;
            next.m_firstCutSegment = k;
            arcs->append(next);
            result = true;
        }
    }
    return result;
}

bool GeoShapeUtilities::splitArrayWithLine1(GeoPolygonSplitInfo cut, QList<GeoPolygonSplitInfo>* arcs)
{
    if (!cut.m_line || cut.m_line->numberVertices() < 2 || !arcs || arcs->isEmpty())
        return false;
    const int before = arcs->size();
    for (std::uint64_t k = 1; k < cut.m_line->numberVertices(); ++k) {
        // One pass cuts each arc at one crossing; repeating catches arcs the
        // segment crosses several times.
        for (int pass = 0; pass < 10; ++pass) {
            if (!splitLineArrayWithLineSegment(
                    cut, arcs, cut.m_line->getVertexByIndex(k - 1), cut.m_line->getVertexByIndex(k), int(k)))
                break;
        }
    }
    return arcs->size() > before;
}

bool GeoShapeUtilities::getSplitPolygonsFromPart(const std::shared_ptr<Geo>& geo, const std::shared_ptr<Geo>& cutGeo,
    const std::shared_ptr<GeoPolylineCollection>& cut, const std::shared_ptr<GeoPolygon>& ring,
    const std::shared_ptr<GeoPolygon>& workRing, std::vector<GeoPolygonSplitInfo>& out)
{
    if (!ring || !cut)
        return false;
    ring->removeDuplicateAdjacentVertices(0.005);
    if (onOneSide(cut, workRing, 0.01))
        return false;
    const GeoPolygonSplitInfo first = splitPolygonWithLine(ring, geo, cut);
    if (!first.m_line || first.m_line == ring)
        return false;
    QList<GeoPolygonSplitInfo> arcs;
    arcs.append(first);
    splitArrayWithLine1(GeoPolygonSplitInfo(cut, cutGeo), &arcs);
    for (const GeoPolygonSplitInfo& arc : arcs) {
        // An arc that runs along the cutting line is a sliver, not a piece.
        if (!cut->totallWithinSetDistance(arc.m_line, 2.0))
            out.push_back(arc);
    }
    return !out.empty();
}

std::shared_ptr<GeoPolygon> GeoShapeUtilities::createPolygon(
    GeoPolygonSplitInfo arc, const std::shared_ptr<GeoPolylineCollection>& cut, const std::shared_ptr<GeoPolygon>& reference)
{
    auto polygon = std::make_shared<GeoPolygon>();
    const std::uint64_t n = arc.numberVertices();
    if (n < 2)
        return polygon;
    for (std::uint64_t i = 0; i < n; ++i)
        polygon->addVertexFront(arc.getVertexByIndex(i));
    polygon->copySection(cut, arc.getVertexByIndex(0), arc.getVertexByIndex(n - 1), int(arc.m_firstCutSegment),
        int(arc.m_lastCutSegment), reference);
    return polygon;
}

bool GeoShapeUtilities::getSplitPolygons(const std::shared_ptr<Geo>& geo, const std::shared_ptr<AbstractGeoShape>& shape,
    const std::shared_ptr<Geo>& cutGeo, const std::shared_ptr<GeoPolylineCollection>& cut,
    std::vector<std::shared_ptr<GeoPolygon>>& out, bool onSection)
{
    const auto source = std::dynamic_pointer_cast<GeoPolygon>(shape);
    if (!source || !cut)
        return false;
    const std::shared_ptr<GeoPolygon> work(static_cast<GeoPolygon*>(source->clone()));
    std::shared_ptr<GeoPolygon> reference = work;
    if (!onSection) {
        // The geo's own 3D polygon in the map frame of the working polygon.
        const auto own = geo ? std::dynamic_pointer_cast<GeoPolygon>(geo->shape()) : nullptr;
        if (!own)
            return false;
        reference.reset(static_cast<GeoPolygon*>(own->clone()));
        for (std::uint64_t i = 0; i < reference->numberVertices(); ++i) {
            Point3<double> p = reference->getVertexByIndex(i);
            p.setY(-p.y());
            reference->setVertexByIndex(i, p);
        }
    }
    // Turn each ring on its own: reverse() swaps points across the whole
    // vertex order and would mix the rings of a polygon with holes.
    if (!reference->clockwise())
        for (int r = 0; r < reference->numberPolylines(); ++r)
            reference->reversePolyline(r);
    const double minimumArea = reference->area() / m_polygonAreaPercentTolerance;

    std::vector<std::shared_ptr<GeoPolygon>> outer, holes;
    std::vector<rkx::side> outerSides, holeSides;
    for (int r = 0; r < reference->numberPolylines(); ++r) {
        const auto ringA = ringPolygon(*reference, r);
        // The working ring keeps its own keys: the two polygons may differ in
        // vertex count (an edited map form against the 3D polygon), and the
        // working ring is read only for its sides and as a whole hole.
        const auto ringB = ringPolygon(*work, r);
        std::vector<GeoPolygonSplitInfo> arcs;
        const bool split = getSplitPolygonsFromPart(geo, cutGeo, cut, ringA, ringB, arcs);
        if (split && arcs.size() >= 2) {
            for (const GeoPolygonSplitInfo& arc : arcs) {
                const auto piece = createPolygon(arc, cut, reference);
                piece->setClosed(true);
                piece->removeDuplicateAdjacentVertices(0.005);
                if (piece->numberVertices() < 3)
                    continue;
                const rkx::side side = sideOf(*cut, *piece);
                if (piece->area() < minimumArea)
                    continue;
                (r == 0 ? outer : holes).push_back(piece);
                (r == 0 ? outerSides : holeSides).push_back(side);
            }
        }
        if (arcs.empty() && r > 0 && ringB->numberVertices() > 0) {
            holes.push_back(ringB);
            holeSides.push_back(sideOf(*cut, *ringB));
        }
    }
    reconstructPolygons(outer, holes, outerSides, holeSides);
    out.insert(out.end(), outer.begin(), outer.end());
    return !out.empty();
}

void GeoShapeUtilities::reconstructPolygons(const std::vector<std::shared_ptr<GeoPolygon>>& outer,
    std::vector<std::shared_ptr<GeoPolygon>> holes, std::vector<rkx::side> outerSides, std::vector<rkx::side> holeSides)
{
    for (std::size_t o = 0; o < outer.size() && o < outerSides.size(); ++o) {
        const std::vector<gdfVertex> outline = vertices2D(*outer[o]);
        const BoundingBox<double> box = outer[o]->getBoundingBox();
        const double reach = 2.0 * (box.max - box.min).length();
        int ring = 0;
        for (std::size_t h = 0; h < holes.size() && h < holeSides.size(); ++h) {
            if (holeSides[h] != outerSides[o])
                continue;
            const Point3<double> centre = holes[h]->getBoundingBox().center();
            if (!rk2DTools::vertexInsidePolygon(outline, gdfVertex(centre.x(), centre.y(), centre.z()), reach, 0.01))
                continue;
            ++ring;
            for (std::uint64_t i = 0; i < holes[h]->numberVertices(); ++i)
                outer[o]->addVertexEnd(holes[h]->getVertexByIndex(i), ring);
        }
    }
}

void GeoShapeUtilities::postProcessSplitShapes(std::vector<std::shared_ptr<GeoPolylineCollection>>& pieces,
    std::vector<std::vector<std::uint64_t>>& keys, double minimumLength)
{
    if (pieces.empty())
        return;
    const bool polygons = bool(std::dynamic_pointer_cast<GeoPolygon>(pieces.front()));
    std::vector<std::shared_ptr<GeoPolylineCollection>> kept;
    std::vector<std::vector<std::uint64_t>> keptKeys;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& piece = pieces[i];
        bool keep = false;
        if (!piece) {
            keep = false;
        } else if (polygons) {
            const auto polygon = std::dynamic_pointer_cast<GeoPolygon>(piece);
            keep = polygon && polygon->numberVertices() > 2 && polygon->area() >= 1.0;
        } else {
            const std::uint64_t n = piece->numberVertices();
            keep = n > 1;
            if (n == 2) {
                const auto& first = piece->polylineKeys(0);
                const auto& last = piece->polylineKeys(piece->numberPolylines() - 1);
                const Point3<double> a = first.empty() ? piece->getVertexByIndex(0) : piece->getVertexByKey(first.front());
                const Point3<double> b = last.empty() ? piece->getVertexByIndex(1) : piece->getVertexByKey(last.back());
                keep = !((b - a).length() < minimumLength);
            }
        }
        if (!keep)
            continue;
        kept.push_back(piece);
        if (i < keys.size())
            keptKeys.push_back(keys[i]);
    }
    if (!keys.empty() && kept.size() != pieces.size())
        keys.swap(keptKeys);
    pieces.swap(kept);
}

} // namespace nquarex::model
