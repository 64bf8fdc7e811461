#include "model/geo/geo_shapes/IntersectSurfaceSSeg.h"

namespace nquarex::model::geo::geo_shapes {

void IntersectSurfaceSSeg::set(const Point3<double>& p)
{
    *this = IntersectSurfaceSSeg();
    point = p;
}

void IntersectSurfaceSSeg::setOnTriangleEdge(std::uint64_t a, std::uint64_t b, std::uint64_t triangle)
{
    m_insideTriangleKey = NULL_KEY;
    m_edgeKey1 = a;
    m_edgeKey2 = b;
    m_triangleKey = triangle;
}

bool IntersectSurfaceSSeg::onTriangleEdge(std::uint64_t a, std::uint64_t b) const
{
    if ((m_edgeKey1 == a && m_edgeKey2 == b) || (m_edgeKey1 == b && m_edgeKey2 == a))
        return true;
    return m_edgeKey2 == NULL_KEY && (m_edgeKey1 == a || m_edgeKey1 == b);
}

bool IntersectSurfaceSSeg::operator==(const IntersectSurfaceSSeg& other) const
{
    return m_vertexKey == other.m_vertexKey && m_edgeKey1 == other.m_edgeKey1
        && m_edgeKey2 == other.m_edgeKey2 && point.x() == other.point.x() && point.y() == other.point.y()
        && point.z() == other.point.z();
}

} // namespace nquarex::model::geo::geo_shapes
