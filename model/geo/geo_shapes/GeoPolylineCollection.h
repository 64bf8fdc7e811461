#pragma once

#include "model/geo/geo_shapes/GeoVertexCurve.h"
#include "model/geo/geo_shapes/KeyStraightLine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::model {
class AbstractGeoShape;
class Geo;
class GeoId;
class IntersectionPoint;
class Section;
} // namespace nquarex::model

namespace nquarex::model::geo::geo_shapes {

class GeoVertexCloud;
class Plane3D;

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

    // --- Splitting and sub-sections -----------------------------------------
    // The pieces of the const splits are new collections with new keys; the
    // parallel key lists give, per vertex of a piece, the source key it came
    // from or NULL_KEY for an inserted crossing. The lists are appended to.
public:
    using Pieces = std::vector<std::shared_ptr<GeoPolylineCollection>>;
    using PieceKeys = std::vector<std::vector<std::uint64_t>>;

    // Keeps vertices 0..k (new keys, one polyline) and returns k..n-1.
    std::shared_ptr<GeoPolylineCollection> split(std::uint64_t k);
    // Keeps vertices k..n-1 (new keys, one polyline) and returns 0..k; at
    // k = n returns an empty collection and changes nothing.
    std::shared_ptr<GeoPolylineCollection> splitFront(std::uint64_t k);
    // Cuts every polyline where the cutting line crosses it (tolerance 0.01),
    // dropping pieces not longer than 0.01. A line touched only near an end
    // (within 0.05) is not cut. With several polylines all kept pieces go
    // into one entry as its polylines. self is a handle of this collection.
    bool split(const std::shared_ptr<const GeoPolylineCollection>& self,
        const std::shared_ptr<const GeoPolylineCollection>& cutter, Pieces& pieces, PieceKeys& keys) const;
    // Cuts at vertex index v (the vertex ends one piece and starts the
    // next). False only for a null handle.
    bool split(const std::shared_ptr<const GeoPolylineCollection>& self, int v, Pieces& pieces,
        PieceKeys& keys) const;
    // Cuts away the segments between vertex indices i and j: pieces are the
    // tail hi..n-1 and the head 0..lo. False when either would be empty.
    bool splitSegment(const std::shared_ptr<const GeoPolylineCollection>& self, int i, int j, Pieces& pieces,
        PieceKeys& keys) const;
    // One new collection per polyline.
    std::vector<std::shared_ptr<GeoPolylineCollection>> separatePolyLines() const;
    // Vertices first..last by index (counting down when last < first); empty
    // for an index outside the collection.
    std::shared_ptr<GeoPolylineCollection> subSection(int first, int last) const;

private:
    void addValidSplitLinesToLists(const std::shared_ptr<GeoPolylineCollection>& piece, double minimumLength,
        bool multiLine, Pieces& pieces, PieceKeys& keys, const std::vector<std::uint64_t>& pieceKeys) const;

    // --- Crossings with planes, segments and other lines ------------------
    // Crossings are planar unless said otherwise; "by global index" walks
    // all vertices in polyline order and is meant for one polyline.
public:
    // Where a crossing lies on the line.
    enum Position
    {
        eAtVertex = 0,
        eBetweenVertices = 1,
        eNoCrossing = 3
    };

    // The crossing of the first segment (polyline order) that meets the plane.
    bool firstIntersection(const Plane3D& plane, Point3<double>& crossing) const;
    // As firstIntersection, else through the line's ends prolonged by
    // extension (model units).
    bool firstExtendedIntersection(const Plane3D& plane, Point3<double>& crossing, double extension) const;
    // The plane crossings nearest to and farthest from reference (3D); the
    // segments are positions within the crossing's own polyline.
    bool nearFarIntersections(const Plane3D& plane, const Point3<double>& reference, Point3<double>& nearest,
        Point3<double>& farthest, int& nearestSegment, int& farthestSegment) const;
    // True when the segment crosses the line (and the closing segment of a
    // closed line) an odd number of times, counting only segments running
    // towards equal or larger x.
    bool fastIntersectionCheck(const Point3<double>& p0, const Point3<double>& p1) const;
    // The crossing of the segment nearest to the point given in crossing
    // (planar), by global index; segment is the crossed segment's end index
    // (its start when the crossing lies at the start), distance the planar
    // distance from the reference.
    Position nearestIntersection(const Point3<double>& p0, const Point3<double>& p1, Point3<double>& crossing,
        int& segment, double& distance) const;
    // The crossing with other nearest to other's first vertex; polyline is
    // the crossed polyline of this collection.
    bool nearestIntersection(
        const std::shared_ptr<const GeoPolylineCollection>& other, Point3<double>& crossing, int& polyline) const;
    // As above; with insert the crossing becomes a vertex of that polyline
    // and vertex its position there.
    bool nearestIntersection(const std::shared_ptr<const GeoPolylineCollection>& other, Point3<double>& crossing,
        int& polyline, int& vertex, bool insert);
    // The first crossing of the segment by global index, with z interpolated
    // along the crossed segment: the index of the crossed segment's start
    // (or of the vertex it lies at), or with insert the index of the new
    // vertex in the first polyline; -1 when nothing is crossed.
    int handleIntersection1(const Point3<double>& p0, const Point3<double>& p1, Point3<double>& crossing, bool insert);

private:
    // The number of distinct crossings of the segment, by global index and
    // through the closing segment of a closed line.
    int getNumberIntersections(const Point3<double>& p0, const Point3<double>& p1) const;

