#include "base/core/IndexPolyline3D.h"

#include <utility>

namespace rkx::rkUtils::rkGeo {

IndexPolyline3D::IndexPolyline3D(
    const std::vector<gdfVertex>& points, std::vector<IndexPolylineSegment3D> segments)
    : IndexPointObject3D(points)
    , m_segments(std::move(segments))
{
}

IndexPolyline3D::~IndexPolyline3D() = default;

void IndexPolyline3D::setSegments(const std::vector<IndexPolylineSegment3D>& segments)
{
    if (&segments != &m_segments)
        m_segments = segments;
}

} // namespace rkx::rkUtils::rkGeo
