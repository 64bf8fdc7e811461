#pragma once

#include "model/inc/AbstractGeoShape.h"

#include <QSet>

#include <cstdint>
#include <map>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

// The base of the shapes made of keyed vertices (point clouds, polylines,
// polygons, meshes, grids, volumes). Vertices keep their key for the life of
// the shape, so per-vertex attributes stay attached to them; their order
// (the index) is the order in which they were added. This holds the vertex
// store and the operations the core model objects use; the shape kinds add
// their own structure on top.
class GeoVertexShape : public AbstractGeoShape
{
public:
    ~GeoVertexShape() override;

    virtual std::uint64_t numberVertices() const;
    // The key of the vertex at an index; the null key outside the range.
    virtual std::uint64_t getVertexKeyFromIndex(std::uint64_t index) const;
    // The point of a key; Point3::null() for a key the shape does not hold.
    // The reference stays valid while the shape is unchanged.
    virtual const Point3<double>& getVertexByKey(std::uint64_t key) const;
    virtual const Point3<double>& getVertexByIndex(std::uint64_t index) const;
    // Adds a point under a new key and returns the key.
    virtual std::uint64_t addVertex(const Point3<double>& point);
    // Adds (or replaces) the point of the given key and returns the key.
    virtual std::uint64_t addVertex(std::uint64_t key, const Point3<double>& point);
    virtual void clearVertices();
    virtual bool isVertexKey(std::uint64_t key) const;
    // Removes the vertex of a key; false when the shape does not hold it.
    virtual bool removeVertexByKey(std::uint64_t key);
    // Removes every vertex of the set in one pass; true.
    virtual bool removeVerticesByKey(const QSet<quint64>& keys);

    // The centre of the bounding box.
    Point3<double> centroid() override;
    // Moves every vertex and marks the box out of date.
    void transform(const Matrix4x4<double>& matrix) override;
    housekeeping::AbstractModel::Transformability transformable() override;

protected:
    GeoVertexShape();
    GeoVertexShape(const GeoVertexShape& other);
    GeoVertexShape& operator=(const GeoVertexShape& other);

    BoundingBox<double> updatedBoundingBox() const override;

private:
    std::vector<std::uint64_t> m_keys;
    std::map<std::uint64_t, Point3<double>> m_points;
    std::uint64_t m_nextKey = 0;
};

} // namespace nquarex::model::geo::geo_shapes
