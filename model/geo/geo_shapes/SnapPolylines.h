#pragma once

#include "model/inc/Matrix4x4.h"
#include "model/inc/Point3.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

// What the snapping operations need of a polyline shape: a keyed vertex
// store and an ordered list of polylines of vertex keys. The snapping code
// works through this interface so that it does not depend on how the shape
// stores its lines; the polyline and polygon shapes of the model answer it.
class SnapPolylines
{
public:
    using Key = std::uint64_t;

    virtual ~SnapPolylines();

    // A new, empty shape of the same kind, and a deep copy.
    virtual std::shared_ptr<SnapPolylines> createEmpty() const = 0;
    virtual std::shared_ptr<SnapPolylines> clone() const = 0;

    virtual std::uint64_t numberVertices() const = 0;
    virtual Point3<double> getVertexByKey(Key key) const = 0;
    virtual Point3<double> getVertexByIndex(std::uint64_t index) const = 0;
    // Every vertex key in the order of the shape's vertex iterator.
    virtual std::vector<Key> vertexKeys() const = 0;
    virtual std::size_t numberPolylines() const = 0;
    virtual std::vector<Key> polyline(std::size_t index) const = 0;

    // Appends a vertex at the end of the last polyline, starting one when
    // there is none; returns its key.
    virtual Key addVertex(const Point3<double>& p) = 0;
    // Appends a vertex to the last polyline.
    virtual Key addVertexEnd(const Point3<double>& p) = 0;
    // Appends an empty polyline.
    virtual void addPolyline() = 0;
    // Inserts a new vertex after the given position of the given polyline.
    virtual Key addVertexAfter(const Point3<double>& p, std::size_t position, std::size_t polyline) = 0;
    virtual void clearVertices() = 0;
    // Removes the vertices from the store and from the polylines.
    virtual void removeVerticesByKey(const std::set<Key>& keys) = 0;
    virtual void removeEmptyPolylines() = 0;
    // Reverses every polyline.
    virtual void reverse() = 0;
    // Joins polylines whose ends lie within distance of each other.
    virtual void joinPolyLines(double distance) = 0;
    // Joins all polylines that share end points within distance.
    virtual void joinAllPolyLines(double distance) = 0;
    virtual void transform(const Matrix4x4<double>& matrix) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
