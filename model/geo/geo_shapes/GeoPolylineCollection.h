#pragma once

#include "model/geo/geo_shapes/GeoPolylineIterator.h"
#include "model/geo/geo_shapes/GeoVertexCurve.h"
#include "model/geo/geo_shapes/GeoVertexIterator.h"
#include "model/geo/geo_shapes/KeyPolyStraightLine.h"
#include "model/geo/geo_shapes/KeyStraightLine.h"
#include "model/geo/geo_shapes/SplineCurve.h"

#include <QMutex>

#include <cstdint>
#include <memory>
#include <vector>

namespace rkx::rkUtils::rkMath {
template<class T>
class Interval;
}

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
class PolyStraightLine;

// The shape of every line-like geo (horizon and fault traces, section and
// guide lines, contours; the base of polygons, wells, pins and posts): any
// number of polylines over one vertex storage. Each polyline is an ordered
// list of vertex keys; the storage maps keys to points. A vertex index is a
// place in the concatenation of all polylines, valid until the next edit,
// and a key that stands twice (a ring closed by key) has two indices. The
// storage may hold points that no polyline names; they count for nothing
// and go when an operation rebuilds the storage.
//
// A closed line is either closed by key (a polyline of at least three keys
// whose last key is its first) or closed by flag (isClosed, with a last
// vertex at the first vertex's position under a key of its own, as close()
// leaves it).
//
// Not thread-safe: callers serialise edits. The only lock guards the
// recomputation of the bounding boxes, so that readers that find the box
// stale do not rebuild the per-polyline boxes at the same time.
class GeoPolylineCollection : public GeoVertexCurve
{
public:
    // The default size of a section line's name label.
    static const float DEFAULT_METRIC_SECTION_NAME_SIZE;
    static const int DEFAULT_PIXEL_SECTION_NAME_SIZE;

    GeoPolylineCollection();
    // A deep copy: the storage is cloned under the same keys.
    GeoPolylineCollection(const GeoPolylineCollection& other);
    // Shares the other's storage (the points are not copied).
    GeoPolylineCollection& operator=(const GeoPolylineCollection& other);
    ~GeoPolylineCollection() override;

    AbstractGeoShape* clone() const override;
    // Typed visitors (GeoPolylineCollectionVisitor) get this shape, others
    // are handed on to the vertex-shape visit.
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;
    // Guide line (22) or polyline collection (2).
    GeoShapeType shapeType() const override;

    // --- Vertices of the shape, in vertex-index order ---
    GeoVertexIterator beginVertices() const override;
    GeoVertexIterator beginVertices() override;
    GeoVertexIterator endVertices() const override;
    GeoVertexIterator endVertices() override;
    void visitVertices(const VertexVisitor& visitor) override;
    void visitVertices(const VertexVisitor& visitor) const override;
    // The number of keys over all polylines (not of points in the storage).
    std::uint64_t numberVertices() const override;
    // No polyline, or every polyline empty.
    bool isEmpty() const override;
    // Some polyline (not the storage) holds the key.
    bool isVertexKey(std::uint64_t key) const override;
    // The key at a vertex index; NULL_KEY beyond the last polyline.
    std::uint64_t getVertexKeyFromIndex(std::uint64_t index) const override;
    // The point of a key the storage holds, named by a polyline or not;
    // Point3::null() for a key it does not hold.
    const Point3<double>& getVertexByKey(std::uint64_t key) const override;
    const Point3<double>& getVertexByIndex(std::uint64_t index) const override;
    // Polylines and at least one segment.
    bool isValid() const override;

