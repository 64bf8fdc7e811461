#include "model/geo/geo_shapes/Intersection.h"

#include "model/geo/geo_shapes/Plane3D.h"

namespace nquarex::model::geo::geo_shapes {

bool Intersection::intersectionBboxPlane(const BoundingBox<double>& box, const Plane3D& plane, double)
{
    std::vector<Point3<double>> corners;
    box.corners(corners);
    bool below = true;
    bool above = true;
    for (const auto& c : corners) {
        const double v = plane.value(c);
        below = below && v < 0.0;
        above = above && v > 0.0;
    }
    return !below && !above;
}

} // namespace nquarex::model::geo::geo_shapes
