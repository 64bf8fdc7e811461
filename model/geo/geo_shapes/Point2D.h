#pragma once

#include "base/core/QuadrupleDouble.h"
#include "base/core/Vector2D.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

// A point of the plane: polygons in local plane coordinates, their
// triangulation, map and section tools. A plain copyable value.
class Point2D
{
public:
    Point2D() = default;
    Point2D(double px, double py)
        : x(px)
        , y(py)
    {
    }

    double getX() const { return x; }
    double getY() const { return y; }
    void set(double px, double py)
    {
        x = px;
        y = py;
    }

    // Both coordinates strictly within the fixed tolerance 1e-6.
    bool operator==(const Point2D& p) const;
    bool operator!=(const Point2D& p) const { return !(*this == p); }

    double distanceBetween(const Point2D& p) const;
    // Both coordinate differences strictly below tol (so tol 0 is never met).
    bool isSamePoint(const Point2D& p, double tol) const;
    // (x - p.x, y - p.y)
    rkx::rkUtils::rkGeo::Vector2D subtract(const Point2D& p) const;
    rkx::rkUtils::rkGeo::Vector2D toVector2D() const;

    // (minimum x, maximum x, minimum y, maximum y) of the points; four zeros
    // for an empty list.
    static rkx::rkUtils::rkMath::QuadrupleDouble minmaxPoints(const std::vector<Point2D>& points);

    double x = 0.0;
    double y = 0.0;
};

} // namespace nquarex::model::geo::geo_shapes
