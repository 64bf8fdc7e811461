#pragma once

#include "base/core/IndexPointObject3D.h"

namespace rkx::rkUtils::rkGeo {

// A run of points of a list, by their indices in order along the run.
class IndexPolylineSegment3D : public IndexPointObject3D
{
public:
    IndexPolylineSegment3D() = default;
    IndexPolylineSegment3D(const std::vector<gdfVertex>& points, const std::vector<int>& indices);
    IndexPolylineSegment3D(const IndexPolylineSegment3D&) = default;
    IndexPolylineSegment3D& operator=(const IndexPolylineSegment3D&) = default;
    ~IndexPolylineSegment3D() override;

    std::vector<int>& getPointIndices() { return m_indices; }
    const std::vector<int>& getPointIndices() const { return m_indices; }
    void setPointIndices(const std::vector<int>& indices);

    // Number of straight pieces: indices − 1, and 0 for an empty run.
    int numberLines() const;
    // Sum of the distances between consecutive indexed points.
    double length() const;
    // A run of fewer than three indices is open; a longer one is closed (a
    // ring) when its last index repeats the first.
    bool isOpen() const;

private:
    std::vector<int> m_indices;
};

} // namespace rkx::rkUtils::rkGeo
