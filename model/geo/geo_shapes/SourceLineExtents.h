#pragma once

#include "model/inc/Point3.h"

#include <memory>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::model::geo::geo_shapes {

class Plane3D;
class SnapPolylines;

// Trims a target line to the extent of a source edge: target vertices
// beyond the planes through the source edge's first and last vertex (facing
// away from it) are removed, after the source's end points have been put
// into the target line where it passes through them.
class SourceLineExtents
{
public:
    explicit SourceLineExtents(std::shared_ptr<const SnapPolylines> sourceLine)
        : m_sourceLine(std::move(sourceLine))
    {
    }
    SourceLineExtents(const SourceLineExtents&) = default;
    SourceLineExtents& operator=(const SourceLineExtents&) = default;
    ~SourceLineExtents();

    // False when cancelled before it starts or when the source line has
    // fewer than two vertices (the line is then unchanged).
    bool trimLineToExtents(
        const std::shared_ptr<SnapPolylines>& line, rkBase::AbstractProgress* progress) const;

private:
    void insertSourceLineEndPoint(const std::shared_ptr<SnapPolylines>& line, const Plane3D& plane,
        const Point3<double>& endPoint) const;

    std::shared_ptr<const SnapPolylines> m_sourceLine;
};

} // namespace nquarex::model::geo::geo_shapes
