#include "model/geo/geo_shapes/PointCollinearity.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

bool isCollinear(const Point3<double>& p, const Point3<double>& q, const Point3<double>& r, double tol)
{
    if (p.samePoint(q, tol) || p.samePoint(r, tol) || q.samePoint(r, tol))
        return true;
    Point3<double> u = q - p;
    Point3<double> w = r - p;
    u.normalise(1e-6);
    w.normalise(1e-6);
    return std::fabs(std::fabs(u.dotProduct(w)) - 1.0) <= tol;
}

} // namespace nquarex::model::geo::geo_shapes
