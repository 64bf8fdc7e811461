#include "model/geo/geo_shapes/SnapEdgeOverlap.h"

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/intersections.h>

namespace nquarex::model::geo::geo_shapes {

namespace {
using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using Point = Kernel::Point_2;
using Segment = Kernel::Segment_2;
using Triangle = Kernel::Triangle_2;

bool isStretch(const Segment& edge, const Segment& side)
{
    if (side.is_degenerate())
        return false;
    const auto result = CGAL::intersection(edge, side);
    if (!result)
        return false;
    if (const Segment* s = boost::get<Segment>(&*result))
        return !s->is_degenerate();
    return false;
}
} // namespace

bool segmentOverlapsTriangleExactly(double sx, double sy, const double (&t)[6])
{
    const Segment edge(Point(0, 0), Point(sx, sy));
    if (edge.is_degenerate())
        return false;
    const Point a(t[0], t[1]);
    const Point b(t[2], t[3]);
    const Point c(t[4], t[5]);
    const Triangle triangle(a, b, c);
    if (triangle.is_degenerate()) {
        // The triangle's image is a segment or a point: compare with its sides.
        return isStretch(edge, Segment(a, b)) || isStretch(edge, Segment(b, c))
            || isStretch(edge, Segment(c, a));
    }
    const auto result = CGAL::intersection(edge, triangle);
    if (!result)
        return false;
    if (const Segment* s = boost::get<Segment>(&*result))
        return !s->is_degenerate();
    return false;
}

} // namespace nquarex::model::geo::geo_shapes
