#include "model/geo/geo_shapes/GeoVertexShapeGridMapStorage.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/BaseGrid.h"
#include "model/inc/NullKey.h"

namespace nquarex::model::geo::geo_shapes {

GeoVertexShapeGridMapStorage::GeoVertexShapeGridMapStorage(const BaseGrid* grid)
{
    setBaseGrid(grid);
}

GeoVertexShapeGridMapStorage::~GeoVertexShapeGridMapStorage() = default;

std::uint64_t GeoVertexShapeGridMapStorage::addVertex(std::uint64_t key, const Point3<double>& point)
{
    const std::uint64_t res = addVertex(point);
    NQUAREX_CHECK(res == key);
    return res;
}

std::uint64_t GeoVertexShapeGridMapStorage::addVertex(const Point3<double>& point)
{
    if (!mGrid)
        return NULL_KEY;
    const GridPair pair = mGrid->gridIJFromXY(point.x(), point.y(), true, true);
    if (!pair.isValidGridPoint(mGrid->getISize(), mGrid->getJSize()))
        return NULL_KEY;
    return addVertex(pair, point.z());
}

std::uint64_t GeoVertexShapeGridMapStorage::addVertex(const GridPair& pair, double z)
{
    if (!mGrid || !pair.isValidGridPoint(mGrid->getISize(), mGrid->getJSize())) {
        NQUAREX_CHECK_TEXT(false, "false");
        return NULL_KEY;
    }
    const std::uint64_t key = mGrid->hashKey(pair);
    return setZ(key, z) ? key : NULL_KEY;
}

bool GeoVertexShapeGridMapStorage::clearVertices()
{
    mVertices.clear();
    mVertices.shrink_to_fit();
    return true;
}

Point3<double>& GeoVertexShapeGridMapStorage::getVertexByKey(std::uint64_t key)
{
    return const_cast<Point3<double>&>(static_cast<const GeoVertexShapeGridMapStorage*>(this)->getVertexByKey(key));
}

const Point3<double>& GeoVertexShapeGridMapStorage::getVertexByKey(std::uint64_t key) const
{
    if (!mGrid || key >= mVertices.size()) {
        mScratch = Point3<double>::null();
        return mScratch;
    }
    const GridPair pair = mGrid->gridVertexFromHashKey(key);
    mScratch.set(mGrid->x(pair), mGrid->y(pair), mVertices[key]);
    return mScratch;
}

bool GeoVertexShapeGridMapStorage::isVertexKey(std::uint64_t key) const
{
    return key < mVertices.size() && mVertices[key] != mNullValue;
}

bool GeoVertexShapeGridMapStorage::removeVertex(std::uint64_t key)
{
    if (key >= mVertices.size())
        return false;
    mVertices[key] = mNullValue;
    return true;
}

bool GeoVertexShapeGridMapStorage::setVertexByKey(const Point3<double>& point, std::uint64_t key)
{
    return setZ(key, point.z());
}

bool GeoVertexShapeGridMapStorage::setVertexXByKey(double, std::uint64_t)
{
    return false;
}

bool GeoVertexShapeGridMapStorage::setVertexYByKey(double, std::uint64_t)
{
    return false;
}

bool GeoVertexShapeGridMapStorage::setVertexZByKey(double z, std::uint64_t key)
{
    return setZ(key, z);
}

void GeoVertexShapeGridMapStorage::transform(const Matrix4x4<double>& matrix)
{
    for (double& z : mVertices)
        if (z != mNullValue)
            z = matrix(2, 2) * z + matrix(2, 3);
}

double GeoVertexShapeGridMapStorage::lsOrthogonalPlaneFit(bool, Point3<double>&, Point3<double>&) const
{
    return 0.0;
}

bool GeoVertexShapeGridMapStorage::setZ(std::uint64_t key, double z)
{
    if (key >= mVertices.size()) {
        NQUAREX_CHECK_TEXT(false, "false");
        return false;
    }
    mVertices[key] = z;
    return true;
}

void GeoVertexShapeGridMapStorage::setBaseGrid(const BaseGrid* grid)
{
    NQUAREX_CHECK(mVertices.empty());
    mGrid = grid;
    const std::uint64_t slots = grid && grid->getISize() > 0 && grid->getJSize() > 0
        ? std::uint64_t(grid->getISize()) * std::uint64_t(grid->getJSize())
        : 0;
    mVertices.resize(slots, mNullValue);
}

void GeoVertexShapeGridMapStorage::setVertices(const std::vector<double>& v)
{
    NQUAREX_CHECK(v.size() == mVertices.size());
    if (v.size() == mVertices.size())
        mVertices = v;
}

} // namespace nquarex::model::geo::geo_shapes
