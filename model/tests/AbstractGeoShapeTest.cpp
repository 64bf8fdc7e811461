#include "model/inc/AbstractGeoShape.h"
#include "model/inc/AbstractGeoShapeVisitor.h"
#include "model/inc/ConstAbstractGeoShapeVisitor.h"
#include "model/inc/GeoVisitor.h"

#include <QMutex>

#include <gtest/gtest.h>

#include <memory>

using nquarex::model::AbstractGeoShape;
using nquarex::model::BoundingBox;
using nquarex::model::Geo;
using nquarex::model::GeoVisitor;
using nquarex::model::Matrix4x4;
using P = nquarex::model::Point3<double>;

namespace {

// A shape whose extent is a settable box; counts how often it is computed.
class BoxShape : public AbstractGeoShape
{
public:
    BoxShape() = default;
    BoxShape(const BoxShape&) = default;
    BoxShape& operator=(const BoxShape&) = default;

    AbstractGeoShape* clone() const override { return new BoxShape(*this); }
    P centroid() override { return getBoundingBox().center(); }
    void transform(const Matrix4x4<double>& m) override
    {
        extent = BoundingBox<double>(m.transform(extent.min), m.transform(extent.max));
        boundingBoxInvalid();
    }
    nquarex::housekeeping::AbstractModel::Transformability transformable() override
    {
        return nquarex::housekeeping::AbstractModel::eTransformable;
    }

    BoundingBox<double> extent {P(0, 0, 0), P(1, 1, 1)};
    mutable int computed = 0;

protected:
    BoundingBox<double> updatedBoundingBox() const override
    {
        ++computed;
        return extent;
    }
};

class DerivedBoxShape : public BoxShape
{
};

// A shape that rebuilds its own structure the first time its box is asked
// for, marking the box out of date on the way.
class LazyShape : public BoxShape
{
public:
    mutable bool built = false;

protected:
    BoundingBox<double> updatedBoundingBox() const override
    {
        if (!built) {
            built = true;
            const_cast<LazyShape*>(this)->boundingBoxInvalid();
        }
        return BoxShape::updatedBoundingBox();
    }
};

class ShapeVisitor : public GeoVisitor, public nquarex::model::AbstractGeoShapeVisitor
{
public:
    bool visit(std::shared_ptr<AbstractGeoShape> shape, std::shared_ptr<Geo>) override
    {
        seen = shape;
        return answer;
    }
    using GeoVisitor::visit;
    std::weak_ptr<AbstractGeoShape> seen;
    bool answer = true;
};

class ConstShapeVisitor : public GeoVisitor, public nquarex::model::ConstAbstractGeoShapeVisitor
{
public:
    bool visit(std::shared_ptr<const AbstractGeoShape> shape, std::shared_ptr<const Geo>) override
    {
        seen = shape.get();
        return true;
    }
    using GeoVisitor::visit;
    const AbstractGeoShape* seen = nullptr;
};

} // namespace

TEST(AbstractGeoShape, ComputesTheBoxOnceUntilInvalidated)
{
    BoxShape shape;
    EXPECT_EQ(shape.computed, 0);
    EXPECT_EQ(shape.getBoundingBox().max, P(1, 1, 1));
    EXPECT_EQ(shape.getBoundingBox().max, P(1, 1, 1));
    EXPECT_EQ(shape.computed, 1);

    shape.extent.max = P(5, 5, 5);
    EXPECT_EQ(shape.getBoundingBox().max, P(1, 1, 1));
    shape.boundingBoxInvalid();
    EXPECT_EQ(shape.getBoundingBox().max, P(5, 5, 5));
    EXPECT_EQ(shape.computed, 2);
}

TEST(AbstractGeoShape, AShapeMayMarkItsBoxWhileComputingIt)
{
    // No dead lock; the computed box is returned, and since the geometry
    // was marked changed meanwhile the next call computes it once more.
    LazyShape shape;
    shape.extent.max = P(3, 3, 3);
    EXPECT_EQ(shape.getBoundingBox().max, P(3, 3, 3));
    EXPECT_EQ(shape.getBoundingBox().max, P(3, 3, 3));
    EXPECT_EQ(shape.getBoundingBox().max, P(3, 3, 3));
    EXPECT_EQ(shape.computed, 2);
}

