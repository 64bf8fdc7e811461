#pragma once

#include "base/core/gdfVertex.h"
#include "model/geo/geo_shapes/GeoVertexSurface.h"
#include "model/geo/geo_shapes/KeyPolyStraightLine.h"
#include "model/geo/geo_shapes/KeyStraightLine.h"
#include "model/geo/geo_shapes/Triangle.h"
#include "model/geo/geo_shapes/TriangleKeys.h"
#include "model/inc/NullKey.h"

#include <QSet>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::model::geo::geo_shapes {

class BaseGrid;

// The triangulated-surface shape (horizons, faults and other surfaces): the
// vertices of its base with a keyed set of triangles. Every triangle knows
// its corners and the neighbour across each of its edges; the neighbours
// are a cache rebuilt on demand by updateAdjacencyData, so editing stays
// cheap. Triangle keys are handed out in rising order and never reused
// during the life of the mesh (only clear() starts again at 0).
//
// The mesh has no lock: one thread edits at a time, readers may share it.
// The boundary queries are const but may refresh the neighbour cache.
class GeoTriangleMesh : public GeoVertexSurface
{
public:
    // One triangle: the corners in winding order and the neighbour keys
    // across the edge opposite each corner (NULL_KEY on the boundary).
    struct Triangle
    {
        std::uint64_t mV0 = 0;
        std::uint64_t mV1 = 0;
        std::uint64_t mV2 = 0;
        std::uint64_t mT0 = NULL_KEY; // across (mV1, mV2)
        std::uint64_t mT1 = NULL_KEY; // across (mV2, mV0)
        std::uint64_t mT2 = NULL_KEY; // across (mV0, mV1)

        TriangleKeys adjacentTriangleKeys() const;
        bool replaceAdjacentTriangleKey(std::uint64_t oldKey, std::uint64_t newKey);
        // ±3 for the edge mV0-mV1, ±2 for mV2-mV0, ±1 for mV1-mV2 (positive
        // when the triangle runs it from a to b), 0 when a-b is no edge.
        // The absolute value is one more than the index of the neighbour
        // field across that edge.
        int orientedEdgeIndex(std::uint64_t a, std::uint64_t b) const;
    };

    // A boundary of the mesh with the boundaries nested directly inside it.
    struct Boundary
    {
        enum Status
        {
            SIMPLE = 0,       // the plan polygon is used as chained
            APPROXIMATED = 1, // the plan polygon had to be repaired or hulled
            INVALID = 2       // no usable plan polygon
        };
        // A polygon in plan view (x, y) in boundary order.
        struct BoundaryPolygon
        {
            std::vector<std::pair<double, double>> points;
        };

        Boundary();
        Boundary(Status status, const KeyPolyStraightLine& line, int depth, BoundaryPolygon* polygon,
            const BoundingBox<double>& box, const std::vector<Boundary>& children);
        Boundary(const Boundary& other);
        Boundary& operator=(const Boundary& other);
        ~Boundary();

        void setBoundaryPolygon(const std::vector<Point3<double>>& points);
        void setBoundaryPolygon(BoundaryPolygon* polygon, Status status);
        // Strictly inside the plan polygon (even-odd); false without one.
        bool inside(double x, double y) const;
        // Adds the keys of this line (closing key included) and of every
        // descendant to count.
        void getNumberOfVertices(quint64& count) const;

        Status mStatus = INVALID;
        KeyPolyStraightLine mLine;
        int mDepth = -1;
        std::vector<Boundary> mChildren;
        BoundingBox<double> mBoundingBox;
        std::unique_ptr<BoundaryPolygon> mPolygon;
    };

    using TriangleMap = std::map<std::uint64_t, Triangle>;
    using triangle_iterator = TriangleMap::iterator;
    using const_triangle_iterator = TriangleMap::const_iterator;
    using const_triangle_key_iterator = TriangleMap::const_iterator;

    GeoTriangleMesh();
    GeoTriangleMesh(const GeoTriangleMesh& other);
    GeoTriangleMesh& operator=(const GeoTriangleMesh& other);
    ~GeoTriangleMesh() override;

