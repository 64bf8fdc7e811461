#pragma once

#include "model/geo/geo_shapes/Polygon2D.h"
#include "model/inc/Point3.h"

namespace nquarex::model::geo::geo_shapes {

// A polygon of four vertices (grid cells) with bilinear-style interpolation.
class Quadrilateral2D : public Polygon2D
{
public:
    Quadrilateral2D() = default;
    Quadrilateral2D(const Point2D& p, const Point2D& q, const Point2D& r, const Point2D& s)
        : Polygon2D(std::vector<Point2D> {p, q, r, s})
    {
    }
    Quadrilateral2D(
        const Point3<double>& p, const Point3<double>& q, const Point3<double>& r, const Point3<double>& s)
        : Polygon2D(std::vector<Point2D> {
            Point2D(p.x(), p.y()), Point2D(q.x(), q.y()), Point2D(r.x(), r.y()), Point2D(s.x(), s.y())})
    {
    }

    Point2D getVertex0() const { return m_vertices[0]; }
    Point2D getVertex1() const { return m_vertices[1]; }
    Point2D getVertex2() const { return m_vertices[2]; }
    Point2D getVertex3() const { return m_vertices[3]; }
    // za at vertex 0, zb at 1, zd at 2, zc at 3. A quadrilateral without area
    // around p (all four part triangles flat) gives za.
    double interpolation(const Point2D& p, double za, double zb, double zc, double zd) const;
};

} // namespace nquarex::model::geo::geo_shapes
