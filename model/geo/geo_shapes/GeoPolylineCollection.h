#pragma once

#include "model/geo/geo_shapes/GeoVertexCurve.h"

namespace nquarex::model::geo::geo_shapes {

// One or more polylines over a common vertex store.
class GeoPolylineCollection : public GeoVertexCurve
{
public:
    GeoPolylineCollection() = default;
    GeoPolylineCollection(const GeoPolylineCollection& other) = default;
    GeoPolylineCollection& operator=(const GeoPolylineCollection& other) = default;

    AbstractGeoShape* clone() const override { return new GeoPolylineCollection(*this); }
};

} // namespace nquarex::model::geo::geo_shapes
