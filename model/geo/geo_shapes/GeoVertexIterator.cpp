#include "model/geo/geo_shapes/GeoVertexIterator.h"

namespace nquarex::model::geo::geo_shapes {

GeoVertexIterator::GeoVertexIterator(GeoVertexIteratorImpl* impl)
    : mImpl(impl)
{
}

GeoVertexIterator::GeoVertexIterator(const GeoVertexIterator& other)
    : GeoShapeIterator(other)
    , mImpl(other.mImpl ? other.mImpl->clone() : nullptr)
{
}

GeoVertexIterator& GeoVertexIterator::operator=(const GeoVertexIterator& other)
{
    if (this != &other)
        mImpl.reset(other.mImpl ? other.mImpl->clone() : nullptr);
    return *this;
}

GeoVertexIterator::~GeoVertexIterator() = default;

} // namespace nquarex::model::geo::geo_shapes