    // --- Point location ----------------------------------------------------
    // Tolerances come as a point: x the tolerance in x, y in y. All tests
    // are planar.
public:
    // The vertex nearest (3D) to point.
    bool nearestPointOnLine(const Point3<double>& point, Point3<double>& nearest) const;
    // The foot of point on the nearest segment (by global index, and the
    // closing segment of a closed line as index count - 1); feet beyond a
    // segment's ends are taken up to reach.
    bool nearestPointOnLine(const Point3<double>& point, Point3<double>& foot, int& segment, double reach) const;
    // As above, the foot taken along the line through point perpendicular to
    // vector; the last argument has no effect.
    bool nearestPointOnLineUsingVector(const Point3<double>& point, const Point3<double>& vector,
        Point3<double>& foot, int& segment, double unused) const;
    // Whether point lies at a vertex (eAtVertex, first index the vertex) or on
    // a segment (eBetweenVertices, first and second index its keys) of
    // polyline, positions within that polyline.
    Position pointOnItem(const Point3<double>& tolerance, const Point3<double>& point, int& first, int& second,
        int& polyline, Point3<double>& found, bool testClosingSegment, bool nearerEndFirst) const;
    // Inside by the even-odd rule on a vertical ray (from below, and from
    // above too with bothSides); onLineCounts makes a point on the line
    // inside. With onlyOnLine set (and notOnlyOnLine not) only that test is
    // made.
    bool pointInObject(const Point3<double>& tolerance, const Point3<double>& point, bool notOnlyOnLine,
        bool onlyOnLine, bool bothSides, bool onLineCounts) const;
    // Inside by the winding angle of the vertices (by global index).
    bool pointInOrOut(const Point3<double>& point, double& winding, bool skipBoxTest) const;
    bool pointInOrOut(const Point3<double>& point, bool skipBoxTest) const;
    // Which segment (by its start position within polyline) holds point near
    // position vertex of that polyline.
    bool whichSegment(int vertex, int polyline, const Point3<double>& point, int& segment) const;

private:
    bool pointOnLine(const Point3<double>& tolerance, const Point3<double>& start, const Point3<double>& end,
        const Point3<double>& point) const;
    bool pointOnCorner(const Point3<double>& tolerance, const Point3<double>& corner, const Point3<double>& point,
        double& distance) const;
    bool pointInBoundingRect(const Point3<double>& point) const;
    bool pointInBoundingRect(const Point3<double>& tolerance, const Point3<double>& point) const;
    bool pointInBoundingRect(int polyline, const Point3<double>& tolerance, const Point3<double>& point) const;
    bool pointInBoundingRect(const Point3<double>& tolerance, const Point3<double>& start,
        const Point3<double>& end, const Point3<double>& point) const;

    // --- Joining -----------------------------------------------------------
public:
    // Adds other's polylines (new keys) at the pair of ends that lie closest.
    void addWithClosestCheck(const std::shared_ptr<GeoPolylineCollection>& other);
    // Extends polyline i by polyline j's keys at their nearest ends and
    // removes polyline j.
    void concat(int i, int j);
    // Adds all of other's vertices (new keys) to this collection's nearest
    // end; oldKeys and newKeys get, in step, other's key and the new key.
    void concat(const std::shared_ptr<const GeoPolylineCollection>& other);
    void concat(const std::shared_ptr<const GeoPolylineCollection>& other, std::vector<std::uint64_t>& oldKeys,
        std::vector<std::uint64_t>& newKeys);
    // Joins polylines that share an end key (i = j closes polyline i by key).
    bool joinPolyLines(int i, int j);
    // Adds an edge of two keys: it extends, joins or closes polylines at
    // matching end keys, else becomes a polyline of its own whose index is
    // returned (-1 otherwise).
    int addEdgeAndJoinPolylines(const KeyStraightLine& edge);
    // Joins neighbouring polylines whose ends lie within tolerance.
    void joinPolyLines(double tolerance);
    // Joins every polyline into one, in index order; empty polylines are
    // dropped first. Neighbours closer than tolerance are then removed.
    void joinAllPolyLines(double tolerance);
    // The same into a new collection out; this one is not changed.
    void joinAllPolyLines(std::shared_ptr<GeoPolylineCollection>& out) const;
    // Turns a closed single ring counter-clockwise (x right, y up) and starts
    // it at the segment that the ray from its box centre at angle (radians
    // from +x towards +y) meets first.
    void rotateOrder(double angle);

