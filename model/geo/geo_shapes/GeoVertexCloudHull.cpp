// The plan-view convex hull of a vertex cloud, by CGAL's 2D hull.

#include "model/geo/geo_shapes/GeoVertexCloud.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/convex_hull_2.h>

#include <vector>

namespace nquarex::model::geo::geo_shapes {

std::shared_ptr<GeoVertexCloud> GeoVertexCloud::convexHull() const
{
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
    auto hull = std::make_shared<GeoVertexCloud>();
    std::vector<Kernel::Point_2> points;
    points.reserve(numberVertices());
    for (const std::uint64_t key : vertexKeyOrder()) {
        const Point3<double>& p = getVertexByKey(key);
        points.emplace_back(p.x(), p.y());
    }
    std::vector<Kernel::Point_2> extreme;
    CGAL::convex_hull_2(points.begin(), points.end(), std::back_inserter(extreme));
    for (const Kernel::Point_2& p : extreme)
        hull->addVertex(Point3<double>(p.x(), p.y(), 0.0));
    return hull;
}

} // namespace nquarex::model::geo::geo_shapes
