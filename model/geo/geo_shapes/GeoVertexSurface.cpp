#include "model/geo/geo_shapes/GeoVertexSurface.h"

#include "model/geo/geo_shapes/ConstGeoVertexSurfaceVisitor.h"
#include "model/geo/geo_shapes/CutSurface.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexSurfaceVisitor.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullDeleter.h"
#include "model/inc/Section.h"
#include "housekeeping/ErrorProtocol.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

Point3<double> GeoVertexSurface::triangleNormal(
    const Point3<double>& a, const Point3<double>& b, const Point3<double>& c)
{
    const Point3<double> n = (b - a) ^ (c - a);
    const double length = n.length();
    if (std::fabs(length) <= 1e-5)
        return Point3<double>(0, 0, 1);
    return n / length;
}

bool GeoVertexSurface::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    if (auto* typed = dynamic_cast<ConstGeoVertexSurfaceVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<const GeoVertexSurface>(this, NullDeleter()), std::move(geo));
    return GeoVertexShape::accept(visitor, std::move(geo));
}

bool GeoVertexSurface::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    if (auto* typed = dynamic_cast<GeoVertexSurfaceVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<GeoVertexSurface>(this, NullDeleter()), std::move(geo));
    return GeoVertexShape::accept(visitor, std::move(geo));
}

std::shared_ptr<GeoPolylineCollection> GeoVertexSurface::cutSegment(
    const std::shared_ptr<const GeoPolylineCollection>& segment, const Point3<double>& direction) const
{
    return cutSegment(segment, direction, std::make_shared<CutSurface>());
}

std::shared_ptr<GeoPolylineCollection> GeoVertexSurface::cutSegment(
    const std::shared_ptr<const GeoPolylineCollection>& segment, const Point3<double>& direction,
    std::shared_ptr<CutSurface> cutSurface) const
{
    if (!segment || segment->numberVertices() < 2)
        return {};
    const Point3<double> p = segment->getVertexByIndex(0);
    const Point3<double> q = segment->getVertexByIndex(1);
    const double length = (q - p).length();
    if (length <= 0.0)
        return {};
    const Point3<double> normal = ((q - p) / length) ^ direction;
    if (normal.length() <= 1e-12)
        return {};
    return cutWithPlane(Plane3D(normal, p), std::move(cutSurface));
}


namespace {

// Pieces of a slice closer than this are one line.
constexpr double kJoinTolerance = 0.005;
const Point3<double> kDown(0.0, 0.0, -1.0);

std::shared_ptr<GeoPolylineCollection> segmentOf(const Point3<double>& a, const Point3<double>& b)
{
    auto segment = std::make_shared<GeoPolylineCollection>();
    segment->addVertexEnd(a, 0);
    segment->addVertexEnd(b, 0);
    return segment;
}

// The common end of the straight slices: trimmed to the band of the
// segment when asked, joined, and null when less than a line is left.
std::shared_ptr<GeoPolylineCollection> finishStraightSlice(std::shared_ptr<GeoPolylineCollection> cut,
    const std::shared_ptr<const GeoPolylineCollection>& segment, const Point3<double>& direction, bool trim)
{
    if (!cut)
        return {};
    if (trim) {
        bool oneSided = false;
        cut->trimInDirection(segment, direction, oneSided);
    }
    cut->joinPolyLines(kJoinTolerance);
    if (cut->numberVertices() < 2)
        return {};
    return cut;
}

} // namespace

std::shared_ptr<GeoPolylineCollection> GeoVertexSurface::sliceSurfaceWithTrace(
    const std::shared_ptr<const GeoPolylineCollection>& trace, const Point3<double>& direction, bool trim,
    bool join) const
{
    if (!trace || trace->numberPolylines() == 0 || trace->numberVertices() < 2)
        return {};
    if (trace->numberPolylines() > 1)
        return sliceSurfaceWithPolylineCollection(trace, direction, trim, join);

    if (!trace->isDogLeg()) {
        const auto segment = segmentOf(trace->getVertexByIndex(0), trace->getVertexByIndex(trace->numberVertices() - 1));
        return finishStraightSlice(cutSegment(segment, direction), segment, direction, trim);
    }

    auto result = std::make_shared<GeoPolylineCollection>();
    const auto& keys = trace->firstPolyline().getVertexKeys();
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Point3<double> a = trace->getVertexByKey(keys[i]);
        const Point3<double> b = trace->getVertexByKey(keys[i + 1]);
        auto piece = cutSegment(segmentOf(a, b), direction);
        if (!piece)
            continue;
        piece->trimOnVerticalPlane(a, b);
        if (piece->numberPolylines() == 0)
            continue;
        if (join && piece->numberPolylines() > 1)
            piece->joinAllPolyLines(kJoinTolerance);
        result->concat(std::shared_ptr<const GeoPolylineCollection>(piece));
    }
    result->joinPolyLines(kJoinTolerance);
    if (result->numberVertices() < 2)
        return {};
    return result;
}