    // --- Trimming ------------------------------------------------------------
    // Each trim rebuilds the collection: all kept vertices get new keys.
public:
    // Cuts the polyline crossed nearest to cutter's first vertex at that
    // crossing and keeps the part after it (keepAfter) or before it; the
    // other polylines stay as they are. False without a crossing.
    bool trim(const std::shared_ptr<const GeoPolylineCollection>& cutter, bool keepAfter);
    // Keeps the part between vertical lines through reference's ends, over
    // the height of box. Meant for one polyline.
    bool trimInZDirection(const std::shared_ptr<const GeoPolylineCollection>& reference, const BoundingBox<double>& box);
    // Keeps the parts of each polyline inside the band between two lines of
    // the direction through cutter's ends; oneSided tells that some line
    // crossed only one edge of the band. False when no line is left.
    bool trimInDirection(
        const std::shared_ptr<const GeoPolylineCollection>& cutter, const Point3<double>& direction, bool& oneSided);
    // Keeps the parts inside the strip between the vertical planes through
    // p1 and p2 across the trace p1-p2, all in polyline 0.
    void trimOnVerticalPlane(const Point3<double>& p1, const Point3<double>& p2);

private:
    bool trimInDirectionOneLine(
        const std::shared_ptr<const GeoPolylineCollection>& cutter, const Point3<double>& direction, bool& oneSided);
    Point3<double> trimOnVerticalPlaneIntersection(
        const Point3<double>& p, const Point3<double>& a, const Point3<double>& b) const;

    // --- Intersection records and section crossings -----------------------
public:
    // Records where the segment a-b of another line (lineGeo, its segment
    // lineSegment) meets this collection (collectionGeo), by global index
    // and through the closing segment of a closed line; each record is a
    // new IntersectionPoint appended to points, owned by the vector's owner.
    // Returns the number of records added.
    int createIntersectionArray(const Point3<double>& a, const Point3<double>& b, const GeoId& lineGeo,
        int lineSegment, const GeoId& collectionGeo, bool flag, std::vector<IntersectionPoint*>& points) const;
    // Records where this collection (thisGeo) meets other's section shape (or
    // map shape): every segment of this line offered to other's collection.
    // Records repeating an earlier one of the vector (same pair of geos,
    // within 0.01) are deleted. Returns the number found before that.
    int createIntersectionArray(const std::shared_ptr<Geo>& other, bool flag, bool useMapShape,
        const GeoId& thisGeo, std::vector<IntersectionPoint*>& points) const;

private:
    // Every crossing of a segment with the plane (up to 0.005 of a segment's
    // length beyond its ends), appended to cloud.
    void addLineSectionIntersectionPoints(const Plane3D& plane, const std::shared_ptr<GeoVertexCloud>& cloud) const;
    // The same for the plane through trace vertices 0 and 1 containing
    // axis; crossings of segments within 1 degree of the trace direction are
    // dropped, and with withinSegments those outside both segments too.
    void addLineSectionIntersectionPoints(const std::shared_ptr<const GeoPolylineCollection>& trace,
        const Point3<double>& axis, const std::shared_ptr<GeoVertexCloud>& cloud, bool withinSegments) const;

    // --- Line-end cleaning and tidying ---------------------------------------
    // Vertex indices are global; distances in the cleaning are 3D.
public:
    // Trims the clusters of vertices within distance of either end, keeping
    // the innermost vertex of each cluster (one polyline, new keys). Left
    // unchanged when the two clusters overlap.
    void cleanLineEnds(double distance);
    // Removes the vertices after the first that lie within distance of it.
    void cleanLeftLineEnd(double distance);
    // Removes the vertices before the last that lie within distance of it.
    void cleanRightLineEnd(double distance);
    // Tidies the end nearer (in plan) to point: see tidyToDistanceLeft.
    void tidyToDistance(const std::vector<std::shared_ptr<Geo>>& geos, double distance, const Point3<double>& point,
        bool anyGeo, bool onlyFaults, bool postsFlag, bool useMapShape);
    // Cuts the start back to the nearest crossing with a candidate line or
    // post near it, or extends it along its first segment to one within
    // distance. Candidates: plain polyline collections and posts of geos
    // other than this line; with postsFlag and not anyGeo only posts, with
    // onlyFaults only faults; the map or the section shapes. With testOnly
    // nothing changes and wouldTidy tells whether a crossing was found.
    // Returns the shape met, null when none.
    std::shared_ptr<AbstractGeoShape> tidyToDistanceLeft(const std::vector<std::shared_ptr<Geo>>& geos,
        double distance, bool anyGeo, bool onlyFaults, bool postsFlag, bool useMapShape, bool testOnly,
        bool& wouldTidy);
    // The same at the line's last vertex.
    std::shared_ptr<AbstractGeoShape> tidyToDistanceRight(const std::vector<std::shared_ptr<Geo>>& geos,
        double distance, bool anyGeo, bool onlyFaults, bool postsFlag, bool useMapShape, bool testOnly,
        bool& wouldTidy);