    // --- Adding vertices: each stores a point and puts its key into a
    // polyline; polylines up to the asked number are created empty ---
    std::uint64_t addVertex(const Point3<double>& point) override;
    std::uint64_t addVertex(std::uint64_t key, const Point3<double>& point) override;
    std::uint64_t addVertexEnd(const Point3<double>& point);
    std::uint64_t addVertexEnd(const Point3<double>& point, int polyline);
    std::uint64_t addVertexEnd(std::uint64_t key, const Point3<double>& point);
    std::uint64_t addVertexEnd(std::uint64_t key, const Point3<double>& point, int polyline);
    std::uint64_t addVertexFront(const Point3<double>& point);
    std::uint64_t addVertexFront(const Point3<double>& point, int polyline);
    std::uint64_t addVertexFront(std::uint64_t key, const Point3<double>& point);
    std::uint64_t addVertexFront(std::uint64_t key, const Point3<double>& point, int polyline);
    // After the given place of a polyline; 0 and nothing added for a
    // polyline that does not exist. A place the polyline refuses leaves the
    // point stored under its new key but in no polyline.
    std::uint64_t addVertexAfter(const Point3<double>& point, const int& position, const int& polyline);
    // The key of the first vertex within tolerance on every axis, or a new
    // vertex at the end when there is none.
    std::uint64_t addUniqueVertexEnd(const Point3<double>& point, double tolerance);
    // Puts a vertex where this collection first crosses the plane through
    // point that holds the direction of line's segment at index (the plane's
    // normal lies in the plane of the two directions from point to the
    // segment's ends). inserted tells; NULL_KEY when nothing crossed.
    std::uint64_t insertVertex(const std::shared_ptr<GeoPolylineCollection>& line, int index,
        const Point3<double>& point, bool& inserted);

    // --- Editing keys and polylines; the storage is left alone ---
    void addVertexKeyEnd(std::uint64_t key);
    void addVertexKeyFront(std::uint64_t key);
    bool addVertexKeyAfter(std::uint64_t key, int position, int polyline);
    bool addVertexKeyBefore(std::uint64_t key, int position, int polyline);
    bool setVertexKey(std::uint64_t key, int position, int polyline);
    void addPolyline(const KeyPolyStraightLine& polyline);
    void addPolyline(const std::vector<std::uint64_t>& keys) { addPolyline(KeyPolyStraightLine(keys)); }
    void setPolylines(const std::vector<KeyPolyStraightLine>& polylines);
    void clearPolylines();
    void clearVertices() override;
    // An index of 0 or less removes the first polyline, one beyond the last
    // removes nothing. Its points stay in the storage.
    void removePolyline(int i);
    // Asks the storage to drop the point and takes the first occurrence of
    // the key out of every polyline.
    bool removeVertexByKey(std::uint64_t key) override;
    bool removeVerticesByKey(const QSet<quint64>& keys) override;
    // Vertex indices first .. last, both included.
    void removeVerticesByIndex(std::uint64_t first, std::uint64_t last);
    void popbackVertex(int polyline);

    // --- Reordering ---
    // Reverses every polyline and the order of the polylines; keys and
    // points unchanged.
    void flip();
    void reversePolyline(int i);
    // Keeps the keys in place and swaps the points of indices i and N-1-i:
    // meant for single lines (with several polylines the points move
    // between polylines).
    void reverse();
    // One polyline of the vertices in reverse index order under new keys.
    void changeDirection();
    // Turns the points about a vertical axis (radians).
    void rotate(const Point3<double>& centre, double angle);
    void rotate(int index, double angle);
    void rotateXYConstZ(const double& angle);

    // --- Polylines ---
    int numberPolylines() const { return mNumberPolylines; }
    // The accessors below do not check their index.
    KeyPolyStraightLine& getPolyline(int i) { return mPolylines[std::size_t(i)]; }
    const KeyPolyStraightLine& getPolyline(int i) const { return mPolylines[std::size_t(i)]; }
    void getPolyline(int i, KeyPolyStraightLine& out) const { out = mPolylines[std::size_t(i)]; }
    std::uint64_t getPolylineSize(int i) const { return mPolylines[std::size_t(i)].numberVertices(); }
    const std::vector<KeyPolyStraightLine>& getPolylines() const { return mPolylines; }
    const KeyPolyStraightLine& firstPolyline() const { return mPolylines.front(); }
    const KeyPolyStraightLine& lastPolyline() const { return mPolylines.back(); }
    bool isSinglePolyline() const { return mNumberPolylines == 1; }
    void reservePolylines(std::uint64_t n) { mPolylines.reserve(n); }
    const Point3<double>& firstVertex() const;
    const Point3<double>& lastVertex() const;
    const Point3<double>& firstVertex(int i) const;
    const Point3<double>& lastVertex(int i) const;
    // The number of keys of polyline i; 0 for one that does not exist.
    std::uint64_t size(int i) const;
    // The keys of polyline i; empty for one that does not exist.
    const std::vector<std::uint64_t>& polylineKeys(int i) const;

