#include "base/core/IndexLine3D.h"

#include <utility>

namespace rkx::rkUtils::rkGeo {

IndexLine3D::IndexLine3D(const std::vector<gdfVertex>& points, int p0, int p1)
    : IndexPointObject3D(points)
    , m_p0(p0)
    , m_p1(p1)
{
}

IndexLine3D::IndexLine3D(const std::vector<gdfVertex>& points, int p0, int p1, bool increasing)
    : IndexLine3D(points, p0, p1)
{
    if (increasing ? m_p0 > m_p1 : m_p0 < m_p1)
        std::swap(m_p0, m_p1);
}

IndexLine3D::~IndexLine3D() = default;

double IndexLine3D::length() const
{
    return p0Point().distance(p1Point());
}

Vector3D IndexLine3D::tangent(bool normalise) const
{
    const gdfVertex d = p1Point() - p0Point();
    Vector3D t(d.x(), d.y(), d.z());
    if (normalise)
        t.normalise(1e-6);
    return t;
}

} // namespace rkx::rkUtils::rkGeo
