#include "model/geo/NonReferencedImage.h"

#include "model/geo/ConstNonReferencedImageVisitor.h"
#include "model/geo/NonReferencedImageVisitor.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/GeoVisitor.h"

namespace nquarex::model::geo {

const std::string NonReferencedImage::m_key = "NonReferencedImage";

NonReferencedImage::NonReferencedImage()
{
    m_imageType = NOT_REFERENCED;
}

NonReferencedImage::NonReferencedImage(AttributeRegistry* registry, const std::string& folder, QString path)
    : AbstractImage(registry, folder, eTypeNonReferencedImage)
{
    m_imageType = NOT_REFERENCED;
    m_fullResLocation = path;
}

NonReferencedImage::NonReferencedImage(const NonReferencedImage& other) = default;

NonReferencedImage::~NonReferencedImage() = default;

Geo* NonReferencedImage::create() const
{
    return new NonReferencedImage(attributes()->registry_or_null(), documentFolder().toStdString(), QString());
}

Geo* NonReferencedImage::clone() const
{
    return new NonReferencedImage(*this);
}

bool NonReferencedImage::accept(GeoVisitor& visitor) const
{
    if (auto* imageVisitor = dynamic_cast<ConstNonReferencedImageVisitor*>(&visitor))
        return imageVisitor->visit(*this);
    return AbstractImage::accept(visitor);
}

bool NonReferencedImage::accept(GeoVisitor& visitor)
{
    if (auto* imageVisitor = dynamic_cast<NonReferencedImageVisitor*>(&visitor))
        return imageVisitor->visit(*this);
    return AbstractImage::accept(visitor);
}

Point3<double> NonReferencedImage::centroid()
{
    return Point3<double>(0.0, 0.0, 0.0);
}

housekeeping::AbstractModel::Transformability NonReferencedImage::transformable()
{
    return housekeeping::AbstractModel::eTransformable;
}

bool NonReferencedImage::transformCoordSystem(
    const rkBase::RKCoordinateSystem&, const rkBase::RKCoordinateSystem&, const Model&, rkBase::AbstractProgress*)
{
    return true;
}

void NonReferencedImage::flipHorizontal()
{
    mirrorFile(true);
}

void NonReferencedImage::flipVertical()
{
    mirrorFile(false);
}

BoundingBox<double> NonReferencedImage::updated_bounding_box() const
{
    return BoundingBox<double>();
}

} // namespace nquarex::model::geo
