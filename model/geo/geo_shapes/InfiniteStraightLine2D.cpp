#include "model/geo/geo_shapes/InfiniteStraightLine2D.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

InfiniteStraightLine2D::InfiniteStraightLine2D(const Point2D& p, const Point2D& q)
    : m_a(p.y - q.y)
    , m_b(q.x - p.x)
    , m_c(q.y * p.x - p.y * q.x)
{
}

bool InfiniteStraightLine2D::isPointOnCurve(const Point2D& p, double tol) const
{
    return std::fabs(evaluate(p.x, p.y)) < tol;
}

bool InfiniteStraightLine2D::intersection(const InfiniteStraightLine2D& other, double tol, Point2D& out) const
{
    const double det = m_a * other.m_b - other.m_a * m_b;
    // A zero determinant is parallel whatever the tolerance (no division by 0).
    if (det == 0.0 || !(std::fabs(det) >= tol))
        return false;
    out.x = (other.m_c * m_b - other.m_b * m_c) / det;
    out.y = (other.m_a * m_c - m_a * other.m_c) / det;
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
