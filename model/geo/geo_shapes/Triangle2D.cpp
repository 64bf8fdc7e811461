#include "model/geo/geo_shapes/Triangle2D.h"

#include <cmath>
#include <utility>

namespace nquarex::model::geo::geo_shapes {

double Triangle2D::area() const
{
    const double a = m_vertices[0].distanceBetween(m_vertices[1]);
    const double b = m_vertices[1].distanceBetween(m_vertices[2]);
    const double c = m_vertices[2].distanceBetween(m_vertices[0]);
    // Heron's formula in Kahan's stable arrangement (sides sorted a >= b >= c),
    // so that flat triangles give 0 (or a value at rounding level) instead of
    // a large cancellation error or the square root of a negative number.
    double s1 = a, s2 = b, s3 = c;
    if (s1 < s2)
        std::swap(s1, s2);
    if (s2 < s3)
        std::swap(s2, s3);
    if (s1 < s2)
        std::swap(s1, s2);
    const double q = (s1 + (s2 + s3)) * (s3 - (s1 - s2)) * (s3 + (s1 - s2)) * (s1 + (s2 - s3));
    return q > 0.0 ? 0.25 * std::sqrt(q) : 0.0;
}

} // namespace nquarex::model::geo::geo_shapes