    // --- Queries ---
    std::uint64_t numberEdges() const;
    bool isVertexKey(std::uint64_t key, std::vector<int>& polylines) const;
    // The first polyline that holds the edge as two neighbouring keys.
    bool isSegment(const KeyStraightLine& edge, int& polyline) const;
    bool getVertexIndexOnPolyline(std::uint64_t index, int& polyline, std::uint64_t& position) const;
    // Closed by flag, or the last point equals the first exactly.
    bool isGeometricallyClosed() const;
    // [0, k0-1], [k0-1, k0+k1-2], ...: consecutive intervals share a bound.
    std::vector<rkx::rkUtils::rkMath::Interval<int>> polylineIndexIntervals() const;

    // --- Appending another collection: each of its non-empty polylines
    // becomes a new polyline under new keys; oldKeys and newKeys are
    // appended to in step ---
    void add(const std::shared_ptr<GeoPolylineCollection>& other, std::vector<std::uint64_t>& oldKeys,
        std::vector<std::uint64_t>& newKeys);
    void add(const std::shared_ptr<GeoPolylineCollection>& other);

    // --- Closing: one polyline gets a last vertex at its first point, unless
    // its ends already agree within 1e-6 ---
    void close();
    bool isClosed() const { return mClosed; }
    void setClosed(bool closed) { mClosed = closed; }

    // --- Flags ---
    bool isContour() const { return mContour; }
    void setContour(bool contour) { mContour = contour; }
    // Guide lines are stretched far beyond their ends in the map; the flag
    // changes the reported shape type.
    bool isGuideLine() const { return mGuideLine; }
    void setGuideLine(bool guideLine) { mGuideLine = guideLine; }
    bool isDogLeg() const { return mDogLeg; }
    void setDogLeg(bool dogLeg) { mDogLeg = dogLeg; }
    const Point3<double>& sceneExtention() const { return mSceneExtention; }
    void setSceneExtention(const Point3<double>& extension) { mSceneExtention = extension; }

    // --- Bounding boxes ---
    // The box of polyline i, refreshed with the shape's box (unchecked index).
    BoundingBox<double> boundingBox(int i) const;

    // --- Extraction ---
    void polyline(PolyStraightLine& out, int i) const;
    // Appends one line per polyline; out is not cleared.
    void polylines(std::vector<PolyStraightLine>& out) const;
    void polylineVertices(int i, std::vector<Point3<double>>& points) const;
    // Also appends the keys (keys is not cleared).
    void polylineVertices(int i, std::vector<Point3<double>>& points, std::vector<std::uint64_t>& keys) const;

    // --- Polyline iterators ---
    // The vertices of polyline i only; the walk holds a copy of its keys.
    GeoVertexIterator beginVertices(int i) const;
    GeoVertexIterator endVertices(int i) const;
    virtual GeoPolylineIterator beginPolylines() const;
    virtual GeoPolylineIterator endPolylines() const;

    // --- Clean-up ---
    // Rebuilds the storage (all keys new) without neighbours that agree
    // within tolerance on every axis; every polyline with keys keeps at
    // least two vertices, empty polylines go. A ring closed by the flag
    // loses its repeated closing vertex. Nothing with fewer than three
    // vertices. True when the vertex count changed.
    virtual bool removeDuplicateAdjacentVertices(double tolerance);
    // The same; the progress is not used.
    bool removeDuplicateVertices(double tolerance, rkBase::AbstractProgress* progress) override;
    // Removes polylines without keys; the box stays as it is.
    bool removeEmptyPolylines();
    // Removes the vertices of one-key polylines and then those polylines.
    bool removeSinglePointPolylines();
    // Flags the vertices of the loops of the whole collection read as one
    // chain of vertex indices (flags must hold one entry per vertex).
    bool findLoops(std::vector<bool>& flags) const;
    // Cuts the loops out of the chain, each crossing becoming a vertex;
    // meant for a single polyline.
    virtual bool removeLoops(std::vector<bool>& flags);
    // Cuts the loops out of each polyline on its own.
    bool removeLoopsFromLines(std::vector<bool>& flags);

