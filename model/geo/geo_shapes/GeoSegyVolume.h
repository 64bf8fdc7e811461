#pragma once

#include "model/geo/geo_shapes/GeoShape.h"

namespace nquarex::model::geo::geo_shapes {

// The outline of a whole seismic cube: its axis-aligned box in the model and
// the clipping matrix with which the seismic volume geo restricts the shown
// part of the cube (in normalised cube coordinates; the shape never applies
// it). No vertices; the samples belong to the geo.
class GeoSegyVolume : public GeoShape
{
public:
    // An empty box and an all-zero clipping matrix.
    GeoSegyVolume();
    // The box, and the clipping matrix that shows the whole cube.
    explicit GeoSegyVolume(const BoundingBox<double>& box);
    GeoSegyVolume(const GeoSegyVolume& other);
    GeoSegyVolume& operator=(const GeoSegyVolume&) = delete;
    ~GeoSegyVolume() override;

    AbstractGeoShape* clone() const override { return new GeoSegyVolume(*this); }
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;
    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_SEGY_VOLUME); }

    const BoundingBox<double>& location() const { return m_location; }
    void location(const BoundingBox<double>& box);
    void setClippingMatrix(const Matrix4x4<double>& matrix) { m_clippingMatrix = matrix; }
    const Matrix4x4<double>& clippingMatrix() const { return m_clippingMatrix; }
    bool isSegyVolumeShape() const { return true; }

    Point3<double> centroid() override;
    // The box becomes the axis-aligned box of the moved cube (all eight
    // corners); the clipping matrix stays.
    void transform(const Matrix4x4<double>& matrix) override;
    housekeeping::AbstractModel::Transformability transformable() override;

protected:
    BoundingBox<double> updatedBoundingBox() const override { return m_location; }

private:
    BoundingBox<double> m_location;
    Matrix4x4<double> m_clippingMatrix;
};

} // namespace nquarex::model::geo::geo_shapes
