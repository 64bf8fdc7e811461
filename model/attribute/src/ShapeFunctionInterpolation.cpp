#include "model/attribute/ShapeFunctionInterpolation.h"

#include "model/maths/Invert4x4.h"

#include <cmath>

namespace nquarex::model::shape_function {

namespace {
constexpr double kFixedThreshold = 1e-6;
}

void fail(const char* text)
{
    throw Exception(0, text, "Point3.h", 0);
}

bool coincide(const Point3<double>& a, const Point3<double>& b, double tol)
{
    return std::fabs(a.x() - b.x()) <= tol && std::fabs(a.y() - b.y()) <= tol && std::fabs(a.z() - b.z()) <= tol;
}

Point3<double> unitDirection(const Point3<double>& v, double threshold)
{
    const double l = std::sqrt(v.x() * v.x() + v.y() * v.y() + v.z() * v.z());
    if (!(l > threshold))
        return Point3<double>(0.0, 0.0, 0.0);
    return Point3<double>(v.x() / l, v.y() / l, v.z() / l);
}

bool sameAbsolutePoint(const Point3<double>& a, const Point3<double>& b, double tol)
{
    for (int k = 0; k < 3; ++k) {
        if (!(std::fabs(a[k]) - std::fabs(b[k]) < tol))
            return false;
    }
    return true;
}

bool isOrthogonal(const Point3<double>& a, const Point3<double>& b, double tol)
{
    return std::fabs(a.dotProduct(b)) < tol;
}

bool samePoint(const std::vector<Point3<double>>& points, double tol)
{
    if (points.size() < 2)
        fail("Point3.samePoint(...,points,...); points vector must have at least 2 elements");
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!coincide(points[i], points[0], tol))
            return false;
    }
    return true;
}

bool collinearPoints(const std::vector<Point3<double>>& points, double tol)
{
    if (points.size() < 3)
        return false;
    if (coincide(points[1], points[0], tol))
        return true;
    const Point3<double> d = unitDirection(points[1] - points[0], tol);
    for (std::size_t i = 2; i < points.size(); ++i) {
        if (coincide(points[i], points[0], tol) || coincide(points[i], points[1], tol))
            return true;
        const Point3<double> e = unitDirection(points[i] - points[0], tol);
        if (sameAbsolutePoint(e, d, tol))
            return true;
    }
    return false;
}

bool coplanarPoints(const std::vector<Point3<double>>& points, double tol)
{
    if (points.size() < 4)
        return false;
    if (coincide(points[1], points[0], tol) || coincide(points[2], points[0], tol))
        return true;
    const Point3<double> n = unitDirection((points[1] - points[0]).crossProduct(points[2] - points[0]), tol);
    for (std::size_t i = 3; i < points.size(); ++i) {
        if (coincide(points[i], points[0], tol) || coincide(points[i], points[1], tol)
            || coincide(points[i], points[2], tol))
            return true;
        const Point3<double> e = unitDirection(points[i] - points[0], tol);
        if (isOrthogonal(e, n, tol))
            return true;
    }
    return false;
}

bool isZero(const Matrix4x4<double>& m, double tol)
{
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(m[i]) > tol)
            return false;
    }
    return true;
}

std::vector<double> transformVector(const Matrix4x4<double>& m, const std::vector<double>& v)
{
    std::vector<double> result(4, 0.0);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            result[r] += m[r * 4 + c] * v[c];
    }
    return result;
}

std::vector<double> tetrahedraVolumeCoordinates(
    const std::vector<Point3<double>>& points, const Point3<double>& p, double tol)
{
    if (points.size() != 4)
        fail("Point3.shapeFunctionInterpolation(...,points,...); points must have 4 elements");
    double values[16];
    for (int c = 0; c < 4; ++c) {
        values[c] = 1.0;
        values[4 + c] = points[c].x();
        values[8 + c] = points[c].y();
        values[12 + c] = points[c].z();
    }
    const Matrix4x4<double> inverse = math::invert4x4(Matrix4x4<double>(values));
    if (isZero(inverse, tol))
        fail("Point3.tetrahedraVolumeCoordinates(); error inverting matrix");
    return transformVector(inverse, {1.0, p.x(), p.y(), p.z()});
}

double parametricVariable(const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& p, double tol)
{
    if (coincide(p, p0, tol))
        return 0.0;
    if (coincide(p, p1, tol))
        return 1.0;
    const Point3<double> d = p1 - p0;
    const Point3<double> e = p - p0;
    if (!sameAbsolutePoint(unitDirection(d, kFixedThreshold), unitDirection(e, kFixedThreshold), kFixedThreshold))
        fail("Point3.parametricVariable(...,p0,p1,p,...); p not on infinite straight line (p0,p1)");
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(d[k]) > tol)
            return e[k] / d[k];
    }
    fail("Point3.parametricVariable(...,p0,p1,...); coincident points p0 and p1");
}

bool isPointOnInfiniteStraightLine(
    const Point3<double>& p, const Point3<double>& p0, const Point3<double>& p1, double tol)
{
    if (coincide(p, p0, tol) || coincide(p, p1, tol))
        return true;
    return sameAbsolutePoint(unitDirection(p1 - p0, kFixedThreshold), unitDirection(p - p0, kFixedThreshold), tol);
}

bool isPointOnPlane(const Point3<double>& p, const Point3<double>& p0, const Point3<double>& p1,
    const Point3<double>& p2, double tol)
{
    const Point3<double> e1 = unitDirection(p1 - p0, kFixedThreshold);
    const Point3<double> e2 = unitDirection(p2 - p0, kFixedThreshold);
    const Point3<double> e3 = unitDirection(p - p0, kFixedThreshold);
    const Point3<double> first = e1.crossProduct(e2);
    const Point3<double> u = sameAbsolutePoint(e1, e3, kFixedThreshold) ? e2 : e1;
    const Point3<double> second = e3.crossProduct(u);
    return sameAbsolutePoint(first, second, tol);
}

} // namespace nquarex::model::shape_function
