#pragma once

#include "model/geo/geo_shapes/GeoVertexShape.h"

namespace nquarex::model::geo::geo_shapes {

// A surface of triangles over keyed vertices.
class GeoTriangleMesh : public GeoVertexShape
{
public:
    GeoTriangleMesh() = default;
    GeoTriangleMesh(const GeoTriangleMesh& other) = default;
    GeoTriangleMesh& operator=(const GeoTriangleMesh& other) = default;

    AbstractGeoShape* clone() const override { return new GeoTriangleMesh(*this); }
};

} // namespace nquarex::model::geo::geo_shapes
