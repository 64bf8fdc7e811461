#include "model/geo/geo_shapes/Plane3D.h"

#include "base/core/MathConstantsDouble.h"
#include "model/geo/geo_shapes/Ray3D.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {
constexpr double kExactnessLimit = 1e-5; // GDF_EXACTNESS_LIMIT

Point3<double> normalised(Point3<double> v, double tol)
{
    v.normalise(tol);
    return v;
}

bool nearZero(double v)
{
    return v == 0.0 || std::fabs(v) < 1e-6;
}

bool nearZero(double v, double tol)
{
    return nearZero(v) || (std::isfinite(v) && tol >= 1.0);
}

// Three points colinear within tol: two coincide per coordinate, or the unit
// directions from the first have |dot| within tol of 1.
bool colinear(const Point3<double>& p, const Point3<double>& q, const Point3<double>& r, double tol)
{
    if (p.samePoint(q, tol) || p.samePoint(r, tol) || q.samePoint(r, tol))
        return true;
    const Point3<double> u = normalised(q - p, 1e-6);
    const Point3<double> w = normalised(r - p, 1e-6);
    return std::fabs(std::fabs(u.dotProduct(w)) - 1.0) <= tol;
}
} // namespace

Plane3D::Plane3D(const Point3<double>& p1, const Point3<double>& p2, const Point3<double>& p3, double tol)
{
    setPlane(p1, p2, p3, tol);
}

Plane3D::Plane3D(const Point3<double>& normal, const Point3<double>& point)
{
    setPlane(normal, point);
}

Plane3D::Plane3D(const Point3<double>& normal, double d)
    : m_a(normal.x())
    , m_b(normal.y())
    , m_c(normal.z())
    , m_d(d)
{
}

Plane3D::Plane3D(double a, double b, double c, double d)
    : m_a(a)
    , m_b(b)
    , m_c(c)
    , m_d(d)
{
}

Plane3D::Plane3D(const std::vector<Point3<double>>& points, double tol)
{
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i || j == i + 1)
                continue;
            if (!colinear(points[i], points[i + 1], points[j], tol)) {
                setPlane(points[i], points[i + 1], points[j], tol);
                return;
            }
        }
    }
}

void Plane3D::setPlane(
    const Point3<double>& p1, const Point3<double>& p2, const Point3<double>& p3, double tol)
{
    const Point3<double> e1 = normalised(p2 - p1, tol);
    const Point3<double> e2 = normalised(p3 - p1, tol);
    Point3<double> m = e1.crossProduct(e2);
    if (std::fabs(p1.z() - p2.z()) < tol && std::fabs(p1.z() - p3.z()) < tol) {
        *this = Plane3D(0.0, 0.0, 1.0, -p1.z());
    } else if (std::fabs(p1.y() - p2.y()) < tol && std::fabs(p1.y() - p3.y()) < tol) {
        *this = Plane3D(0.0, 1.0, 0.0, -p1.y());
    } else if (std::fabs(p1.x() - p2.x()) < tol && std::fabs(p1.x() - p3.x()) < tol) {
        *this = Plane3D(1.0, 0.0, 0.0, -p1.x());
    } else if (std::fabs(m.z()) < tol) {
        *this = Plane3D(m.x(), m.y(), 0.0, -(m.x() * p1.x() + m.y() * p1.y()));
    } else if (std::fabs(m.y()) < tol) {
        *this = Plane3D(m.x(), 0.0, m.z(), -(m.x() * p1.x() + m.z() * p1.z()));
    } else if (std::fabs(m.x()) < tol) {
        *this = Plane3D(0.0, m.y(), m.z(), -(m.y() * p1.y() + m.z() * p1.z()));
    } else {
        m.normalise(tol);
        *this = Plane3D(m.x(), m.y(), m.z(), -m.dotProduct(p1));
    }
}

