#pragma once

#include "model/geo/geo_shapes/GeoVertexShape.h"

namespace nquarex::model::geo::geo_shapes {

// A volume of tetrahedra over keyed vertices.
class GeoTetraVolume : public GeoVertexShape
{
public:
    GeoTetraVolume() = default;
    GeoTetraVolume(const GeoTetraVolume& other) = default;
    GeoTetraVolume& operator=(const GeoTetraVolume& other) = default;

    AbstractGeoShape* clone() const override { return new GeoTetraVolume(*this); }

    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_TETRAVOLUME); }
};

} // namespace nquarex::model::geo::geo_shapes
