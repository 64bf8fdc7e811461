#pragma once

#include "model/geo/geo_shapes/GeoVertexShape.h"

namespace nquarex::model::geo::geo_shapes {

// A regular grid surface of nodes.
class GeoGrid : public GeoVertexShape
{
public:
    GeoGrid() = default;
    GeoGrid(const GeoGrid& other) = default;
    GeoGrid& operator=(const GeoGrid& other) = default;

    AbstractGeoShape* clone() const override { return new GeoGrid(*this); }

    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_GRID); }
};

} // namespace nquarex::model::geo::geo_shapes
