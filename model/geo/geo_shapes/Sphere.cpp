#include "model/geo/geo_shapes/Sphere.h"

#include "base/core/MathConstantsDouble.h"
#include "model/inc/Matrix4x4.h"
#include "model/maths/Invert4x4.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

using rkx::rkUtils::rkMath::MathConstantsDouble;

Sphere::Sphere(
    const Point3<double>& p1, const Point3<double>& p2, const Point3<double>& p3, const Point3<double>& p4)
{
    const Point3<double>* p[4] = {&p1, &p2, &p3, &p4};
    double a[16];
    double rhs[4];
    for (int i = 0; i < 4; ++i) {
        a[i * 4 + 0] = p[i]->x();
        a[i * 4 + 1] = p[i]->y();
        a[i * 4 + 2] = p[i]->z();
        a[i * 4 + 3] = 1.0;
        rhs[i] = -(p[i]->x() * p[i]->x() + p[i]->y() * p[i]->y() + p[i]->z() * p[i]->z());
    }
    const Matrix4x4<double> inverse = math::invert4x4(Matrix4x4<double>(a));
    double solution[4];
    for (int r = 0; r < 4; ++r) {
        solution[r] = 0.0;
        for (int c = 0; c < 4; ++c)
            solution[r] += inverse[r * 4 + c] * rhs[c];
    }
    m_centre = Point3<double>(-solution[0] / 2.0, -solution[1] / 2.0, -solution[2] / 2.0);
    m_radius = (p1 - m_centre).length();
}

bool Sphere::operator==(const Sphere& other) const
{
    return m_centre == other.m_centre
        && std::fabs(m_radius - other.m_radius) < MathConstantsDouble::TOLERANCE;
}

void Sphere::PhiAndThetaFromPoint(const Point3<double>& p, double& phi, double& theta, bool degrees) const
{
    const double t = MathConstantsDouble::TOLERANCE;
    const double dx = p.x() - m_centre.x();
    const double dy = p.y() - m_centre.y();
    // A sphere of radius 0 has no latitude: h is then taken as 0 (equator)
    // unless the point lies above or below the centre.
    const double dz = p.z() - m_centre.z();
    double h = 0.0;
    if (m_radius != 0.0)
        h = dz / m_radius;
    else if (dz != 0.0)
        h = dz > 0.0 ? 1.0 : -1.0;
    if (h > -1.0 && h < 1.0)
        phi = std::asin(h);
    else if (h >= 1.0)
        phi = MathConstantsDouble::HALF_PI;
    else
        phi = -MathConstantsDouble::HALF_PI;

    const bool xSmall = std::fabs(dx) < t;
    const bool ySmall = std::fabs(dy) < t;
    if (xSmall && !ySmall)
        theta = dy > 0.0 ? MathConstantsDouble::PI / 2.0 : -MathConstantsDouble::PI / 2.0;
    else if (!xSmall && ySmall)
        theta = dx > 0.0 ? 0.0 : MathConstantsDouble::PI;
    else if (xSmall && ySmall)
        theta = 0.0;
    else
        theta = std::atan2(dy, dx);

    if (degrees) {
        phi *= 180.0 / MathConstantsDouble::PI;
        theta *= 180.0 / MathConstantsDouble::PI;
    }
}

double Sphere::latitude(const Point3<double>& p, bool degrees) const
{
    double phi = 0.0;
    double theta = 0.0;
    PhiAndThetaFromPoint(p, phi, theta, degrees);
    return phi;
}

double Sphere::longitude(const Point3<double>& p, bool degrees) const
{
    double phi = 0.0;
    double theta = 0.0;
    PhiAndThetaFromPoint(p, phi, theta, degrees);
    if (theta < 0.0)
        theta += degrees ? 360.0 : 2.0 * MathConstantsDouble::PI;
    return theta;
}

} // namespace nquarex::model::geo::geo_shapes
