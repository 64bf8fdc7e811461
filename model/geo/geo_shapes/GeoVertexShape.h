#pragma once

#include "model/geo/geo_shapes/VertexStorageType.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/utilities/kdtree/KDTree.h"
#include "model/utilities/kdtree/Point2D.h"
#include "model/utilities/kdtree/Point3D.h"

#include <QSet>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

namespace UCBspl {
class SplineSurface;
}

namespace nquarex::model::geo::geo_shapes {

class GeoShapeBackgroundGrid3D;
class GeoVertexShapeStorage;
class Plane3D;

// The base of the shapes made of keyed vertices (point clouds, polylines,
// polygons, meshes, grids, volumes). The positions live in a pluggable
// vertex storage held through a shared pointer: copying a shape clones its
// storage, assigning a shape shares it, and whoever asked for it with
// getVertices shares it too. A vertex keeps its key for its life in the
// storage, so per-vertex attributes stay attached to it; its index is its
// place in the shape's order, the order in which it was added.
//
// Every change of positions or of the vertex set marks the cached bounding
// box out of date. No operation locks: one thread at a time.
class GeoVertexShape : public AbstractGeoShape
{
public:
    using KDTree3 = mdl_utilities::kdtree::KDTree<mdl_utilities::kdtree::Point3D<double>, quint64, 3, unsigned char, int>;
    using KDTree2 = mdl_utilities::kdtree::KDTree<mdl_utilities::kdtree::Point2D<double>, quint64, 2, unsigned char, int>;
    // Receives index, key and position; answers true to end the walk.
    using VertexVisitor = std::function<bool(quint64, quint64, const Point3<double>&)>;

    ~GeoVertexShape() override;
    // Hands the shape to a GeoVertexShapeVisitor (ConstGeoVertexShapeVisitor for the
    // const form), otherwise to the dispatch of AbstractGeoShape.
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;

    std::shared_ptr<GeoVertexShapeStorage> getVertices();
    std::shared_ptr<const GeoVertexShapeStorage> getVertices() const;
    void setVertices(std::shared_ptr<GeoVertexShapeStorage> storage);

    // The mean of the vertices; (0, 0, 0) without vertices.
    Point3<double> centroid() override;
    // The mean z; false (out untouched) without vertices or a valid box.
    bool averageZ(double& out) const override;
    // Not empty.
    bool isValid() const override;
    void transform(const Matrix4x4<double>& matrix) override;
    housekeeping::AbstractModel::Transformability transformable() override;
    bool transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
        const Model& model, rkBase::AbstractProgress* progress) override;

    virtual void visitVertices(const VertexVisitor& visitor);
    virtual void visitVertices(const VertexVisitor& visitor) const;
    virtual std::uint64_t numberVertices() const;
    virtual bool isEmpty() const;
    // The indices of the keys the shape holds.
    virtual QSet<quint64> getVertexIndexFromKey(const QSet<quint64>& keys);
    // The index of a key; 0 for a key the shape does not hold.
    virtual std::uint64_t getVertexIndexFromKey(std::uint64_t key) const;
    // The key of the vertex at an index; the null key outside the range.
    virtual std::uint64_t getVertexKeyFromIndex(std::uint64_t index) const;
    virtual bool isVertexKey(std::uint64_t key) const;
    // The point of a key; Point3::null() for a key the shape does not hold.
    // The reference stays valid while the vertex set is unchanged.
    virtual const Point3<double>& getVertexByKey(std::uint64_t key) const;
    virtual const Point3<double>& getVertexByIndex(std::uint64_t index) const;
    // Adds (or replaces) the point of the given key and returns the key the
    // storage gives it.
    virtual std::uint64_t addVertex(std::uint64_t key, const Point3<double>& point);
    // Adds a point under a key the storage chooses and returns the key.
    virtual std::uint64_t addVertex(const Point3<double>& point);
    virtual void setVertexByKey(std::uint64_t key, const Point3<double>& point);
    virtual void setVertexByIndex(std::uint64_t index, const Point3<double>& point);
    virtual void setVertexXByKey(std::uint64_t key, double x);
    virtual void setVertexYByKey(std::uint64_t key, double y);
    virtual void setVertexZByKey(std::uint64_t key, double z);
    virtual void setVertexXByIndex(std::uint64_t index, double x);
    virtual void setVertexYByIndex(std::uint64_t index, double y);
    virtual void setVertexZByIndex(std::uint64_t index, double z);
    virtual void setConstantZForAllVertices(double z);
    // Removes every vertex that lies within the tolerance box of a later
    // one (see containsDuplicateVertices); true when the count changed.
    virtual bool removeDuplicateVertices(double tolerance, rkBase::AbstractProgress* progress);
    virtual bool removeVertexByIndex(std::uint64_t index);
    // Removes the vertex of a key; false when the shape or storage refuses.
    virtual bool removeVertexByKey(std::uint64_t key);
    // Removes every vertex of the set; true when every removal succeeded.
    virtual bool removeVerticesByKey(const QSet<quint64>& keys);
    virtual void clearVertices();
    // True (and the z in out) when every vertex has exactly the same z.
    virtual bool constantZ(double& out) const;
    // Moves every vertex by minus the offset.
    virtual void translate(const Point3<double>& offset);
    // Scales every coordinate by the matching component of scale.
    virtual void transform2(const Point3<double>& scale);
    // The angle in degrees by which a grid over the shape is best turned;
    // 0 here, clouds compute it.
    virtual double optimal_grid_rotation(
        bool rotateToVertical, Point3<double>& normal, bool useAverageNormal, rkBase::AbstractProgress* progress) const;
    virtual Point3<double> averageNormal(const QSet<quint64>& keys);
    virtual Point3<double> averageNormal();
    virtual double lsOrthogonalPlaneFit(bool orthogonal, Point3<double>& point, Point3<double>& normal) const;