    // --- Lengths, areas and directions. Distances between points within
    // 1e-6 on every axis count as 0; "plan" lengths ignore z. The areas and
    // the 2D angles read a section line: x along the section, y vertical ---
    // The 3D length of all polylines, of one, or of segments a .. b of the
    // first polyline (both included, clamped to it). A ring closed by the
    // flag adds its closing segment when its ends differ.
    double length() const;
    double length(int i) const;
    double length(int a, int b) const;
    double xyLength() const;
    double xyLength(int i) const;
    // The plan length of the parts whose x lies between from and to
    // (segments expected to run towards larger x); the whole length() when
    // the window covers the box.
    double lengthBetween2D(double from, double to) const;
    double lengthBetween2D(double from, double to, int i) const;
    // The area between a ring and the level y = datum, above resp. below
    // it; 0 when the signed total is not positive.
    double areaAboveDatum(double datum) const;
    double areaAboveDatum(int i, double datum) const;
    double areaBelowDatum(double datum) const;
    double areaBelowDatum(int i, double datum) const;
    // The area (added when positive), length, first and last x of the
    // open line's stretches below the datum; area and length accumulate.
    bool areaAndLengthAboveDatum(double datum, double& area, double& length, double& startX, double& endX) const;
    bool areaAndLengthAboveDatum(
        int i, double datum, double& area, double& length, double& startX, double& endX) const;
    // The downward plunge and its azimuth (degrees) of the chord from the
    // first to the last vertex, or of the second segment; false for several
    // polylines, a closed line or coincident ends.
    bool averagePlungeandPlungeAzimuth(double& plunge, double& azimuth, bool useSecondSegment) const;
    // The compass bearing from the first to the last vertex; 0 with fewer
    // than two vertices.
    double mapAzimuth() const;
    // The dips (degrees, positive down) of the two end segments, after
    // removing duplicate neighbours within 0.005 (so the line may change).
    bool extendedAngles(double& startDip, double& endDip);
    // The same in a section, y growing downward, signed by the x direction.
    bool extendedAngles2D(double& startDip, double& endDip);
    // The vertical plane through the first and the last vertex.
    Plane3D plane() const;
    // The vertical plane along the map azimuth through the first vertex.
    Plane3D plane(double height) const;
    // The normal of the least-squares plane through the vertices about the
    // given centre (not computed here); the answer is always 0.
    double lsOrthogonalPlaneFit(bool orthogonal, Point3<double>& centre, Point3<double>& normal) const override;
    // The major and minor axes of a strain ellipse drawn as a ring of evenly
    // spaced vertices; with reset, the ring becomes a circle of the radius
    // around the ellipse's centre at z = 0. Both axes 1.0 and false when they
    // cannot be measured.
    bool calculateEllipticalAxis(int i, double& minor, double& major, double radius, bool reset);

    // --- Along-line and section positions. Walks by index pass from one
    // polyline to the next as if they were joined; the section operations
    // are meant for single traces. A section's local position is the plan
    // distance along its trace; with extension, the trace runs straight on
    // beyond its ends as far as the scene extension reaches ---
    // Where a point lies against one segment.
    enum PointPosition
    {
        AT_START = 0,
        AT_END = 1,
        INSIDE = 2,
        NOT_ON_SEGMENT = 3
    };
    // Walks a cumulative 3D distance along all polylines in order; each
    // addDistance goes on from where the walker stands. The collection must
    // outlive the walker and must not change while it walks.
    class PointWalker
    {
    public:
        explicit PointWalker(const GeoPolylineCollection* collection);
        // False (the point kept) when the distance lies beyond the line.
        bool addDistance(double distance);
        Point3<double> getPoint() const { return mPoint; }
        // The vertex index of the current segment's start.
        int getSegment() const;
        int polyline() const { return mPolyline; }
        bool atVertex() const { return mAtVertex; }

