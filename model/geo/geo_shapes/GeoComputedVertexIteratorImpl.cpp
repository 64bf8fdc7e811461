#include "model/geo/geo_shapes/GeoComputedVertexIteratorImpl.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/ConstGeoDFNVisitor.h"
#include "model/geo/geo_shapes/ConstGeoHorizontalImageVisitor.h"
#include "model/geo/geo_shapes/ConstGeoPointReferencedImageVisitor.h"
#include "model/geo/geo_shapes/ConstGeoSegyImageVisitor.h"
#include "model/geo/geo_shapes/ConstGeoSegySliceVisitor.h"
#include "model/geo/geo_shapes/ConstGeoSegyVolumeVisitor.h"
#include "model/geo/geo_shapes/GeoDFN.h"
#include "model/geo/geo_shapes/GeoDFNVisitor.h"
#include "model/geo/geo_shapes/GeoHorizontalImage.h"
#include "model/geo/geo_shapes/GeoHorizontalImageVisitor.h"
#include "model/geo/geo_shapes/GeoPointReferencedImage.h"
#include "model/geo/geo_shapes/GeoPointReferencedImageVisitor.h"
#include "model/geo/geo_shapes/GeoSegyImage.h"
#include "model/geo/geo_shapes/GeoSegyImageVisitor.h"
#include "model/geo/geo_shapes/GeoSegySlice.h"
#include "model/geo/geo_shapes/GeoSegySliceVisitor.h"
#include "model/geo/geo_shapes/GeoSegyVolume.h"
#include "model/geo/geo_shapes/GeoSegyVolumeVisitor.h"
#include "model/geo/geo_shapes/GeoVertexIterator.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullDeleter.h"

#include <algorithm>