    AbstractGeoShape* clone() const override;
    // Hands the shape to a GeoTriangleMeshVisitor (ConstGeoTriangleMeshVisitor for the
    // const form), otherwise to the dispatch of GeoVertexSurface.
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;

    // Empties triangles and vertices and starts triangle keys again at 0.
    void clear();
    void clearVertices() override;
    // True without triangles; vertices alone do not count.
    bool isEmpty() const override;
    bool isValid() const override;

    std::uint64_t addVertex(const Point3<double>& point) override;
    std::uint64_t addVertex(std::uint64_t key, const Point3<double>& point) override;
    // The key of the first vertex within tolerance of point (index order),
    // else of a new vertex.
    std::uint64_t addUniqueVertex(const Point3<double>& point, double tolerance);
    // The same, searching only the candidate keys.
    std::uint64_t addUniqueVertex(const Point3<double>& point, const QSet<quint64>& candidates, double tolerance);
    // Removes the triangles at the vertex, then the vertex.
    bool removeVertexByKey(std::uint64_t key) override;
    bool removeVerticesByKey(const QSet<quint64>& keys) override;
    // Drops the vertices no triangle uses; false when there are none.
    bool removeVerticesNotUsedForTriangles();

    // Adds a triangle under the next key and returns that key; the neighbour
    // cache becomes out of date.
    std::uint64_t addTriangle(std::uint64_t corner0, std::uint64_t corner1, std::uint64_t corner2);
    // The same under a key not in use (the caller's duty).
    std::uint64_t addTriangle(std::uint64_t key, std::uint64_t corner0, std::uint64_t corner1, std::uint64_t corner2);
    // Adds a triangle with the given neighbour keys; no other triangle is
    // touched and the cache state is kept.
    triangle_iterator addTriangle(std::uint64_t corner0, std::uint64_t corner1, std::uint64_t corner2,
        std::uint64_t neighbour0, std::uint64_t neighbour1, std::uint64_t neighbour2);
    // Adds a triangle under a key and links the named neighbours back to it
    // where they run the same directed edge; NULL_KEY when the key is in use.
    std::uint64_t addTriangle(std::uint64_t key, std::uint64_t corner0, std::uint64_t corner1, std::uint64_t corner2,
        std::uint64_t neighbour0, std::uint64_t neighbour1, std::uint64_t neighbour2);
    bool removeTriangle(std::uint64_t key);
    // Removes the named triangles (other keys are skipped), clearing the
    // back-links of their neighbours; true.
    bool removeTriangles(const QSet<quint64>& keys, bool removeUnusedVertices);

    std::uint64_t numberMeshTriangles() const { return m_triangles.size(); }
    bool isMeshTriangleKey(std::uint64_t key) const { return m_triangles.count(key) != 0; }
    // A key that names no triangle (an index past the end gives the null
    // key) logs a failed check and answers a record whose corners are the
    // null key, never a position past the end of the map.
    Triangle& keyTriangle(std::uint64_t key);
    const Triangle& keyTriangle(std::uint64_t key) const;
    const Triangle& keyTriangleByIndex(std::uint64_t index) const { return keyTriangle(getFaceKeyFromIndex(index)); }
    // Face index i names the i-th triangle added (removals close the gap).
    std::uint64_t getFaceKeyFromIndex(std::uint64_t index) const;
    // The number of triangle keys below key.
    std::uint64_t getFaceIndexFromKey(std::uint64_t key) const;
    triangle_iterator findTriangleByKey(std::uint64_t key) { return m_triangles.find(key); }
    const_triangle_iterator findTriangleByKey(std::uint64_t key) const { return m_triangles.find(key); }
    triangle_iterator beginTriangles() { return m_triangles.begin(); }
    triangle_iterator endTriangles() { return m_triangles.end(); }
    const_triangle_iterator beginTriangles() const { return m_triangles.begin(); }
    const_triangle_iterator endTriangles() const { return m_triangles.end(); }
    const_triangle_key_iterator beginTriangleKeys() const { return m_triangles.begin(); }
    const_triangle_key_iterator endTriangleKeys() const { return m_triangles.end(); }
    // A geometric triangle that refers to the stored corner positions.
    void triangle(const Triangle& record, geo_shapes::Triangle& out) const;
    void triangle(std::uint64_t key, geo_shapes::Triangle& out) const { triangle(keyTriangle(key), out); }

