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
    std::lock_guard<std::mutex> guard(m_boundingBoxMutex);
    ++m_boundingBoxGeneration;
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
    // Readers of an up-to-date box pass without the cache lock. The box is
    // computed outside the lock (a subclass may mark its own box out of date
    // while it computes); when the geometry was marked changed meanwhile the
    // box stays out of date, so that the next call computes it again.
    if (m_boundingBoxOutOfDate.load() && !m_boundingBoxLocked.load()) {
        const std::uint64_t generation = m_boundingBoxGeneration.load();
        const BoundingBox<double> box = updatedBoundingBox();
        std::lock_guard<std::mutex> guard(m_boundingBoxMutex);
        // Another reader may have stored the box meanwhile and be reading it.
        if (m_boundingBoxOutOfDate.load() && !m_boundingBoxLocked.load()) {
            m_boundingBox = box;
            if (m_boundingBoxGeneration.load() == generation)
                m_boundingBoxOutOfDate.store(false);
        }
    }
    return m_boundingBox;
}

void AbstractGeoShape::forceBoundingBoxUpdate()
{
    const BoundingBox<double> box = updatedBoundingBox();
    std::lock_guard<std::mutex> guard(m_boundingBoxMutex);
    m_boundingBox = box;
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