    QSet<quint64> getVertexKeyFromIndex(const QSet<quint64>& indices);
    BoundingBox<double> verticesBoundingBox(const QSet<quint64>& keys);
    // The horizontal extent (area) seen along normal, of the listed keys or
    // of the whole shape. Turns the vertices there and back: not while
    // another thread reads the shape.
    double boundingBoxArea(const Point3<double>& normal, const QSet<quint64>& keys) const;
    // Fits a plane (filled in either case) and tests every vertex against it.
    bool isPlanar(double tolerance, Plane3D& plane) const;
    // Finds the vertices that lie within a box of half-width tolerance on
    // every axis (inclusive) of a vertex sorting after them by (x, y, z):
    // their keys go into duplicates, and replacements maps every key to
    // the key that stands in for it. False when none was found or when
    // cancelled. Progress runs 0-49 % over the gathering, 50-100 % over the
    // comparison.
    bool containsDuplicateVertices(double tolerance, QSet<quint64>& duplicates,
        std::map<quint64, quint64>& replacements, rkBase::AbstractProgress* progress) const;
    // Removes, for every vertex, the first later vertex within tolerance
    // plus 0.01 (a chain of coincident vertices keeps its first member).
    // Quadratic; true when the count changed.
    bool removeDuplicateVertexPositions(double tolerance, rkBase::AbstractProgress* progress);
    // A background grid of ni by nj by nk cells over the cached bounding box
    // (or placed by its centre and its extents along x, y and z), its cells
    // holding the keys of the vertices inside them.
    std::shared_ptr<GeoShapeBackgroundGrid3D> geoShapeBGrid(int ni, int nj, int nk);
    std::shared_ptr<GeoShapeBackgroundGrid3D> geoShapeBGrid(
        int ni, int nj, int nk, const Point3<double>& centre, double dx, double dy, double dz);
    // Fills the tree with every vertex's position and key; several vertices
    // at one exact position leave one entry holding the last key.
    void geoShapeKDTree(KDTree3& tree) const;
    void geoShapeKDTree2D(KDTree2& tree) const;
    void geoShapeKDTree2D(KDTree2& tree, QSet<quint64> keys) const;
    static void vertexKeysInsideBBox(const KDTree3& tree, const BoundingBox<double>& box, std::set<quint64>& keys);
    // The best grid angle in degrees, 0 or a multiple of 5 up to 85, found
    // by turning the work shape in 17 steps of 5 degrees (it stays turned).
    double optimal_grid_rotation(bool rotateToVertical, GeoVertexShape* work, bool useAverageNormal,
        Point3<double>& normal, rkBase::AbstractProgress* progress) const;
    // Moves the box centre to the origin, turns the average normal upright
    // and turns by angle degrees (negative sense) about the vertical.
    Matrix4x4<double> transformMatrixAverageNormalToVertical(double angleDegrees);
    // Fits a multilevel B-spline surface z = f(x, y) through the vertices:
    // h levels from m0 by n0 cells, then smoothingSteps smoothing passes.
    // Throws nquarex::Exception for m0, n0 or h below 1 or negative
    // smoothing steps (before reading any vertex); false without vertices
    // or when the fit fails, surface then unchanged.
    bool splineThroughPoints(const int& m0, const int& n0, const int& h, const int& smoothingSteps,
        UCBspl::SplineSurface& surface) const;

protected:
    // Holds a new vector storage.
    GeoVertexShape();
    // A hash-map storage for HASH_MAP_STORAGE, a vector storage otherwise.
    explicit GeoVertexShape(const VertexStorageType& type);
    explicit GeoVertexShape(std::shared_ptr<GeoVertexShapeStorage> storage);
    // Clones the other shape's storage.
    GeoVertexShape(const GeoVertexShape& other);
    // Shares the other shape's storage.
    GeoVertexShape& operator=(const GeoVertexShape& other);

    BoundingBox<double> updatedBoundingBox() const override;
    // A key no vertex of the shape holds, for a vertex about to be added.
    std::uint64_t unusedKey();

    // The storage, for subclasses that keep their own vertex order.
    GeoVertexShapeStorage& storage() const { return *m_storage; }
    // Takes keys out of the shape's order only; the storage keeps the points.
    void forgetVertexKeys(const QSet<quint64>& keys);
    // Replaces the shape's order by a permutation of it.
    void reorderVertexKeys(const std::vector<std::uint64_t>& keys);
    const std::vector<std::uint64_t>& vertexKeyOrder() const { return m_keys; }

private:
    std::shared_ptr<GeoVertexShapeStorage> m_storage;
    // The shape's vertices in index order and as a set.
    std::vector<std::uint64_t> m_keys;
    std::unordered_set<std::uint64_t> m_keySet;
};

} // namespace nquarex::model::geo::geo_shapes
