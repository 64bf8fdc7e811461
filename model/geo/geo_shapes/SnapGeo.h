#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/GeoId.h"

#include <memory>

namespace nquarex::model {
class Model;
}

namespace nquarex::model::geo::geo_shapes {

class SnapMesh;
class SnapPolylines;

// What the snapping operations need of a geo: its identifier, its box and
// its shape as a mesh or as lines (empty when the shape is of another kind).
class SnapGeo
{
public:
    virtual ~SnapGeo();

    virtual GeoId id() const = 0;
    virtual BoundingBox<double> bounding_box() const = 0;
    virtual std::shared_ptr<SnapMesh> mesh() const = 0;
    virtual std::shared_ptr<SnapPolylines> lines() const = 0;
    // Makes the model the owner without inserting the geo into it.
    virtual void setOwner(Model* model) = 0;

    bool isMeshSurface() const;
};

} // namespace nquarex::model::geo::geo_shapes
