// Bisectors of fault-bend folds and flow paths as polylines of the model.
#include "model/utilities/GeoShapeUtilities.h"

#include "base/core/gdfVertex.h"
#include "base/core/rk2DBisector.h"
#include "base/core/rk2DBisectorSet.h"
#include "base/core/rkFlowPath.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include <cmath>

namespace nquarex::model {

using geo::geo_shapes::GeoPolylineCollection;

namespace {

// Bisectors of this type carry no line of their own.
constexpr int kSkippedBisectorType = 5;

bool insideXY(const Point3<double>& p, const BoundingBox<double>& box)
{
    return p.x() >= box.min.x() && p.x() <= box.max.x() && p.y() >= box.min.y() && p.y() <= box.max.y();
}

// Moves top along base -> top onto the box's edge it runs towards.
Point3<double> clipToBox(const Point3<double>& base, Point3<double> top, const BoundingBox<double>& box)
{
    const double dx = top.x() - base.x();
    const double dy = top.y() - base.y();
    if (dy < 0.0)
        top.setY(box.min.y());
    else if (dy > 0.0)
        top.setY(box.max.y());
    if (dy != 0.0) {
        top.setX(base.x() + (top.y() - base.y()) * dx / dy);
        if (top.x() < box.min.x())
            top.set(box.min.x(), base.y() - (base.x() - box.min.x()) * dy / dx, top.z());
        if (top.x() > box.max.x())
            top.set(box.max.x(), base.y() - (base.x() - box.max.x()) * dy / dx, top.z());
    } else if (dx < 0.0) {
        top.setX(box.min.x());
    } else if (dx > 0.0) {
        top.setX(box.max.x());
    }
    return top;
}

} // namespace

bool GeoShapeUtilities::generateBisectors(
    rk2DBisectorSet& set, const std::shared_ptr<GeoPolylineCollection>& line, const BoundingBox<double>& box)
{
    if (!line || line->numberPolylines() == 0 || line->numberVertices() <= 2)
        return false;
    std::vector<gdfVertex> points;
    points.reserve(line->numberVertices());
    for (std::uint64_t i = 0; i < line->numberVertices(); ++i) {
        const Point3<double>& p = line->getVertexByIndex(i);
        points.emplace_back(p.x(), p.y(), p.z());
    }
    return set.generateBisectors(
        points, gdfVertex(box.min.x(), box.min.y(), 0.0), gdfVertex(box.max.x(), box.max.y(), 0.0));
}

void GeoShapeUtilities::convertBisectors(
    rk2DBisectorSet& set, rkx::side side, std::shared_ptr<GeoPolylineCollection>& line, const BoundingBox<double>& box)
{
    line = std::make_shared<GeoPolylineCollection>();
    const std::vector<rk2DBisector>& bisectors = side == rkx::leftSide ? set.getLeftBisectors() : set.getRightBisectors();
    const double reach = (box.max.x() - box.min.x()) + (box.max.y() - box.min.y());
    int polyline = 0;
    for (const rk2DBisector& bisector : bisectors) {
        if (bisector.getType() == kSkippedBisectorType)
            continue;
        const Point3<double> base(bisector.getBase().x(), bisector.getBase().y(), 0.0);
        Point3<double> top(bisector.getTop().x(), bisector.getTop().y(), 0.0);
        const bool unconnected = bisector.getTopConnect() == -1;
        if (unconnected) {
            // An open bisector runs on across the whole box.
            const Point3<double> d = top - base;
            const double length = d.length();
            if (length > 0.0)
                top = base + d * (reach / length);
        }
        if (!insideXY(base, box))
            continue;
        if (unconnected || !insideXY(top, box))
            top = clipToBox(base, top, box);
        line->addVertexEnd(base, polyline);
        line->addVertexEnd(top, polyline);
        int next = polyline + 1;
        if (unconnected) {
            const gdfVertex& v = bisector.getRealNormalisedVector();
            const Point3<double> direction(v.x(), v.y(), v.z());
            const double length = direction.length();
            if (length > 0.0) {
                const Point3<double> second = clipToBox(base, base + direction * (reach / length), box);
                line->addVertexEnd(base, polyline + 1);
                line->addVertexEnd(second, polyline + 1);
                next = polyline + 2;
            }
        }
        polyline = next;
    }
}

std::shared_ptr<GeoPolylineCollection> GeoShapeUtilities::generateLineFromFlowPath(rkFlowPath& path, bool keepEnds)
{
    const std::vector<gdfVertex>& points = path.getFlowLine();
    if (points.empty())
        return {};
    auto line = std::make_shared<GeoPolylineCollection>();
    const std::size_t first = keepEnds ? 0 : 1;
    const std::size_t end = keepEnds ? points.size() : (points.size() >= 1 ? points.size() - 1 : 0);
    for (std::size_t i = first; i < end; ++i)
        line->addVertex(Point3<double>(points[i].x(), points[i].y(), points[i].z()));
    return line;
}

} // namespace nquarex::model