void Plane3D::setPlane(const Point3<double>& normal, const Point3<double>& point)
{
    m_a = normal.x();
    m_b = normal.y();
    m_c = normal.z();
    m_d = -normal.dotProduct(point);
}

Point3<double> Plane3D::normal(bool normalise) const
{
    Point3<double> n(m_a, m_b, m_c);
    if (normalise)
        n.normalise(1e-6);
    return n;
}

bool Plane3D::isPointOnPlane(const Point3<double>& p, double tol) const
{
    return std::fabs(value(p)) <= tol;
}

bool Plane3D::closestPoint(const Point3<double>& p, Point3<double>& out) const
{
    const Point3<double> n(m_a, m_b, m_c);
    const double nn = n.dotProduct(n);
    if (!(nn >= 1e-6))
        return false;
    out = p - n * (value(p) / nn);
    return true;
}

int Plane3D::parallelToCoordinatePlane(double tol) const
{
    const Point3<double> m = normal(true);
    if (std::fabs(m.x()) < tol && std::fabs(m.y()) < tol)
        return 0;
    if (std::fabs(m.x()) < tol && std::fabs(m.z()) < tol)
        return 1;
    if (std::fabs(m.y()) < tol && std::fabs(m.z()) < tol)
        return 2;
    return -1;
}

bool Plane3D::isHorizontal(double tol) const
{
    return nearZero(m_a, tol) && nearZero(m_b, tol);
}

bool Plane3D::isVertical(double tol) const
{
    return nearZero(m_c, tol);
}

bool Plane3D::isParallel(const Plane3D& other) const
{
    const Point3<double> c = other.normal(false).crossProduct(normal(false));
    return c.dotProduct(c) <= kExactnessLimit;
}

bool Plane3D::intersectBoundingBox(const BoundingBox<double>& box) const
{
    if (box.max < box.min)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (std::isnan(box.min[i]) || std::isnan(box.max[i]))
            return false;
    }
    std::vector<Point3<double>> corners;
    box.corners(corners);
    const double s = value(box.min);
    if (s < 0.0) {
        for (std::size_t i = 1; i < corners.size(); ++i) {
            if (value(corners[i]) >= 0.0)
                return true;
        }
        return false;
    }
    if (s > 0.0) {
        for (std::size_t i = 1; i < corners.size(); ++i) {
            if (value(corners[i]) <= 0.0)
                return true;
        }
        return false;
    }
    return true;
}

bool Plane3D::intersectionCheck(const Point3<double>& p0, const Point3<double>& p1, Point3<double>& out) const
{
    const Point3<double> n(m_a, m_b, m_c);
    const double g = n.dotProduct(p0 - p1);
    if (g >= -kExactnessLimit && g <= kExactnessLimit)
        return false;
    const double t = value(p0) / g;
    out = p0 + (p1 - p0) * t;
    return true;
}

bool Plane3D::intersectionCheck(
    const Point3<double>& p, const Point3<double>& dir, Point3<double>& out, double& t) const
{
    const Point3<double> n(m_a, m_b, m_c);
    const double g = -n.dotProduct(dir);
    if (g >= -kExactnessLimit && g <= kExactnessLimit)
        return false;
    t = value(p) / g;
    out = p + dir * t;
    return true;
}

bool Plane3D::intersectRay(const Ray3D& ray, Point3<double>& out) const
{
    double t = 0.0;
    return intersectionCheck(ray.getOrigin(), ray.getDirection(), out, t);
}

bool Plane3D::intersectSegment(
    const Point3<double>& p0, const Point3<double>& p1, Point3<double>& out, double tol) const
{
    double t = 0.0;
    if (!intersectionCheck(p0, p1 - p0, out, t))
        return false;
    return t >= -tol && t <= 1.0 + tol;
}

