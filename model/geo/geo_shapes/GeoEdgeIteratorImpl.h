#pragma once

#include "model/geo/geo_shapes/GeoShapeIteratorImpl.h"
#include "model/geo/geo_shapes/KeyStraightLine.h"

namespace nquarex::model::geo::geo_shapes {

// The implementation behind an edge iterator: a shape that hands out its
// edges as pairs of vertex keys derives from it. clone lets iterator handles
// be copied without two handles owning one implementation object.
class GeoEdgeIteratorImpl : public GeoShapeIteratorImpl
{
public:
    GeoEdgeIteratorImpl() = default;
    GeoEdgeIteratorImpl(const GeoEdgeIteratorImpl&) = default;
    ~GeoEdgeIteratorImpl() override = default;

    virtual KeyStraightLine currentEdge() = 0;
    virtual void finalise() = 0;
    virtual bool hasNextEdge() = 0;
    virtual void increment() = 0;
    virtual void initialise() = 0;
    virtual bool isEqual(const GeoEdgeIteratorImpl& other) const = 0;
    // A new object at the same position; the caller owns it.
    virtual GeoEdgeIteratorImpl* clone() const = 0;

protected:
    GeoEdgeIteratorImpl& operator=(const GeoEdgeIteratorImpl&) = default;
};

} // namespace nquarex::model::geo::geo_shapes