    // Rebuilds the neighbour keys when they are out of date or when forced.
    void updateAdjacencyData(bool force);
    // The last rebuild met edges shared by more than two triangles.
    bool containsCorruptEdges() const { return m_corruptEdges; }
    QSet<quint64> getFaceKeysFromVertexKeys(const QSet<quint64>& vertexKeys, bool allCorners) const;

    // Neighbour queries; they read the neighbour keys as they stand. The
    // keys given must name triangles of the mesh.
    TriangleKeys edgeAdjacentTriangleKeys(std::uint64_t key) const;
    int numberAdjacentTriangles(std::uint64_t key) const;
    int numberBoundaryEdges(std::uint64_t key) const;
    // The triangles with the vertex as a corner: in ascending key order, or
    // in any order when parallel and multithreading is on (the caller then
    // waits for the run on the global pool).
    TriangleKeys vertexAdjacentTriangleKeys(std::uint64_t vertexKey, bool parallel) const;
    // The first one (or two) triangles, by key, with both a and b as corners.
    TriangleKeys vertexPairAdjacentTriangleKeys(std::uint64_t a, std::uint64_t b, bool firstOnly) const;
    // Depth-first walk through neighbour links from key, at most maxDepth
    // deep; collects keys and face indices.
    void getConnectedTriangles(std::uint64_t key, QSet<quint64>& keys, QSet<quint64>& faceIndices,
        std::uint64_t depth, std::uint64_t maxDepth) const;
    // Adds every edge (smaller, larger vertex key) with its first and last
    // triangle; the map is not cleared first.
    void getEdgeToFaceMap(std::map<std::pair<quint64, quint64>, std::pair<quint64, quint64>>& map) const;
    QSet<quint64> getVertexKeysFromFaceKeys(const QSet<quint64>& faceKeys) const;
    // The unit normal (p1 - p0) x (p2 - p0); (0, 0, 1) for a degenerate triangle.
    Point3<double> triangleNormal(const Triangle& record) const;
    Point3<double> triangleNormal(std::uint64_t key) const { return triangleNormal(keyTriangle(key)); }
    // Dip and dip azimuth in degrees (azimuth clockwise from north) of the
    // triangle's plane; false, outputs unchanged, when the normal is within
    // 1e-6 of zero in each component.
    bool triangleDipAzimuth(const Triangle& record, double& dip, double& azimuth) const;
    Point3<double> triangleCentroid(const Triangle& record) const;
    Point3<double> triangleCentroid(std::uint64_t key) const { return triangleCentroid(keyTriangle(key)); }
    BoundingBox<double> triangleBoundingBox(const Triangle& record) const;
    BoundingBox<double> triangleBoundingBox(std::uint64_t key) const { return triangleBoundingBox(keyTriangle(key)); }
    double triangleAspectRatio(std::uint64_t key) const { return triangleAspectRatio(keyTriangle(key)); }
    // The normal of the triangle with every corner's z multiplied by scale
    // (x and y as stored), as a view exaggerated vertically shows it.
    Point3<double> zScaledTriangleNormal(const Triangle& record, double scale) const;
    Point3<double> zScaledTriangleNormal(std::uint64_t key, double scale) const
    {
        return zScaledTriangleNormal(keyTriangle(key), scale);
    }

    // Checks. Each adds the keys it finds to the caller's set without
    // clearing it and answers whether the set is non-empty; progress may be
    // null. The triangles are visited in ascending key order.

