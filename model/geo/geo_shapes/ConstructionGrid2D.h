#pragma once

#include "model/inc/AbstractGeoShape.h"

namespace nquarex::model::geo::geo_shapes {

// A flat grid of construction lines in a view plane; not moved by model transforms.
class ConstructionGrid2D : public AbstractGeoShape
{
public:
    ConstructionGrid2D() = default;
    ConstructionGrid2D(const ConstructionGrid2D& other) = default;
    ConstructionGrid2D& operator=(const ConstructionGrid2D& other) = default;

    AbstractGeoShape* clone() const override { return new ConstructionGrid2D(*this); }
    Point3<double> centroid() override { return getBoundingBox().center(); }
    void transform(const Matrix4x4<double>&) override { }
    housekeeping::AbstractModel::Transformability transformable() override
    {
        return housekeeping::AbstractModel::eNotTransformable;
    }

protected:
    BoundingBox<double> updatedBoundingBox() const override { return BoundingBox<double>(); }
};

} // namespace nquarex::model::geo::geo_shapes
