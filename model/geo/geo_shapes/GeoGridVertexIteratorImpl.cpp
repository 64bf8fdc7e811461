#include "model/geo/geo_shapes/GeoGridVertexIteratorImpl.h"

#include "model/geo/geo_shapes/GeoGrid.h"

#include <algorithm>
#include <typeinfo>

namespace nquarex::model::geo::geo_shapes {

GeoGridVertexIteratorImpl::GeoGridVertexIteratorImpl(GeoGrid* grid)
    : mGrid(grid)
{
}

GeoVertexIteratorImpl* GeoGridVertexIteratorImpl::clone() const
{
    return new GeoGridVertexIteratorImpl(*this);
}

void GeoGridVertexIteratorImpl::advance(std::uint64_t n)
{
    // The running index follows the position, so that getCurrentIndex
    // still names the current vertex after a jump.
    const std::uint64_t end = mGrid->gridPairs().size();
    const std::uint64_t step = std::min<std::uint64_t>(n, end - std::min(mPosition, end));
    mPosition += step;
    mCurrentIndex += step;
}

std::uint64_t GeoGridVertexIteratorImpl::currentKey() const
{
    return mGrid->getVertexKeyFromGridPair(mGrid->gridPairs()[mPosition]);
}

const Point3<double>& GeoGridVertexIteratorImpl::currentVertex() const
{
    mPoint = mGrid->xyz(mGrid->gridPairs()[mPosition]);
    return mPoint;
}

void GeoGridVertexIteratorImpl::finalise()
{
    mPosition = mGrid->gridPairs().size();
}

bool GeoGridVertexIteratorImpl::hasNextVertex() const
{
    return mPosition < mGrid->gridPairs().size();
}

void GeoGridVertexIteratorImpl::increment()
{
    ++mPosition;
    ++mCurrentIndex;
}

void GeoGridVertexIteratorImpl::initialise()
{
    mPosition = 0;
    mCurrentIndex = 0;
}

bool GeoGridVertexIteratorImpl::isEqual(const GeoVertexIteratorImpl& other) const
{
    return mPosition == dynamic_cast<const GeoGridVertexIteratorImpl&>(other).mPosition;
}

std::uint64_t GeoGridVertexIteratorImpl::numberVertices() const
{
    return mGrid->numberVertices();
}

void GeoGridVertexIteratorImpl::setCurrentVertex(const Point3<double>& point)
{
    mGrid->setVertexZByKey(currentKey(), point.z());
}

} // namespace nquarex::model::geo::geo_shapes
