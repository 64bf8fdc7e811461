#pragma once

#include "model/geo/geo_shapes/GeoVertexShape.h"

#include <cstdint>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

// One or more polylines over a common vertex store. Each polyline is the
// list of its vertex keys in order; the running vertex index walks the
// polylines one after another, so index-based access sees the vertices in
// line order.
class GeoPolylineCollection : public GeoVertexShape
{
public:
    GeoPolylineCollection() = default;
    GeoPolylineCollection(const GeoPolylineCollection& other) = default;
    GeoPolylineCollection& operator=(const GeoPolylineCollection& other) = default;

    AbstractGeoShape* clone() const override { return new GeoPolylineCollection(*this); }

    std::uint64_t getVertexKeyFromIndex(std::uint64_t index) const override;
    // A new key goes to the end of the last polyline (polyline 0 when there
    // is none); a key already held only has its point replaced.
    std::uint64_t addVertex(std::uint64_t key, const Point3<double>& point) override;
    using GeoVertexShape::addVertex;
    // Stores the point under key and appends the key to polyline, creating
    // empty polylines up to that number first. Returns the key.
    std::uint64_t addVertexEnd(std::uint64_t key, const Point3<double>& point, int polyline);
    void clearVertices() override;

    int numberPolylines() const { return int(m_polylines.size()); }
    // The vertex keys of polyline i in order; empty for a number not held.
    const std::vector<std::uint64_t>& polylineKeys(int i) const;

    // Guide lines are stretched far beyond their ends in the map.
    bool isGuideLine() const { return m_guideLine; }
    void setGuideLine(bool guideLine) { m_guideLine = guideLine; }

    // The segment at a distance along the line: segments between
    // consecutive vertices by running index, accumulating 3D length; the
    // first whose cumulative length exceeds distance, or comes within 0.005
    // of it, gives its index, atVertex (that closeness) and the fraction
    // along it (0 for a zero-length segment). False when the distance lies
    // beyond the end, leaving the outputs untouched.
    bool alongLinePoint(double distance, int& segment, bool& atVertex, double& fraction) const;
    // The point at a fraction along a segment; false (point untouched) with
    // fewer than two vertices or a segment index outside 0 .. count - 2.
    bool alongLinePoint(int segment, double fraction, Point3<double>& point) const;

private:
    std::vector<std::vector<std::uint64_t>> m_polylines;
    bool m_guideLine = false;
};

} // namespace nquarex::model::geo::geo_shapes
