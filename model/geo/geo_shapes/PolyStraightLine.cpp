#include "model/geo/geo_shapes/PolyStraightLine.h"

#include "base/core/MathConstantsDouble.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "utilities/Exception.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

namespace {
Point3<double>* vertexPointer(const GeoVertexShape& shape, std::uint64_t key)
{
    return const_cast<Point3<double>*>(&shape.getVertexByKey(key));
}

[[noreturn]] void throwEquidistant(const char* what)
{
    throw nquarex::Exception(0, what, "PolyStraightLine", 0);
}
} // namespace

PolyStraightLine::PolyStraightLine(const GeoVertexShape& shape, const std::vector<std::uint64_t>& keys)
{
    m_points.reserve(keys.size());
    for (std::uint64_t k : keys)
        m_points.push_back(vertexPointer(shape, k));
}

PolyStraightLine::PolyStraightLine(
    const std::shared_ptr<const GeoVertexShape>& shape, const std::vector<std::uint64_t>& keys)
    : PolyStraightLine(*shape, keys)
{
}

PolyStraightLine::PolyStraightLine(
    const std::shared_ptr<GeoVertexShape>& shape, const std::vector<std::uint64_t>& keys)
    : PolyStraightLine(*shape, keys)
{
}

PolyStraightLine::~PolyStraightLine() = default;

void PolyStraightLine::setVertex(const Point3<double>& p, int i)
{
    *m_points[std::size_t(i)] = p;
}

void PolyStraightLine::reverse()
{
    std::reverse(m_points.begin(), m_points.end());
}

void PolyStraightLine::segments(std::vector<StraightLine>& out) const
{
    out.clear();
    for (std::size_t i = 1; i < m_points.size(); ++i)
        out.emplace_back(*m_points[i - 1], *m_points[i]);
}

double PolyStraightLine::countedLength(const Point3<double>& a, const Point3<double>& b)
{
    if (a.samePoint(b, 1e-6))
        return 0.0;
    const double l = (b - a).length();
    return l > 1e-6 ? l : 0.0;
}

double PolyStraightLine::length() const
{
    double sum = 0.0;
    for (std::size_t i = 1; i < m_points.size(); ++i)
        sum += countedLength(*m_points[i - 1], *m_points[i]);
    return sum;
}

std::vector<double> PolyStraightLine::pointParametricValues() const
{
    std::vector<double> values;
    if (m_points.size() < 2)
        return values;
    const double total = length();
    if (!(total > 1e-6))
        return values;
    double running = 0.0;
    values.push_back(0.0);
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        running += countedLength(*m_points[i - 1], *m_points[i]);
        values.push_back(running / total);
    }
    values.back() = 1.0;
    return values;
}

bool PolyStraightLine::isPointOnCurve(const Point3<double>& p, double tol) const
{
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        if (StraightLine(*m_points[i - 1], *m_points[i]).isPointOnCurve(p, tol))
            return true;
    }
    return false;
}

int PolyStraightLine::curveSegmentIndex(double u, double tol) const
{
    const int n = numberVertices();
    if (n < 2)
        return -1;
    if (std::fabs(u) < tol)
        return 0;
    if (std::fabs(u - 1.0) < tol)
        return n - 2;
    return curveSegmentIndexOpt(u, pointParametricValues(), 0);
}

int PolyStraightLine::curveSegmentIndexOpt(double u, const std::vector<double>& values, int start)
{
    for (int i = std::max(start, 0); i + 1 < int(values.size()); ++i) {
        if (values[std::size_t(i)] <= u && u <= values[std::size_t(i) + 1])
            return i;
    }
    return -1;
}

double PolyStraightLine::parametricVariable(const Point3<double>& p, double tol) const
{
    const int n = numberVertices();
    const double total = length();
    if (n < 1 || tol > total || !(total > 0.0))
        return 0.0;
    if (m_points.front()->samePoint(p, tol))
        return 0.0;
    if (m_points.back()->samePoint(p, 1e-6))
        return 1.0;
    std::vector<StraightLine> segs;
    segments(segs);
    if (segs.size() == 1)
        return segs.front().parametricVariable(p, tol);
    double sum = 0.0;
    for (int i = 0; i <= n - 3; ++i) {
        sum += segs[std::size_t(i)].length();
        if (*segs[std::size_t(i)].V1 == p)
            return sum / total;
    }
    double before = 0.0;
    for (int j = 0; j <= n - 2; ++j) {
        const StraightLine& s = segs[std::size_t(j)];
        if (s.isPointOnCurve(p, tol))
            return ((p - *s.V0).length() + before) / total;
        before += s.length();
    }
    return -1.0;
}

double PolyStraightLine::parametricVariableOpt(const Point3<double>& p, double tol, double totalLength,
    const std::vector<StraightLine>& segs, int count) const
{
    if (count < 1 || tol > totalLength || !(totalLength > 0.0))
        return 0.0;
    if (segs.front().V0->samePoint(p, tol))
        return 0.0;
    if (segs[std::size_t(count) - 1].V1->samePoint(p, tol))
        return 1.0;
    if (count == 1)
        return segs.front().parametricVariable(p, tol);
    double sum = 0.0;
    for (int i = 0; i <= count - 2; ++i) {
        sum += segs[std::size_t(i)].length();
        if (*segs[std::size_t(i)].V1 == p)
            return sum / totalLength;
    }
    double before = 0.0;
    for (int j = 0; j < count; ++j) {
        const StraightLine& s = segs[std::size_t(j)];
        if (s.isPointOnCurve(p, tol))
            return ((p - *s.V0).length() + before) / totalLength;
        before += s.length();
    }
    return -1.0;
}

