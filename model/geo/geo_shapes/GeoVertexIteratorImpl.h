#pragma once

#include "model/geo/geo_shapes/GeoShapeIteratorImpl.h"
#include "model/inc/Point3.h"

#include <cstdint>

namespace nquarex::model::geo::geo_shapes {

// The walk over a shape's vertices that a GeoVertexIterator owns. Each
// shape kind derives its own; comparing implementations of two different
// classes is a caller error (isEqual casts without a check).
class GeoVertexIteratorImpl : public GeoShapeIteratorImpl
{
public:
    GeoVertexIteratorImpl() = default;
    GeoVertexIteratorImpl(const GeoVertexIteratorImpl&) = default;
    GeoVertexIteratorImpl& operator=(const GeoVertexIteratorImpl&) = default;
    ~GeoVertexIteratorImpl() override = default;

    virtual std::uint64_t getCurrentIndex() const { return mCurrentIndex; }
    // A new implementation in the same state; the caller owns it.
    virtual GeoVertexIteratorImpl* clone() const = 0;
    // Steps n vertices on; an implementation may refuse (and say so through
    // the error protocol), staying where it is.
    virtual void advance(std::uint64_t n) = 0;
    virtual std::uint64_t currentKey() const = 0;
    virtual const Point3<double>& currentVertex() const = 0;
    virtual void finalise() = 0;
    virtual bool hasNextVertex() const = 0;
    virtual void increment() = 0;
    virtual void initialise() = 0;
    virtual bool isEqual(const GeoVertexIteratorImpl& other) const = 0;
    virtual std::uint64_t numberVertices() const = 0;
    // Writes the point of the current vertex into the shape.
    virtual void setCurrentVertex(const Point3<double>& point) = 0;

    const Point3<double>& operator*() const { return currentVertex(); }
    void operator++() { increment(); }
    void operator++(int) { increment(); }
    bool operator==(const GeoVertexIteratorImpl& other) const { return isEqual(other); }
    bool operator!=(const GeoVertexIteratorImpl& other) const { return !isEqual(other); }

protected:
    std::uint64_t mCurrentIndex = 0;
};

} // namespace nquarex::model::geo::geo_shapes