bool Plane3D::intersectPlane(const Plane3D& other, Ray3D& ray) const
{
    if (isParallel(other))
        return false;
    const double a = m_a, b = m_b, c = m_c, d = m_d;
    const double a2 = other.m_a, b2 = other.m_b, c2 = other.m_c, d2 = other.m_d;
    const Point3<double> dir = normal(false).crossProduct(other.normal(false));
    Point3<double> p;
    const double ax = std::fabs(dir.x()), ay = std::fabs(dir.y()), az = std::fabs(dir.z());
    if (az > ay && az > ax)
        p.set((d * b2 - d2 * b) / dir.z(), (d2 * a - d * a2) / dir.z(), 0.0);
    else if (ay > az && ay > ax)
        p.set((d2 * c - d * c2) / dir.y(), 0.0, (d * a2 - d2 * a) / dir.y());
    else
        p.set(0.0, (d * c2 - d2 * c) / dir.x(), (d2 * b - d * b2) / dir.x());
    ray.setOrigin(p);
    ray.setDirection(dir);
    return true;
}

Point3<double> Plane3D::projectionOfVectorInPlane(Point3<double>& v) const
{
    const double l = v.length();
    if (l < 1e-6)
        return Point3<double>(0.0, 0.0, 0.0);
    const Point3<double> m = normal(true);
    return v - m * (v.dotProduct(m) / (l * l));
}

int Plane3D::globalCoordinates(const Point2D& uv, const Point3<double>& axisI, const Point3<double>& axisJ,
    Point3<double> origin, const double& tol, Point3<double>& out) const
{
    const Point3<double> n(m_a, m_b, m_c);
    if (std::fabs(n.dotProduct(axisI)) > tol)
        return -1;
    if (std::fabs(value(origin)) > tol)
        return -2;
    const Point3<double> i = normalised(axisI, 1e-6);
    const Point3<double> j = normalised(axisJ, 1e-6);
    out = origin + i * uv.x + j * uv.y;
    return std::fabs(value(out)) <= tol ? 1 : -3;
}

int Plane3D::planeCoordinates(const Point3<double>& p, const Point3<double>& origin,
    const Point3<double>& axisI, const Point3<double>& axisJ, const Point3<double>& normalAxis,
    const double& tol, const bool& check, Point2D& out) const
{
    if (check) {
        const Point3<double> n(m_a, m_b, m_c);
        if (std::fabs(n.dotProduct(axisI)) > tol)
            return -1;
        if (std::fabs(value(origin)) > tol)
            return -2;
        if (std::fabs(value(p)) > tol)
            return -3;
    }
    const Point3<double> I = normalised(axisI, 1e-6);
    const Point3<double> J = normalised(axisJ, 1e-6);
    const Point3<double> K = normalised(normalAxis, 1e-6);
    // M has the columns I, J, K; (u, v, w) = M^-1 (p - origin).
    const double m00 = I.x(), m01 = J.x(), m02 = K.x();
    const double m10 = I.y(), m11 = J.y(), m12 = K.y();
    const double m20 = I.z(), m21 = J.z(), m22 = K.z();
    const double det
        = m00 * (m11 * m22 - m12 * m21) - m01 * (m10 * m22 - m12 * m20) + m02 * (m10 * m21 - m11 * m20);
    const Point3<double> r = p - origin;
    if (std::fabs(det) <= rkx::rkUtils::rkMath::MathConstantsDouble::ZERO_TOLERANCE || std::isnan(det)) {
        out.set(0.0, 0.0);
        return 1;
    }
    const double i00 = (m11 * m22 - m12 * m21) / det;
    const double i01 = (m02 * m21 - m01 * m22) / det;
    const double i02 = (m01 * m12 - m02 * m11) / det;
    const double i10 = (m12 * m20 - m10 * m22) / det;
    const double i11 = (m00 * m22 - m02 * m20) / det;
    const double i12 = (m02 * m10 - m00 * m12) / det;
    out.set(i00 * r.x() + i01 * r.y() + i02 * r.z(), i10 * r.x() + i11 * r.y() + i12 * r.z());
    return 1;
}

} // namespace nquarex::model::geo::geo_shapes
