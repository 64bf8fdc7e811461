#include "model/geo/geo_shapes/GeoSegyVolume.h"

namespace nquarex::model::geo::geo_shapes {

GeoSegyVolume::GeoSegyVolume()
{
    for (int k = 0; k < 16; ++k)
        m_clippingMatrix[k] = 0.0;
}

GeoSegyVolume::GeoSegyVolume(const BoundingBox<double>& box)
    : m_location(box)
    , m_clippingMatrix(Matrix4x4<double>::translation(0.5, 0.5, 0.5))
{
}

GeoSegyVolume::GeoSegyVolume(const GeoSegyVolume& other)
    : AbstractGeoShape(other)
    , m_location(other.m_location)
    , m_clippingMatrix(other.m_clippingMatrix)
{
}

GeoSegyVolume::~GeoSegyVolume() = default;

void GeoSegyVolume::location(const BoundingBox<double>& box)
{
    m_location = box;
    boundingBoxInvalid();
}

Point3<double> GeoSegyVolume::centroid()
{
    return (m_location.min + m_location.max) * 0.5;
}

void GeoSegyVolume::transform(const Matrix4x4<double>& matrix)
{
    if (m_location.valid()) {
        // Every corner of the cube: under a turn the two extreme corners
        // alone would span a box that cuts the cube.
        BoundingBox<double> moved;
        for (int corner = 0; corner < 8; ++corner) {
            const Point3<double> p(corner & 1 ? m_location.max.x() : m_location.min.x(),
                corner & 2 ? m_location.max.y() : m_location.min.y(),
                corner & 4 ? m_location.max.z() : m_location.min.z());
            moved.expandBy(matrix.transform(p));
        }
        m_location = moved;
    }
    boundingBoxInvalid();
}

housekeeping::AbstractModel::Transformability GeoSegyVolume::transformable()
{
    return housekeeping::AbstractModel::eNotTransformable;
}

} // namespace nquarex::model::geo::geo_shapes
