#pragma once

#include "model/geo/geo_shapes/GeoVertexShapeStorage.h"
#include "model/geo/geo_shapes/GridPair.h"

#include <cstdint>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class BaseGrid;

// The storage of a regular grid's heights: one double per node of the lattice,
// addressed by the node key j * ni + i, holding the node's height or the null
// value for a missing node. Plan positions are never stored; they come from
// the lattice the storage is bound to (not owned, it must outlive the storage).
// The point that getVertexByKey hands out is a scratch point inside the
// storage, overwritten by the next call.
class GeoVertexShapeGridMapStorage : public GeoVertexShapeStorage
{
public:
    // The value of a missing node: the largest finite double, not a NaN.
    static constexpr double mNullValue = 1.7976931348623157e308;

    // Bound to no lattice and without slots.
    GeoVertexShapeGridMapStorage() = default;
    // Bound to the lattice, with one null slot per node.
    explicit GeoVertexShapeGridMapStorage(const BaseGrid* grid);
    GeoVertexShapeGridMapStorage(const GeoVertexShapeGridMapStorage&) = default;
    GeoVertexShapeGridMapStorage& operator=(const GeoVertexShapeGridMapStorage&) = default;
    ~GeoVertexShapeGridMapStorage() override;

    // A copy bound to the same lattice; the grid that takes it rebinds it.
    GeoVertexShapeStorage* clone() const override { return new GeoVertexShapeGridMapStorage(*this); }
    // Stores the point's z at the node of its plan position; logs when that
    // node's key is not the given key. Returns the node key.
    std::uint64_t addVertex(std::uint64_t key, const Point3<double>& point) override;
    // Stores z at the node whose cell holds (x, y) (the lower-left node); the
    // null key and nothing stored for a point outside the lattice.
    std::uint64_t addVertex(const Point3<double>& point) override;
    // Stores z at the node; the null key (and a logged check) when the node
    // has no slot.
    std::uint64_t addVertex(const GridPair& pair, double z);
    // Removes every slot.
    bool clearVertices() override;
    Point3<double>& getVertexByKey(std::uint64_t key) override;
    const Point3<double>& getVertexByKey(std::uint64_t key) const override;
    // The key has a slot that holds a height.
    bool isVertexKey(std::uint64_t key) const override;
    // The number of slots, present or missing.
    int numberVertices() const override { return int(mVertices.size()); }
    // Makes the node missing.
    bool removeVertex(std::uint64_t key) override;
    // Only z is stored: plan positions belong to the lattice.
    bool setVertexByKey(const Point3<double>& point, std::uint64_t key) override;
    bool setVertexXByKey(double x, std::uint64_t key) override;
    bool setVertexYByKey(double y, std::uint64_t key) override;
    bool setVertexZByKey(double z, std::uint64_t key) override;
    VertexStorageType vertexStorageType() override { return VertexStorageType::GRID_MAP_STORAGE; }
    // Every height z becomes M applied to (0, 0, z): M(2,2) z + M(2,3).
    void transform(const Matrix4x4<double>& matrix) override;
    // Not for grids: answers 0 and leaves the outputs.
    double lsOrthogonalPlaneFit(bool orthogonal, Point3<double>& centroid, Point3<double>& normal) const override;

    // Stores z in the slot of the key; logs "false" and stores nothing for a
    // key without a slot.
    bool setZ(std::uint64_t key, double z);
    // The raw slot value; the null value for a key without a slot.
    double z(std::uint64_t key) const { return key < mVertices.size() ? mVertices[key] : mNullValue; }
    // Rebinds to a lattice and gives the storage one slot per node; the
    // storage must have no slots left (logs "mVertices.empty()" otherwise).
    void setBaseGrid(const BaseGrid* grid);
    const BaseGrid* baseGrid() const { return mGrid; }
    // Copies slot values from a storage of the same size (logs
    // "v.size() == mVertices.size()" and copies nothing otherwise).
    void setVertices(const std::vector<double>& v);
    const std::vector<double>& values() const { return mVertices; }

private:
    const BaseGrid* mGrid = nullptr;
    std::vector<double> mVertices;
    mutable Point3<double> mScratch;
};

} // namespace nquarex::model::geo::geo_shapes
