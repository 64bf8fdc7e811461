#pragma once

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

namespace nquarex::model::geo::geo_shapes {

// A pin: a marked position drawn as a vertical stick.
class GeoPin : public GeoPolylineCollection
{
public:
    GeoPin() = default;
    GeoPin(const GeoPin& other) = default;
    GeoPin& operator=(const GeoPin& other) = default;

    AbstractGeoShape* clone() const override { return new GeoPin(*this); }
};

} // namespace nquarex::model::geo::geo_shapes
