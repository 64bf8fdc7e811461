#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/Point3.h"

#include <memory>

namespace nquarex::model::geo::geo_shapes {

class GeoTriangleMesh;
class GeoTriangleMeshAABBTreeImpl;

// A search tree over the triangles of one mesh that answers box and ray
// queries quickly. It reflects the mesh at construction: build a new one
// after the mesh changes. Copies share one tree; queries may run from
// several threads at once.
class GeoTriangleMeshAABBTree
{
public:
    explicit GeoTriangleMeshAABBTree(std::shared_ptr<const GeoTriangleMesh> mesh);
    GeoTriangleMeshAABBTree(const GeoTriangleMeshAABBTree&) = default;
    GeoTriangleMeshAABBTree& operator=(const GeoTriangleMeshAABBTree&) = default;
    ~GeoTriangleMeshAABBTree();

    // Whether a triangle touches the closed box.
    bool intersectsBox(const BoundingBox<double>& box) const;
    // Whether the ray from origin along direction (not zero) hits a triangle
    // at a point; distance then receives the distance to the first hit (0
    // when within 1e-6 of the origin in every coordinate). A ray whose first
    // hit runs along a triangle answers false; distance is kept on false.
    bool intersectsRay(const Point3<double>& origin, const Point3<double>& direction, double& distance) const;

private:
    std::shared_ptr<const GeoTriangleMeshAABBTreeImpl> m_impl;
};

} // namespace nquarex::model::geo::geo_shapes
