#include "model/geo/geo_shapes/GeoPolylineIterator.h"

namespace nquarex::model::geo::geo_shapes {

GeoPolylineIterator::GeoPolylineIterator(GeoPolylineIteratorImpl* impl)
    : mImpl(impl)
{
}

GeoPolylineIterator::GeoPolylineIterator(const GeoPolylineIterator& other)
    : mImpl(other.mImpl ? other.mImpl->clone() : nullptr)
{
}

GeoPolylineIterator& GeoPolylineIterator::operator=(const GeoPolylineIterator& other)
{
    if (this != &other)
        mImpl.reset(other.mImpl ? other.mImpl->clone() : nullptr);
    return *this;
}

GeoPolylineIterator::~GeoPolylineIterator() = default;

} // namespace nquarex::model::geo::geo_shapes
