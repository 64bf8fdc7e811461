#include "model/geo/geo_shapes/BoundingBoxPlaneIntersection.h"

namespace nquarex::model::geo::geo_shapes {

BoundingBoxPlaneIntersection::BoundingBoxPlaneIntersection(
    const BoundingBox<double>& box, const Plane3D& plane, double tolerance)
    : Intersection(tolerance)
    , m_box(box)
    , m_plane(plane)
{
}

bool BoundingBoxPlaneIntersection::test()
{
    static const int edges[12][2] = {
        {0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    m_points.clear();
    std::vector<Point3<double>> corners;
    m_box.corners(corners);
    for (const auto& e : edges) {
        Point3<double> hit;
        if (m_plane.intersectSegment(corners[e[0]], corners[e[1]], hit, m_tolerance))
            m_points.push_back(hit);
    }
    return !m_points.empty();
}

} // namespace nquarex::model::geo::geo_shapes
