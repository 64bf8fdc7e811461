#include "model/geo/geo_shapes/Polygon2D.h"

#include "model/geo/geo_shapes/Triangle2D.h"

#include <cmath>
#include <utility>

namespace nquarex::model::geo::geo_shapes {

namespace {
constexpr double kPi = 3.141592653589793;
}

void Polygon2D::getEdge(int i, StraightLine2D& out) const
{
    const int n = numberVertices();
    out = StraightLine2D(m_vertices[std::size_t(i)], m_vertices[std::size_t(i == n - 1 ? 0 : i + 1)]);
}

void Polygon2D::getEdges(std::vector<StraightLine2D>& out) const
{
    out.clear();
    for (int i = 0; i < numberEdges(); ++i) {
        StraightLine2D e;
        getEdge(i, e);
        out.push_back(e);
    }
}

bool Polygon2D::isVertex(const Point2D& p, double tol) const
{
    for (const Point2D& v : m_vertices) {
        if (v.isSamePoint(p, tol))
            return true;
    }
    return false;
}

BoundingBox2D Polygon2D::boundingBox() const
{
    const auto q = Point2D::minmaxPoints(m_vertices);
    return BoundingBox2D(q.getP(), q.getQ(), q.getR(), q.getS());
}

int Polygon2D::leftVertexIndex(int i) const
{
    const int n = numberVertices();
    if (i < 0 || i >= n)
        return -1;
    return i == 0 ? n - 1 : i - 1;
}

int Polygon2D::rightVertexIndex(int i) const
{
    const int n = numberVertices();
    if (i < 0 || i >= n)
        return -1;
    return i == n - 1 ? 0 : i + 1;
}

int Polygon2D::leftVertexIndex(const Point2D& p, double tol) const
{
    const int n = numberVertices();
    for (int m = 0; m < n; ++m) {
        if (m_vertices[std::size_t(m)].isSamePoint(p, tol))
            return m == 0 ? n - 1 : m - 1;
    }
    return -1;
}

int Polygon2D::rightVertexIndex(const Point2D& p, double tol) const
{
    const int n = numberVertices();
    for (int m = 0; m < n; ++m) {
        if (m_vertices[std::size_t(m)].isSamePoint(p, tol)) {
            if (m == 0)
                return n > 1 ? 1 : 0;
            if (m == n - 1)
                return 0;
            return m + 1;
        }
    }
    return -1;
}

bool Polygon2D::removeVertex(int i)
{
    const int n = numberVertices();
    if (n < 4 || i < 0 || i >= n)
        return false;
    m_vertices.erase(m_vertices.begin() + i);
    return true;
}

bool Polygon2D::removeVertex(int i, int left, int right)
{
    const int n = numberVertices();
    if (n <= 3 || i < 0 || i >= n)
        return false;
    const int l = leftVertexIndex(i);
    const int r = rightVertexIndex(i);
    if (!((left == l && right == r) || (left == r && right == l)))
        return false;
    m_vertices.erase(m_vertices.begin() + i);
    return true;
}

double Polygon2D::signedArea() const
{
    const int n = numberVertices();
    if (n < 3)
        return 0.0;
    const Point2D& o = m_vertices[0];
    double sum = 0.0;
    for (int i = 2; i < n; ++i) {
        const auto a = m_vertices[std::size_t(i - 1)].subtract(o);
        const auto b = m_vertices[std::size_t(i)].subtract(o);
        sum += a.crossProduct(b);
    }
    return sum / 2.0;
}

rkx::rkUtils::rkMath::ClockwiseAnticlockwise Polygon2D::vertexOrdering() const
{
    const double a = signedArea();
    rkx::rkUtils::rkMath::ClockwiseAnticlockwise o;
    o.setOrientation(a > 0.0 ? 1 : (a < 0.0 ? -1 : 0));
    return o;
}

bool Polygon2D::isConvexVertex(int i) const
{
    const int n = numberVertices();
    if (n == 3)
        return true;
    if (n < 3 || i < 0 || i >= n)
        return false;
    const auto orientation = vertexOrdering();
    if (orientation.isCollinear())
        return false;
    const Point2D& v = m_vertices[std::size_t(i)];
    const auto a = m_vertices[std::size_t(previousIndex(i))].subtract(v);
    const auto b = m_vertices[std::size_t(nextIndex(i))].subtract(v);
    const double cr = a.crossProduct(b);
    return orientation.isAntiClockwise() ? (cr < 0.0) : (cr >= 0.0);
}

double Polygon2D::interiorVertexAngle(int i, bool degrees) const
{
    const Point2D& v = m_vertices[std::size_t(i)];
    const auto a = m_vertices[std::size_t(previousIndex(i))].subtract(v);
    const auto b = m_vertices[std::size_t(nextIndex(i))].subtract(v);
    const double angle = a.angleBetween(b, degrees);
    if (isConvexVertex(i))
        return angle;
    return (degrees ? 360.0 : 2.0 * kPi) - angle;
}

double Polygon2D::exteriorVertexAngle(int i, bool degrees) const
{
    return (degrees ? 360.0 : 2.0 * kPi) - interiorVertexAngle(i, degrees);
}

bool Polygon2D::isConvex(double tol) const
{
    const int n = numberVertices();
    if (n < 3)
        return false;
    auto turn = [this, n](int at) {
        StraightLine2D in;
        StraightLine2D out;
        getEdge((at - 1 + n) % n, in);
        getEdge(at % n, out);
        return in.tangent().crossProduct(out.tangent());
    };
    // The reference is the first turn, from vertex 1 on, that is not within
    // tol of 0; turns within tol of 0 pass. Taking the turn at vertex 1 as
    // the reference whatever its size would let a polygon that starts with a
    // straight or a repeated vertex count as convex whatever its other turns,
    // and the triangulation would lay a convex fan over a concave polygon.
    double c0 = 0.0;
    bool haveReference = false;
    for (int i = 0; i < n; ++i) {
        const double tn = turn((i + 1) % n);
        if (std::fabs(tn) < tol || std::isnan(tn))
            continue;
        if (!haveReference) {
            c0 = tn;
            haveReference = true;
            continue;
        }
        if ((c0 > 0.0 && tn > 0.0) || (c0 < 0.0 && tn < 0.0))
            continue;
        return false;
    }
    return true;
}

bool Polygon2D::isEarVertex(int i, double tol) const
{
    if (interiorVertexAngle(i, true) >= 180.0)
        return false;
    const int prev = previousIndex(i);
    const int next = nextIndex(i);
    const Triangle2D ear(
        m_vertices[std::size_t(prev)], m_vertices[std::size_t(i)], m_vertices[std::size_t(next)]);
    for (int j = 0; j < numberVertices(); ++j) {
        if (j == i || j == prev || j == next)
            continue;
        if (ear.isPointInside(m_vertices[std::size_t(j)], tol))
            return false;
    }
    return true;
}

bool Polygon2D::isPointInside(const Point2D& p, double tol) const
{
    const BoundingBox2D box = boundingBox();
    // Far to the right of the box: beyond its maximum x by its diameter and
    // at least by 1, on the horizontal through p.
    const double reach = std::fabs(box.diameter()) + 1.0;
    const Point2D far(std::max(box.maxX(), p.x) + reach, p.y);
    return isPointInside(p, far, tol);
}

bool Polygon2D::isPointInside(const Point2D& p, const Point2D& far, double tol) const
{
    const StraightLine2D ray(p, far);
    int count = 0;
    for (int i = 0; i < numberEdges(); ++i) {
        StraightLine2D e;
        getEdge(i, e);
        if (ray.isPointOnCurve(e.V0, tol))
            e.V0.y += 2.0 * tol;
        if (ray.isPointOnCurve(e.V1, tol))
            e.V1.y += 2.0 * tol;
        if (!ray.intersectionPoints(e, tol).empty())
            ++count;
    }
    return count % 2 == 1;
}

bool Polygon2D::isPointOnBoundary(const Point2D& p, double tol) const
{
    for (int i = 0; i < numberEdges(); ++i) {
        StraightLine2D e;
        getEdge(i, e);
        if (e.isPointOnCurve(p, tol))
            return true;
    }
    return false;
}

} // namespace nquarex::model::geo::geo_shapes