    private:
        const GeoPolylineCollection* mCollection;
        double mTarget = 0.0;
        double mSegmentStart = 0.0;
        double mParameter = 0.0;
        Point3<double> mPoint {0, 0, 0};
        int mSegmentPosition = 0;
        std::uint64_t mCurrentKey = 0;
        int mPolyline = 0;
        bool mAtVertex = false;
    };
    // The 3D distance along the line to a point on it, and its segment.
    bool alongLineDistance(const Point3<double>& point, double& distance, int& segment) const;
    // The point at a fraction (unclamped) of a segment by index.
    bool alongLinePoint(int segment, double fraction, Point3<double>& point) const;
    // The segment at a 3D distance and the fraction along it; atEnd when the
    // distance falls within 0.005 of the segment's end.
    bool alongLinePoint(double distance, int& segment, bool& atEnd, double& fraction) const;
    // The same as the vertex (the segment's end vertex when atEnd) and point.
    bool alongLinePoint(double distance, int& vertex, bool& atEnd, Point3<double>& point) const;
    // Through a point walker: the point, its segment and polyline.
    bool alongLinePoint(double distance, Point3<double>& point, int& segment, int& polyline) const;
    bool alongLinePoint(double distance, Point3<double>& point, int& segment) const;
    // Along one polyline from its first vertex (polyline 0 for an index
    // that does not exist).
    bool alongLinePointForPolyline(int i, double distance, Point3<double>& point) const;
    // The local position of a map point on the trace: on its chord, or on
    // each segment in turn for a dog leg or when asked (segment is then the
    // index of the matching segment's end vertex).
    bool localPos(const Point3<double>& point, int& segment, double& local, bool extend, bool walkAll) const;
    // Only on the continuations beyond the ends; a trace length of 0 or
    // less is computed.
    bool localPosExtendedOnly(const Point3<double>& point, double& local, double traceLength) const;
    // The map point (z 0) of a local position; positions within 0.05 of a
    // vertex snap to it.
    bool globalPos(const double& local, int& segment, Point3<double>& out, bool extend) const;
    bool globalPosExtendedOnly(const double& local, Point3<double>& out, double traceLength) const;
    // The x of a section line at a height y: its along-line distance and
    // azimuth there; vertical segments are passed over. With extrapolate a
    // single polyline is continued straight beyond its ends.
    bool calcVertexX(double& x, double y, double& along, double& azimuth, bool extrapolate) const;
    bool calcVertexX(double& x, double y, bool extrapolate) const;
    // The y of a section line at x, walking from its left end.
    bool calcVertexY(double x, double& y, double& along, double& azimuth, bool extrapolate) const;
    bool calcVertexY(double x, double& y) const;
    // The point at half the length (the box centre of a closed line).
    virtual bool calcMidVertex(Point3<double>& out) const;
    virtual bool calcMidVertex(int polyline, Point3<double>& out) const;
    // The middle point as calcMidVertex gives it; (0, 0, 0) without vertices.
    Point3<double> centroid() override;
    virtual Point3<double> centroid(int polyline);

    // --- Sampling. The rebuilding operations replace every vertex under
    // new keys and end each polyline exactly on its last input vertex;
    // false (nothing changed) for no vertices or an interval of 0 or less ---
    // Adds points on segments longer than 1.3 intervals: the midpoint, or
    // cuts into equal parts; every vertex stays.
    bool sample(double interval);
    // One polyline through all vertices in index order, sampled at the
    // interval along the line; corners sharper than the angle (degrees) stay
    // when no sample falls on the segment ending at them.
    bool sampleLineFixedInterval(double interval, double angle);
    // Samples each polyline at steps of x, interpolating y and z; polylines
    // of fewer than two vertices go. The flag has no effect.
    bool sampleLineFixedInterval2D(double interval, bool unused);
    // Each polyline densified (every vertex stays) or sampled at the
    // interval along the line; polylines of fewer than two vertices go.
    bool sampleLineFixedInterval3D(double interval, bool densifyOnly);
    // Samples at the interval along the line, writing an existing vertex
    // instead of a sample within tolerance of it on every axis.
    bool resample(double interval, double tolerance);
    // All vertices with points inserted so that no step is longer than the
    // spacing (steps between polylines included); the line is not changed.
    std::vector<Point3<double>> points_with_max_spacing(double spacing) const;
    // Per polyline, how many vertices make up one interval of the size
    // (at least 1).
    void initDefaultSamplingSize(const double& size, std::vector<std::uint64_t>& out) const;

