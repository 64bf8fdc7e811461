#pragma once

#include "model/geo/geo_shapes/GeoPolylineIteratorImpl.h"

namespace nquarex::model::geo::geo_shapes {

class GeoPolylineCollection;

// The walk over the polylines of a collection, by polyline index.
class GeoPolylineCollectionIteratorImpl : public GeoPolylineIteratorImpl
{
public:
    explicit GeoPolylineCollectionIteratorImpl(const GeoPolylineCollection* collection);

    const KeyPolyStraightLine& currentPolyline() const override;
    void finalise() override;
    bool hasNextPolyline() const override;
    void increment() override;
    void initialise() override;
    bool isEqual(const GeoPolylineIteratorImpl& other) const override;
    GeoPolylineIteratorImpl* clone() const override;

private:
    const GeoPolylineCollection* mCollection;
    int mIndex = 0;
};

} // namespace nquarex::model::geo::geo_shapes
