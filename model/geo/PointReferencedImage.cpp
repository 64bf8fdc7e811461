#include "model/geo/PointReferencedImage.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/ConstPointReferencedImageVisitor.h"
#include "model/geo/PointReferencedImageVisitor.h"
#include "model/inc/GeoVisitor.h"
#include "model/geo/geo_shapes/GeoPointReferencedImage.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"

#include <ogr_spatialref.h>

#include <sstream>

namespace nquarex::model::geo {

using geo_shapes::GeoPointReferencedImage;

const std::string PointReferencedImage::m_key = "PointReferencedImage";
const std::string PointReferencedImage::m_strPageNumber = "Fieldbook Page Number";

PointReferencedImage::PointReferencedImage()
{
    m_imageType = POINT_REFERENCED;
    createDefaultImageAttributes();
}

PointReferencedImage::PointReferencedImage(
    AttributeRegistry* registry, const std::string& folder, const QString& original)
    : AbstractImage(registry, folder, eTypeUnknown)
{
    m_imageType = POINT_REFERENCED;
    setOriginalLocation(original);
    createDefaultImageAttributes();
}

PointReferencedImage::PointReferencedImage(const PointReferencedImage& other)
    : AbstractImage(other)
    , m_symbolId(other.m_symbolId)
{
    if (other.attributes()->registry_or_null())
        setImagePageNumber(other.getImagePageNumber());
}

PointReferencedImage& PointReferencedImage::operator=(const PointReferencedImage& other)
{
    if (this == &other)
        return *this;
    AbstractImage::operator=(other);
    m_symbolId = other.m_symbolId;
    if (other.attributes()->registry_or_null())
        setImagePageNumber(other.getImagePageNumber());
    return *this;
}

PointReferencedImage::~PointReferencedImage() = default;

void PointReferencedImage::createDefaultImageAttributes()
{
    const auto handler = attributes();
    if (!handler || !handler->registry_or_null())
        return;
    handler->create_property(m_strPageNumber, "Integer", QColor(), std::string());
    setImagePageNumber(-1);
}

Geo* PointReferencedImage::create() const
{
    return new PointReferencedImage(attributes()->registry_or_null(), documentFolder().toStdString(), QString());
}

Geo* PointReferencedImage::clone() const
{
    return new PointReferencedImage(*this);
}

bool PointReferencedImage::accept(GeoVisitor& visitor) const
{
    if (auto* imageVisitor = dynamic_cast<ConstPointReferencedImageVisitor*>(&visitor))
        return imageVisitor->visit(*this);
    return AbstractImage::accept(visitor);
}

bool PointReferencedImage::accept(GeoVisitor& visitor)
{
    if (auto* imageVisitor = dynamic_cast<PointReferencedImageVisitor*>(&visitor))
        return imageVisitor->visit(*this);
    return AbstractImage::accept(visitor);
}

std::shared_ptr<GeoPointReferencedImage> PointReferencedImage::pointRefShape()
{
    return typedShape<GeoPointReferencedImage>();
}

std::shared_ptr<const GeoPointReferencedImage> PointReferencedImage::pointRefShape() const
{
    return typedShape<GeoPointReferencedImage>();
}

Point3<double> PointReferencedImage::centroid()
{
    return point_location();
}

housekeeping::AbstractModel::Transformability PointReferencedImage::transformable()
{
    return housekeeping::AbstractModel::eTransformable;
}

bool PointReferencedImage::transformCoordSystem(const rkBase::RKCoordinateSystem& from,
    const rkBase::RKCoordinateSystem& to, const Model&, rkBase::AbstractProgress*)
{
    const auto shape = pointRefShape();
    if (!shape)
        return false;
    std::unique_ptr<OGRCoordinateTransformation, void (*)(OGRCoordinateTransformation*)> transformation(
        from.create_transform(to), [](OGRCoordinateTransformation* t) { OGRCoordinateTransformation::DestroyCT(t); });
    if (!transformation)
        return false;
    const Point3<double> location = shape->getLocation();
    double x = location.x();
    double y = location.y();
    transformation->Transform(1, &x, &y);
    shape->setLocation(Point3<double>(x, y, location.z()));
    bounding_box_invalid();
    return true;
}

void PointReferencedImage::transform(const Matrix4x4<double>& matrix)
{
    if (const auto shape = pointRefShape())
        shape->transform(matrix);
    bounding_box_invalid();
}

void PointReferencedImage::flipHorizontal()
{
    mirrorFile(true);
}

void PointReferencedImage::flipVertical()
{
    mirrorFile(false);
}

bool PointReferencedImage::isFieldNote() const
{
    return Geo::isFieldNote();
}

void PointReferencedImage::settings(
    const QString& label, const QColor& colour, const Point3<double>& position, int symbolId, int pageNumber)
{
    if (!label.isEmpty())
        setQName(label);
    setColor(colour);
    setShape(std::make_shared<GeoPointReferencedImage>(position.x(), position.y(), position.z(), 10.0));
    m_symbolId = symbolId;
    setImagePageNumber(pageNumber);
}

void PointReferencedImage::point_location(double x, double y, double z)
{
    if (const auto shape = pointRefShape()) {
        shape->setLocation(Point3<double>(x, y, z));
        bounding_box_invalid();
    }
}

Point3<double> PointReferencedImage::point_location() const
{
    const auto shape = pointRefShape();
    return shape ? shape->getLocation() : Point3<double>(0.0, 0.0, 0.0);
}

void PointReferencedImage::text_size(double size)
{
    if (const auto shape = pointRefShape())
        shape->radius(size);
}

double PointReferencedImage::text_size() const
{
    const auto shape = pointRefShape();
    return shape ? shape->radius() : 0.0;
}

void PointReferencedImage::setImagePageNumber(int page)
{
    const auto handler = attributes();
    const bool ok = handler && handler->registry_or_null() && set_object_attribute(m_strPageNumber, page);
    NQUAREX_CHECK(ok);
}

int PointReferencedImage::getImagePageNumber() const
{
    int page = 0;
    const auto handler = attributes();
    const bool ok = handler && handler->registry_or_null() && object_attribute(m_strPageNumber, page);
    NQUAREX_CHECK(ok);
    return ok ? page : 0;
}

std::string PointReferencedImage::getImagePageNumberAsString() const
{
    std::ostringstream text;
    text << getImagePageNumber();
    return text.str();
}

} // namespace nquarex::model::geo