double PolyStraightLine::closestPoint(
    const Point3<double>& p, Point3<double>& q, double& dist, double tol) const
{
    if (m_points.size() < 2)
        return -1.0;
    std::vector<StraightLine> segs;
    segments(segs);
    segs.front().closestPoint(p, q, dist, tol);
    for (std::size_t i = 1; i < segs.size(); ++i) {
        Point3<double> qi;
        double di = 0.0;
        segs[i].closestPoint(p, qi, di, tol);
        if (di < dist) {
            q = qi;
            dist = di;
        }
    }
    return parametricVariable(q, tol);
}

double PolyStraightLine::closestPointOpt(const Point3<double>& p, Point3<double>& q, double& dist, double tol,
    double totalLength, const std::vector<StraightLine>& segs, int count) const
{
    if (count == 0 || tol > totalLength)
        return -1.0;
    dist = std::numeric_limits<double>::max();
    int best = -1;
    double bestT = 0.0;
    for (int i = 0; i < count; ++i) {
        Point3<double> qi;
        double di = 0.0;
        const double t = segs[std::size_t(i)].closestPoint(p, qi, di, tol);
        if (di < dist) {
            dist = di;
            q = qi;
            best = i;
            bestT = t;
        }
    }
    if (best < 0 || !(totalLength > 0.0))
        return -1.0;
    if (best == 0 && bestT < tol)
        return 0.0;
    if (best == count - 1 && 1.0 - bestT < tol)
        return 1.0;
    double s = 0.0;
    for (int i = 0; i < best; ++i)
        s += segs[std::size_t(i)].length();
    const StraightLine& seg = segs[std::size_t(best)];
    if (!seg.isPointOnCurve(q, tol))
        return (q - *seg.V0).length() < (q - *seg.V1).length() ? -1.0 : 2.0;
    if (q.samePoint(*seg.V0, tol))
        s += 0.0;
    else if (q.samePoint(*seg.V1, tol))
        s += seg.length();
    else
        s += (q - *seg.V0).length();
    return s / totalLength;
}

bool PolyStraightLine::pointAlongCurveFromV0(
    int& index, Point3<double>& q, double u, const std::vector<double>& values, double totalLength) const
{
    if (m_points.empty())
        return false;
    if (u >= 0.999) {
        q = *m_points.back();
        return true;
    }
    if (u <= 1e-4) {
        q = *m_points.front();
        return true;
    }
    index = curveSegmentIndexOpt(u, values, 0);
    if (index < 0 || index + 1 >= numberVertices())
        return false;
    const StraightLine seg(*m_points[std::size_t(index)], *m_points[std::size_t(index) + 1]);
    q = seg.pointAlongLineFromV0(u * totalLength - values[std::size_t(index)] * totalLength);
    return true;
}

std::vector<Point3<double>*> PolyStraightLine::equidistantPointsOnCurve(int count, double tol) const
{
    if (count < 2)
        throwEquidistant("PolyStraightLine.equidistantPointsOnCurve(...,nPoints,...); invalid number of "
                         "points nPoints, must be >=2");
    std::vector<Point3<double>*> result;
    if (m_points.empty())
        return result;
    result.push_back(new Point3<double>(*m_points.front()));
    if (count == 2) {
        result.push_back(new Point3<double>(*m_points.back()));
        return result;
    }
    const double total = length();
    if (total <= tol)
        return result;
    try {
        const std::vector<double> values = pointParametricValues();
        const double step = 1.0 / double(count - 1);
        int previous = 0;
        for (int k = 1; k <= count - 2; ++k) {
            const double u = k * step;
            int d = curveSegmentIndexOpt(u, values, previous);
            if (d < 0)
                d = curveSegmentIndexOpt(u, values, 0);
            if (d < 0)
                throwEquidistant("PolyStraightLine.equidistantPointsOnCurve(...,nPoints,...); curve segment "
                                 "for this U value not found");
            previous = d;
            const StraightLine seg(*m_points[std::size_t(d)], *m_points[std::size_t(d) + 1]);
            const double local = (u - values[std::size_t(d)]) * total;
            const double segLength = seg.length();
            const Point3<double> p = seg.pointOnLine(tol < segLength ? local / segLength : 0.0, tol);
            const double lowest = rkx::rkUtils::rkMath::MathConstantsDouble::NEGATIVE_INFINITE;
            if (p.x() == lowest || p.y() == lowest || p.z() == lowest)
                throwEquidistant(
                    "PolyStraightLine.equidistantPointsOnCurve(...,nPoints,...); infinite x,z, or z value");
            result.push_back(new Point3<double>(p));
        }
        result.push_back(new Point3<double>(*m_points.back()));
    } catch (...) {
        // The caller owns the points only when the call succeeds.
        for (Point3<double>* p : result)
            delete p;
        throw;
    }
    return result;
}

} // namespace nquarex::model::geo::geo_shapes
