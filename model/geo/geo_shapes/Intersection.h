#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/Point3.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

class Plane3D;
class StraightLine;

// The base of the elementary intersection tests: a tolerance and the points
// the last test found.
class Intersection
{
public:
    explicit Intersection(double tolerance = 0.001)
        : m_tolerance(tolerance)
    {
    }
    Intersection(const Intersection&) = default;
    Intersection& operator=(const Intersection&) = default;
    virtual ~Intersection() = default;

    const std::vector<Point3<double>>& getIntersectionPoints() const { return m_points; }
    double tolerance() const { return m_tolerance; }

    // False only when the plane leaves all eight corners strictly on one
    // side; a corner on the plane counts as meeting. The last argument is
    // not used.
    static bool intersectionBboxPlane(const BoundingBox<double>& box, const Plane3D& plane, double unused);
    // Where the segment crosses the plane; the crossing may lie up to
    // tolerance (a fraction of the segment) beyond either end. False for a
    // segment parallel to the plane.
    static bool intersectionFiniteLinePlane(
        const StraightLine& line, const Plane3D& plane, double tolerance, Point3<double>& out);

    // The crossing of two finite segments. The tolerance is an absolute
    // distance for the range, shared-end and end-on-segment tests, and a gap
    // relative to the shorter segment for a crossing proper (whose point on
    // a goes to out). endsOnSegment lets an end lying on the other segment
    // answer first; parallelTouching lets parallel (collinear) segments meet
    // at such an end. out is written only on true.
    static bool intersectionFiniteLineFiniteLine(const StraightLine& a, const StraightLine& b, double tolerance,
        Point3<double>& out, bool endsOnSegment, bool parallelTouching);

protected:
    std::vector<Point3<double>> m_points;
    double m_tolerance;
};

} // namespace nquarex::model::geo::geo_shapes
