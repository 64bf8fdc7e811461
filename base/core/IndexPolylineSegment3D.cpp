#include "base/core/IndexPolylineSegment3D.h"

namespace rkx::rkUtils::rkGeo {

IndexPolylineSegment3D::IndexPolylineSegment3D(
    const std::vector<gdfVertex>& points, const std::vector<int>& indices)
    : IndexPointObject3D(points)
    , m_indices(indices)
{
}

IndexPolylineSegment3D::~IndexPolylineSegment3D() = default;

void IndexPolylineSegment3D::setPointIndices(const std::vector<int>& indices)
{
    if (&indices != &m_indices)
        m_indices = indices;
}

int IndexPolylineSegment3D::numberLines() const
{
    return m_indices.empty() ? 0 : int(m_indices.size()) - 1;
}

double IndexPolylineSegment3D::length() const
{
    double total = 0.0;
    for (std::size_t i = 1; i < m_indices.size(); ++i)
        total += at(m_indices[i - 1]).distance(at(m_indices[i]));
    return total;
}

bool IndexPolylineSegment3D::isOpen() const
{
    if (m_indices.size() < 3)
        return true;
    return m_indices.front() != m_indices.back();
}

} // namespace rkx::rkUtils::rkGeo
