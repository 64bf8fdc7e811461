#pragma once

#include "model/inc/AbstractGeoShape.h"

namespace nquarex::model::geo::geo_shapes {

// A block of construction grid layers; not moved by model transforms.
class ConstructionGrid3D : public AbstractGeoShape
{
public:
    ConstructionGrid3D() = default;
    ConstructionGrid3D(const ConstructionGrid3D& other) = default;
    ConstructionGrid3D& operator=(const ConstructionGrid3D& other) = default;

    AbstractGeoShape* clone() const override { return new ConstructionGrid3D(*this); }
    Point3<double> centroid() override { return getBoundingBox().center(); }
    void transform(const Matrix4x4<double>&) override { }
    housekeeping::AbstractModel::Transformability transformable() override
    {
        return housekeeping::AbstractModel::eNotTransformable;
    }

    int getKSize() const { return m_kSize; }
    void setKSize(int size) { m_kSize = size; }
    double getKSpacing() const { return m_kSpacing; }
    void setKSpacing(double spacing) { m_kSpacing = spacing; }

protected:
    BoundingBox<double> updatedBoundingBox() const override { return BoundingBox<double>(); }

private:
    int m_kSize = 0;
    double m_kSpacing = 0.0;
};

} // namespace nquarex::model::geo::geo_shapes
