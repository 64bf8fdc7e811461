#pragma once

#include "model/geo/geo_shapes/SnapGeoBuilder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class SnapMesh;
class SnapPolylines;

// Builds a polygon geo, polygon by polygon.
class SnapPolygonBuilder : public SnapGeoBuilder
{
public:
    virtual void newPolygon() = 0;
    virtual std::uint64_t insert_vertex(double x, double y, double z) = 0;
    virtual std::shared_ptr<SnapPolylines> polygonShape() const = 0;
    virtual void setShape(const std::shared_ptr<SnapPolylines>& shape) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
