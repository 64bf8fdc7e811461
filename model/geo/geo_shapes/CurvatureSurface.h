#pragma once

#include "model/inc/Point3.h"

#include <array>
#include <cstdint>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class GeoTriangleMesh;

// The view of a triangle mesh that the curvature measures read: vertex
// positions by vertex key and triangles in ascending key order, each with
// its three vertex keys and the keys of the triangles across the edges
// opposite them (NULL_KEY on the boundary). A triangle mesh hands this out
// for its curvature; it can also be made from plain arrays.
struct CurvatureSurface
{
    struct Triangle
    {
        std::uint64_t key = 0;
        std::array<std::uint64_t, 3> v {{0, 0, 0}};
        // neighbour[k]: the triangle across the edge opposite v[k].
        std::array<std::uint64_t, 3> neighbour {{0, 0, 0}};
    };

    // Positions indexed by vertex key; present[k] says whether k is a key.
    std::vector<Point3<double>> points;
    std::vector<bool> present;
    std::vector<Triangle> triangles;

    // Every point a vertex with its index as key, triangles keyed by their
    // index; the neighbours follow from the shared edges (an edge with more
    // than two triangles pairs the first two and leaves the rest open).
    static CurvatureSurface fromArrays(
        const std::vector<Point3<double>>& points, const std::vector<std::array<std::uint64_t, 3>>& triangles);

    // A snapshot of the mesh: its vertices by key and its triangles in
    // ascending key order with their neighbours, which are brought up to
    // date first. Later changes of the mesh are not seen.
    static CurvatureSurface fromMesh(GeoTriangleMesh& mesh);
    bool isVertexKey(std::uint64_t key) const { return key < present.size() && present[key]; }
    // The largest vertex key used by a triangle; 0 without triangles.
    std::uint64_t largestVertexKey() const;
    const Triangle* triangleByKey(std::uint64_t key) const;
    // Unit normal by the right-hand rule over v0, v1, v2; zero when degenerate.
    Point3<double> triangleNormal(const Triangle& t) const;
    double area(const Triangle& t) const;
    Point3<double> triangleCentroid(const Triangle& t) const;
    // The interior angle of the triangle at the vertex, in radians. A key
    // that is not one of the triangle's logs a failed check and measures
    // the angle at that position towards v0 and v1.
    double angleSubtendedBy(const Triangle& t, std::uint64_t vertexKey) const;
};

// The third vertex of a triangle, given the two of one of its edges; the
// null key when the edge is not the triangle's.
std::uint64_t thirdVertexKey(const CurvatureSurface::Triangle& t, std::uint64_t a, std::uint64_t b);

} // namespace nquarex::model::geo::geo_shapes
