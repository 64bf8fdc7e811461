#pragma once

#include "model/inc/Point3.h"

#include <cstdint>
#include <memory>

namespace nquarex::model {
class Geo;
namespace geo::geo_shapes {
class GeoPolylineCollection;
}
} // namespace nquarex::model

namespace nquarex::model::geo {

// One arc of a polygon ring being cut, or the cutting line itself, with the
// cutting-line segments on which the arc's two ends lie (segment k runs from
// cutting vertex k - 1 to vertex k). The geo is the cut polygon's for a first
// arc, a shared placeholder for arcs split off later, or the cutting geo.
class GeoPolygonSplitInfo
{
public:
    GeoPolygonSplitInfo() = default;
    GeoPolygonSplitInfo(std::shared_ptr<geo_shapes::GeoPolylineCollection> line, std::shared_ptr<Geo> geo);

    // The line's vertex count; 0 without a line.
    std::uint64_t numberVertices() const;
    // Vertex i of the line; (0, 0, 0) without a line or vertices.
    Point3<double> getVertexByIndex(std::uint64_t i) const;
    // Sets vertex i when there is a non-empty line.
    void setVertexByIndex(std::uint64_t i, const Point3<double>& point);

    std::shared_ptr<Geo> m_geo;
    std::shared_ptr<geo_shapes::GeoPolylineCollection> m_line;
    std::int64_t m_firstCutSegment = 0;
    std::int64_t m_lastCutSegment = 0;
    // 0 for a first arc; an arc cut off another is one generation later.
    std::int64_t m_generation = 0;
};

} // namespace nquarex::model::geo
