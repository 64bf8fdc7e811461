#pragma once

#include "model/geo/geo_shapes/IntersectSurfaceSSeg.h"

namespace nquarex::model::geo::geo_shapes {

// An intersection segment: its start and its end with their places on a
// triangle mesh.
class IntersectSurfaceSSegment
{
public:
    IntersectSurfaceSSegment() = default;
    IntersectSurfaceSSegment(const IntersectSurfaceSSegment&) = default;
    IntersectSurfaceSSegment& operator=(const IntersectSurfaceSSegment&) = default;
    ~IntersectSurfaceSSegment() = default;

    void copy(const IntersectSurfaceSSegment& other) { *this = other; }
    // Both ends with their keys cleared.
    void set(const Point3<double>& a, const Point3<double>& b);
    // The ends differ by no more than tolerance in each coordinate.
    bool singlePoint(double tolerance) const;
    bool runsAlongTriangleEdge(std::uint64_t a, std::uint64_t b) const;
    bool operator==(const IntersectSurfaceSSegment& other) const
    {
        return start == other.start && end == other.end;
    }

    IntersectSurfaceSSeg start;
    IntersectSurfaceSSeg end;
};

} // namespace nquarex::model::geo::geo_shapes
