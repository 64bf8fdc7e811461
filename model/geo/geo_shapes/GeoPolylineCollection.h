#pragma once

#include "model/geo/geo_shapes/GeoVertexCurve.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

// One or more polylines over a common vertex store.
class GeoPolylineCollection : public GeoVertexCurve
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
    // Under a new key, at the end of the last polyline.
    std::uint64_t addVertex(const Point3<double>& point) override;
    // Removing a vertex takes its key out of its polyline as well.
    bool removeVertexByKey(std::uint64_t key) override;
    bool removeVerticesByKey(const QSet<quint64>& keys) override;
    // Stores the point under key and appends the key to polyline, creating
    // empty polylines up to that number first. Returns the key.
    std::uint64_t addVertexEnd(std::uint64_t key, const Point3<double>& point, int polyline);
    // Under new keys: after the last vertex of the last polyline (a first
    // polyline when there is none), at the end of polyline (created when it
    // is the next number), or before the first vertex of the first polyline.
    std::uint64_t addVertexEnd(const Point3<double>& point);
    std::uint64_t addVertexEnd(const Point3<double>& point, int polyline);
    std::uint64_t addVertexFront(const Point3<double>& point);
    // Appends a polyline of keys the collection already holds (empty in the
    // splitting code).
    void addPolyline(const std::vector<std::uint64_t>& keys) { m_polylines.push_back(keys); }
    void clearVertices() override;

    bool isClosed() const { return m_closed; }
    void setClosed(bool closed) { m_closed = closed; }
    // Reverses the vertex order of each polyline; the polylines keep their
    // order, so a polygon's outer ring stays ring 0.
    void reverse();

    // The way justifyLine makes each polyline run.
    enum Direction
    {
        DECREASING_X = 0,
        INCREASING_X = 1,
        INCREASING_Y = 2
    };
    // Removes adjacent vertices of each polyline closer than tolerance (3D),
    // keeping the first of each run and the remaining keys. True when the
    // vertex count changed.
    virtual bool removeDuplicateAdjacentVertices(double tolerance);
    // Reverses each polyline that does not run in the direction (duplicate
    // neighbours within 0.005 removed first when asked) and orders the
    // polylines by their first vertex. True when anything changed.
    bool justifyLine(Direction direction, bool removeDuplicates);
    // Cuts at vertex index k. An open line keeps vertices 0..k and the rest
    // k..n-1 is returned; a closed ring is opened at k, and both this and the
    // result hold the ring from k once round back to k. Both end open.
    std::shared_ptr<GeoPolylineCollection> splitLine(std::uint64_t k);
    // Cuts this line at its first crossing with the segment a-b (planar,
    // crossings near the line's ends not taken): the crossing becomes a
    // vertex with z interpolated along its segment, this line keeps the part
    // up to it, the rest is returned. Empty when nothing is crossed.
    virtual std::shared_ptr<GeoPolylineCollection> handleIntersection(const Point3<double>& a, const Point3<double>& b);
    // Appends the stretch of source from point start on the segment ending at
    // startIndex to point end on the segment ending at endIndex, walking
    // backwards when startIndex > endIndex. False when an index is outside
    // the source or nothing was added; the last argument has no effect.
    bool copySection(const std::shared_ptr<const GeoPolylineCollection>& source, const Point3<double>& start,
        const Point3<double>& end, int startIndex, int endIndex, const std::shared_ptr<GeoPolylineCollection>& unused);
    // The total 3D length of all polylines.
    double length() const;
    // Douglas–Peucker simplification of each polyline with distance
    // tolerance tol (after dropping points closer than tol to the last kept
    // one; a polyline's last point always stays). The kept points get new
    // keys; empty polylines are dropped.
    void simplify(const double& tol);
    // The smallest planar distance from point to a segment of the line; the
    // largest single-precision value with fewer than two vertices.
    double getMinimumDistanceToLine(const Point3<double>& point) const;
    // Whether every vertex of other lies within distance of this line.
    bool totallWithinSetDistance(const std::shared_ptr<const GeoPolylineCollection>& other, double distance) const;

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
    bool m_closed = false;

protected:
    // Stores point under a new key inserted after position pos of polyline
    // 0 (at its front for pos -1) and returns the key.
    std::uint64_t insertVertexAfter(std::int64_t pos, const Point3<double>& point);
    // The vertices of every polyline as a list of (key, point) per polyline.
    std::vector<std::vector<std::pair<std::uint64_t, Point3<double>>>> snapshot() const;
    void restore(const std::vector<std::vector<std::pair<std::uint64_t, Point3<double>>>>& lines);
};

} // namespace nquarex::model::geo::geo_shapes
