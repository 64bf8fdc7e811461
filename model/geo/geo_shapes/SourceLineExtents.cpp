#include "model/geo/geo_shapes/SourceLineExtents.h"

#include "base/qt/progress/AbstractProgress.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/geo/geo_shapes/SnapPolylines.h"

#include <QObject>

#include <cmath>
#include <map>
#include <set>

namespace nquarex::model::geo::geo_shapes {

namespace {
struct Crossing
{
    Point3<double> point;
    std::size_t polyline;
    std::size_t position; // the crossing lies after this position of its polyline
    bool atVertex; // the crossing is one of the segment's own ends
};

// Every crossing of the line's segments with the plane (ends included).
std::vector<Crossing> crossingsWithPlane(const SnapPolylines& line, const Plane3D& plane)
{
    std::vector<Crossing> crossings;
    for (std::size_t p = 0; p < line.numberPolylines(); ++p) {
        const std::vector<std::uint64_t> keys = line.polyline(p);
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
            const Point3<double> a = line.getVertexByKey(keys[i]);
            const Point3<double> b = line.getVertexByKey(keys[i + 1]);
            Point3<double> out;
            if (plane.intersectSegment(a, b, out, 0.0))
                crossings.push_back({out, p, i, out.samePoint(a, 1e-6) || out.samePoint(b, 1e-6)});
        }
    }
    return crossings;
}
} // namespace

SourceLineExtents::~SourceLineExtents() = default;

bool SourceLineExtents::trimLineToExtents(
    const std::shared_ptr<SnapPolylines>& line, rkBase::AbstractProgress* progress) const
{
    if (progress) {
        if (progress->is_cancelled())
            return false;
        progress->set_caption(QObject::tr("Trimming Target Line tO Source Extents"));
    }
    if (!line || !m_sourceLine)
        return false;
    const std::uint64_t n = m_sourceLine->numberVertices();
    if (n < 2 || m_sourceLine->numberPolylines() == 0)
        return false;
    const std::vector<std::uint64_t> firstPolyline = m_sourceLine->polyline(0);
    const std::vector<std::uint64_t> lastPolyline
        = m_sourceLine->polyline(m_sourceLine->numberPolylines() - 1);
    if (firstPolyline.empty() || lastPolyline.empty())
        return false;
    const Point3<double> first = m_sourceLine->getVertexByKey(firstPolyline.front());
    const Point3<double> second = m_sourceLine->getVertexByIndex(1);
    const Point3<double> secondLast = m_sourceLine->getVertexByIndex(n - 2);
    const Point3<double> last = m_sourceLine->getVertexByKey(lastPolyline.back());
    const Plane3D startPlane(first - second, first);
    const Plane3D endPlane(last - secondLast, last);

    insertSourceLineEndPoint(line, startPlane, first);
    insertSourceLineEndPoint(line, endPlane, last);

    const std::vector<std::uint64_t> keys = line->vertexKeys();
    std::set<std::uint64_t> marked;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (progress) {
            if (progress->is_cancelled())
                break;
            progress->set_progress(int(double(index) * 100.0 / double(keys.size())));
        }
        const Point3<double> p = line->getVertexByKey(keys[index]);
        const double s = startPlane.value(p);
        const double e = endPlane.value(p);
        const bool between = s < 0.0 && e < 0.0;
        const bool onEndPlane = std::fabs(s) <= 0.001 || std::fabs(e) <= 0.001;
        if (!between && !onEndPlane)
            marked.insert(keys[index]);
    }
    if (!marked.empty())
        line->removeVerticesByKey(marked);
    return true;
}

void SourceLineExtents::insertSourceLineEndPoint(
    const std::shared_ptr<SnapPolylines>& line, const Plane3D& plane, const Point3<double>& endPoint) const
{
    // A crossing at one of the line's own vertices needs no new vertex (it
    // would be a duplicate, found once by each segment that meets there). A
    // crossing goes into the polyline it was found in; later positions of
    // that polyline move up by one for each vertex inserted before them.
    std::map<std::size_t, std::size_t> inserted;
    for (const Crossing& c : crossingsWithPlane(*line, plane)) {
        if (c.atVertex || !c.point.samePoint(endPoint, 1e-6))
            continue;
        const std::size_t shift = inserted[c.polyline];
        line->addVertexAfter(c.point, c.position + shift, c.polyline);
        ++inserted[c.polyline];
    }
}

} // namespace nquarex::model::geo::geo_shapes
