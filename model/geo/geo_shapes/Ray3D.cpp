#include "model/geo/geo_shapes/Ray3D.h"

namespace nquarex::model::geo::geo_shapes {

Point3<double> Ray3D::closestPoint(const Point3<double>& p, bool& behind, double tol) const
{
    const double s = (p - m_origin).dotProduct(m_direction);
    if (s > tol) {
        behind = false;
        return m_origin + m_direction * s;
    }
    behind = true;
    return m_origin;
}

Point3<double> Ray3D::getDirectionNormalised(double tol) const
{
    if (m_direction.isUnitLength(tol))
        return m_direction;
    Point3<double> d(m_direction);
    d.normalise(1e-6);
    return d;
}

} // namespace nquarex::model::geo::geo_shapes
