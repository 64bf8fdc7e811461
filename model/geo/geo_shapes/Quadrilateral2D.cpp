#include "model/geo/geo_shapes/Quadrilateral2D.h"

#include "model/geo/geo_shapes/Triangle2D.h"

namespace nquarex::model::geo::geo_shapes {

double Quadrilateral2D::interpolation(const Point2D& p, double za, double zb, double zc, double zd) const
{
    const Point2D& q0 = m_vertices[0];
    const Point2D& q1 = m_vertices[1];
    const Point2D& q2 = m_vertices[2];
    const Point2D& q3 = m_vertices[3];
    const double a1 = Triangle2D(q0, q1, p).area();
    const double a2 = Triangle2D(q3, q0, p).area();
    const double a3 = Triangle2D(q2, q3, p).area();
    const double a4 = Triangle2D(q1, q2, p).area();
    const double sum = a1 + a2 + a3 + a4;
    if (!(sum > 0.0))
        return za;
    const double s = 2.0 * a1 / sum;
    const double t = 2.0 * a2 / sum;
    return (1.0 - s) * (1.0 - t) * za + (1.0 - s) * t * zb + s * (1.0 - t) * zc + s * t * zd;
}

} // namespace nquarex::model::geo::geo_shapes
