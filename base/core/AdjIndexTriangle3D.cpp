#include "base/core/AdjIndexTriangle3D.h"

namespace rkx::rkUtils::rkGeo {

AdjIndexTriangle3D::AdjIndexTriangle3D(const std::vector<gdfVertex>& points, int v0, int v1, int v2)
    : IndexTriangle3D(points, v0, v1, v2)
{
}

AdjIndexTriangle3D::AdjIndexTriangle3D(
    const std::vector<gdfVertex>& points, int v0, int v1, int v2, bool increasing)
    : IndexTriangle3D(points, v0, v1, v2, increasing)
{
}

AdjIndexTriangle3D::AdjIndexTriangle3D(const std::vector<gdfVertex>& points, const int* indices)
    : IndexTriangle3D(points, indices)
{
}

AdjIndexTriangle3D::AdjIndexTriangle3D(
    const std::vector<gdfVertex>& points, const int* indices, bool increasing)
    : IndexTriangle3D(points, indices, increasing)
{
}

AdjIndexTriangle3D::~AdjIndexTriangle3D() = default;

int AdjIndexTriangle3D::numberNeighbours() const
{
    return int(m_edge01 != nullptr) + int(m_edge12 != nullptr) + int(m_edge20 != nullptr);
}

} // namespace rkx::rkUtils::rkGeo
