#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/Matrix4x4.h"
#include "model/inc/Point3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

// One triangle of a mesh: three vertex keys and the three neighbouring
// triangle keys; neighbour i lies across the edge opposite vertex i and is
// NULL_KEY on the mesh boundary.
struct SnapTriangle
{
    std::uint64_t vertex[3];
    std::uint64_t neighbour[3];
};

// One boundary loop of a mesh: its vertex keys, its nesting depth (0 for an
// outer boundary, 1 for a hole in it, ...) and the loops nested directly in it.
struct SnapBoundary
{
    std::vector<std::uint64_t> loop;
    int depth = 0;
    std::vector<SnapBoundary> children;
};

// What the snapping operations need of a triangle-mesh surface. The triangle
// mesh shape of the model answers it.
class SnapMesh
{
public:
    virtual ~SnapMesh();

    virtual std::shared_ptr<SnapMesh> clone() const = 0;
    virtual void transform(const Matrix4x4<double>& matrix) = 0;

    virtual std::uint64_t numberVertices() const = 0;
    virtual Point3<double> getVertexByKey(std::uint64_t key) const = 0;
    // The triangle keys in ascending order.
    virtual std::vector<std::uint64_t> triangleKeys() const = 0;
    virtual SnapTriangle triangle(std::uint64_t key) const = 0;
    // The mesh's average unit normal and the centroid of its vertices.
    virtual Point3<double> averageNormal() const = 0;
    virtual Point3<double> centroid() const = 0;
    virtual BoundingBox<double> getBoundingBox() const = 0;
    // The closed boundary rings as vertex keys, the exterior boundary first.
    virtual std::vector<std::vector<std::uint64_t>> boundaryRings() const = 0;
    // The boundary loops as a tree: outer boundaries with their holes.
    virtual std::vector<SnapBoundary> boundaryTree() const = 0;
    // Makes the orientation of all triangles consistent.
    virtual void fixComplexOrientations() = 0;

    // At least one edge without a neighbour.
    bool isBoundaryTriangle(std::uint64_t key) const;
    // (v1 − v0) × (v2 − v0), not normalised.
    Point3<double> triangleNormal(std::uint64_t key) const;
};

} // namespace nquarex::model::geo::geo_shapes