TEST(AbstractGeoShape, LockedBoxStaysUntilForcedOrUnlocked)
{
    BoxShape shape;
    shape.getBoundingBox();
    shape.lockBoundingBox();
    shape.extent.max = P(7, 7, 7);
    shape.boundingBoxInvalid();
    EXPECT_EQ(shape.getBoundingBox().max, P(1, 1, 1));
    EXPECT_EQ(shape.computed, 1);

    shape.forceBoundingBoxUpdate();
    EXPECT_EQ(shape.getBoundingBox().max, P(7, 7, 7));
    EXPECT_EQ(shape.computed, 2);

    shape.extent.max = P(9, 9, 9);
    shape.boundingBoxInvalid();
    EXPECT_EQ(shape.getBoundingBox().max, P(7, 7, 7));
    shape.unlockBoundingBox();
    EXPECT_EQ(shape.getBoundingBox().max, P(9, 9, 9));
}

TEST(AbstractGeoShape, CopiesKeepTheCacheStateAndGetTheirOwnLock)
{
    BoxShape shape;
    std::unique_ptr<AbstractGeoShape> fresh(shape.clone());
    EXPECT_EQ(fresh->getBoundingBox().max, P(1, 1, 1));
    EXPECT_EQ(static_cast<BoxShape&>(*fresh).computed, 1);

    shape.getBoundingBox();
    shape.lock().lockForWrite();
    BoxShape copy(shape);
    // The copy's lock is free while the original's is held.
    EXPECT_TRUE(copy.lock().tryLockForWrite());
    copy.lock().unlock();
    shape.lock().unlock();
    EXPECT_EQ(copy.getBoundingBox().max, P(1, 1, 1));
    EXPECT_EQ(copy.computed, 1); // taken over from the original, not recomputed

    BoxShape target;
    target.lock().lockForRead();
    target = copy;
    EXPECT_FALSE(target.lock().tryLockForWrite()); // assignment keeps the target's lock
    target.lock().unlock();
}

TEST(AbstractGeoShape, BaseAnswersOfTheOptionalOperations)
{
    BoxShape shape;
    double z = 42;
    EXPECT_FALSE(shape.averageZ(z));
    EXPECT_EQ(z, 42);
    EXPECT_TRUE(shape.isValid());
}

TEST(AbstractGeoShape, KeyIsTheMostDerivedClassName)
{
    DerivedBoxShape derived;
    const AbstractGeoShape& base = derived;
    EXPECT_EQ(base.key(), AbstractGeoShape::keyOf<DerivedBoxShape>());
    EXPECT_NE(base.key(), AbstractGeoShape::keyOf<BoxShape>());
    EXPECT_EQ(AbstractGeoShape::keyOf<AbstractGeoShape>(), "class nquarex::model::AbstractGeoShape");
}

TEST(AbstractGeoShape, AcceptHandsTheShapeToShapeVisitorsOnly)
{
    BoxShape shape;
    GeoVisitor plain;
    EXPECT_FALSE(shape.accept(plain, std::shared_ptr<Geo>()));
    EXPECT_FALSE(static_cast<const BoxShape&>(shape).accept(plain, std::shared_ptr<const Geo>()));

    ShapeVisitor visitor;
    EXPECT_TRUE(shape.accept(visitor, std::shared_ptr<Geo>()));
    // The visitor received the shape without owning it.
    EXPECT_TRUE(visitor.seen.expired());
    visitor.answer = false;
    EXPECT_FALSE(shape.accept(visitor, std::shared_ptr<Geo>()));
    // A non-const visitor is no const visitor.
    EXPECT_FALSE(static_cast<const BoxShape&>(shape).accept(visitor, std::shared_ptr<const Geo>()));

    ConstShapeVisitor constVisitor;
    EXPECT_TRUE(static_cast<const BoxShape&>(shape).accept(constVisitor, std::shared_ptr<const Geo>()));
    EXPECT_EQ(constVisitor.seen, &shape);
}
