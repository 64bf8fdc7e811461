#pragma once

#include "base/core/TripleInteger.h"
#include "model/geo/geo_shapes/Polygon2D.h"
#include "model/geo/geo_shapes/Triangle2D.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

// Splits a simple plane polygon into triangles, as a convex fan or by ear
// clipping, and gives the corner indices of every triangle. The polygon is
// referred to, not copied: it must outlive the triangulator.
class Polygon2DTriangulate
{
public:
    Polygon2DTriangulate(const Polygon2D& polygon, double tol)
        : m_polygon(polygon)
        , m_tolerance(tol)
    {
    }

    // Both lists are emptied first. False below three vertices or when ear
    // clipping finds no ear within as many passes as the polygon has vertices.
    bool triangulate(
        std::vector<Triangle2D>& triangles, std::vector<rkx::rkUtils::rkMath::TripleInteger>& indices);

private:
    bool triangulateConvex(
        std::vector<Triangle2D>& triangles, std::vector<rkx::rkUtils::rkMath::TripleInteger>& indices);
    bool triangulateConcaveEarDissection(
        std::vector<Triangle2D>& triangles, std::vector<rkx::rkUtils::rkMath::TripleInteger>& indices);

    const Polygon2D& m_polygon;
    double m_tolerance;
};

} // namespace nquarex::model::geo::geo_shapes
