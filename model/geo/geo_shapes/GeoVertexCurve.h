#pragma once

#include "model/geo/geo_shapes/GeoVertexShape.h"

namespace nquarex::model::geo::geo_shapes {

// The base of the curve shapes: polyline collections and, through them,
// pins, posts, polygons and wells. It adds nothing to the vertex shape.
class GeoVertexCurve : public GeoVertexShape
{
protected:
    GeoVertexCurve() = default;
    explicit GeoVertexCurve(const VertexStorageType& type)
        : GeoVertexShape(type)
    {
    }
    explicit GeoVertexCurve(std::shared_ptr<GeoVertexShapeStorage> storage)
        : GeoVertexShape(std::move(storage))
    {
    }
    GeoVertexCurve(const GeoVertexCurve& other) = default;
    GeoVertexCurve& operator=(const GeoVertexCurve& other) = default;
};

} // namespace nquarex::model::geo::geo_shapes
