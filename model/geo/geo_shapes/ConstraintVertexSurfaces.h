#pragma once

#include "model/geo/geo_shapes/Constraint.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/geo/geo_shapes/Plane3D.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class GeoTriangleMesh;
class GeoVertexShapeStorage;
class Ray3D;
class Triangle;

// Keeps vertices of a storage (keys 0 .. count - 1) on a triangle mesh:
// each constrained vertex is moved along the mesh normal near it onto the
// mesh. Which vertices take part is decided once, at construction: those
// within the tolerance of the mesh. Each vertex remembers the mesh vertex
// whose triangles it met last, where the next search starts.
class ConstraintVertexGeoTriangleMesh : public Constraint
{
public:
    ConstraintVertexGeoTriangleMesh();
    // shape is looked at only for its boundary vertices (boundaryOnly);
    // without givenTolerance the tolerance is a hundredth of the mesh's
    // smallest face size.
    ConstraintVertexGeoTriangleMesh(const std::shared_ptr<AbstractGeoShape>& shape,
        std::shared_ptr<GeoVertexShapeStorage> storage, std::shared_ptr<GeoTriangleMesh> surface, bool boundaryOnly,
        bool givenTolerance, double tolerance);
    // Shares storage and surface and keeps the vertex pairing; the mesh's
    // normals and search tree are not copied.
    ConstraintVertexGeoTriangleMesh(const ConstraintVertexGeoTriangleMesh& other);
    ~ConstraintVertexGeoTriangleMesh() override;

    ConstraintType constraintType() const override { return ConstraintType(ConstraintType::VERTEX_GEOTRIANGLEMESH); }
    // False when no vertex meets the mesh.
    bool enforceConstraint() override;
    ConstrainedVertexList getConstrainedVertices() override;

    bool hasConstrainedVertices() const { return !m_slaveMaster.empty(); }
    const std::shared_ptr<GeoVertexShapeStorage>& getStoragePtr() const { return m_storage; }
    const std::map<std::uint64_t, std::uint64_t>& getSlaveMasterVertexMap() const { return m_slaveMaster; }
    double tolerance() const { return m_tolerance; }

private:
    struct VertexData {
        std::set<std::uint64_t> triangles;
        Point3<double> normal {0.0, 0.0, 0.0};
    };

    void buildVertexData(bool givenTolerance, double tolerance);
    void buildVertexKeyTriangleKeyMap(const std::shared_ptr<AbstractGeoShape>& shape, bool boundaryOnly);
    static void getBoundaryVertexKeys(const std::shared_ptr<AbstractGeoShape>& shape, std::set<std::uint64_t>& keys);
    bool intersectTrianglesAdjacentToVertex(std::uint64_t slave, std::uint64_t master, Point3<double>& hit,
        double& distance, std::uint64_t& nextMaster, double& cornerDistance) const;
    static bool triangleRayIntersect(const Triangle& triangle, const Ray3D& ray, Point3<double>& point);
    // The search tree over the mesh's current vertex positions.
    void fillTree();
    void rebuildKDTree();
    std::set<quint64> candidatesAround(const Point3<double>& p) const;

    std::shared_ptr<GeoVertexShapeStorage> m_storage;
    std::shared_ptr<GeoTriangleMesh> m_surface;
    std::map<std::uint64_t, std::uint64_t> m_slaveMaster;
    std::map<std::uint64_t, VertexData> m_vertexData;
    GeoVertexShape::KDTree3 m_tree;
    double m_tolerance = 1e-6;
    double m_searchSize = 100.0;
    bool m_treeBuilt = false;
};

// Keeps vertices of a storage on a plane: those within the tolerance of it
// at construction are moved to their perpendicular foot.
class ConstraintVertexPlane3D : public Constraint
{
public:
    ConstraintVertexPlane3D();
    ConstraintVertexPlane3D(
        std::shared_ptr<GeoVertexShapeStorage> storage, const Plane3D& plane, const double& tolerance);
    ConstraintVertexPlane3D(const ConstraintVertexPlane3D& other) = default;

    ConstraintType constraintType() const override { return ConstraintType(ConstraintType::VERTEX_PLANE3D); }
    // True, also with nothing to move.
    bool enforceConstraint() override;
    ConstrainedVertexList getConstrainedVertices() override;
    bool hasConstrainedVertices() const { return !m_keys.empty(); }
    const std::vector<std::uint64_t>& constrainedKeys() const { return m_keys; }

private:
    Plane3D m_plane;
    std::shared_ptr<GeoVertexShapeStorage> m_storage;
    std::vector<std::uint64_t> m_keys;
};

} // namespace nquarex::model::geo::geo_shapes
