#pragma once

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

namespace nquarex::model::geo::geo_shapes {

// A closed polyline that bounds an area.
class GeoPolygon : public GeoPolylineCollection
{
public:
    GeoPolygon() = default;
    GeoPolygon(const GeoPolygon& other) = default;
    GeoPolygon& operator=(const GeoPolygon& other) = default;

    AbstractGeoShape* clone() const override { return new GeoPolygon(*this); }
};

} // namespace nquarex::model::geo::geo_shapes
