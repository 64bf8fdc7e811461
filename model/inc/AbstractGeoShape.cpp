#include "model/inc/AbstractGeoShape.h"

#include "model/inc/AbstractGeoShapeVisitor.h"
#include "model/inc/ConstAbstractGeoShapeVisitor.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullDeleter.h"

#include "base/core/rkUtils.h"

namespace nquarex::model {

AbstractGeoShape::AbstractGeoShape() = default;

AbstractGeoShape::AbstractGeoShape(const AbstractGeoShape& other)
{
    std::lock_guard<std::mutex> guard(other.m_boundingBoxMutex);
    m_boundingBox = other.m_boundingBox;
    m_boundingBoxOutOfDate.store(other.m_boundingBoxOutOfDate.load());
    m_boundingBoxLocked.store(other.m_boundingBoxLocked.load());
}

AbstractGeoShape& AbstractGeoShape::operator=(const AbstractGeoShape& other)
{
    if (this != &other) {
        std::scoped_lock guard(m_boundingBoxMutex, other.m_boundingBoxMutex);
        m_boundingBox = other.m_boundingBox;
        m_boundingBoxOutOfDate.store(other.m_boundingBoxOutOfDate.load());
        m_boundingBoxLocked.store(other.m_boundingBoxLocked.load());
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
    // Waits for a fill in progress, so that the mark is not lost to it.
    std::lock_guard<std::mutex> guard(m_boundingBoxMutex);
    m_boundingBoxOutOfDate.store(true);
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
    // Readers of an up-to-date box pass without the cache lock; readers that
    // find it out of date fill it one at a time.
    if (m_boundingBoxOutOfDate.load() && !m_boundingBoxLocked.load()) {
        std::lock_guard<std::mutex> guard(m_boundingBoxMutex);
        if (m_boundingBoxOutOfDate.load() && !m_boundingBoxLocked.load()) {
            m_boundingBox = updatedBoundingBox();
            m_boundingBoxOutOfDate.store(false);
        }
    }
    return m_boundingBox;
}

void AbstractGeoShape::forceBoundingBoxUpdate()
{
    std::lock_guard<std::mutex> guard(m_boundingBoxMutex);
    m_boundingBox = updatedBoundingBox();
    m_boundingBoxOutOfDate.store(false);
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
