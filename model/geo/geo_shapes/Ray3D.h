#pragma once

#include "model/inc/Point3.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

// The ray from origin along direction (used as given: not normalised).
class Ray3D
{
public:
    Ray3D() = default;
    Ray3D(const Point3<double>& origin, const Point3<double>& direction)
        : m_origin(origin)
        , m_direction(direction)
    {
    }

    const Point3<double>& getOrigin() const { return m_origin; }
    const Point3<double>& getDirection() const { return m_direction; }
    void setOrigin(const Point3<double>& p) { m_origin = p; }
    void setDirection(const Point3<double>& d) { m_direction = d; }
    // False only when all six coordinates lie within 1e-6 of zero (a
    // coordinate that is not a number keeps the ray valid).
    bool isValid() const
    {
        for (int i = 0; i < 3; ++i) {
            if (!(std::fabs(m_origin[i]) <= 1e-6) || !(std::fabs(m_direction[i]) <= 1e-6))
                return true;
        }
        return false;
    }

    // The foot origin + s·direction for s = (p - origin)·direction > tol
    // (behind = false), else the origin (behind = true). The foot is true only
    // for a unit direction.
    Point3<double> closestPoint(const Point3<double>& p, bool& behind, double tol) const;
    Point3<double> getDirectionNormalised(double tol) const;

private:
    Point3<double> m_origin {0.0, 0.0, 0.0};
    Point3<double> m_direction {1.0, 0.0, 0.0};
};

} // namespace nquarex::model::geo::geo_shapes
