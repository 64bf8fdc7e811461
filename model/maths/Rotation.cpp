#include "model/maths/Rotation.h"

#include <cmath>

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

Rotation& Rotation::setValueFromTo(const Point3<double>& fromDirection, const Point3<double>& toDirection)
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

} // namespace nquarex::model
