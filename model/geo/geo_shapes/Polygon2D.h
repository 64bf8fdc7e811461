#pragma once

#include "base/core/ClockwiseAnticlockwise.h"
#include "model/geo/geo_shapes/BoundingBox2D.h"
#include "model/geo/geo_shapes/Point2D.h"
#include "model/geo/geo_shapes/StraightLine2D.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

// A simple polygon of the plane: each vertex once, the closing edge implicit
// (edge i runs from vertex i to vertex (i + 1) mod n). Either orientation;
// operations that need it take it from the sign of the signed area.
class Polygon2D
{
public:
    Polygon2D() = default;
    explicit Polygon2D(const std::vector<Point2D>& points)
        : m_vertices(points)
    {
    }
    Polygon2D(const Point2D& p, const Point2D& q, const Point2D& r)
        : m_vertices {p, q, r}
    {
    }
    virtual ~Polygon2D() = default;

    void setVertices(const std::vector<Point2D>& points) { m_vertices = points; }
    const std::vector<Point2D>& vertices() const { return m_vertices; }
    // No range check: 0 to n - 1.
    void getVertex(int i, Point2D& out) const { out = m_vertices[std::size_t(i)]; }
    const Point2D& vertex(int i) const { return m_vertices[std::size_t(i)]; }
    // An index outside the polygon changes nothing.
    void setVertex(int i, const Point2D& p)
    {
        if (i >= 0 && std::size_t(i) < m_vertices.size())
            m_vertices[std::size_t(i)] = p;
    }
    void getEdge(int i, StraightLine2D& out) const;
    void getEdges(std::vector<StraightLine2D>& out) const;
    int numberVertices() const { return int(m_vertices.size()); }
    int numberEdges() const { return int(m_vertices.size()); }
    bool isTriangle() const { return m_vertices.size() == 3; }
    bool isQuadrilateral() const { return m_vertices.size() == 4; }
    bool isVertex(const Point2D& p, double tol) const;
    BoundingBox2D boundingBox() const;

    // Neighbour indices; -1 for an index outside 0 .. n - 1.
    int leftVertexIndex(int i) const;
    int rightVertexIndex(int i) const;
    // The neighbours of the first vertex that isSamePoint(p, tol); -1 when none.
    int leftVertexIndex(const Point2D& p, double tol) const;
    int rightVertexIndex(const Point2D& p, double tol) const;
    // False when fewer than four vertices or i is out of range.
    bool removeVertex(int i);
    // Removes vertex i only when {left, right} are its two neighbours.
    bool removeVertex(int i, int left, int right);

    // Positive for anticlockwise order; 0 below three vertices.
    double signedArea() const;
    rkx::rkUtils::rkMath::ClockwiseAnticlockwise vertexOrdering() const;
    bool isConvexVertex(int i) const;
    double interiorVertexAngle(int i, bool degrees) const;
    double exteriorVertexAngle(int i, bool degrees) const;
    // Every turn has the sign of the first; turns within tol (squared length
    // units) of 0 pass.
    bool isConvex(double tol) const;
    bool isEarVertex(int i, double tol) const;
    // Crossing test along a horizontal ray to the right of the bounding box.
    bool isPointInside(const Point2D& p, double tol) const;
    bool isPointInside(const Point2D& p, const Point2D& far, double tol) const;
    bool isPointOnBoundary(const Point2D& p, double tol) const;

protected:
    int previousIndex(int i) const { return i == 0 ? numberVertices() - 1 : i - 1; }
    int nextIndex(int i) const { return i == numberVertices() - 1 ? 0 : i + 1; }

    std::vector<Point2D> m_vertices;
};

} // namespace nquarex::model::geo::geo_shapes