    // Triangles with two equal corners.
    bool containsTwoPointTriangles(QSet<quint64>& triangles, rkBase::AbstractProgress* progress) const;
    // Degenerate triangles, and thin triangles (shape ratio at most the
    // limit) hanging off the surface by at most one edge.
    bool containsDangleTriangles(
        QSet<quint64>& triangles, double maxShapeRatio, rkBase::AbstractProgress* progress) const;
    // All but one of every group of triangles over the same three vertices.
    bool containsDuplicateTriangles(QSet<quint64>& triangles, rkBase::AbstractProgress* progress) const;
    // Degenerate triangles and boundary triangles with a boundary edge
    // longer than factor times the root mean square interior edge.
    bool containsLongThinEdgeFaces(QSet<quint64>& triangles, double factor, rkBase::AbstractProgress* progress) const;
    // The vertex keys no triangle uses.
    bool containsVerticesNotUsedForTriangulation(QSet<quint64>& vertices, rkBase::AbstractProgress* progress) const;
    // The triangles of edges shared by more than two triangles.
    bool facesWithMultipleEdgeNeighbours(QSet<quint64>& triangles, rkBase::AbstractProgress* progress) const;
    // Triangles wound against the neighbour they were reached from; only
    // reported when the last triangle walked faces down.
    bool findComplexOrientations(QSet<quint64>& triangles, rkBase::AbstractProgress* progress) const;
    // Has both up-facing and other triangles.
    bool isOverturned(rkBase::AbstractProgress* progress) const;
    // The area-weighted normals point away from the box centre on the whole.
    bool normalsPointingOutwards() const;
    // The number of edge-connected patches; 0 when cancelled.
    int numberMeshPatches(rkBase::AbstractProgress* progress) const;
    // Twice the area over the squared strictly longest edge; 1 without one.
    double triangleAspectRatio(const Triangle& record) const;

    // Repairs.

    // Winds every patch consistently, facing up where it can; false for
    // fewer than two triangles.
    bool fixComplexOrientations(rkBase::AbstractProgress* progress);
    void flipNormalOrientation(rkBase::AbstractProgress* progress);
    // Swaps the diagonal of the quadrilateral of two neighbouring triangles.
    bool flipTriangulation(std::uint64_t a, std::uint64_t b);
    // Flips away triangles that hang off one interior triangle; the flips of
    // the last pass.
    std::uint64_t reTriangulateDanglingTriangles();
    // Merges vertices within the tolerance box and drops triangles that
    // collapse; true when vertices went away.
    bool removeDuplicateVertices(double tolerance, rkBase::AbstractProgress* progress) override;
    // Removes the vertices with their triangles and closes each hole left
    // by a vertex with new triangles.
    virtual bool removeVerticesByKeyAndFillHole(const QSet<quint64>& vertices);
    // Closes every boundary of exactly three edges with a triangle, up to a
    // perimeter when limited.
    virtual bool fillSimpleHoles(bool limitPerimeter, double maxPerimeter);

    // Plane fits, smoothing and boxes.

    // The storage's plane fit over the listed vertices (all when empty):
    // centroid and normal. Only a vector storage fits; others leave both
    // outputs untouched. Answers 0.
    virtual double lsOrthogonalPlaneFit(
        bool orthogonal, Point3<double>& centroid, Point3<double>& normal, const QSet<quint64>& keys) const;
    virtual double lsOrthogonalPlaneFit(
        bool orthogonal, Point3<double>& centroid, Point3<double>& normal, const KeyPolyStraightLine& line) const;
    using GeoVertexShape::lsOrthogonalPlaneFit;
    // Sets each listed vertex's z to the mean of the other corners' heights
    // of its triangles, all from the heights before the call.
    void averageVertices(const QSet<quint64>& keys);
    // Projects the listed vertices onto the plane fitted through the ring of
    // their unselected neighbours (at least three); vector storage only.
    void flattenVertices(const QSet<quint64>& keys);
    // The box of the listed triangles; keys naming none are skipped.
    BoundingBox<double> boundingBox(const QSet<quint64>& keys) const;
    // The best grid angle, searched on a copy; the mesh is unchanged.
    double optimal_grid_rotation(bool rotateToVertical, Point3<double>& normal, bool useAverageNormal,
        rkBase::AbstractProgress* progress) const override;
    // The 2 by 2 node grid on the corners of the smallest box of the mesh
    // turned about the vertical (best grid rotation, no levelling): the
    // box's extents are the spacings, the turn in radians its orientation.
    BaseGrid best_fit_grid() const;

