#pragma once

#include "model/geo/geo_shapes/GeoShape.h"
#include "model/inc/AbstractGeoShape.h"

namespace nquarex::model::geo::geo_shapes {

// A map layer of the 3D map view: an image layer (type 0) or an elevation
// layer (type 1) draped over the terrain.
class GeoOSGEarthLayer : public GeoShape
{
public:
    explicit GeoOSGEarthLayer(int layerType = 0)
        : m_layerType(layerType)
    {
    }
    GeoOSGEarthLayer(const GeoOSGEarthLayer& other) = default;
    GeoOSGEarthLayer& operator=(const GeoOSGEarthLayer& other) = default;

    AbstractGeoShape* clone() const override { return new GeoOSGEarthLayer(*this); }

    // Map layers are told apart from labels by class, not by tag.

    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_LABEL); }
    Point3<double> centroid() override { return getBoundingBox().center(); }
    void transform(const Matrix4x4<double>&) override { }
    housekeeping::AbstractModel::Transformability transformable() override
    {
        return housekeeping::AbstractModel::eTransformable;
    }

    // 0 for an image layer, 1 for an elevation layer.
    int layerType() const { return m_layerType; }

protected:
    BoundingBox<double> updatedBoundingBox() const override { return BoundingBox<double>(); }

private:
    int m_layerType;
};

} // namespace nquarex::model::geo::geo_shapes
