#include "model/geo/geo_shapes/GeoVertexShapeIteratorImpl.h"

#include "model/geo/geo_shapes/GeoVertexShape.h"

#include <algorithm>

namespace nquarex::model::geo::geo_shapes {

GeoVertexShapeIteratorImpl::GeoVertexShapeIteratorImpl(GeoVertexShape* shape)
    : mShape(shape)
{
}

GeoVertexIteratorImpl* GeoVertexShapeIteratorImpl::clone() const
{
    return new GeoVertexShapeIteratorImpl(*this);
}

void GeoVertexShapeIteratorImpl::advance(std::uint64_t n)
{
    const std::uint64_t count = numberVertices();
    mCurrentIndex = count - mCurrentIndex < n ? count : mCurrentIndex + n;
}

std::uint64_t GeoVertexShapeIteratorImpl::currentKey() const
{
    return mShape->getVertexKeyFromIndex(mCurrentIndex);
}

const Point3<double>& GeoVertexShapeIteratorImpl::currentVertex() const
{
    return mShape->getVertexByIndex(mCurrentIndex);
}

void GeoVertexShapeIteratorImpl::finalise()
{
    mCurrentIndex = numberVertices();
}

bool GeoVertexShapeIteratorImpl::hasNextVertex() const
{
    return mCurrentIndex < numberVertices();
}

void GeoVertexShapeIteratorImpl::increment()
{
    if (mCurrentIndex < numberVertices())
        ++mCurrentIndex;
}

void GeoVertexShapeIteratorImpl::initialise()
{
    mCurrentIndex = 0;
}

bool GeoVertexShapeIteratorImpl::isEqual(const GeoVertexIteratorImpl& other) const
{
    return mCurrentIndex == static_cast<const GeoVertexShapeIteratorImpl&>(other).mCurrentIndex;
}

std::uint64_t GeoVertexShapeIteratorImpl::numberVertices() const
{
    return mShape->numberVertices();
}

void GeoVertexShapeIteratorImpl::setCurrentVertex(const Point3<double>& point)
{
    mShape->setVertexByIndex(mCurrentIndex, point);
}

} // namespace nquarex::model::geo::geo_shapes

namespace nquarex::model::geo::geo_shapes {

namespace {

GeoVertexIterator startedWalk(GeoVertexShape* shape, bool atEnd)
{
    auto* impl = new GeoVertexShapeIteratorImpl(shape);
    impl->initialise();
    if (atEnd)
        impl->finalise();
    return GeoVertexIterator(impl);
}

} // namespace

GeoVertexIterator GeoVertexShape::beginVertices() const
{
    return startedWalk(const_cast<GeoVertexShape*>(this), false);
}

GeoVertexIterator GeoVertexShape::beginVertices()
{
    return startedWalk(this, false);
}

GeoVertexIterator GeoVertexShape::endVertices() const
{
    return startedWalk(const_cast<GeoVertexShape*>(this), true);
}

GeoVertexIterator GeoVertexShape::endVertices()
{
    return startedWalk(this, true);
}

} // namespace nquarex::model::geo::geo_shapes