namespace nquarex::model::geo::geo_shapes {

GeoComputedVertexIteratorImpl::GeoComputedVertexIteratorImpl(const GeoVertexShape* shape, const char* sourceFile)
    : mShape(shape)
    , mSourceFile(sourceFile)
{
}

GeoVertexIteratorImpl* GeoComputedVertexIteratorImpl::clone() const
{
    return new GeoComputedVertexIteratorImpl(*this);
}

void GeoComputedVertexIteratorImpl::advance(std::uint64_t n)
{
    // The running index moves with the position, so that it keeps naming
    // the current vertex.
    mPosition += std::int32_t(n);
    mCurrentIndex += n;
}

const Point3<double>& GeoComputedVertexIteratorImpl::currentVertex() const
{
    return mShape->getVertexByIndex(std::uint64_t(mPosition));
}

void GeoComputedVertexIteratorImpl::finalise()
{
    mPosition = std::int32_t(mShape->numberVertices());
}

bool GeoComputedVertexIteratorImpl::hasNextVertex() const
{
    return std::uint64_t(mPosition) != mShape->numberVertices();
}

void GeoComputedVertexIteratorImpl::increment()
{
    ++mPosition;
    ++mCurrentIndex;
}

void GeoComputedVertexIteratorImpl::initialise()
{
    mPosition = 0;
    mCurrentIndex = 0;
}

bool GeoComputedVertexIteratorImpl::isEqual(const GeoVertexIteratorImpl& other) const
{
    return mPosition == dynamic_cast<const GeoComputedVertexIteratorImpl&>(other).mPosition;
}

std::uint64_t GeoComputedVertexIteratorImpl::numberVertices() const
{
    return mShape->numberVertices();
}

void GeoComputedVertexIteratorImpl::setCurrentVertex(const Point3<double>&)
{
    housekeeping::ErrorProtocol::const_instance().log_assert("false", __PRETTY_FUNCTION__, mSourceFile, __LINE__);
}

namespace {

GeoVertexIterator computedWalk(const GeoVertexShape* shape, const char* sourceFile, bool atEnd)
{
    auto* impl = new GeoComputedVertexIteratorImpl(shape, sourceFile);
    impl->initialise();
    if (atEnd)
        impl->finalise();
    return GeoVertexIterator(impl);
}

// Typed dispatch of a shape kind: its own visitor when the visitor is one,
// otherwise the dispatch of the base. A slice or volume counts as visited
// whatever its visitor answers.
template<class ConstVisitor, class Shape, class Base>
bool visitConst(const Shape* shape, GeoVisitor& visitor, std::shared_ptr<const Geo> geo, bool alwaysTrue = false)
{
    if (auto* typed = dynamic_cast<ConstVisitor*>(&visitor)) {
        const bool answer = typed->visit(std::shared_ptr<const Shape>(shape, NullDeleter()), std::move(geo));
        return alwaysTrue || answer;
    }
    return shape->Base::accept(visitor, std::move(geo));
}

template<class Visitor, class Shape, class Base>
bool visitMutable(Shape* shape, GeoVisitor& visitor, std::shared_ptr<Geo> geo, bool alwaysTrue = false)
{
    if (auto* typed = dynamic_cast<Visitor*>(&visitor)) {
        const bool answer = typed->visit(std::shared_ptr<Shape>(shape, NullDeleter()), std::move(geo));
        return alwaysTrue || answer;
    }
    return shape->Base::accept(visitor, std::move(geo));
}

} // namespace

#define QUAREX_COMPUTED_WALKS(Shape)                                                                         \
    GeoVertexIterator Shape::beginVertices() const { return computedWalk(this, #Shape, false); }             \
    GeoVertexIterator Shape::beginVertices() { return computedWalk(this, #Shape, false); }                   \
    GeoVertexIterator Shape::endVertices() const { return computedWalk(this, #Shape, true); }                \
    GeoVertexIterator Shape::endVertices() { return computedWalk(this, #Shape, true); }

QUAREX_COMPUTED_WALKS(GeoHorizontalImage)
QUAREX_COMPUTED_WALKS(GeoPointReferencedImage)
QUAREX_COMPUTED_WALKS(GeoSegyImage)
QUAREX_COMPUTED_WALKS(GeoSegySlice)

#undef QUAREX_COMPUTED_WALKS

bool GeoHorizontalImage::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    return visitConst<ConstGeoHorizontalImageVisitor, GeoHorizontalImage, GeoVertexShape>(this, visitor, std::move(geo));
}

bool GeoHorizontalImage::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    return visitMutable<GeoHorizontalImageVisitor, GeoHorizontalImage, GeoVertexShape>(this, visitor, std::move(geo));
}

bool GeoPointReferencedImage::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    return visitConst<ConstGeoPointReferencedImageVisitor, GeoPointReferencedImage, GeoVertexShape>(
        this, visitor, std::move(geo));
}

bool GeoPointReferencedImage::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    return visitMutable<GeoPointReferencedImageVisitor, GeoPointReferencedImage, GeoVertexShape>(
        this, visitor, std::move(geo));
}

bool GeoDFN::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    return visitConst<ConstGeoDFNVisitor, GeoDFN, GeoVertexCloud>(this, visitor, std::move(geo));
}

bool GeoDFN::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    return visitMutable<GeoDFNVisitor, GeoDFN, GeoVertexCloud>(this, visitor, std::move(geo));
}

bool GeoSegyImage::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    return visitConst<ConstGeoSegyImageVisitor, GeoSegyImage, GeoVertexShape>(this, visitor, std::move(geo));
}

bool GeoSegyImage::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    return visitMutable<GeoSegyImageVisitor, GeoSegyImage, GeoVertexShape>(this, visitor, std::move(geo));
}

bool GeoSegySlice::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    return visitConst<ConstGeoSegySliceVisitor, GeoSegySlice, GeoVertexShape>(this, visitor, std::move(geo), true);
}

bool GeoSegySlice::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    return visitMutable<GeoSegySliceVisitor, GeoSegySlice, GeoVertexShape>(this, visitor, std::move(geo), true);
}

bool GeoSegyVolume::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    return visitConst<ConstGeoSegyVolumeVisitor, GeoSegyVolume, AbstractGeoShape>(this, visitor, std::move(geo), true);
}

bool GeoSegyVolume::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    return visitMutable<GeoSegyVolumeVisitor, GeoSegyVolume, AbstractGeoShape>(this, visitor, std::move(geo), true);
}

} // namespace nquarex::model::geo::geo_shapes