    // --- Simplification; the kept vertices get new keys ---
    // Every stride-th vertex and the last, as one polyline; nothing for a
    // stride below 1 or an empty line.
    void reducePoints(int stride);
    // Drops vertices that go on in the current map direction within
    // anglePercent of it and lie within maxDistance of the last kept one;
    // one polyline, applied only when more than two vertices remain.
    void reducePoints(double anglePercent, double maxDistance);
    // Douglas-Peucker per polyline with the distance tolerance, after
    // dropping points closer than it to the last kept one (a polyline's last
    // point always stays); empty polylines go.
    void simplify(const double& tolerance);
    // The same into one polyline; appends per polyline the keys its kept
    // vertices had before.
    void simplify(const double& tolerance, std::vector<std::vector<std::size_t>>& keptKeys);
    // The simplified points of all polylines as one polyline of out.
    void simplifiedPolyline(const double& tolerance, GeoPolylineCollection& out) const;
    // Straightens the upper part of a single-polyline well track whose
    // vertices stay near the top, and prepends a point above the top; true
    // when vertices were removed.
    bool simplifyWellTrack();

    // --- Smoothing and curve fit ---
    // One polyline through polynomials y(x) of the degree fitted to each
    // polyline, at the z of its first vertex: the two ends for degree 1,
    // else the fitted points at the given percent of the sorted x values
    // and at the largest x. False, and the collection as it was, when a fit
    // cannot be made.
    bool leastSquaresSmoothingXYConstZ(const int& degree, const int& percent);
    // The same along a map direction: the line is turned by the angle
    // (degrees) about its box centre, fitted at every x, and turned back;
    // thinned first to keep the fit small. False for an empty line or one
    // of two vertices.
    bool leastSquaresSmoothingXYConstZ(const int& degree, double angle);
    // A new collection whose polyline i is the spline curve through the
    // vertices of polyline i; this one is unchanged.
    std::shared_ptr<GeoPolylineCollection> curveFit(SplineCurve::Type type, int count) const;

    // --- Orientation, ordering and proximity ---
    // The way justifyLine makes each polyline run, and the order it puts
    // them in (by the first vertex): towards smaller x, largest x first;
    // towards larger x, smallest first; towards larger y, largest y first;
    // towards smaller y, smallest first.
    enum Direction
    {
        DECREASING_X = 0,
        INCREASING_X = 1,
        INCREASING_Y = 2,
        DECREASING_Y = 3
    };
    // The turning sense of the vertex chain in an x-right, y-up frame.
    bool isClockwiseOrder() const;
    // Every vertex within 5e-4 of the first in x and y (one polyline).
    bool isVertical() const;
    // The last vertex lies higher than the first (one polyline).
    bool lineHeadsUpwards() const;
    // Reversing this line would pair its ends more closely with the other's.
    bool needReverse(const std::shared_ptr<const GeoPolylineCollection>& other) const;
    // Sets the dog-leg flag when a chord's azimuth leaves the end-to-end
    // azimuth by more than the tolerance (degrees).
    void initIsDogLeg(double tolerance);
    // Reverses each polyline that does not run in the direction (duplicate
    // neighbours within 0.005 removed first when asked) and orders the
    // polylines; keys are kept. True when anything changed or was ordered.
    bool justifyLine(Direction direction, bool removeDuplicates);
    // Makes every polyline run towards larger x and orders them by the x of
    // their middle points, or by its z when those points trend north-south.
    void sortLines2D();
    // Some end of polyline i lies closer than distance to some end of j.
    bool closeTogether(int i, int j, double distance) const;
    // The smallest plan distance from point to a segment (segments by index);
    // the largest single-precision value with fewer than two vertices.
    double getMinimumDistanceToLine(const Point3<double>& point) const;
    // The vertex half way between two vertex indices.
    bool midPoint(int a, int b, Point3<double>& out) const;


protected:
    GeoPolylineCollection(const VertexStorageType& type);
    GeoPolylineCollection(std::shared_ptr<GeoVertexShapeStorage> storage, const std::vector<KeyPolyStraightLine>& polylines);
    GeoPolylineCollection(std::shared_ptr<GeoVertexShapeStorage> storage, const KeyPolyStraightLine& polyline);

