#pragma once

#include "model/geo/geo_shapes/GeoVertexShape.h"

namespace nquarex::model::geo::geo_shapes {

// A cloud of unconnected points, such as dip data or a well's markers.
class GeoVertexCloud : public GeoVertexShape
{
public:
    GeoVertexCloud() = default;
    GeoVertexCloud(const GeoVertexCloud& other) = default;
    GeoVertexCloud& operator=(const GeoVertexCloud& other) = default;

    AbstractGeoShape* clone() const override { return new GeoVertexCloud(*this); }
};

} // namespace nquarex::model::geo::geo_shapes
