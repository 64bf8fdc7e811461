#pragma once

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

namespace nquarex::model::geo::geo_shapes {

// A post: a vertical line at a position.
class GeoPost : public GeoPolylineCollection
{
public:
    GeoPost() = default;
    GeoPost(const GeoPost& other) = default;
    GeoPost& operator=(const GeoPost& other) = default;

    AbstractGeoShape* clone() const override { return new GeoPost(*this); }
};

} // namespace nquarex::model::geo::geo_shapes