    // Under the mutex: the box over all polylines and, as a side effect, the
    // per-polyline boxes.
    BoundingBox<double> updatedBoundingBox() const override;

    // Stores point under a new key inserted after position pos of polyline
    // 0 (at its front for pos -1) and returns the key.
    std::uint64_t insertVertexAfter(std::int64_t pos, const Point3<double>& point);
    // The vertices of every polyline as a list of (key, point) per polyline.
    std::vector<std::vector<std::pair<std::uint64_t, Point3<double>>>> snapshot() const;
    void restore(const std::vector<std::vector<std::pair<std::uint64_t, Point3<double>>>>& lines);

    // The segment test of a local position: 0 at P, 1 at Q (local grows by
    // the segment), 2 within the segment's box widened by tolerance (local
    // grows by the part up to the point), 3 elsewhere (by the segment).
    int polylineDistance(const Point3<double>& p, const Point3<double>& q, double x, double y, double tolerance,
        double& local) const;
    bool localPos_Extended_start(double x, double y, double& local) const;
    bool localPos_Extended_end(double x, double y, double length, double& local) const;
    bool globalPos_Extended_start(double local, double& x, double& y) const;
    bool globalPos_Extended_end(double local, double length, double& x, double& y) const;
    // The far point of the trace's continuation beyond end vertex v (w its
    // neighbour).
    Point3<double> extensionPoint(const Point3<double>& v, const Point3<double>& w) const;
    bool localPosOnExtension(
        const Point3<double>& v, const Point3<double>& w, double x, double y, double& t, double& r) const;

    // Sampling steps that write into the last polyline: a new empty
    // polyline; the end snap (the last input vertex appended, or replacing
    // a last sample closer than a tenth of the interval); the densify rule;
    // the carry rule (samples spaced along the line, carried length in and
    // out; true when the segment got a sample).
    void startPolyline();
    void snapEnd(const Point3<double>& last, double interval);
    void densifySegment(const Point3<double>& a, const Point3<double>& b, double interval);
    bool carrySegment(const Point3<double>& a, const Point3<double>& b, double interval, double& carried);

    // Douglas-Peucker with its vertex-reduction pass; the keyed form also
    // gives the keys of the kept points (keys parallel to points).
    void poly_simplify(const std::vector<Point3<double>>& points, double tolerance, std::vector<Point3<double>>& out) const;
    void poly_simplify(const std::vector<Point3<double>>& points, const std::vector<std::uint64_t>& keys,
        double tolerance, std::vector<Point3<double>>& out, std::vector<std::uint64_t>& outKeys) const;
    void simplifyDP(double tolerance, const std::vector<Point3<double>>& v, const std::size_t& first,
        const std::size_t& last, std::vector<int>& marks) const;

    // Shifts by minus the centre and turns about the vertical by the angle
    // (radians), or back and shifted by the centre again.
    void turnAboutVertical(const Point3<double>& centre, double angle, bool back);

    // Stores the point (under the key when one is given) and returns the key.
    std::uint64_t storePoint(const Point3<double>& point);
    std::uint64_t storePoint(std::uint64_t key, const Point3<double>& point);
    // Appends empty polylines until polyline i exists (a negative i
    // becomes 0).
    void growTo(int& i);

    std::vector<KeyPolyStraightLine> mPolylines;
    bool mClosed = false;
    bool mContour = false;
    bool mGuideLine = false;
    int mNumberPolylines = 0;
    bool mDogLeg = false;
    Point3<double> mSceneExtention {1000000.0, 1000000.0, 1000000.0};
    mutable QMutex mMutex;
    mutable std::vector<BoundingBox<double>> mPolylineBoundingBoxes;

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
    // Whether every vertex of other lies within distance of this line.
    bool totallWithinSetDistance(const std::shared_ptr<const GeoPolylineCollection>& other, double distance) const;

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
