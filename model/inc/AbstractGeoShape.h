#pragma once

#include "housekeeping/AbstractModel.h"
#include "model/inc/BoundingBox.h"
#include "model/inc/Matrix4x4.h"
#include "model/inc/Point3.h"

#include <QReadWriteLock>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

namespace rkBase {
class AbstractProgress;
class RKCoordinateSystem;
} // namespace rkBase

namespace nquarex::model {

class Geo;
class GeoVisitor;
class Model;

// The abstract base of every shape, the geometry of a geo. It caches the
// shape's bounding box (recomputed lazily, and frozen while locked), carries
// the read-write lock that drawing threads take while they read the shape,
// and passes geo visitors on to typed shape visitors. Shapes are held by
// their geo through shared pointers; only concrete subclasses are created.
//
// No operation here takes the shape lock. The box cache has a small lock of
// its own, so threads that read the shape under its read lock may fill the
// cache at the same time; a thread that changes the geometry holds the
// shape lock for writing while it changes it and marks the box out of date.
class AbstractGeoShape
{
public:
    virtual ~AbstractGeoShape();

    // A copy that the caller owns.
    virtual AbstractGeoShape* clone() const = 0;
    // Hands this shape (not owned) and the geo to the visitor when it is an
    // AbstractGeoShapeVisitor (ConstAbstractGeoShapeVisitor for the const
    // form) and returns the visit's answer; false for other visitors.
    virtual bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const;
    virtual bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo);
    // Marks the cached box out of date; subclasses call it whenever their
    // geometry changes.
    virtual void boundingBoxInvalid();
    virtual Point3<double> centroid() = 0;
    // The mean height of the shape; false (and out untouched) when it has none.
    virtual bool averageZ(double& out) const;
    virtual bool isValid() const;
    virtual void transform(const Matrix4x4<double>& matrix) = 0;
    virtual housekeeping::AbstractModel::Transformability transformable() = 0;
    // Reprojects the shape between coordinate systems; false when it did not.
    virtual bool transformCoordSystem(const rkBase::RKCoordinateSystem& from,
        const rkBase::RKCoordinateSystem& to, const Model& model, rkBase::AbstractProgress* progress);

    // The cached box, recomputed first when it is out of date and not
    // locked. The reference lives as long as the shape.
    const BoundingBox<double>& getBoundingBox() const;
    // Recomputes the box now, locked or not.
    void forceBoundingBoxUpdate();
    // While locked, getBoundingBox() keeps returning the box cached last.
    void lockBoundingBox() { m_boundingBoxLocked.store(true); }
    void unlockBoundingBox() { m_boundingBoxLocked.store(false); }

    // The shape's type key: its most-derived class as the run-time type
    // information names it, "class " and the qualified class name. Factories
    // of exporters and view items register under keys formed the same way
    // (keyOf), and kind tests compare whole keys.
    std::string key() const;
    static std::string keyOf(const std::type_info& type);
    template<class Shape>
    static std::string keyOf()
    {
        return keyOf(typeid(Shape));
    }

    // Guards reading of the geometry by other threads; drawing code tries it
    // for reading for 100 ms before it skips the shape.
    QReadWriteLock& lock() const { return m_lock; }

protected:
    AbstractGeoShape();
    // Copies the box and both flags; the copy has a lock of its own.
    AbstractGeoShape(const AbstractGeoShape& other);
    // Copies the box and both flags and keeps this shape's lock.
    AbstractGeoShape& operator=(const AbstractGeoShape& other);

    // Computes the extent from the geometry.
    virtual BoundingBox<double> updatedBoundingBox() const = 0;

private:
    mutable BoundingBox<double> m_boundingBox;
    mutable std::atomic<bool> m_boundingBoxOutOfDate {true};
    std::atomic<bool> m_boundingBoxLocked {false};
    // Serialises storing and invalidating the box cache; the generation
    // counts the invalidations, so that a box computed from geometry that
    // changed meanwhile is not stored.
    mutable std::mutex m_boundingBoxMutex;
    std::atomic<std::uint64_t> m_boundingBoxGeneration {0};
    mutable QReadWriteLock m_lock;
};

} // namespace nquarex::model
