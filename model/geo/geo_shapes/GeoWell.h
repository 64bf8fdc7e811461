#pragma once

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

namespace nquarex::model::geo::geo_shapes {

// The path of a well.
class GeoWell : public GeoPolylineCollection
{
public:
    GeoWell() = default;
    GeoWell(const GeoWell& other) = default;
    GeoWell& operator=(const GeoWell& other) = default;

    AbstractGeoShape* clone() const override { return new GeoWell(*this); }

    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_WELL); }
};

} // namespace nquarex::model::geo::geo_shapes
