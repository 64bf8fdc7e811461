#pragma once

#include "model/geo/geo_shapes/SnapGeoBuilder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class SnapMesh;
class SnapPolylines;

// Builds a triangle-mesh geo from a whole mesh shape.
class SnapMeshBuilder : public SnapGeoBuilder
{
public:
    virtual std::shared_ptr<SnapMesh> triangleMeshShape() const = 0;
    virtual void setShape(const std::shared_ptr<SnapMesh>& shape) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
