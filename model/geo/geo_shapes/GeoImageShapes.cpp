// The horizontal map image and the point-referenced picture.
#include "model/geo/geo_shapes/GeoHorizontalImage.h"
#include "model/geo/geo_shapes/GeoPointReferencedImage.h"

namespace nquarex::model::geo::geo_shapes {

GeoHorizontalImage::GeoHorizontalImage(const QRectF& extents, double z)
    : m_z(float(z))
    , m_extents(extents)
{
}

GeoHorizontalImage::GeoHorizontalImage(const GeoHorizontalImage& other)
    : GeoVertexShape(other)
    , m_z(other.m_z)
    , m_extents(other.m_extents)
{
}

GeoHorizontalImage& GeoHorizontalImage::operator=(const GeoHorizontalImage& other)
{
    if (this != &other) {
        GeoVertexShape::operator=(other);
        m_z = other.m_z;
        m_extents = other.m_extents;
        m_vertex = other.m_vertex;
    }
    return *this;
}

GeoHorizontalImage::~GeoHorizontalImage() = default;

void GeoHorizontalImage::extents(const QRectF& extents)
{
    m_extents = extents;
    boundingBoxInvalid();
}

void GeoHorizontalImage::setZ(double z)
{
    m_z = float(z);
    boundingBoxInvalid();
}

bool GeoHorizontalImage::transformCoordSystem(
    const rkBase::RKCoordinateSystem&, const rkBase::RKCoordinateSystem&, const Model&, rkBase::AbstractProgress*)
{
    return true;
}

const Point3<double>& GeoHorizontalImage::getVertexByIndex(std::uint64_t index) const
{
    const double z = double(m_z);
    switch (index) {
    case 0:
        m_vertex.set(m_extents.left(), m_extents.top(), z);
        break;
    case 1:
        m_vertex.set(m_extents.left() + m_extents.width(), m_extents.top(), z);
        break;
    case 2:
        m_vertex.set(m_extents.left() + m_extents.width(), m_extents.top() + m_extents.height(), z);
        break;
    case 3:
        m_vertex.set(m_extents.left(), m_extents.top() + m_extents.height(), z);
        break;
    default:
        m_vertex.set(0.0, 0.0, z);
    }
    return m_vertex;
}

bool GeoHorizontalImage::removeVertexByKey(std::uint64_t)
{
    return false;
}

BoundingBox<double> GeoHorizontalImage::updatedBoundingBox() const
{
    BoundingBox<double> box;
    for (std::uint64_t i = 0; i < 4; ++i)
        box.expandBy(getVertexByIndex(i));
    return box;
}

GeoPointReferencedImage::GeoPointReferencedImage(double x, double y, double z, double radius)
    : m_location(x, y, z)
    , m_radius(radius)
{
}

GeoPointReferencedImage::GeoPointReferencedImage(const GeoPointReferencedImage& other)
    : GeoVertexShape(other)
    , m_location(other.m_location)
    , m_radius(other.m_radius)
{
}

GeoPointReferencedImage& GeoPointReferencedImage::operator=(const GeoPointReferencedImage& other)
{
    if (this != &other) {
        GeoVertexShape::operator=(other);
        m_location = other.m_location;
        m_radius = other.m_radius;
    }
    return *this;
}

GeoPointReferencedImage::~GeoPointReferencedImage() = default;

void GeoPointReferencedImage::setLocation(const Point3<double>& location)
{
    m_location = location;
    boundingBoxInvalid();
}

void GeoPointReferencedImage::radius(double radius)
{
    m_radius = radius;
    boundingBoxInvalid();
}

void GeoPointReferencedImage::transform(const Matrix4x4<double>& matrix)
{
    m_location = matrix.transform(m_location);
    boundingBoxInvalid();
}

bool GeoPointReferencedImage::removeVertexByKey(std::uint64_t)
{
    return false;
}

BoundingBox<double> GeoPointReferencedImage::updatedBoundingBox() const
{
    return BoundingBox<double>(m_location, m_location);
}

} // namespace nquarex::model::geo::geo_shapes
