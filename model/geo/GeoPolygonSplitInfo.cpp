#include "model/geo/GeoPolygonSplitInfo.h"

#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/Geo.h"

namespace nquarex::model::geo {

GeoPolygonSplitInfo::GeoPolygonSplitInfo(std::shared_ptr<geo_shapes::GeoPolylineCollection> line, std::shared_ptr<Geo> geo)
    : m_geo(std::move(geo))
    , m_line(std::move(line))
{
}

std::uint64_t GeoPolygonSplitInfo::numberVertices() const
{
    return m_line ? m_line->numberVertices() : 0;
}

Point3<double> GeoPolygonSplitInfo::getVertexByIndex(std::uint64_t i) const
{
    if (!m_line || m_line->numberVertices() == 0)
        return Point3<double>(0.0, 0.0, 0.0);
    return m_line->getVertexByIndex(i);
}

void GeoPolygonSplitInfo::setVertexByIndex(std::uint64_t i, const Point3<double>& point)
{
    if (m_line && m_line->numberVertices() > 0)
        m_line->setVertexByIndex(i, point);
}

} // namespace nquarex::model::geo
