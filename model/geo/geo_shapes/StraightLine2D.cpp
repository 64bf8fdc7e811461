#include "model/geo/geo_shapes/StraightLine2D.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo::geo_shapes {

double StraightLine2D::minimumDistance(const Point2D& p, double tol) const
{
    const double dx = V1.x - V0.x;
    const double dy = V1.y - V0.y;
    const double k = ((p.x - V0.x) * dx + (p.y - V0.y) * dy) / (dx * dx + dy * dy);
    // A zero-length segment makes k NaN or infinite and falls to the ends.
    if (k > 0.0 && k < 1.0 + tol)
        return p.distanceBetween(Point2D(V0.x + k * dx, V0.y + k * dy));
    return std::min(p.distanceBetween(V1), p.distanceBetween(V0));
}

bool StraightLine2D::isPointOnCurve(const Point2D& p, double tol) const
{
    if (V0.isSamePoint(p, tol) || V1.isSamePoint(p, tol))
        return true;
    return minimumDistance(p, tol) < tol;
}

bool StraightLine2D::intersect(const StraightLine2D& other, double&, double&, double tol) const
{
    const double ex = V1.x - V0.x;
    const double ey = V1.y - V0.y;
    const double ox = other.V1.x - other.V0.x;
    const double oy = other.V1.y - other.V0.y;
    const double w = oy * ex - ox * ey;
    // The nearly-equal test of w and 0: absolute part 1e-6, relative part tol.
    if (w == 0.0 || std::fabs(w) < 1e-6 || (std::isfinite(w) && tol >= 1.0))
        return false;
    const double dx = other.V0.x - V0.x;
    const double dy = other.V0.y - V0.y;
    const double s = (dy * ex - dx * ey) / (-w);
    const double t = (dx * oy - dy * ox) / w;
    return s >= 0.0 && s <= 1.0 && t >= 0.0 && t <= 1.0;
}

bool StraightLine2D::intersect(const StraightLine2D& other, Point2D&, Point2D&, double tol) const
{
    double s = 0.0;
    double t = 0.0;
    return intersect(other, s, t, tol);
}

std::vector<Point2D> StraightLine2D::intersectionPoints(const StraightLine2D& other, double tol) const
{
    std::vector<Point2D> result;
    const double ex = V1.x - V0.x;
    const double ey = V1.y - V0.y;
    const double ox = other.V1.x - other.V0.x;
    const double oy = other.V1.y - other.V0.y;
    const double f = ey * ox - oy * ex;
    if (std::fabs(f) > tol && f != 0.0) {
        const double bax = other.V0.x - V0.x;
        const double bay = other.V0.y - V0.y;
        const double t = (bay * ox - oy * bax) / f;
        const double s = (bay * ex - ey * bax) / f;
        if (!(t < 0.0) && !(t > 1.0) && !(s < 0.0) && !(s > 1.0))
            result.emplace_back(V0.x + t * ex, V0.y + t * ey);
        return result;
    }
    if (isPointOnCurve(other.V0, tol))
        result.push_back(other.V0);
    if (isPointOnCurve(other.V1, tol))
        result.push_back(other.V1);
    return result;
}

std::vector<Point2D> StraightLine2D::intersectionPoints(const InfiniteStraightLine2D& line, double tol) const
{
    std::vector<Point2D> result;
    if (line.isPointOnCurve(V0, tol))
        result.push_back(V0);
    if (line.isPointOnCurve(V1, tol))
        result.push_back(V1);
    if (!result.empty())
        return result;
    Point2D p;
    if (line.intersection(toInfiniteStraightLine2D(), tol, p)) {
        if (V0.isSamePoint(p, tol) || V1.isSamePoint(p, tol) || minimumDistance(p, tol) < tol)
            result.push_back(p);
    }
    return result;
}

} // namespace nquarex::model::geo::geo_shapes
