#include "base/core/AdjIndexTetrahedron3D.h"

namespace rkx::rkUtils::rkGeo {

AdjIndexTetrahedron3D::AdjIndexTetrahedron3D(
    const std::vector<gdfVertex>& points, int v0, int v1, int v2, int v3)
    : IndexTetrahedron3D(points, v0, v1, v2, v3)
{
}

AdjIndexTetrahedron3D::AdjIndexTetrahedron3D(
    const std::vector<gdfVertex>& points, int v0, int v1, int v2, int v3, bool increasing)
    : IndexTetrahedron3D(points, v0, v1, v2, v3, increasing)
{
}

AdjIndexTetrahedron3D::AdjIndexTetrahedron3D(const std::vector<gdfVertex>& points, const int* indices)
    : IndexTetrahedron3D(points, indices)
{
}

AdjIndexTetrahedron3D::AdjIndexTetrahedron3D(
    const std::vector<gdfVertex>& points, const int* indices, bool increasing)
    : IndexTetrahedron3D(points, indices, increasing)
{
}

AdjIndexTetrahedron3D::~AdjIndexTetrahedron3D() = default;

int AdjIndexTetrahedron3D::numberNeighbours() const
{
    return int(m_face012 != nullptr) + int(m_face013 != nullptr) + int(m_face023 != nullptr)
        + int(m_face123 != nullptr);
}

} // namespace rkx::rkUtils::rkGeo
