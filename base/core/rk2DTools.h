#pragma once

#include "base/core/gdfVertex.h"
#include "base/core/side.h"

#include <vector>

// Planar geometry in map view (x east, y north) over vertices and polylines.
//
// A line is a vector of vertices whose segment i joins vertex i and i + 1;
// nothing implies closure, a closed polygon repeats its first vertex where a
// caller wants it closed. z is carried along; each function says where the z
// of a result comes from. Tolerances are passed per call: "within tol" means
// |dx| < tol and |dy| < tol (strict), "equal" means all three coordinates
// compare equal exactly. Degenerate input is reported through the results,
// never by throwing. Output vertices may be the same objects as the inputs.
// The functions keep no state and may run on any thread on distinct data.
namespace rk2DTools {

// ------------------------------------------------------------------ measures

// Compass bearing of from → to in degrees, clockwise from +y, in [0, 360).
// Coincident points give 0; the value never wraps, so a direction just west
// of north gives nearly 360.
double angle(const gdfVertex& from, const gdfVertex& to);

// Length in x and y of the whole line; 0 for fewer than two vertices.
double calcLength(const std::vector<gdfVertex>& line);
// Length in x and y from vertex start to vertex end; 0 unless
// 0 <= start < end < number of vertices.
double calcLength(const std::vector<gdfVertex>& line, int start, int end);

// Extent of the line in x and y; false, with the outputs untouched, when empty.
bool calculateMinMax(
    const std::vector<gdfVertex>& line, double& minX, double& maxX, double& minY, double& maxY);

// Distance in 3D from p to the infinite line through a and b, however far p
// lies beyond a or b; −1.0 when a equals b.
double getDistanceFromVertexToSegment(const gdfVertex& a, const gdfVertex& b, const gdfVertex& p);

// Distance in x and y from p to the segment a–b, ends included; the distance
// to a for a segment of zero length in x and y.
double getMinimumDistanceToSegment(const gdfVertex& a, const gdfVertex& b, const gdfVertex& p);
// The smallest getMinimumDistanceToSegment over the line's segments;
// 3.4028234663852886e38 (no segment) for fewer than two vertices.
double getMinimumDistanceToLine(const std::vector<gdfVertex>& line, const gdfVertex& p);

// ------------------------------------------------------------ intersections

// Intersection of the infinite lines p1–p2 and p3–p4 in x and y; out takes
// the z of p1. The three forms differ only in when they give up: tol bounds
// the raw determinant of the two lines' x-y extents (so it scales with the
// product of their lengths), not an angle.
//   getIntersect:           rejects −tol < det < tol; accepts a finite result.
//   getIntersect2:          rejects −tol < det < tol or det = 0; accepts any
//                           result without NaN (infinite values pass).
//   getIntersectionVertex3: rejects det = 0 only; accepts a finite result.
// After a determinant rejection out is untouched; after a finiteness
// rejection it holds the computed values.
bool getIntersect(const gdfVertex& p1, const gdfVertex& p2, const gdfVertex& p3, const gdfVertex& p4,
    gdfVertex& out, double tol);
bool getIntersect2(gdfVertex p1, gdfVertex p2, gdfVertex p3, gdfVertex p4, gdfVertex& out, double tol);
bool getIntersectionVertex3(
    gdfVertex p1, gdfVertex p2, gdfVertex p3, gdfVertex p4, gdfVertex& out, double tol);

// Intersection of the segments a–b and g–h in x and y, the core of the other
// segment queries. Parallel, collinear and overlapping segments never
// intersect here; axis-parallel segments meet at exact coordinates; touching
// at an end point counts. tol only widens the acceptance boxes around both
// segments: the early rejections on the y and x ranges are exact. out.z is
// interpolated along g–h. out is written only on success.
bool getSegmentSegmentIntersect(const gdfVertex& a, const gdfVertex& b, const gdfVertex& g,
    const gdfVertex& h, gdfVertex& out, double tol);

// Foot of the perpendicular from p on the segment a–b, with z = 0. Found only
// while it lies on a–b and p lies within |a–b| of the segment's line.
bool nearestPointOnLine(
    const gdfVertex& a, const gdfVertex& b, const gdfVertex& p, gdfVertex& out, double tol);

// ------------------------------------------------------------------- sides

// Side of p against the direction from origin: with v the unit vector from
// origin to p, s = direction.x·v.y − direction.y·v.x + direction.z·v.z;
// left when s > tol, right when s < −tol, else on the line.
rkx::side getSideOfVector(
    const gdfVertex& origin, const gdfVertex& direction, const gdfVertex& p, double tol);
// On the line when p lies within 1e-5 of a or b in x, y and z; otherwise the
// side against the unit direction from a to b.
rkx::side getSideOfSegment(const gdfVertex& a, const gdfVertex& b, const gdfVertex& p, double tol);
// Side against the segment of the line that contains p (the line extended at
// both ends); undefinedSide when the line has fewer than two vertices or no
// segment holds p.
rkx::side getSideOfLine(const std::vector<gdfVertex>& line, const gdfVertex& p, double tol);

// The segment whose domain (between the planes that bisect the line's
// corners) holds p and lies nearest to it, measured in 3D to the segment's
// infinite line and below maxDistance. index is −1 for a point before the
// start with extendStart, n − 1 for one beyond the end with extendEnd, and
// −2 when no domain holds p (then the result is false). A line of fewer than
// two vertices gives false and leaves index untouched. Ties keep the earlier segment.
bool getLineSegmentContaining(const std::vector<gdfVertex>& line, const gdfVertex& p, int& index,
    bool extendStart, bool extendEnd, double maxDistance);

// ----------------------------------------------------------------- ordering

// Lexicographic order on x, then y, then z; equal vertices keep their
// argument order.
void sortVertices(const gdfVertex& a, const gdfVertex& b, gdfVertex& first, gdfVertex& second);
void sortVertices(const gdfVertex& a, const gdfVertex& b, const gdfVertex& k, gdfVertex& first,
    gdfVertex& second, gdfVertex& third);

// ------------------------------------------------- ray and bi-vector tests
//
// A ray ("vector") reaches from its origin in its direction only; a
// bi-vector is the infinite line through its origin along its direction.
// Hits found through getIntersect or getIntersect2 take the z of the ray's
// or bi-vector's origin. A failed test may leave in out a computed point that
// a later step rejected.

// Ray against the segment s0–s1. A ray starting at s0 or s1 hits there unless
// its direction equals s1 − s0 exactly. Hits behind the origin are rejected
// per axis; the hit must lie within the segment's x-y box widened by tol.
bool getVectorSegmentIntersect(const gdfVertex& origin, const gdfVertex& direction, const gdfVertex& s0,
    const gdfVertex& s1, gdfVertex& out, double tol);
// Ray against segment by projection and distances in 3D: the hit's projection
// must fall on the segment, and a hit within 1.0001 of the origin counts
// even slightly behind it.
bool getVectorSegmentIntersect2(const gdfVertex& origin, const gdfVertex& direction, const gdfVertex& s0,
    const gdfVertex& s1, gdfVertex& out, double tol);
// Infinite line against the segment s0–s1.
bool getBiVectorSegmentIntersect(const gdfVertex& origin, const gdfVertex& direction, const gdfVertex& s0,
    const gdfVertex& s1, gdfVertex& out, double tol);
// Ray against ray; both must reach the hit.
bool getVectorVectorIntersect(const gdfVertex& origin1, const gdfVertex& direction1, const gdfVertex& origin2,
    const gdfVertex& direction2, gdfVertex& out, double tol);
// Ray against the infinite line through the points q1 and q2.
bool getVectorVectorIntersect2(const gdfVertex& origin, const gdfVertex& direction, const gdfVertex& q1,
    const gdfVertex& q2, gdfVertex& out, double tol);
// Ray against infinite line. Both directions are scaled by 10 first, which
// multiplies the determinant that tol bounds by 100.
bool getVectorBiVectorIntersect(const gdfVertex& rayOrigin, const gdfVertex& rayDirection,
    const gdfVertex& lineOrigin, const gdfVertex& lineDirection, gdfVertex& out, double tol);
// Infinite line against infinite line (getIntersect of the two).
bool getBiVectorBiVectorIntersect(const gdfVertex& origin1, const gdfVertex& direction1,
    const gdfVertex& origin2, const gdfVertex& direction2, gdfVertex& out, double tol);

// ----------------------------------------------------------- polyline queries
//
// The segments of a line are tested in index order (for two lines, every
// segment of line1 and within it every segment of line2). Segment tests use
// getSegmentSegmentIntersect with the line's segment first, so a hit's z
// follows the other segment (a–b, or line2's segment). A line of fewer than
// two vertices gives false and leaves out untouched.
// First-hit forms stop at the first hit; list forms clear hits and then
// append every hit, except getLineSegmentIntersect, which appends without
// clearing. Nearest and farthest forms measure in 3D (to the origin for the
// ray and bi-vector forms) and keep the earliest of equal distances.

bool getVectorLineIntersect(const gdfVertex& origin, const gdfVertex& direction,
    const std::vector<gdfVertex>& line, gdfVertex& out, double tol);
bool getVectorLineIntersect(const gdfVertex& origin, const gdfVertex& direction,
    const std::vector<gdfVertex>& line, std::vector<gdfVertex>& hits, double tol);
bool getBiVectorLineIntersect(const gdfVertex& origin, const gdfVertex& direction,
    const std::vector<gdfVertex>& line, gdfVertex& out, double tol);
bool getBiVectorLineIntersect(const gdfVertex& origin, const gdfVertex& direction,
    const std::vector<gdfVertex>& line, std::vector<gdfVertex>& hits, double tol);
// Appends to hits; true when hits is not empty afterwards, old entries included.
bool getLineSegmentIntersect(const std::vector<gdfVertex>& line, const gdfVertex& a, const gdfVertex& b,
    std::vector<gdfVertex>& hits, double tol);
bool getLineSegmentIntersect(const std::vector<gdfVertex>& line, const gdfVertex& a, const gdfVertex& b,
    gdfVertex& out, int& segment, double tol);
bool getLineSegmentIntersect(
    const std::vector<gdfVertex>& line, const gdfVertex& a, const gdfVertex& b, gdfVertex& out, double tol);
bool getLineLineIntersect(const std::vector<gdfVertex>& line1, const std::vector<gdfVertex>& line2,
    std::vector<gdfVertex>& hits, double tol);
bool getLineLineIntersect(
    const std::vector<gdfVertex>& line1, const std::vector<gdfVertex>& line2, gdfVertex& out, double tol);
// Ray hit nearest to the origin.
bool getNearestVectorLineIntersect(const gdfVertex& origin, const gdfVertex& direction,
    const std::vector<gdfVertex>& line, gdfVertex& out, double tol);
// Hit farthest from the origin; the whole infinite line is tested, so hits
// behind the origin count too.
bool getFarthestVectorLineIntersect(const gdfVertex& origin, const gdfVertex& direction,
    const std::vector<gdfVertex>& line, gdfVertex& out, double tol);
bool getNearestBiVectorLineIntersect(const gdfVertex& origin, const gdfVertex& direction,
    const std::vector<gdfVertex>& line, gdfVertex& out, double tol);
bool getFarthestBiVectorLineIntersect(const gdfVertex& origin, const gdfVertex& direction,
    const std::vector<gdfVertex>& line, gdfVertex& out, double tol);
bool getNearestLineSegmentIntersect(const std::vector<gdfVertex>& line, const gdfVertex& a,
    const gdfVertex& b, const gdfVertex& reference, gdfVertex& out, int& segment, double tol);
bool getNearestLineSegmentIntersect(const std::vector<gdfVertex>& line, const gdfVertex& a,
    const gdfVertex& b, const gdfVertex& reference, gdfVertex& out, double tol);
bool getFarthestLineSegmentIntersect(const std::vector<gdfVertex>& line, const gdfVertex& a,
    const gdfVertex& b, const gdfVertex& reference, gdfVertex& out, double tol);
bool getNearestLineLineIntersect(const std::vector<gdfVertex>& line1, const std::vector<gdfVertex>& line2,
    const gdfVertex& reference, gdfVertex& out, double tol);
bool getFarthestLineLineIntersect(const std::vector<gdfVertex>& line1, const std::vector<gdfVertex>& line2,
    const gdfVertex& reference, gdfVertex& out, double tol);

// ------------------------------------------------------- polygons, lengths

// Number of polygon edges that the segment a–b crosses, crossings at a shared
// vertex merged when they lie within tol of each other in x, y and z. A
// polygon whose last vertex differs from its first gets a closing edge.
int getNumberIntersections(
    const std::vector<gdfVertex>& polygon, const gdfVertex& a, const gdfVertex& b, double tol);
// Whether p lies inside the polygon, by the parity of the crossings of two
// test segments reaching from far points to p; reach must exceed the
// polygon's extent. A boundary point counts inside exactly when both test
// segments reach it from outside.
bool vertexInsidePolygon(const std::vector<gdfVertex>& polygon, const gdfVertex& p, double reach, double tol);
// The same, false at once outside the box minX ≤ x ≤ maxX, minY ≤ y ≤ maxY
// (usually the polygon's extent from calculateMinMax).
bool vertexInsidePolygon(const std::vector<gdfVertex>& polygon, const gdfVertex& p, double reach, double minX,
    double maxX, double minY, double maxY, double tol);

// Distance in x and y along the line to p. Returns the index of the vertex p
// matches or of the segment its perpendicular foot falls on (the nearest
// foot wins); with extend, 0 and a negative length before the start, −2 and
// the full length plus the overshoot beyond the end; otherwise −1 with
// length 0.
int lengthAlong2D(const std::vector<gdfVertex>& line, const gdfVertex& p, double& length, bool extend);

// ----------------------------------------------------- clean-up, thinning
//
// Closeness here is in x and y only: within tol means |dx| < tol and
// |dy| < tol, so a tolerance of 0 or less finds no duplicates at all.

// Drops every vertex that lies within tol of its predecessor in the input, so
// a run of close vertices shrinks to its first vertex even where the run as a
// whole spans more than tol. True when the count changed.
bool removeDuplicateAdjacentVertices(std::vector<gdfVertex>& line, double tol);
// The same over the vertices that the index list names, in its order; only
// the index list is edited.
bool removeDuplicateAdjacentVertices(
    const std::vector<gdfVertex>& line, std::vector<int>& indices, double tol);
// Drops every vertex that lies within tol of an earlier surviving vertex
// (closeness to the survivor, not along chains). True when the count changed.
bool removeDuplicateVertices(std::vector<gdfVertex>& line, double tol);
// Thins a line by the change of its bearing, appending to out without
// clearing it: a vertex is kept where the bearing of the next segment leaves
// the reference bearing by more than percent of that bearing (not degrees;
// bearings do not wrap across north). The first and last vertices are always
// kept. False for an empty line and when no vertex was dropped.
bool downSampleLineUsingChangeInAngle(
    const std::vector<gdfVertex>& in, std::vector<gdfVertex>& out, double percent);
// No bearing is derived for thinning: always false, angle untouched.
bool getDownSampleAngle(const std::vector<gdfVertex>& line, int count, double& angle);
// Removes adjacent duplicates, inserts the points where the polygon crosses
// itself and snaps a last vertex lying within tol of the first (in x, y and z)
// onto it. False for fewer than three vertices and when the polygon would
// grow beyond 1.5 times its count, keeping the changes made until then.
bool conditionPolygon(std::vector<gdfVertex>& polygon, double tol);

// ------------------------------------------------ polygon assembly, splitting

// Cuts the line at its crossings with the cutter and appends the pieces.
// Crossings within 0.01 of a segment's start vertex are left to the previous
// segment, crossings within 1e-5 of the previous one are merged, and the z of
// a crossing is interpolated along the line. Pieces are made only for two or
// more crossings: one crossing leaves pieces as they were. True when a
// crossing was found; false for lines of fewer than two vertices.
bool fastSplitLineWithLine(const std::vector<gdfVertex>& line, const std::vector<gdfVertex>& cutter,
    std::vector<std::vector<gdfVertex>>& pieces, double tol);
// Joins two crossing boundaries into one outline: the longest stretch of the
// first boundary between two consecutive crossings (the stretch through its
// end and start counting as one), then back along the second boundary the
// longer way around. Segment pairs that share an end vertex exactly are not
// tested and set touching (which is never cleared). Returns the number of
// crossed segments of the first boundary and replaces out, or returns 0 and
// leaves out as it was when fewer than two segments are crossed. x is not read.
int combineBoundaries(const std::vector<gdfVertex>& first, const std::vector<gdfVertex>& second,
    std::vector<gdfVertex>& out, double x, double tol, bool& touching);
// Closes an open line into a polygon along a boundary polygon: both ends are
// extended by the polygon's mean edge length to meet its edges, and the
// polygon's vertices between the two meeting edges are appended, then the
// first vertex. False, with the line unchanged, when either has fewer than
// five vertices, when the line's ends lie closer than the mean edge length or
// when an extended end meets no edge.
bool completePolygon(const std::vector<gdfVertex>& polygon, std::vector<gdfVertex>& line, double tol);
// Inserts the crossings of the two lines into both, except where a crossing
// lies within tol of a vertex of the crossed segment. Each inserted vertex
// takes its z from the segment it is inserted into. True when either grew.
bool tidyIntersectingPolygons(std::vector<gdfVertex>& first, std::vector<gdfVertex>& second, double tol);
// Moves every polygon that lies inside another one (each vertex within the
// other's extent and inside it, see vertexInsidePolygon with reach) from
// polygons to the end of inner, working from the last polygon to the first.
// True when inner is not empty, including what it held before.
bool identifyInnerOuterPolygons(std::vector<std::vector<gdfVertex>>& polygons,
    std::vector<std::vector<gdfVertex>>& inner, double reach, double tol);

} // namespace rk2DTools
