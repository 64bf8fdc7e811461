#pragma once

#include "model/geo/geo_shapes/GeoVertexShape.h"

namespace nquarex::model::geo::geo_shapes {

// The base of the volume shapes made of keyed vertices; it adds nothing to
// the vertex shape but its constructors.
class GeoVertexSolid : public GeoVertexShape
{
public:
    ~GeoVertexSolid() override = default;

protected:
    GeoVertexSolid() = default;
    explicit GeoVertexSolid(const VertexStorageType& type)
        : GeoVertexShape(type)
    {
    }
    explicit GeoVertexSolid(std::shared_ptr<GeoVertexShapeStorage> storage)
        : GeoVertexShape(std::move(storage))
    {
    }
    GeoVertexSolid(const GeoVertexSolid& other) = default;
    GeoVertexSolid& operator=(const GeoVertexSolid& other) = default;
};

} // namespace nquarex::model::geo::geo_shapes
