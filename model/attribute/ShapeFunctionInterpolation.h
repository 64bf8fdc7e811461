#pragma once

#include "model/inc/Matrix4x4.h"
#include "model/inc/Point3.h"

#include <vector>

// The value at a point from up to four samples: linear inside the
// tetrahedron of four samples, along the line of two. The colour, integer and
// real values use it to interpolate a column at a new position. T needs
// addition, subtraction and multiplication by a double (double for numbers,
// Point3<double> for colour channels).
//
// Two points coincide when they differ by at most tol on each axis. Every
// failure throws nquarex::Exception (number 0, line 0); nothing is logged.
namespace nquarex::model::shape_function {

bool coincide(const Point3<double>& a, const Point3<double>& b, double tol);
// v / |v|, or (0, 0, 0) when |v| <= threshold.
Point3<double> unitDirection(const Point3<double>& v, double threshold);
// |a_k| - |b_k| < tol on every axis: parallel up to the signs of components.
bool sameAbsolutePoint(const Point3<double>& a, const Point3<double>& b, double tol);
bool isOrthogonal(const Point3<double>& a, const Point3<double>& b, double tol);

// Throws for fewer than two points.
bool samePoint(const std::vector<Point3<double>>& points, double tol);
bool collinearPoints(const std::vector<Point3<double>>& points, double tol);
bool coplanarPoints(const std::vector<Point3<double>>& points, double tol);
// The four barycentric weights of p in the tetrahedron of four points.
std::vector<double> tetrahedraVolumeCoordinates(
    const std::vector<Point3<double>>& points, const Point3<double>& p, double tol);
// s such that p = p0 + s (p1 - p0).
double parametricVariable(const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& p, double tol);
bool isPointOnInfiniteStraightLine(
    const Point3<double>& p, const Point3<double>& p0, const Point3<double>& p1, double tol);
bool isPointOnPlane(const Point3<double>& p, const Point3<double>& p0, const Point3<double>& p1,
    const Point3<double>& p2, double tol);

bool isZero(const Matrix4x4<double>& m, double tol);
std::vector<double> transformVector(const Matrix4x4<double>& m, const std::vector<double>& v);

[[noreturn]] void fail(const char* text);

template<class T>
T shapeFunctionInterpolation(const Point3<double>& p0, const Point3<double>& p1, const T& val0, const T& val1,
    const Point3<double>& p, double tol)
{
    if (coincide(p, p0, tol))
        return val0;
    if (coincide(p, p1, tol))
        return val1;
    if (coincide(p1, p0, tol))
        fail("Point3.shapeFunctionInterpolation(...,p0,p1,...); p0 and p1 are coincient");
    if (!isPointOnInfiniteStraightLine(p, p0, p1, tol))
        fail("Point3.shapeFunctionInterpolation(...,p,...); p not on infinite straight-line (p0,p1)");
    const double s = parametricVariable(p0, p1, p, tol);
    return val0 + (val1 - val0) * s;
}

// Interpolation inside a triangle is not provided: a target other than one
// of the samples always throws.
template<class T>
T shapeFunctionInterpolation(const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& p2,
    const T& val0, const T& val1, const T& val2, const Point3<double>& p, double tol)
{
    if (coincide(p, p0, tol))
        return val0;
    if (coincide(p, p1, tol))
        return val1;
    if (coincide(p, p2, tol))
        return val2;
    if (coincide(p1, p0, tol) || coincide(p2, p0, tol) || coincide(p2, p1, tol))
        fail("Point3.shapeFunctionInterpolation(...,p0,p1,p2,...); coincient point(s)");
    if (isPointOnPlane(p, p0, p1, p2, tol))
        fail("Point3.shapeFunctionInterpolation(...,p,...); not currently coded");
    fail("Point3.shapeFunctionInterpolation(...,p,...); p not on plane defined by (p0,p1,p2)");
}

// Targets outside the tetrahedron are extrapolated.
template<class T>
T shapeFunctionInterpolation(const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& p2,
    const Point3<double>& p3, const T& val0, const T& val1, const T& val2, const T& val3, const Point3<double>& p,
    double tol)
{
    if (coincide(p, p0, tol))
        return val0;
    if (coincide(p, p1, tol))
        return val1;
    if (coincide(p, p2, tol))
        return val2;
    if (coincide(p, p3, tol))
        return val3;
    const std::vector<Point3<double>> points {p0, p1, p2, p3};
    if (samePoint(points, tol))
        fail("Point3.shapeFunctionInterpolation(); p distinct from coincident set (p0,p1,p2,p3) and "
             "interpolated value cannot be calculated");
    if (collinearPoints(points, tol))
        return shapeFunctionInterpolation(p0, p1, val0, val1, p, tol);
    if (coplanarPoints(points, tol))
        return shapeFunctionInterpolation(p0, p1, p2, val0, val1, val2, p, tol);
    std::vector<double> w;
    try {
        w = tetrahedraVolumeCoordinates(points, p, tol);
    } catch (const Exception&) {
        fail("Point3.shapeFunctionInterpolation(); error inverting matrix for tetrahedral volume coordinates");
    }
    return val0 * w[0] + val1 * w[1] + val2 * w[2] + val3 * w[3];
}

} // namespace nquarex::model::shape_function
