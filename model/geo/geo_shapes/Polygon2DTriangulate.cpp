#include "model/geo/geo_shapes/Polygon2DTriangulate.h"

#include "model/utilities/kdtree/KDTree.h"

namespace nquarex::model::geo::geo_shapes {

using rkx::rkUtils::rkMath::TripleInteger;

bool Polygon2DTriangulate::triangulate(
    std::vector<Triangle2D>& triangles, std::vector<TripleInteger>& indices)
{
    triangles.clear();
    indices.clear();
    const int n = m_polygon.numberVertices();
    if (n < 3)
        return false;
    if (n == 3) {
        triangles.emplace_back(m_polygon.vertex(0), m_polygon.vertex(1), m_polygon.vertex(2));
        indices.emplace_back(0, 1, 2);
        return true;
    }
    if (m_polygon.isConvex(m_tolerance))
        return triangulateConvex(triangles, indices);
    return triangulateConcaveEarDissection(triangles, indices);
}

bool Polygon2DTriangulate::triangulateConvex(
    std::vector<Triangle2D>& triangles, std::vector<TripleInteger>& indices)
{
    triangles.clear();
    indices.clear();
    const int n = m_polygon.numberVertices();
    for (int i = 1; i <= n - 2; ++i) {
        triangles.emplace_back(m_polygon.vertex(0), m_polygon.vertex(i), m_polygon.vertex(i + 1));
        indices.emplace_back(0, i, i + 1);
    }
    return true;
}

bool Polygon2DTriangulate::triangulateConcaveEarDissection(
    std::vector<Triangle2D>& triangles, std::vector<TripleInteger>& indices)
{
    triangles.clear();
    indices.clear();
    const int m = m_polygon.numberVertices();
    const double tol = m_tolerance;
    Polygon2D work(m_polygon);
    int passes = 0;
    while (work.numberVertices() > 3) {
        for (int i = 0; i < work.numberVertices(); ++i) {
            if (!work.isEarVertex(i, tol))
                continue;
            // The neighbours by index, not by a search for v's position: in a
            // polygon that visits a position twice (a hole joined by a bridge,
            // a repeated vertex) the first vertex at that position is not
            // necessarily v, and the ear would be cut against the wrong
            // neighbours.
            const Point2D v = work.vertex(i);
            const int li = work.leftVertexIndex(i);
            const int ri = work.rightVertexIndex(i);
            if (li < 0 || ri < 0)
                continue;
            const Triangle2D candidate(work.vertex(li), v, work.vertex(ri));
            bool rejected = false;
            for (int u = 0; u < work.numberVertices() && !rejected; ++u) {
                const Point2D& pu = work.vertex(u);
                if (candidate.isVertex(pu, tol))
                    continue;
                if (candidate.isPointInside(pu, tol) || candidate.isPointOnBoundary(pu, tol))
                    rejected = true;
            }
            if (rejected)
                continue;
            triangles.push_back(candidate);
            work.removeVertex(i, work.leftVertexIndex(i), work.rightVertexIndex(i));
            break;
        }
        ++passes;
        if (passes >= m)
            return false;
    }
    triangles.emplace_back(work.vertex(0), work.vertex(1), work.vertex(2));

    // Index pass: corners back to the polygon's indices by exact position; a
    // later vertex at the same position replaces an earlier one's index.
    using Key = mdl_utilities::kdtree::Point2D<double>;
    mdl_utilities::kdtree::KDTree<Key, int, 2> tree;
    for (int i = 0; i < m; ++i)
        tree.insert(Key(m_polygon.vertex(i).x, m_polygon.vertex(i).y), i);
    for (const Triangle2D& t : triangles) {
        int corner[3] = {-1, -1, -1};
        const Point2D points[3] = {t.getVertex0(), t.getVertex1(), t.getVertex2()};
        for (int c = 0; c < 3; ++c) {
            if (!tree.lookup(Key(points[c].x, points[c].y), corner[c])) {
                indices.clear();
                return true;
            }
        }
        indices.emplace_back(corner[0], corner[1], corner[2]);
    }
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
