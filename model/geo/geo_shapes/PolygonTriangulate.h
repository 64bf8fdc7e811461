#pragma once

#include "base/core/TripleInteger.h"
#include "model/geo/geo_shapes/Polygon.h"
#include "model/geo/geo_shapes/Triangle.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

// Triangulates a planar polygon in space: projects it into its own plane,
// splits the projection (Polygon2DTriangulate) and maps the corner indices
// back onto the polygon's own vertex points. The polygon must outlive it.
class PolygonTriangulate
{
public:
    PolygonTriangulate(const Polygon& polygon, double tol)
        : m_polygon(polygon)
        , m_tolerance(tol)
    {
    }

    // True with exactly n − 2 triangles; on failure no triangle is given
    // and the index list keeps what the plane triangulation left in it.
    bool triangulate(
        std::vector<Triangle>& triangles, std::vector<rkx::rkUtils::rkMath::TripleInteger>& indices);
    // The fan (0, i, i + 1), without any convexity check: the fallback.
    void triangulateConvex(
        std::vector<Triangle>& triangles, std::vector<rkx::rkUtils::rkMath::TripleInteger>& indices);

private:
    const Polygon& m_polygon;
    double m_tolerance;
};

} // namespace nquarex::model::geo::geo_shapes
