#include "model/geo/geo_shapes/GeoVertexShape.h"

#include "model/inc/NullKey.h"

#include <algorithm>

namespace nquarex::model::geo::geo_shapes {

GeoVertexShape::GeoVertexShape() = default;

GeoVertexShape::GeoVertexShape(const GeoVertexShape& other) = default;

GeoVertexShape& GeoVertexShape::operator=(const GeoVertexShape& other) = default;

GeoVertexShape::~GeoVertexShape() = default;

std::uint64_t GeoVertexShape::numberVertices() const
{
    return m_keys.size();
}

std::uint64_t GeoVertexShape::getVertexKeyFromIndex(std::uint64_t index) const
{
    return index < m_keys.size() ? m_keys[index] : NULL_KEY;
}

const Point3<double>& GeoVertexShape::getVertexByKey(std::uint64_t key) const
{
    const auto it = m_points.find(key);
    return it == m_points.end() ? Point3<double>::null() : it->second;
}

const Point3<double>& GeoVertexShape::getVertexByIndex(std::uint64_t index) const
{
    return getVertexByKey(getVertexKeyFromIndex(index));
}

std::uint64_t GeoVertexShape::addVertex(const Point3<double>& point)
{
    while (m_points.count(m_nextKey))
        ++m_nextKey;
    return addVertex(m_nextKey++, point);
}

std::uint64_t GeoVertexShape::addVertex(std::uint64_t key, const Point3<double>& point)
{
    if (m_points.insert_or_assign(key, point).second)
        m_keys.push_back(key);
    boundingBoxInvalid();
    return key;
}

void GeoVertexShape::clearVertices()
{
    m_keys.clear();
    m_points.clear();
    m_nextKey = 0;
    boundingBoxInvalid();
}

bool GeoVertexShape::isVertexKey(std::uint64_t key) const
{
    return m_points.count(key) != 0;
}

bool GeoVertexShape::removeVertexByKey(std::uint64_t key)
{
    if (m_points.erase(key) == 0)
        return false;
    m_keys.erase(std::find(m_keys.begin(), m_keys.end(), key));
    boundingBoxInvalid();
    return true;
}

bool GeoVertexShape::removeVerticesByKey(const QSet<quint64>& keys)
{
    for (const quint64 key : keys)
        m_points.erase(key);
    m_keys.erase(std::remove_if(m_keys.begin(), m_keys.end(),
                     [&keys](std::uint64_t key) { return keys.contains(key); }),
        m_keys.end());
    boundingBoxInvalid();
    return true;
}

Point3<double> GeoVertexShape::centroid()
{
    return getBoundingBox().center();
}

void GeoVertexShape::transform(const Matrix4x4<double>& matrix)
{
    for (auto& entry : m_points)
        entry.second = matrix.transform(entry.second);
    boundingBoxInvalid();
}

housekeeping::AbstractModel::Transformability GeoVertexShape::transformable()
{
    return housekeeping::AbstractModel::eTransformable;
}

BoundingBox<double> GeoVertexShape::updatedBoundingBox() const
{
    BoundingBox<double> box;
    for (const auto& entry : m_points)
        box.expandBy(entry.second);
    return box;
}

} // namespace nquarex::model::geo::geo_shapes
