#pragma once

#include "model/geo/geo_shapes/Polygon2D.h"

namespace nquarex::model::geo::geo_shapes {

// A polygon of three vertices, as built (the ears of the triangulation).
class Triangle2D : public Polygon2D
{
public:
    Triangle2D() = default;
    Triangle2D(const Point2D& p, const Point2D& q, const Point2D& r)
        : Polygon2D(p, q, r)
    {
    }

    Point2D getVertex0() const { return m_vertices[0]; }
    Point2D getVertex1() const { return m_vertices[1]; }
    Point2D getVertex2() const { return m_vertices[2]; }
    // The unsigned area from the side lengths (Heron); never negative or NaN
    // for a degenerate (collinear) triangle.
    double area() const;
};

} // namespace nquarex::model::geo::geo_shapes
