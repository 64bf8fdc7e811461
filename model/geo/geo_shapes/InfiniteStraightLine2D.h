#pragma once

#include "model/geo/geo_shapes/Point2D.h"

namespace nquarex::model::geo::geo_shapes {

// The implicit line a·x + b·y + c = 0, not normalised, so residuals scale
// with the length of the segment it was built from.
class InfiniteStraightLine2D
{
public:
    InfiniteStraightLine2D() = default;
    InfiniteStraightLine2D(double a, double b, double c)
        : m_a(a)
        , m_b(b)
        , m_c(c)
    {
    }
    // Through p and q: a = p.y - q.y, b = q.x - p.x, c = q.y·p.x - p.y·q.x.
    InfiniteStraightLine2D(const Point2D& p, const Point2D& q);

    double getA() const { return m_a; }
    double getB() const { return m_b; }
    double getC() const { return m_c; }
    double evaluate(double x, double y) const { return m_a * x + m_b * y + m_c; }

    // |a·x + b·y + c| < tol, the residual of the unnormalised equation.
    bool isPointOnCurve(const Point2D& p, double tol) const;
    // The crossing point; false (out untouched) when |det| < tol.
    bool intersection(const InfiniteStraightLine2D& other, double tol, Point2D& out) const;

private:
    double m_a = 0.0;
    double m_b = 0.0;
    double m_c = 0.0;
};

} // namespace nquarex::model::geo::geo_shapes
