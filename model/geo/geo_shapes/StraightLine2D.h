#pragma once

#include "model/geo/geo_shapes/InfiniteStraightLine2D.h"
#include "model/geo/geo_shapes/Point2D.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

// A finite segment of the plane from V0 to V1, ends held by value. Its
// direction is V1 - V0.
class StraightLine2D
{
public:
    StraightLine2D() = default;
    StraightLine2D(const Point2D& v0, const Point2D& v1)
        : V0(v0)
        , V1(v1)
    {
    }

    void setV0(const Point2D& p) { V0 = p; }
    void setV1(const Point2D& p) { V1 = p; }
    void setV0V1(const Point2D& a, const Point2D& b)
    {
        V0 = a;
        V1 = b;
    }

    double length() const { return V0.distanceBetween(V1); }
    // V1 - V0, not normalised.
    rkx::rkUtils::rkGeo::Vector2D tangent() const { return V1.subtract(V0); }
    InfiniteStraightLine2D toInfiniteStraightLine2D() const { return InfiniteStraightLine2D(V0, V1); }

    // Distance from p to the segment; k up to 1 + tol measures to the foot.
    double minimumDistance(const Point2D& p, double tol) const;
    // p is an end (isSamePoint) or minimumDistance(p, tol) < tol.
    bool isPointOnCurve(const Point2D& p, double tol) const;

    // Whether the two segments cross (ends included); parallel segments
    // (|cross| < 1e-6) never do. The reference arguments are not written.
    bool intersect(const StraightLine2D& other, double& s, double& t, double tol) const;
    bool intersect(const StraightLine2D& other, Point2D& p, Point2D& q, double tol) const;

    // 0 or 1 crossing point, or for parallel segments those ends of other
    // that lie on this segment (0, 1 or 2).
    std::vector<Point2D> intersectionPoints(const StraightLine2D& other, double tol) const;
    // This segment's ends on the line, else the crossing point on the segment.
    std::vector<Point2D> intersectionPoints(const InfiniteStraightLine2D& line, double tol) const;

    Point2D V0;
    Point2D V1;
};

} // namespace nquarex::model::geo::geo_shapes
