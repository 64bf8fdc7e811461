#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/Point3.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>

#include <memory>
#include <utility>

namespace nquarex::model::geo::geo_shapes {

class GeoGrid;
class GeoPolylineCollection;
class GeoTriangleMesh;
class Plane3D;

// Whether two values agree: equal, within the absolute tolerance, or with a
// relative difference (against the larger magnitude) of at most relative.
bool almostEqual(double a, double b, double relative, double absolute);

// Cuts a triangle mesh with an infinite plane: one polyline for each
// connected piece of the cut. The mesh edges are cut in plan view against
// the trace of a vertical plane; any other plane is handled on a turned
// copy of the mesh in which it is vertical. The records of the last cut
// (which mesh edge, vertex and triangles lie behind each point) stay
// readable until the next one. One thread at a time.
class CutSurface
{
public:
    // One point of a cut: where the plane crosses a mesh edge (an edge
    // record, with the triangles on its two sides), or where it passes
    // through a mesh vertex (a vertex record, with the triangles around it).
    // Keys are the low 32 bits of the mesh's keys; -1 when unset.
    class MIntersection
    {
    public:
        const Point3<double>& point() const { return m_point; }
        void setPoint(const Point3<double>& p) { m_point = p; }
        QPair<int, int> edge() const { return m_edge; }
        void setEdge(int a, int b) { m_edge = a < b ? qMakePair(a, b) : qMakePair(b, a); }
        int edgeKey(int i) const { return i == 0 ? m_edge.first : m_edge.second; }
        int edgePointKey(int i) const { return edgeKey(i); }
        bool isEdge() const { return m_edge.first >= 0 && m_edge.second >= 0; }
        // Triangle 0 faces the preceding record of a line, triangle 1 the
        // following one.
        int triangle(int i) const { return i == 0 ? m_triangles[0] : m_triangles[1]; }
        void setTriangle(int i, int value) { m_triangles[i == 0 ? 0 : 1] = value; }
        void swapTriangle() { std::swap(m_triangles[0], m_triangles[1]); }
        bool isTriangle(int i) const { return triangle(i) >= 0; }
        // The position along the cut's trace: 0 at its first end, 1 at its second.
        double t() const { return m_t; }
        void setT(double t) { m_t = t; }
        const Point3<double>& rotatePoint(int i) const { return m_rotatePoints[i == 0 ? 0 : 1]; }
        void setRotatePoints(const Point3<double>& a, const Point3<double>& b)
        {
            m_rotatePoints[0] = a;
            m_rotatePoints[1] = b;
        }
        QSet<int>& triangleList() { return m_triangleList; }
        const QSet<int>& triangleList() const { return m_triangleList; }
        bool isMulti() const { return !m_triangleList.isEmpty(); }
        // One of the two triangles of each record is the same.
        bool canJoin(const MIntersection& rhs) const;

    private:
        Point3<double> m_point {0.0, 0.0, 0.0};
        QPair<int, int> m_edge {-1, -1};
        int m_triangles[2] = {-1, -1};
        double m_t = 0.0;
        Point3<double> m_rotatePoints[2] = {Point3<double>(0.0, 0.0, 0.0), Point3<double>(0.0, 0.0, 0.0)};
        QSet<int> m_triangleList;
    };

    // A line of records that share triangles in turn; it grows at its end
    // through triangle 1 of its last record and at its start through
    // triangle 0 of its first (for vertex records, through their lists).
    class PLineI
    {
    public:
        bool canJoinEnd(const MIntersection& mI) const;
        bool canJoinEnd(const MIntersection& mI, int side) const;
        bool canJoinStart(const MIntersection& mI) const;
        bool canJoinStart(const MIntersection& mI, int side) const;
        bool canJoin(PLineI& rhs) const;
        void addEnd(const MIntersection& mI);
        void addStart(const MIntersection& mI);
        // Takes rhs's records in front or behind, reversing them as needed.
        void join(PLineI& rhs);
        void reverse();
        MIntersection& first() { return m_intersections.first(); }
        MIntersection& last() { return m_intersections.last(); }
        const QList<MIntersection>& intersections() const { return m_intersections; }
        bool isClosed() const { return m_closed; }
        void setClosed(bool closed) { m_closed = closed; }
        // Writes the points as polyline index (closed lines repeat their
        // first point); false, writing nothing, for fewer than two records.
        bool addToCollection(const std::shared_ptr<GeoPolylineCollection>& collection, int index) const;