    // Appends a copy of the other mesh's vertices and triangles under new keys.
    void addGeoTriangleMesh(const GeoTriangleMesh& other);

    // All boundaries of the mesh nested by plan-view containment: outer
    // boundaries at depth 0, their holes as children at depth 1, islands in
    // the holes at depth 2 and so on. Empty when cancelled.
    std::vector<Boundary> boundaryLines(bool adjacencyCurrent, rkBase::AbstractProgress* progress) const;
    // The selected boundary vertices in the order of the first boundary line
    // (exterior first) that holds any: one run, or two runs across the
    // line's start joined; false for any other pattern.
    bool orderedSelectedBoundaryKeys(const std::vector<quint64>& selected, std::vector<quint64>& ordered,
        rkBase::AbstractProgress* progress) const;
    // Merges boundary vertices within the tolerance box of a later one (by
    // x, y, z) in the corners of boundary triangles; true when any merged.
    bool removeDuplicateBoundaryVertices(double tolerance, rkBase::AbstractProgress* progress);
    // One record per edge-connected patch of the listed triangles (all when
    // the set is empty), after a full neighbour rebuild: the patch's outer
    // line with its plan polygon and box, its other lines as children at
    // depth 1. The flag does not change the result.
    virtual std::vector<Boundary> boundaryLines(bool flag, const QSet<quint64>& triangleKeys) const;
    // Every boundary line of the mesh, patch after patch, as lists of the
    // mesh's vertex keys (the collection holds no positions; it is emptied
    // first). With exteriorFirst the first line touching the mesh's box in x
    // or y is moved to the front, and the answer is whether there was one;
    // otherwise whether there is any line.
    bool boundaryLines(
        GeoPolylineCollection& lines, bool exteriorFirst, bool adjacencyCurrent) const override;
    // The boundary lines of the region of the listed triangles (an edge
    // towards an unlisted neighbour counts), chained in one go in triangle
    // key order: the first line touching the box of the boundary vertices
    // in x or y comes first. False, with lines empty, when none touches it;
    // false and lines untouched for an empty set.
    bool boundaryLines(GeoPolylineCollection& lines, const QSet<quint64>& triangleKeys) const;
    // The lines after the first of the walk (the holes, when the walk began
    // on the outline); false with fewer than two lines.
    bool interiorBoundaries(GeoPolylineCollection& lines) const;
    // The first boundary line of the patch walk (not necessarily the outer
    // one); false when the mesh has no boundary. The neighbours are
    // refreshed first when they are out of date.
    bool exteriorBoundary(KeyPolyStraightLine& line) const;
    // Removes the triangles of which a plan-view edge is crossed by one of
    // the lines (x and y of the vertices), and then the vertices no triangle
    // uses. Refuses, removing nothing and answering false, when more than
    // half of the triangles would go; true when any was removed.
    bool filterTrianglesUsingBoundaryLines(const std::vector<std::vector<gdfVertex>>& lines);
    // The summed length of the boundary edges, with the neighbours as they stand.
    double boundaryLineLength() const;

    // Measures. Those marked parallel run on Qt's global pool when the
    // application allows multithreading (the caller waits, the mesh must not
    // change meanwhile), else in a plain loop with the same results up to
    // the order of additions.

