#pragma once

#include "model/geo/geo_shapes/BoundingBox2D.h"
#include "model/geo/geo_shapes/Point2D.h"

#include <deque>

namespace nquarex::model::geo::geo_shapes {

// An open polyline of the plane: an ordered queue of points, index 0 first.
class PolyStraightLine2D
{
public:
    PolyStraightLine2D() = default;
    explicit PolyStraightLine2D(const std::deque<Point2D>& points)
        : m_points(points)
    {
    }

    void setPoints(const std::deque<Point2D>& points) { m_points = points; }
    const std::deque<Point2D>& points() const { return m_points; }
    void addPoint(const Point2D& p) { m_points.push_back(p); }
    // No range check: 0 to numberPoints() - 1.
    const Point2D& curvePoint(int i) const { return m_points[std::size_t(i)]; }
    int numberPoints() const { return int(m_points.size()); }

    // Sum of the distances between consecutive points; 0 below two points.
    double length() const;
    BoundingBox2D boundingBox() const;
    // False (nothing changed) for an index outside 0 .. count - 1.
    bool removePoint(int i);

    // A simplified copy; this polyline is unchanged. Mode 0 removes
    // clustered points (closer to their predecessor than percent % of the
    // box diagonal), mode 1 nearly straight middle points (chord angle at
    // most angle degrees), any other mode both, in that order.
    PolyStraightLine2D simplifiedPolyline(int mode, int angle, int percent) const;

private:
    static void reduceLines(PolyStraightLine2D& line, int count, int angle);
    static void removeClusteredPoints(
        PolyStraightLine2D& line, double length, const BoundingBox2D& box, int count, int percent);

    std::deque<Point2D> m_points;
};

} // namespace nquarex::model::geo::geo_shapes