    // --- Extension and clipping ------------------------------------------------
public:
    // Which two sides of the rectangle extendWithinRectangle reached.
    enum RectangleIntersections
    {
        eLeftAndRight = 0,
        eLeftAndTop = 1,
        eLeftAndBottom = 2,
        eRightAndTop = 3,
        eBottom = 4, // with the right side, or alone
        eTopAndBottom = 5,
        eNoSidePair = 6
    };

    // Prolongs the front and/or the end of a one-polyline collection by
    // distance along its end segments (neighbours within 0.005 removed first).
    void extend(double distance, bool front, bool end);
    // Extends the end (and the front) of a one-polyline line lying inside the
    // survey outline c0, c1, c3, c2 to that outline. With front the result
    // tells whether the front was extended.
    bool extendToSurvey(Point3<double>& c0, Point3<double>& c1, Point3<double>& c2, Point3<double>& c3, bool front);
    // Cuts the ends of a one-polyline line lying outside the survey outline
    // back to it; true when a vertex was moved.
    bool clipToSurvey(Point3<double>& c0, Point3<double>& c1, Point3<double>& c2, Point3<double>& c3);
    // Extends the line (made to run towards larger x) to two sides of the
    // axis-parallel rectangle with corners p and q.
    RectangleIntersections extendWithinRectangle(Point3<double> p, Point3<double> q);
    // Cleans the ends and doubles the end segments (steps of at most 1 for
    // short ones), the new points at height 0.
    void bisectorExtend();
    // The crossing with other nearest (in plan) to the point given in
    // crossing, with the segments and positions on both lines; with a
    // positive extension, a nearer crossing of the extended ends counts when
    // this line's last segment was crossed.
    bool nearestIntersection(const std::shared_ptr<const GeoPolylineCollection>& other, Point3<double>& crossing,
        Point3<double> extensionReference, int& segment, int& otherSegment, Position& position,
        Position& otherPosition, double extension) const;
    // The crossing of the two lines through their end segments prolonged by
    // extension (height 0): the nearest to reference within ten extensions
    // when limited, else the last found.
    bool nearestExtensionIntersection(const std::shared_ptr<const GeoPolylineCollection>& other,
        Point3<double>& crossing, Point3<double> reference, double extension, bool limitByDistance) const;

    // --- Side selection and slicing --------------------------------------------
    // In the plane of a section: x along it, y the height; z plays no part.
    // Probes start one offset away from their vertex, so a line through the
    // vertex itself does not count.
public:
    bool selectAbove(Point3<double> point) const;
    bool selectBelow(Point3<double> point) const;
    // This line lies above / below the shape.
    bool selectAbove(const std::shared_ptr<const AbstractGeoShape>& shape, double offset) const;
    bool selectBelow(const std::shared_ptr<const AbstractGeoShape>& shape, double offset) const;
    // This line lies above / below polyline `polyline` of other.
    bool selectAbove(const std::shared_ptr<const GeoPolylineCollection>& other, int polyline) const;
    bool selectBelow(const std::shared_ptr<const GeoPolylineCollection>& other, int polyline) const;
    // The shape lies to the left / right of this line.
    bool selectLeft(const std::shared_ptr<const AbstractGeoShape>& shape, double offset) const;
    bool selectRight(const std::shared_ptr<const AbstractGeoShape>& shape, double offset) const;
    // 0 left, 1 right, 2 below, 3 above; false for other codes.
    bool selectByDirection(const std::shared_ptr<const AbstractGeoShape>& shape, int direction, double offset) const;
    // This line passes above the middle of the polygon (a closed collection).
    bool selectAbovePolygons(const std::shared_ptr<const AbstractGeoShape>& shape) const;
    // The crossings of this line with the planes through the trace's
    // segments containing direction, as a point cloud; null when the trace
    // is this line.
    std::shared_ptr<GeoVertexCloud> sliceWithTrace(
        const std::shared_ptr<const GeoPolylineCollection>& trace, Point3<double> direction, bool withinSegments) const;
    // The same with a section's trace (vertical planes) or, for an oblique
    // section, its plane.
    std::shared_ptr<GeoVertexCloud> sliceWithSectionTrace(const std::shared_ptr<const Section>& section) const;
};

} // namespace nquarex::model::geo::geo_shapes