    // The area of one triangle by Heron's formula (0 below an area of 0.001).
    double area(const Triangle& record) const;
    // The summed area of all triangles (parallel).
    double area() const override;
    // The cut by the plane, through a cut surface of its own or the one given.
    std::shared_ptr<GeoPolylineCollection> cutWithPlane(const Plane3D& plane) const override;
    std::shared_ptr<GeoPolylineCollection> cutWithPlane(
        const Plane3D& plane, std::shared_ptr<CutSurface> cutSurface) const override;
    // Height contours at the settings' levels (see ContourGenerator); empty
    // when the settings name an attribute rather than the elevation.
    std::vector<std::shared_ptr<GeoPolylineCollection>> contours(
        const rkBase::ContourSettings& settings) const override;
    // Whether the running area sum (or map-view area sum) exceeds the limit.
    bool areaGreaterThan(double limit) const;
    bool mapAreaGreaterThan(double limit) const;
    // The larger of the positive and negative totals of the signed areas
    // projected on direction, over the listed triangles or all (parallel).
    double maximumArea(const Point3<double>& direction, const QSet<quint64>& keys) const;
    // The normalised sum of the unit normals of the triangles with an area
    // (parallel); (0, 0, 0) for none.
    Point3<double> averageNormal() override;
    // The same over the listed triangles, which must exist (parallel).
    Point3<double> averageFaceNormal(const QSet<quint64>& keys) const;
    // Area-weighted unit normals per vertex index.
    void vertexNormals(std::vector<Point3<double>>& normals) const;
    // The sum of the corner angles (radians) at every vertex key.
    void edgeAngleSumMap(std::map<quint64, double>& sums) const;
    double sumOfEdgeAnglesAtVertex(const quint64& vertexKey) const;
    // The angle at corner 0, 1 or (any other number) 2.
    double subtended_angle(std::uint64_t corner, const Triangle& record) const;
    // The mean of the corner values (indexed by vertex key) that are not the
    // missing-value marker; the marker when all three are missing.
    double curvatureVal(const Triangle& record, const std::vector<double>& values) const;
    // Has a side without neighbour; false for a key that names no triangle.
    bool isBoundaryTriangle(std::uint64_t key) const;
    // The root mean square edge length, each edge once per triangle (parallel).
    void edgeLengthAverageLongestEdge(double& average) const;
    // Shortest, longest and root mean square edge length, of all edges or of
    // the boundary edges only (parallel for all edges).
    void edgeLengthMinMaxAverage(double& minimum, double& maximum, double& average, bool boundaryOnly) const;
    // Smallest, largest and mean face size: twice the mean distance of the
    // corners from the centroid (parallel).
    void faceSizeMinMaxAverage(double& minimum, double& maximum, double& average) const;

protected:
    // The box of the boundary vertices turned counter-clockwise by angle
    // (radians) about the vertical through the origin; of all vertices
    // when the mesh has no exterior boundary.
    BoundingBox<double> zaxisRotatedBoundingBox(double angle) const;
    triangle_iterator removeTriangle(triangle_iterator it);
    void removeTriangleConnections(triangle_iterator it);
    BoundingBox<double> updatedBoundingBox() const override;

private:
    // The boundary lines of each edge-connected patch, in patch order.
    // With a non-empty selection only the selected triangles count, and an
    // edge towards an unselected neighbour is a boundary edge.
    std::vector<std::vector<KeyPolyStraightLine>> patchBoundaryLines(rkBase::AbstractProgress* progress,
        bool& cancelled, const QSet<quint64>& selection = QSet<quint64>()) const;
    void removeFaceKeys(const QSet<quint64>& keys);
    // The boundary lines of all patches in walk order.
    std::vector<KeyPolyStraightLine> allBoundaryLines() const;
    // The same with the first line touching the mesh's box moved to the
    // front; exterior tells whether there was one.
    std::vector<KeyPolyStraightLine> exteriorFirstBoundaryLines(bool& exterior) const;
    // Closes the hole bounded by a closed line with triangles wound like
    // the triangles around it.
    void fillHole(const KeyPolyStraightLine& line);
    // The orientation walk; calls visit(finder, neighbour, consistent) for
    // each neighbour met and answers the z of the last normal computed.
    double orientationWalk(const std::function<void(std::uint64_t, std::uint64_t, bool)>& visit,
        rkBase::AbstractProgress* progress) const;

    TriangleMap m_triangles;
    // The neighbour keys are out of date; mutable because const queries
    // may refresh the cache.
    mutable bool m_adjacencyInfoDirty = false;
    std::vector<std::uint64_t> m_faceKeys;
    std::uint64_t m_nextFaceKey = 0;
    mutable bool m_corruptEdges = false;
};

} // namespace nquarex::model::geo::geo_shapes
