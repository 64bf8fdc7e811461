#include "model/geo/geo_shapes/GeoVertexShapeHashMapStorage.h"

#include "housekeeping/ErrorProtocol.h"

namespace nquarex::model::geo::geo_shapes {

GeoVertexShapeHashMapStorage::~GeoVertexShapeHashMapStorage() = default;

std::uint64_t GeoVertexShapeHashMapStorage::addVertex(std::uint64_t key, const Point3<double>& point)
{
    if (key >= mNextKey)
        mNextKey = key + 1;
    mVertices[key] = point;
    return key;
}

std::uint64_t GeoVertexShapeHashMapStorage::addVertex(const Point3<double>& point)
{
    const quint64 key = mNextKey++;
    mVertices[key] = point;
    return key;
}

bool GeoVertexShapeHashMapStorage::clearVertices()
{
    mVertices.clear();
    return true;
}

Point3<double>& GeoVertexShapeHashMapStorage::getVertexByKey(std::uint64_t key)
{
    const auto it = mVertices.find(key);
    if (it != mVertices.end())
        return it->second;
    static thread_local Point3<double> scratch;
    scratch = Point3<double>::null();
    return scratch;
}

const Point3<double>& GeoVertexShapeHashMapStorage::getVertexByKey(std::uint64_t key) const
{
    const auto it = mVertices.find(key);
    return it != mVertices.end() ? it->second : Point3<double>::null();
}

bool GeoVertexShapeHashMapStorage::setVertexByKey(const Point3<double>& point, std::uint64_t key)
{
    const auto it = mVertices.find(key);
    if (it == mVertices.end())
        return false;
    it->second = point;
    return true;
}

bool GeoVertexShapeHashMapStorage::setVertexXByKey(double x, std::uint64_t key)
{
    const auto it = mVertices.find(key);
    if (it == mVertices.end())
        return false;
    it->second.setX(x);
    return true;
}

bool GeoVertexShapeHashMapStorage::setVertexYByKey(double y, std::uint64_t key)
{
    const auto it = mVertices.find(key);
    if (it == mVertices.end())
        return false;
    it->second.setY(y);
    return true;
}

bool GeoVertexShapeHashMapStorage::setVertexZByKey(double z, std::uint64_t key)
{
    const auto it = mVertices.find(key);
    if (it == mVertices.end())
        return false;
    it->second.setZ(z);
    return true;
}

void GeoVertexShapeHashMapStorage::transform(const Matrix4x4<double>& matrix)
{
    for (auto& entry : mVertices)
        entry.second = matrix.transform(entry.second);
}

double GeoVertexShapeHashMapStorage::lsOrthogonalPlaneFit(bool, Point3<double>&, Point3<double>&) const
{
    NQUAREX_CHECK_TEXT(false, "false");
    return 0.0;
}

void GeoVertexShapeHashMapStorage::setVertices(const VertexMap& vertices)
{
    if (&vertices != &mVertices)
        mVertices = vertices;
}

} // namespace nquarex::model::geo::geo_shapes
