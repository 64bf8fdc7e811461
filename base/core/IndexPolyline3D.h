#pragma once

#include "base/core/IndexPointObject3D.h"
#include "base/core/IndexPolylineSegment3D.h"

namespace rkx::rkUtils::rkGeo {

// A polyline made of runs of indices into one point list. Each run carries
// its own copy of the list as well.
class IndexPolyline3D : public IndexPointObject3D
{
public:
    IndexPolyline3D() = default;
    IndexPolyline3D(const std::vector<gdfVertex>& points, std::vector<IndexPolylineSegment3D> segments);
    IndexPolyline3D(const IndexPolyline3D&) = default;
    IndexPolyline3D& operator=(const IndexPolyline3D&) = default;
    ~IndexPolyline3D() override;

    std::vector<IndexPolylineSegment3D>& getSegments() { return m_segments; }
    const std::vector<IndexPolylineSegment3D>& getSegments() const { return m_segments; }
    void setSegments(const std::vector<IndexPolylineSegment3D>& segments);
    int numberSegments() const { return int(m_segments.size()); }

private:
    std::vector<IndexPolylineSegment3D> m_segments;
};

} // namespace rkx::rkUtils::rkGeo
