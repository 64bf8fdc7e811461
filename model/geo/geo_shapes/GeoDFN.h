#pragma once

#include "model/geo/geo_shapes/GeoVertexCloud.h"

namespace nquarex::model::geo::geo_shapes {

// A discrete fracture network: fractures held at the points of a cloud.
class GeoDFN : public GeoVertexCloud
{
public:
    GeoDFN() = default;
    GeoDFN(const GeoDFN& other) = default;
    GeoDFN& operator=(const GeoDFN& other) = default;

    AbstractGeoShape* clone() const override { return new GeoDFN(*this); }

    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_DFN); }
};

} // namespace nquarex::model::geo::geo_shapes
