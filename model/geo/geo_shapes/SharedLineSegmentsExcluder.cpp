#include "model/geo/geo_shapes/SharedLineSegmentsExcluder.h"

#include "base/qt/progress/AbstractProgress.h"
#include "model/geo/geo_shapes/SnapPolylines.h"
#include "model/inc/NullKey.h"

#include <QObject>

namespace nquarex::model::geo::geo_shapes {

SharedSegment::SharedSegment(
    const SnapPolylines& line, std::size_t polylineIndex, std::uint64_t ordinal, double tol)
    : id(ordinal)
    , tolerance(tol)
{
    if (polylineIndex >= line.numberPolylines())
        return;
    const std::vector<std::uint64_t> keys = line.polyline(polylineIndex);
    if (keys.size() < 2)
        return;
    startPoint = line.getVertexByKey(keys.front());
    endPoint = line.getVertexByKey(keys.back());
    const Point3<double> second = line.getVertexByKey(keys[1]);
    const Point3<double> secondLast = line.getVertexByKey(keys[keys.size() - 2]);
    const Point3<double> startNormal = startPoint - second;
    const Point3<double> endNormal = endPoint - secondLast;
    startPlane.setPlane(startNormal, startPoint);
    endPlane.setPlane(endNormal, endPoint);
    const Point3<double> zero(0.0, 0.0, 0.0);
    valid = !(startNormal == zero) && !(endNormal == zero);
}

SharedLineSegmentsExcluder::SharedLineSegmentsExcluder(
    std::vector<std::shared_ptr<const SnapPolylines>> lines, double tolerance)
    : m_lines(std::move(lines))
    , m_tolerance(tolerance)
{
}

SharedLineSegmentsExcluder::~SharedLineSegmentsExcluder() = default;

QList<SharedLineSegmentsExcluder::LinePair> SharedLineSegmentsExcluder::getLinePairsWithoutSharedSegments(
    const std::shared_ptr<const SnapPolylines>& sourceLine,
    const std::shared_ptr<const SnapPolylines>& targetLine, rkBase::AbstractProgress* progress)
{
    if (progress) {
        if (progress->is_cancelled())
            return {};
        progress->set_caption(QObject::tr("Excluding shared segments of source/target lines"));
    }
    std::uint64_t counter = 0;
    for (const auto& line : m_lines) {
        if (!line)
            continue;
        for (std::size_t p = 0; p < line->numberPolylines(); ++p) {
            auto segment = std::make_shared<SharedSegment>(*line, p, counter, m_tolerance);
            if (segment->valid) {
                m_sharedSegments.append(segment);
                ++counter;
            }
        }
    }
    if (m_sharedSegments.isEmpty() || !sourceLine || !targetLine)
        return {};
    const auto source = checkLineRunsInSameDirection(sourceLine);
    const auto target = checkLineRunsInSameDirection(targetLine);
    m_sourceSections = getUniqueLineSections(source);
    m_targetSections = getUniqueLineSections(target);
    return matchPairsOfLines();
}

std::shared_ptr<const SnapPolylines> SharedLineSegmentsExcluder::checkLineRunsInSameDirection(
    const std::shared_ptr<const SnapPolylines>& line) const
{
    if (m_lines.empty() || !m_lines.front() || m_lines.front()->numberPolylines() == 0
        || line->numberPolylines() == 0)
        return line;
    const std::vector<std::uint64_t> reference = m_lines.front()->polyline(0);
    const std::vector<std::uint64_t> own = line->polyline(0);
    if (reference.empty() || own.empty())
        return line;
    const Point3<double> a = m_lines.front()->getVertexByKey(reference.back())
        - m_lines.front()->getVertexByKey(reference.front());
    const Point3<double> b = line->getVertexByKey(own.back()) - line->getVertexByKey(own.front());
    if (a.dotProduct(b) < 0.0) {
        std::shared_ptr<SnapPolylines> reversed = line->clone();
        reversed->reverse();
        return reversed;
    }
    return line;
}

SharedLineSegmentsExcluder::Sections SharedLineSegmentsExcluder::getUniqueLineSections(
    const std::shared_ptr<const SnapPolylines>& line) const
{
    Sections result;
    if (!line || line->numberPolylines() == 0)
        return result;
    const std::vector<std::uint64_t> keys = line->polyline(0);
    const std::size_t n = keys.size();
    if (n == 0)
        return result;
    auto lastVertex
        = [](const SnapPolylines& section) { return section.getVertexByIndex(section.numberVertices() - 1); };

    std::shared_ptr<SnapPolylines> current = line->createEmpty();
    Point3<double> prev = line->getVertexByKey(keys[0]);
    current->addVertex(prev);
    std::size_t i = 1;
    while (i < n) {
        const Point3<double> cur = line->getVertexByKey(keys[i]);
        const SharedSegment* match = nullptr;
        Point3<double> h;
        for (const auto& segment : m_sharedSegments) {
            Point3<double> crossing;
            if (segment->startPlane.intersectSegment(prev, cur, crossing, segment->tolerance)
                && crossing.samePoint(segment->startPoint, segment->tolerance)) {
                match = segment.get();
                h = crossing;
                break;
            }
        }
        if (!match) {
            current->addVertex(cur);
            prev = cur;
            ++i;
            continue;
        }
        if (current->numberVertices() > 0 && !h.samePoint(lastVertex(*current), m_tolerance))
            current->addVertex(h);
        if (current->numberVertices() > 1)
            result[match->id] = current;
        current = line->createEmpty();

        // Skip along the line to where it leaves the shared stretch. The
        // vertex beyond the end plane at which the crossing is found starts
        // the new section after the crossing point, so that no vertex of the
        // line between two stretches is lost.
        Point3<double> p = h;
        std::size_t j = i;
        while (j < n) {
            const Point3<double> q = line->getVertexByKey(keys[j]);
            Point3<double> e;
            if (match->endPlane.value(q) >= 0.0 && match->endPlane.intersectSegment(p, q, e, match->tolerance)
                && e.samePoint(match->endPoint, match->tolerance)) {
                current->addVertex(e);
                prev = e;
                if (!q.samePoint(e, m_tolerance)) {
                    current->addVertex(q);
                    prev = q;
                }
                break;
            }
            p = q;
            ++j;
        }
        i = j + 1;
    }
    if (current->numberVertices() > 1)
        result[NULL_KEY] = current;
    return result;
}

QList<SharedLineSegmentsExcluder::LinePair> SharedLineSegmentsExcluder::matchPairsOfLines() const
{
    QList<LinePair> pairs;
    for (const auto& [key, section] : m_sourceSections) {
        const auto it = m_targetSections.find(key);
        if (it != m_targetSections.end())
            pairs.append(LinePair(section, it->second));
    }
    return pairs;
}

} // namespace nquarex::model::geo::geo_shapes
