#include "model/inc/AbstractGeoShape.h"

#include "model/inc/AbstractGeoShapeVisitor.h"
#include "model/inc/ConstAbstractGeoShapeVisitor.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullDeleter.h"

#include "base/core/rkUtils.h"

namespace nquarex::model {

AbstractGeoShape::AbstractGeoShape() = default;

AbstractGeoShape::AbstractGeoShape(const AbstractGeoShape& other)
    : m_boundingBox(other.m_boundingBox)
    , m_boundingBoxOutOfDate(other.m_boundingBoxOutOfDate)
    , m_boundingBoxLocked(other.m_boundingBoxLocked)
{
}

AbstractGeoShape& AbstractGeoShape::operator=(const AbstractGeoShape& other)
{
    if (this != &other) {
        m_boundingBox = other.m_boundingBox;
        m_boundingBoxOutOfDate = other.m_boundingBoxOutOfDate;
        m_boundingBoxLocked = other.m_boundingBoxLocked;
    }
    return *this;
}

AbstractGeoShape::~AbstractGeoShape() = default;

bool AbstractGeoShape::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    auto* shapeVisitor = dynamic_cast<ConstAbstractGeoShapeVisitor*>(&visitor);
    if (!shapeVisitor)
        return false;
    return shapeVisitor->visit(std::shared_ptr<const AbstractGeoShape>(this, NullDeleter()), std::move(geo));
}

bool AbstractGeoShape::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    auto* shapeVisitor = dynamic_cast<AbstractGeoShapeVisitor*>(&visitor);
    if (!shapeVisitor)
        return false;
    return shapeVisitor->visit(std::shared_ptr<AbstractGeoShape>(this, NullDeleter()), std::move(geo));
}

void AbstractGeoShape::boundingBoxInvalid()
{
    m_boundingBoxOutOfDate = true;
}

bool AbstractGeoShape::averageZ(double&) const
{
    return false;
}

bool AbstractGeoShape::isValid() const
{
    return true;
}

bool AbstractGeoShape::transformCoordSystem(const rkBase::RKCoordinateSystem&,
    const rkBase::RKCoordinateSystem&, const Model&, rkBase::AbstractProgress*)
{
    return false;
}

const BoundingBox<double>& AbstractGeoShape::getBoundingBox() const
{
    if (m_boundingBoxOutOfDate && !m_boundingBoxLocked) {
        m_boundingBox = updatedBoundingBox();
        m_boundingBoxOutOfDate = false;
    }
    return m_boundingBox;
}

void AbstractGeoShape::forceBoundingBoxUpdate()
{
    m_boundingBox = updatedBoundingBox();
    m_boundingBoxOutOfDate = false;
}

std::string AbstractGeoShape::key() const
{
    return keyOf(typeid(*this));
}

std::string AbstractGeoShape::keyOf(const std::type_info& type)
{
    return "class " + rkx::getNameFromId(type);
}

} // namespace nquarex::model
