#include "base/core/IndexPointObject3D.h"

#include <cmath>

namespace rkx::rkUtils::rkGeo {

IndexPointObject3D::IndexPointObject3D(const std::vector<gdfVertex>& points)
    : m_points(points)
{
}

IndexPointObject3D::~IndexPointObject3D() = default;

void IndexPointObject3D::setPoints(const std::vector<gdfVertex>& points)
{
    if (&points != &m_points)
        m_points = points;
}

double IndexPointObject3D::heronArea(const gdfVertex& a, const gdfVertex& b, const gdfVertex& c)
{
    const double e1 = a.distance(b);
    const double e2 = b.distance(c);
    const double e3 = a.distance(c);
    const double s = (e1 + e2 + e3) * 0.5;
    const double product = (s - e1) * s * (s - e2) * (s - e3);
    return product > 0.0 ? std::sqrt(product) : 0.0;
}

} // namespace rkx::rkUtils::rkGeo
