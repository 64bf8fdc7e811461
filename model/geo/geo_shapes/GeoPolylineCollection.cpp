#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "model/inc/NullKey.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

std::uint64_t GeoPolylineCollection::getVertexKeyFromIndex(std::uint64_t index) const
{
    for (const auto& keys : m_polylines) {
        if (index < keys.size())
            return keys[index];
        index -= keys.size();
    }
    return NULL_KEY;
}

std::uint64_t GeoPolylineCollection::addVertex(std::uint64_t key, const Point3<double>& point)
{
    const bool isNew = &getVertexByKey(key) == &Point3<double>::null();
    GeoVertexShape::addVertex(key, point);
    if (isNew) {
        if (m_polylines.empty())
            m_polylines.emplace_back();
        m_polylines.back().push_back(key);
    }
    return key;
}

std::uint64_t GeoPolylineCollection::addVertexEnd(std::uint64_t key, const Point3<double>& point, int polyline)
{
    if (polyline < 0)
        polyline = 0;
    if (int(m_polylines.size()) <= polyline)
        m_polylines.resize(std::size_t(polyline) + 1);
    const bool isNew = &getVertexByKey(key) == &Point3<double>::null();
    GeoVertexShape::addVertex(key, point);
    if (isNew)
        m_polylines[std::size_t(polyline)].push_back(key);
    return key;
}

void GeoPolylineCollection::clearVertices()
{
    GeoVertexShape::clearVertices();
    m_polylines.clear();
}

const std::vector<std::uint64_t>& GeoPolylineCollection::polylineKeys(int i) const
{
    static const std::vector<std::uint64_t> none;
    return i >= 0 && i < int(m_polylines.size()) ? m_polylines[std::size_t(i)] : none;
}

bool GeoPolylineCollection::alongLinePoint(double distance, int& segment, bool& atVertex, double& fraction) const
{
    const std::uint64_t n = numberVertices();
    double before = 0.0;
    for (std::uint64_t i = 0; i + 1 < n; ++i) {
        const double length = (getVertexByIndex(i + 1) - getVertexByIndex(i)).length();
        const double after = before + length;
        const bool close = std::fabs(after - distance) < 0.005;
        if (after > distance || close) {
            segment = int(i);
            atVertex = close;
            fraction = length > 0.0 ? (distance - before) / length : 0.0;
            return true;
        }
        before = after;
    }
    return false;
}

bool GeoPolylineCollection::alongLinePoint(int segment, double fraction, Point3<double>& point) const
{
    const std::uint64_t n = numberVertices();
    if (n < 2 || segment < 0 || std::uint64_t(segment) > n - 2)
        return false;
    const Point3<double>& a = getVertexByIndex(std::uint64_t(segment));
    const Point3<double>& b = getVertexByIndex(std::uint64_t(segment) + 1);
    point = a + (b - a) * fraction;
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
