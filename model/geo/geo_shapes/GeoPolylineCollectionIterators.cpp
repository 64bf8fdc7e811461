// The walks over a polyline collection's vertices and polylines.
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoPolylineCollectionIteratorImpl.h"
#include "model/geo/geo_shapes/GeoPolylineCollectionVertexIteratorImpl.h"
#include "model/geo/geo_shapes/GeoPolylineVertexIteratorImpl.h"
#include "model/geo/geo_shapes/GeoVertexShapeStorage.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/inc/NullKey.h"

#include <algorithm>

namespace nquarex::model::geo::geo_shapes {

// --- All vertices ---------------------------------------------------------------

GeoPolylineCollectionVertexIteratorImpl::GeoPolylineCollectionVertexIteratorImpl(GeoPolylineCollection* collection)
    : mCollection(collection)
{
}

GeoVertexIteratorImpl* GeoPolylineCollectionVertexIteratorImpl::clone() const
{
    return new GeoPolylineCollectionVertexIteratorImpl(*this);
}

void GeoPolylineCollectionVertexIteratorImpl::advance(std::uint64_t)
{
    NQUAREX_CHECK_TEXT(false, "false");
}

std::uint64_t GeoPolylineCollectionVertexIteratorImpl::currentKey() const
{
    if (mPolyline >= mCollection->numberPolylines())
        return NULL_KEY;
    return mCollection->getPolyline(mPolyline).vertexKey(mPosition);
}

const Point3<double>& GeoPolylineCollectionVertexIteratorImpl::currentVertex() const
{
    return mCollection->getVertexByKey(currentKey());
}

void GeoPolylineCollectionVertexIteratorImpl::skipEmpty()
{
    mPosition = 0;
    while (mPolyline < mCollection->numberPolylines() && mCollection->getPolyline(mPolyline).isEmpty())
        ++mPolyline;
}

void GeoPolylineCollectionVertexIteratorImpl::finalise()
{
    mPolyline = mCollection->numberPolylines();
    mPosition = 0;
    mCurrentIndex = NULL_KEY;
}

bool GeoPolylineCollectionVertexIteratorImpl::hasNextVertex() const
{
    return mPolyline < mCollection->numberPolylines();
}

void GeoPolylineCollectionVertexIteratorImpl::increment()
{
    if (mPolyline >= mCollection->numberPolylines())
        return;
    if (++mPosition >= mCollection->getPolyline(mPolyline).numberVertices()) {
        ++mPolyline;
        skipEmpty();
    }
    mCurrentIndex = mPolyline < mCollection->numberPolylines() ? mCurrentIndex + 1 : NULL_KEY;
}

void GeoPolylineCollectionVertexIteratorImpl::initialise()
{
    mPolyline = 0;
    skipEmpty();
    mCurrentIndex = mPolyline < mCollection->numberPolylines() ? 0 : NULL_KEY;
}

bool GeoPolylineCollectionVertexIteratorImpl::isEqual(const GeoVertexIteratorImpl& other) const
{
    const auto& o = static_cast<const GeoPolylineCollectionVertexIteratorImpl&>(other);
    if (mPolyline != o.mPolyline)
        return false;
    // Past the end every position is the same; elsewhere the place in the
    // polyline decides (a key closing a ring stands twice in it).
    return mPolyline >= mCollection->numberPolylines() || mPosition == o.mPosition;
}

std::uint64_t GeoPolylineCollectionVertexIteratorImpl::numberVertices() const
{
    return mCollection->numberVertices();
}

void GeoPolylineCollectionVertexIteratorImpl::setCurrentVertex(const Point3<double>& point)
{
    mCollection->setVertexByKey(currentKey(), point);
}

// --- One polyline ------------------------------------------------------------

GeoPolylineVertexIteratorImpl::GeoPolylineVertexIteratorImpl(GeoPolylineCollection* collection, int polyline)
    : mCollection(collection)
    , mKeys(collection->polylineKeys(polyline))
    , mPolyline(polyline)
{
    for (int i = 0; i < polyline && i < collection->numberPolylines(); ++i)
        mFirstIndex += collection->getPolylineSize(i);
}

GeoVertexIteratorImpl* GeoPolylineVertexIteratorImpl::clone() const
{
    return new GeoPolylineVertexIteratorImpl(*this);
}

void GeoPolylineVertexIteratorImpl::advance(std::uint64_t n)
{
    if (mKeys.empty())
        return;
    const std::uint64_t last = mKeys.size() - 1;
    mPosition = mPosition >= last || last - mPosition < n ? std::max(mPosition, last) : mPosition + n;
    mCurrentIndex = mFirstIndex + mPosition;
}

std::uint64_t GeoPolylineVertexIteratorImpl::currentKey() const
{
    return mPosition < mKeys.size() ? mKeys[mPosition] : NULL_KEY;
}

const Point3<double>& GeoPolylineVertexIteratorImpl::currentVertex() const
{
    static const Point3<double> origin(0, 0, 0);
    if (mKeys.empty())
        return origin;
    return mCollection->getVertexByKey(currentKey());
}

void GeoPolylineVertexIteratorImpl::finalise()
{
    mPosition = mKeys.size();
    mCurrentIndex = mFirstIndex + mPosition;
}

bool GeoPolylineVertexIteratorImpl::hasNextVertex() const
{
    return mPosition + 1 < mKeys.size();
}

void GeoPolylineVertexIteratorImpl::increment()
{
    if (mKeys.empty())
        return;
    ++mPosition;
    ++mCurrentIndex;
}

void GeoPolylineVertexIteratorImpl::initialise()
{
    mPosition = 0;
    mCurrentIndex = mFirstIndex;
}

bool GeoPolylineVertexIteratorImpl::isEqual(const GeoVertexIteratorImpl& other) const
{
    return mPosition == static_cast<const GeoPolylineVertexIteratorImpl&>(other).mPosition;
}

std::uint64_t GeoPolylineVertexIteratorImpl::numberVertices() const
{
    return mKeys.size();
}

void GeoPolylineVertexIteratorImpl::setCurrentVertex(const Point3<double>& point)
{
    const std::uint64_t key = currentKey();
    auto storage = mCollection->getVertices();
    if (storage && storage->isVertexKey(key))
        storage->setVertexByKey(point, key);
    mCollection->boundingBoxInvalid();
}

// --- Polylines ---------------------------------------------------------------

GeoPolylineCollectionIteratorImpl::GeoPolylineCollectionIteratorImpl(const GeoPolylineCollection* collection)
    : mCollection(collection)
{
}

const KeyPolyStraightLine& GeoPolylineCollectionIteratorImpl::currentPolyline() const
{
    return mCollection->getPolyline(mIndex);
}

void GeoPolylineCollectionIteratorImpl::finalise()
{
    mIndex = mCollection->numberPolylines();
}

bool GeoPolylineCollectionIteratorImpl::hasNextPolyline() const
{
    return mIndex < mCollection->numberPolylines();
}

void GeoPolylineCollectionIteratorImpl::increment()
{
    ++mIndex;
}

void GeoPolylineCollectionIteratorImpl::initialise()
{
    mIndex = 0;
}

bool GeoPolylineCollectionIteratorImpl::isEqual(const GeoPolylineIteratorImpl& other) const
{
    const auto* o = dynamic_cast<const GeoPolylineCollectionIteratorImpl*>(&other);
    return o && o->mIndex == mIndex;
}

GeoPolylineIteratorImpl* GeoPolylineCollectionIteratorImpl::clone() const
{
    return new GeoPolylineCollectionIteratorImpl(*this);
}

// --- The collection's begin and end ----------------------------------------------

namespace {

GeoVertexIterator started(GeoVertexIteratorImpl* impl, bool atEnd)
{
    impl->initialise();
    if (atEnd)
        impl->finalise();
    return GeoVertexIterator(impl);
}

} // namespace

GeoVertexIterator GeoPolylineCollection::beginVertices() const
{
    return started(new GeoPolylineCollectionVertexIteratorImpl(const_cast<GeoPolylineCollection*>(this)), false);
}

GeoVertexIterator GeoPolylineCollection::beginVertices()
{
    return started(new GeoPolylineCollectionVertexIteratorImpl(this), false);
}

GeoVertexIterator GeoPolylineCollection::endVertices() const
{
    return started(new GeoPolylineCollectionVertexIteratorImpl(const_cast<GeoPolylineCollection*>(this)), true);
}

GeoVertexIterator GeoPolylineCollection::endVertices()
{
    return started(new GeoPolylineCollectionVertexIteratorImpl(this), true);
}

GeoVertexIterator GeoPolylineCollection::beginVertices(int i) const
{
    return started(new GeoPolylineVertexIteratorImpl(const_cast<GeoPolylineCollection*>(this), i), false);
}

GeoVertexIterator GeoPolylineCollection::endVertices(int i) const
{
    return started(new GeoPolylineVertexIteratorImpl(const_cast<GeoPolylineCollection*>(this), i), true);
}

GeoPolylineIterator GeoPolylineCollection::beginPolylines() const
{
    auto* impl = new GeoPolylineCollectionIteratorImpl(this);
    impl->initialise();
    return GeoPolylineIterator(impl);
}

GeoPolylineIterator GeoPolylineCollection::endPolylines() const
{
    auto* impl = new GeoPolylineCollectionIteratorImpl(this);
    impl->initialise();
    impl->finalise();
    return GeoPolylineIterator(impl);
}

} // namespace nquarex::model::geo::geo_shapes
