#pragma once

#include "model/inc/ModelEntity.h"

namespace nquarex::model {

// A geological object of a model: a model entity with its shapes. So far the
// entity part, through which the model's registry reaches a geo's attribute
// values; the shapes, kinds and editing follow with the rest of the geo.
class Geo : public ModelEntity
{
protected:
    using ModelEntity::ModelEntity;
    Geo(const Geo& other) = default;
    Geo& operator=(const Geo& other) = default;
};

} // namespace nquarex::model
