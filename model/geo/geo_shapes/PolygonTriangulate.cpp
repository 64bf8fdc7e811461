#include "model/geo/geo_shapes/PolygonTriangulate.h"

#include "model/geo/geo_shapes/Polygon2DTriangulate.h"

namespace nquarex::model::geo::geo_shapes {

using rkx::rkUtils::rkMath::TripleInteger;

bool PolygonTriangulate::triangulate(std::vector<Triangle>& triangles, std::vector<TripleInteger>& indices)
{
    triangles.clear();
    indices.clear();
    const int n = m_polygon.numberVertices();
    if (n < 3)
        return false;
    Polygon2D projection;
    m_polygon.toPolygon2D(projection);
    std::vector<Triangle2D> local;
    Polygon2DTriangulate splitter(projection, m_tolerance);
    const bool ok = splitter.triangulate(local, indices);
    if (!ok || int(indices.size()) != n - 2)
        return false;
    const auto& points = m_polygon.points();
    for (const TripleInteger& t : indices) {
        if (t.getP() < 0 || t.getP() >= n || t.getQ() < 0 || t.getQ() >= n || t.getR() < 0 || t.getR() >= n) {
            triangles.clear();
            return false;
        }
        triangles.emplace_back(
            points[std::size_t(t.getP())], points[std::size_t(t.getQ())], points[std::size_t(t.getR())]);
    }
    return true;
}

void PolygonTriangulate::triangulateConvex(
    std::vector<Triangle>& triangles, std::vector<TripleInteger>& indices)
{
    triangles.clear();
    indices.clear();
    const int n = m_polygon.numberVertices();
    const auto& points = m_polygon.points();
    for (int i = 1; i <= n - 2; ++i) {
        triangles.emplace_back(points[0], points[std::size_t(i)], points[std::size_t(i) + 1]);
        indices.emplace_back(0, i, i + 1);
    }
}

} // namespace nquarex::model::geo::geo_shapes
