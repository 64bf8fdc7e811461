#pragma once

#include "model/geo/geo_shapes/GeoCurveIteratorImpl.h"
#include "model/geo/geo_shapes/KeyPolyStraightLine.h"

namespace nquarex::model::geo::geo_shapes {

// The walk over the polylines of a collection that a GeoPolylineIterator
// owns. clone() lets a handle be copied without two handles owning one walk.
class GeoPolylineIteratorImpl : public GeoCurveIteratorImpl
{
public:
    GeoPolylineIteratorImpl() = default;
    GeoPolylineIteratorImpl(const GeoPolylineIteratorImpl&) = default;
    GeoPolylineIteratorImpl& operator=(const GeoPolylineIteratorImpl&) = default;
    ~GeoPolylineIteratorImpl() override = default;

    virtual const KeyPolyStraightLine& currentPolyline() const = 0;
    virtual void finalise() = 0;
    virtual bool hasNextPolyline() const = 0;
    virtual void increment() = 0;
    virtual void initialise() = 0;
    virtual bool isEqual(const GeoPolylineIteratorImpl& other) const = 0;
    virtual bool operator==(const GeoPolylineIteratorImpl& other) const { return isEqual(other); }
    virtual bool operator!=(const GeoPolylineIteratorImpl& other) const { return !isEqual(other); }
    virtual const KeyPolyStraightLine& operator*() const { return currentPolyline(); }
    virtual void operator++(int) { increment(); }
    // A new implementation in the same state; the caller owns it.
    virtual GeoPolylineIteratorImpl* clone() const = 0;
};

} // namespace nquarex::model::geo::geo_shapes