    private:
        bool m_closed = false;
        QList<MIntersection> m_intersections;
    };

    // The cut of the mesh by the plane; null when the plane misses the
    // mesh's box or nothing was cut. The flag has no effect.
    std::shared_ptr<GeoPolylineCollection> sliceMesh(
        const GeoTriangleMesh* mesh, const Plane3D& plane, bool flag);
    // The cut of the grid surface by the plane. A vertical plane walks its
    // trace across the lattice, one point per grid line crossed, breaking the
    // line at blank cells; any other plane cuts the grid's triangle mesh.
    // Null when the plane misses the lattice or nothing was cut.
    std::shared_ptr<GeoPolylineCollection> sliceGrid(const GeoGrid* grid, const Plane3D& plane);
    const QList<PLineI>& lineIntersectionInfo() const { return m_lines; }

protected:
    std::shared_ptr<GeoPolylineCollection> sliceGridVertical(const GeoGrid* grid, const Plane3D& plane) const;
    std::shared_ptr<GeoPolylineCollection> sliceGridNonVertical(const GeoGrid* grid, const Plane3D& plane);
    // One crossing of the trace p0-p1 (grid frame) at t with a grid line of
    // constant I (alongI) or constant J; n and open carry the walk's state.
    void addGridLine(const GeoGrid* grid, const std::shared_ptr<GeoPolylineCollection>& collection,
        const Point3<double>& p0, const Point3<double>& p1, double t, bool alongI, int& n, bool& open) const;
    void blankGridPoint(int& n, bool& open) const;
    bool isGridCell(const GeoGrid* grid, int i, int j) const;
    bool isGridVertex(const GeoGrid* grid, int i, int j) const;
    // Model plan position to the grid's frame and back.
    void translatePointIJ(const GeoGrid* grid, Point3<double>& p) const;
    void translatePointXY(const GeoGrid* grid, Point3<double>& p) const;

    std::shared_ptr<GeoPolylineCollection> sliceMeshVertical(
        const GeoTriangleMesh* mesh, const Plane3D& plane, bool flag);
    std::shared_ptr<GeoPolylineCollection> sliceMeshNonVertical(
        const GeoTriangleMesh* mesh, const Plane3D& plane, bool flag);
    // Orders the records along the cut, merges and fuses coincident ones,
    // chains them into lines through shared triangles and writes the lines.
    std::shared_ptr<GeoPolylineCollection> joinIntersections(
        QMap<QPair<int, int>, MIntersection>& intersections, double tolerance);
    // The two points of the plane's section with the box farthest apart.
    bool calcExtents(const Plane3D& plane, const BoundingBox<double>& box, Point3<double>& first,
        Point3<double>& second) const;
    // Three points of the plane on the box's edges spanning the largest triangle.
    bool calcBB3Points(const Plane3D& plane, const BoundingBox<double>& box, Point3<double>& p0,
        Point3<double>& p1, Point3<double>& p2) const;
    // 1e-5 of the box's smallest extent, at least 0.001.
    double calcTolerance(const BoundingBox<double>& box) const;
    // The segment a-b against the line through l0 and l1 in plan view: -1
    // parallel or missed, 1 near a, 2 near b, 0 inside; s is the position
    // on l0-l1 and point is on a-b (z interpolated).
    int intersectLine(const Point3<double>& a, const Point3<double>& b, const Point3<double>& l0,
        const Point3<double>& l1, Point3<double>& point, double squaredTolerance, double& s) const;
    bool isBounded(const Point3<double>& p, const BoundingBox<double>& box) const;

private:
    QList<PLineI> m_lines;
};

} // namespace nquarex::model::geo::geo_shapes
