#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/Matrix4x4.h"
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
    // The rotation that turns direction from onto direction to.
    Rotation(const Point3<double>& from, const Point3<double>& to);

    static Rotation identity() { return Rotation(0.0, 0.0, 0.0, 1.0); }

    // The rotation by angle (radians, anticlockwise seen from the axis tip).
    Rotation& setValue(const Point3<double>& axis, double angle);
    // The rotation that turns direction from onto direction to. Opposite
    // directions give a half turn about an axis normal to from; a zero
    // direction gives the zero quaternion.
    Rotation& setValue(const Point3<double>& from, const Point3<double>& to);
    // Stores the four components as given, without normalising.
    Rotation& setValue(double x, double y, double z, double w);
    void getValue(double& x, double& y, double& z, double& w) const;
    // Axis and angle (radians). The axis is a unit vector only for a unit
    // quaternion; without a defined axis (no turn, or |w| > 1): (0, 0, 1), 0.
    void getValue(Point3<double>& axis, double& angle) const;
    // The rotation matrix for row vectors (p·M) of the normalised quaternion:
    // with the column-vector transform of Matrix4x4 it turns points the
    // other way, so callers that transform points with it invert the
    // rotation first. A zero quaternion gives the identity.
    void getValue(Matrix4x4<double>& matrix) const;

    // The axis-aligned box of the eight rotated corners of box.
    void multBBox(const BoundingBox<double>& box, BoundingBox<double>& out) const;
    // Spherical linear interpolation along the shorter arc; not normalised.
    static Rotation slerp(const Rotation& q0, const Rotation& q1, double t);

    // The conjugate divided by the length. A zero quaternion has no inverse
    // and stays the zero quaternion (which multVec and the matrix form
    // treat as no turn) rather than becoming not-a-number.
    Rotation inverse() const;
    Rotation& invert();
    // Keeps the axis and multiplies the angle by factor.
    Rotation& scaleAngle(double factor);

    // this becomes r ⊗ this: this rotation first, then r.
    Rotation& operator*=(const Rotation& r);
    // Scales all four components.
    Rotation& operator*=(double s);
    // Component i in the order x, y, z, w; no range check.
    double operator[](int i) const { return i == 0 ? m_x : i == 1 ? m_y : i == 2 ? m_z : m_w; }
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