std::shared_ptr<GeoPolylineCollection> GeoVertexSurface::sliceSurfaceWithTrace(
    const std::shared_ptr<const GeoPolylineCollection>& trace, const Point3<double>& direction, bool trim, bool join,
    std::shared_ptr<CutSurface> cutSurface) const
{
    if (!trace || trace->numberVertices() < 2)
        return {};
    if (!cutSurface)
        return sliceSurfaceWithTrace(trace, direction, trim, join);
    // A cut surface caches one plane: a dog-leg trace is cut along its chord.
    NQUAREX_CHECK_TEXT(!trace->isDogLeg(), "!traceShape->isDogLeg()");
    const auto segment = segmentOf(trace->getVertexByIndex(0), trace->getVertexByIndex(trace->numberVertices() - 1));
    return finishStraightSlice(cutSegment(segment, direction, std::move(cutSurface)), segment, direction, trim);
}

std::shared_ptr<GeoPolylineCollection> GeoVertexSurface::sliceSurfaceWithTrace(
    const std::shared_ptr<const GeoPolylineCollection>& trace, bool trim, bool join) const
{
    return sliceSurfaceWithTrace(trace, kDown, trim, join);
}

std::shared_ptr<GeoPolylineCollection> GeoVertexSurface::sliceSurfaceWithTrace(
    const std::shared_ptr<const GeoPolylineCollection>& trace, bool trim, bool join,
    std::shared_ptr<CutSurface> cutSurface) const
{
    return sliceSurfaceWithTrace(trace, kDown, trim, join, std::move(cutSurface));
}

std::shared_ptr<GeoPolylineCollection> GeoVertexSurface::sliceSurfaceWithPolylineCollection(
    const std::shared_ptr<const GeoPolylineCollection>& lines, const Point3<double>& direction, bool trim,
    bool join) const
{
    auto result = std::make_shared<GeoPolylineCollection>();
    if (!lines)
        return result;
    for (int i = 0; i < lines->numberPolylines(); ++i) {
        auto piece = std::make_shared<GeoPolylineCollection>();
        piece->setDogLeg(lines->isDogLeg());
        for (const std::uint64_t key : lines->getPolyline(i).getVertexKeys())
            piece->addVertexEnd(lines->getVertexByKey(key), 0);
        if (piece->numberVertices() == 0)
            continue;
        const auto slice = sliceSurfaceWithTrace(piece, direction, trim, join);
        if (!slice || slice->numberPolylines() == 0)
            continue;
        for (const std::uint64_t key : slice->firstPolyline().getVertexKeys())
            result->addVertexEnd(slice->getVertexByKey(key), i);
    }
    return result;
}

std::shared_ptr<GeoPolylineCollection> GeoVertexSurface::sliceSurfaceWithSectionTrace(
    const std::shared_ptr<Section>& section) const
{
    if (!section)
        return {};
    return sliceSurfaceWithTrace(section->traceLineShape(), kDown, false, false);
}

std::shared_ptr<GeoPolylineCollection> GeoVertexSurface::sliceSurfaceWithSectionTrace(
    const std::shared_ptr<Section>& section, std::shared_ptr<CutSurface> cutSurface) const
{
    if (!section)
        return {};
    return sliceSurfaceWithTrace(section->traceLineShape(), kDown, false, false, std::move(cutSurface));
}

std::shared_ptr<GeoPolylineCollection> GeoVertexSurface::projectLine(
    const std::shared_ptr<const GeoPolylineCollection>& line, const Point3<double>& direction, bool join) const
{
    if (!line)
        return {};
    const double tolerance = line->length() * 0.0004;
    auto copy = std::shared_ptr<GeoPolylineCollection>(static_cast<GeoPolylineCollection*>(line->clone()));
    copy->simplify(tolerance);
    copy->initIsDogLeg(0.002);
    auto result = sliceSurfaceWithTrace(copy, direction, true, join);
    if (!result || result->numberPolylines() == 0 || result->numberVertices() == 0 || line->isClosed()
        || line->numberVertices() == 0)
        return result;
    // The cut runs whichever way the plane meets the surface first; the
    // projection must run the way the line was drawn.
    const Point3<double> a = line->getVertexByIndex(line->numberVertices() - 1) - line->getVertexByIndex(0);
    const auto& last = result->lastPolyline().getVertexKeys();
    const auto& first = result->firstPolyline().getVertexKeys();
    if (first.empty() || last.empty())
        return result;
    const Point3<double> b = result->getVertexByKey(last.back()) - result->getVertexByKey(first.front());
    if (a * b < 0.0)
        result->flip();
    return result;
}

std::shared_ptr<GeoPolylineCollection> GeoVertexSurface::projectPolygon(
    const std::shared_ptr<const GeoPolygon>& polygon, const Point3<double>& direction) const
{
    if (!polygon)
        return {};
    const double tolerance = polygon->length() * 0.0004;
    auto copy = std::shared_ptr<GeoPolylineCollection>(static_cast<GeoPolylineCollection*>(polygon->clone()));
    copy->simplify(tolerance);
    auto result = sliceSurfaceWithTrace(copy, direction, false, true);
    if (result)
        result->simplify(tolerance);
    return result;
}

} // namespace nquarex::model::geo::geo_shapes
