#pragma once

#include "model/inc/Point3.h"

namespace nquarex::model {

// A rotation as a quaternion (x, y, z, w): vector part, then scalar part.
// Rectangles and oriented shapes compose their orientation from such
// rotations.
class Rotation
{
public:
    // (1, 0, 0, 0), a half turn about x, not the identity.
    Rotation() = default;
    Rotation(double x, double y, double z, double w)
        : m_x(x)
        , m_y(y)
        , m_z(z)
        , m_w(w)
    {
    }
    Rotation(const Point3<double>& axis, double angle);

    static Rotation identity() { return Rotation(0.0, 0.0, 0.0, 1.0); }

    // The rotation by angle (radians, anticlockwise seen from the axis tip).
    Rotation& setValue(const Point3<double>& axis, double angle);
    // The rotation that turns direction from onto direction to.
    Rotation& setValueFromTo(const Point3<double>& from, const Point3<double>& to);
    void getValue(double& x, double& y, double& z, double& w) const;

    // this becomes r ⊗ this: this rotation first, then r.
    Rotation& operator*=(const Rotation& r);
    // v + 2·(w·t + q × t) with q = (x, y, z), t = q × v.
    Point3<double> multVec(const Point3<double>& v) const;
    void multVec(const Point3<double>& v, Point3<double>& out) const { out = multVec(v); }

    double x() const { return m_x; }
    double y() const { return m_y; }
    double z() const { return m_z; }
    double w() const { return m_w; }

private:
    double m_x = 1.0;
    double m_y = 0.0;
    double m_z = 0.0;
    double m_w = 0.0;
};

} // namespace nquarex::model
