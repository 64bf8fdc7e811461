#include "model/maths/Rotation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nquarex::model {

Rotation::Rotation(const Point3<double>& axis, double angle)
    : m_x(0.0)
    , m_y(0.0)
    , m_z(0.0)
    , m_w(0.0)
{
    setValue(axis, angle);
}

Rotation& Rotation::setValue(const Point3<double>& axis, double angle)
{
    Point3<double> a(axis);
    a.normalise(1e-6);
    const double s = std::sin(angle / 2.0);
    m_x = a.x() * s;
    m_y = a.y() * s;
    m_z = a.z() * s;
    m_w = std::cos(angle / 2.0);
    return *this;
}

Rotation::Rotation(const Point3<double>& from, const Point3<double>& to)
    : m_x(0.0)
    , m_y(0.0)
    , m_z(0.0)
    , m_w(0.0)
{
    setValue(from, to);
}

Rotation& Rotation::setValue(double x, double y, double z, double w)
{
    m_x = x;
    m_y = y;
    m_z = z;
    m_w = w;
    return *this;
}

Rotation& Rotation::setValue(const Point3<double>& fromDirection, const Point3<double>& toDirection)
{
    Point3<double> from(fromDirection);
    Point3<double> to(toDirection);
    from.normalise(1e-6);
    to.normalise(1e-6);
    const double c = from.dotProduct(to);
    const Point3<double> k = from.crossProduct(to);
    const double l = k.length();
    if (l > 1e-6) {
        Point3<double> axis = k * (1.0 / l);
        axis.cleanNormal();
        const double s = std::sqrt(std::fabs(1.0 - c) / 2.0);
        m_x = axis.x() * s;
        m_y = axis.y() * s;
        m_z = axis.z() * s;
        m_w = std::sqrt(std::fabs(1.0 + c) / 2.0);
        return *this;
    }
    if (c > 0.0) {
        *this = identity();
        return *this;
    }
    Point3<double> a = from.crossProduct(Point3<double>(1.0, 0.0, 0.0));
    a.normalise(1e-6);
    if (a == Point3<double>(0.0, 0.0, 0.0)) {
        a = from.crossProduct(Point3<double>(0.0, 1.0, 0.0));
        a.normalise(1e-6);
    }
    m_x = a.x();
    m_y = a.y();
    m_z = a.z();
    m_w = 0.0;
    return *this;
}

void Rotation::getValue(double& x, double& y, double& z, double& w) const
{
    x = m_x;
    y = m_y;
    z = m_z;
    w = m_w;
}

Rotation& Rotation::operator*=(const Rotation& r)
{
    const double qx = m_x, qy = m_y, qz = m_z, qw = m_w;
    m_x = r.m_w * qx + r.m_x * qw + r.m_y * qz - r.m_z * qy;
    m_y = r.m_w * qy - r.m_x * qz + r.m_y * qw + r.m_z * qx;
    m_z = r.m_x * qy + r.m_w * qz - r.m_y * qx + r.m_z * qw;
    m_w = r.m_w * qw - r.m_x * qx - r.m_y * qy - r.m_z * qz;
    return *this;
}

Point3<double> Rotation::multVec(const Point3<double>& v) const
{
    const Point3<double> q(m_x, m_y, m_z);
    const Point3<double> t = q.crossProduct(v);
    return v + (t * m_w + q.crossProduct(t)) * 2.0;
}

Rotation& Rotation::operator*=(double s)
{
    m_x *= s;
    m_y *= s;
    m_z *= s;
    m_w *= s;
    return *this;
}

void Rotation::getValue(Point3<double>& axis, double& angle) const
{
    if (m_w >= -1.0 && m_w <= 1.0) {
        const double a = m_w <= -1.0 ? M_PI : (m_w >= 1.0 ? 0.0 : std::acos(m_w));
        const double s = std::sin(a);
        if (s != 0.0) {
            axis.set(m_x / s, m_y / s, m_z / s);
            angle = 2.0 * a;
            return;
        }
    }
    axis.set(0.0, 0.0, 1.0);
    angle = 0.0;
}

void Rotation::getValue(Matrix4x4<double>& matrix) const
{
    double x = m_x, y = m_y, z = m_z, w = m_w;
    const double length = std::sqrt(x * x + y * y + z * z + w * w);
    if (length > std::numeric_limits<double>::epsilon()) {
        x /= length;
        y /= length;
        z /= length;
        w /= length;
    } else {
        x = y = z = 0.0;
        w = 1.0;
    }
    matrix = Matrix4x4<double>();
    matrix(0, 0) = 1.0 - 2.0 * (y * y + z * z);
    matrix(0, 1) = 2.0 * (x * y + z * w);
    matrix(0, 2) = 2.0 * (z * x - y * w);
    matrix(1, 0) = 2.0 * (x * y - z * w);
    matrix(1, 1) = 1.0 - 2.0 * (z * z + x * x);
    matrix(1, 2) = 2.0 * (y * z + x * w);
    matrix(2, 0) = 2.0 * (z * x + y * w);
    matrix(2, 1) = 2.0 * (y * z - x * w);
    matrix(2, 2) = 1.0 - 2.0 * (x * x + y * y);
}

void Rotation::multBBox(const BoundingBox<double>& box, BoundingBox<double>& out) const
{
    out = BoundingBox<double>();
    for (int i = 0; i < 8; ++i) {
        const Point3<double> corner((i & 1) ? box.max.x() : box.min.x(), (i & 2) ? box.max.y() : box.min.y(),
            (i & 4) ? box.max.z() : box.min.z());
        out.expandBy(multVec(corner));
    }
}

Rotation Rotation::slerp(const Rotation& q0, const Rotation& q1In, double t)
{
    Rotation q1(q1In);
    double c = q0.m_x * q1.m_x + q0.m_y * q1.m_y + q0.m_z * q1.m_z + q0.m_w * q1.m_w;
    if (c < 0.0) {
        c = -c;
        q1 *= -1.0;
    }
    double r = 1.0 - t;
    double s = t;
    if (1.0 - c > 1e-6) {
        const double omega = c <= -1.0 ? M_PI : (c >= 1.0 ? 0.0 : std::acos(c));
        const double sinOmega = std::sin(omega);
        if (sinOmega > 1e-6) {
            r = std::sin((1.0 - t) * omega) / sinOmega;
            s = std::sin(t * omega) / sinOmega;
        }
    }
    return Rotation(r * q0.m_x + s * q1.m_x, r * q0.m_y + s * q1.m_y, r * q0.m_z + s * q1.m_z,
        r * q0.m_w + s * q1.m_w);
}

Rotation Rotation::inverse() const
{
    Rotation r(*this);
    return r.invert();
}

Rotation& Rotation::invert()
{
    const double length = std::sqrt(m_x * m_x + m_y * m_y + m_z * m_z + m_w * m_w);
    if (!(length > 0.0))
        return *this; // the zero quaternion has no inverse; keep it rather than divide by zero
    m_x = -m_x / length;
    m_y = -m_y / length;
    m_z = -m_z / length;
    m_w = m_w / length;
    return *this;
}

Rotation& Rotation::scaleAngle(double factor)
{
    Point3<double> axis;
    double angle = 0.0;
    getValue(axis, angle);
    return setValue(axis, angle * factor);
}

} // namespace nquarex::model
