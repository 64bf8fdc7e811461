#pragma once

#include "base/core/gdfVertex.h"

#include <vector>

// Free functions of 3D geometry over gdfVertex points and point lists: plane
// fits and normals, areas, volumes and distances; lengths, positions and
// sampling along polylines; planes and their intersections; chaining and
// cleaning of polylines and segment sets.
//
// None keeps state, so all may run on any thread on distinct data. Degenerate
// input is answered through the bool or numeric result and the outputs, never
// by throwing. Output lists are appended to, not cleared, unless a function
// says otherwise. Tolerances are passed per call.
namespace rk3DTools {

// ------------------------------------------------------------- plane fits

// Orthogonal (total least-squares) plane fit. Writes the centroid of the
// points and then a unit normal: an axis when every point shares the first
// point's z, y or x within 0.001 (tested in that order), otherwise the
// eigenvector of the smallest eigenvalue of the points' second moments, whose
// sign is not fixed. An empty list leaves both outputs untouched. The result
// is always 0.0 and carries nothing.
double lsOrthogonalPlaneFit(const std::vector<gdfVertex>& points, gdfVertex& centroid, gdfVertex& normal);
// The same over the points at the listed positions, in the list's order (a
// position listed twice counts twice). An empty list, or one holding a
// position outside the point list, leaves both outputs untouched.
double lsOrthogonalPlaneFit(const std::vector<gdfVertex>& points, const std::vector<int>& indices,
    gdfVertex& centroid, gdfVertex& normal);
// Fit that prefers simple answers: an axis when every point shares the first
// point's z, x or y within 0.01 (in that order, a single point giving z), then
// a vertical plane found by the isPointsPlaneOrthogonalTo... tests (XY, YZ,
// XZ, tolerance 0.01), and only then, with flag true, the eigen fit; with
// flag false a least-squares regression of z over x and y. Fewer than three
// points that pass no axis test leave the normal as the caller set it.
double lsOrthogonalPlaneFit(
    const std::vector<gdfVertex>& points, const bool& flag, gdfVertex& centroid, gdfVertex& normal);

// Whether all points lie within tolerance of one plane perpendicular to the
// XY (XZ, YZ) coordinate plane, judged in that plane's two coordinates only.
// On true the unit normal of that plane is written; fewer than three points
// answer true and leave the normal untouched.
bool isPointsPlaneOrthogonalToXYPlane(
    const std::vector<gdfVertex>& points, const double& tolerance, gdfVertex& normal);
bool isPointsPlaneOrthogonalToXZPlane(
    const std::vector<gdfVertex>& points, const double& tolerance, gdfVertex& normal);
bool isPointsPlaneOrthogonalToYZPlane(
    const std::vector<gdfVertex>& points, const double& tolerance, gdfVertex& normal);

// The normal of the flagged fit (flag true), snapped with cleanNormal; (0, 0,
// 0) where the fit leaves it unset (an empty list, two points off the axes).
const gdfVertex calcAverageNormal(const std::vector<gdfVertex>& points);
// The normal of the indexed fit, snapped with cleanNormal; (0, 0, 0) for an
// empty or invalid index list.
const gdfVertex calcAverageNormal(const std::vector<gdfVertex>& points, const std::vector<int>& indices);
// Snaps a normal with a component beyond ±0.98 onto that axis (z first, then
// +x, +y, −x, −y). Other limits than gdfVertex::cleanNormal.
void cleanNormal(gdfVertex& normal);
// The centroid; (0, 0, 0) for an empty list.
const gdfVertex calcAverageVertex(const std::vector<gdfVertex>& points);

// ---------------------------------------------------------- areas, volume

// Area of the triangle projected on the plane perpendicular to the unit
// direction; positive when p1, p2, p3 turn counter-clockwise seen from the
// direction's tip.
double getArea(const gdfVertex& p1, const gdfVertex& p2, const gdfVertex& p3, const gdfVertex& direction);
// True area of the triangle, ≥ 0.
double getArea(const gdfVertex& p1, const gdfVertex& p2, const gdfVertex& p3);
// Area of the triangle's projection on the horizontal plane, ≥ 0.
double getMapArea(const gdfVertex& p1, const gdfVertex& p2, const gdfVertex& p3);
// Volume of the tetrahedron, ≥ 0.
double getVolume(const gdfVertex& p1, const gdfVertex& p2, const gdfVertex& p3, const gdfVertex& p4);

// -------------------------------------------------------------- distances

// Distance from p to the infinite line through a and b; |p − a| when a and b
// lie within 1e-5 of each other.
double getPerpendicularDistance(const gdfVertex& a, const gdfVertex& b, const gdfVertex& p);
// The largest getPerpendicularDistance over the segments of the line; 0 for
// fewer than two vertices.
double getMaximumPerpendicularDistance(const std::vector<gdfVertex>& line, const gdfVertex& p);
// Distance from p to the segment a–b, ends included; |p − a| for a segment of
// zero length.
double getMinimumDistanceToSegment(const gdfVertex& a, const gdfVertex& b, const gdfVertex& p);
// The smallest getMinimumDistanceToSegment over the segments of the line;
// 3.4028234663852886e38 (no segment) for fewer than two vertices.
double getMinimumDistanceToLine(const std::vector<gdfVertex>& line, const gdfVertex& p);

// ------------------------------------------------ lengths along a polyline

// Which end of a polyline a signed length is measured from.
enum EndSpecifier
{
    LINE_START = 0, // the first vertex
    LINE_END = 1 // the last vertex
};

// The length of the whole polyline; 0 for fewer than two vertices.
double calcLength(const std::vector<gdfVertex>& line);
// The length from vertex first to vertex last; 0 unless 0 <= first < last < count.
double calcLength(const std::vector<gdfVertex>& line, int first, int last);
// The point halfway along the line; the vertex itself for one vertex and
// (0, 0, 0) for an empty line.
const gdfVertex calcMidVertex(const std::vector<gdfVertex>& line);
// The point at the given length along the line and the segment that holds
// it. A negative length extrapolates backwards along the first segment; a
// length up to 0.001 beyond the end gives the last vertex with segment =
// count − 1. False for fewer than two vertices or a length further beyond.
bool vertexAtDistanceAlongLine(
    const std::vector<gdfVertex>& line, double distance, gdfVertex& out, int& segment);
// Locates p on a line whose z falls along its course (a path going down) by
// its z and returns the length along the line to it, with the index of the
// end vertex of the segment that holds it and the fraction of that segment
// (3.4028234663852886e38 when p's z equals a vertex's). False for fewer than
// two vertices or when no segment spans p's z. p equal to the first vertex
// gives length 0 and leaves segment and ratio untouched.
bool lengthAlongLine(
    const std::vector<gdfVertex>& line, const gdfVertex& p, double& length, int& segment, double& ratio);
// The length along the line from the chosen end to p, positive in the
// direction from the first vertex towards the last: the length to the start
// of the segment that holds p (rk2DTools::getLineSegmentContaining with the
// extension flags and tol as greatest distance from the line) plus the
// straight distance from that vertex to p, so a point beside the line counts
// its offset. False, distance untouched, when no segment holds p.
bool getSignedDistanceFromLineEndpoint(const std::vector<gdfVertex>& line, const gdfVertex& p,
    EndSpecifier end, double& distance, bool extendStart, bool extendEnd, double tol);

// ---------------------------------------------------------------- sampling

// Appends the line resampled at a fixed spacing (densify false: points every
// interval along the line, input vertices dropped, the last vertex added when
// the last sample falls short of it) or densified (densify true: every input
// vertex kept, segments longer than 1.3 intervals subdivided). The first
// vertex always starts the samples. False for an empty line, and, with
// nothing appended, for a line with a vertex that is not finite or a line of
// some length with an interval that is not positive.
bool sampleLineFixedInterval(
    const std::vector<gdfVertex>& line, std::vector<gdfVertex>& samples, double interval, bool densify);
// As sampleLineFixedInterval with the interval length / (trunc((count − 2)·ratio) + 1):
// a ratio above 1 samples more densely and may densify, one below 1 thins out.
// False, with nothing appended, for a ratio of exactly 1 or ≤ 0 and for an empty line.
bool sampleLineUsingRatio(
    const std::vector<gdfVertex>& line, std::vector<gdfVertex>& samples, double ratio, bool densify);

// ------------------------------------------------------------------ planes
//
// A plane is given by a point P on it and a normal n, or by the number d with
// the normal, as the points p with n·p = d; the point forms use d = P·n. The
// normal need not be of unit length: tolerances then apply to n·p, not to
// distances. Tolerances are closed here: v is within t when −t ≤ v ≤ t.
// Outputs are written on success only unless a function says otherwise.

// Whether |N1 × N2|² is within tol (for unit normals: the squared sine of the
// angle between them).
bool parallelPlanes(const gdfVertex& N1, const gdfVertex& N2, double tol);
// Whether n·p − d is within tol.
bool vertexOnPlane(double d, const gdfVertex& n, const gdfVertex& p, double tol);

// Where the plane cuts the segment a–b, an end on the plane counting as a
// cut. The answer does not depend on the segment's direction. False for a
// zero-length segment, a segment parallel to the plane (n·(b − a) within
// tol), both ends strictly on one side, or a cut that is not finite (out is
// then overwritten all the same).
bool planeSegmentIntersect(const gdfVertex& P, const gdfVertex& n, const gdfVertex& a, const gdfVertex& b,
    gdfVertex& out, double tol);
bool planeSegmentIntersect(
    double d, const gdfVertex& n, const gdfVertex& a, const gdfVertex& b, gdfVertex& out, double tol);

// The first cut of the plane with the line's segments, and in the forms that
// have it the index of the segment. out may hold a refused non-finite cut
// when the answer is false.
bool planeLineIntersect(const gdfVertex& P, const gdfVertex& n, const std::vector<gdfVertex>& line,
    gdfVertex& out, int& segment, double tol);
bool planeLineIntersect(
    const gdfVertex& P, const gdfVertex& n, const std::vector<gdfVertex>& line, gdfVertex& out, double tol);
bool planeLineIntersect(double d, const gdfVertex& n, const std::vector<gdfVertex>& line, gdfVertex& out,
    int& segment, double tol);
bool planeLineIntersect(
    double d, const gdfVertex& n, const std::vector<gdfVertex>& line, gdfVertex& out, double tol);
// Every cut of every segment, in segment order. The list is cleared first;
// the answer is whether it holds a cut.
bool planeLineIntersect(const gdfVertex& P, const gdfVertex& n, const std::vector<gdfVertex>& line,
    std::vector<gdfVertex>& cuts, double tol);
bool planeLineIntersect(double d, const gdfVertex& n, const std::vector<gdfVertex>& line,
    std::vector<gdfVertex>& cuts, double tol);

// The cut of the line nearest to the reference point; among equally near
// cuts the first segment's.
bool nearestPlaneLineIntersect(double d, const gdfVertex& n, const gdfVertex& reference,
    const std::vector<gdfVertex>& line, gdfVertex& out, int& segment, double tol);
// The same over a closed polygon: its segments and then the closing edge from
// the last vertex to the first, numbered count − 1.
bool nearestPlanePolygonIntersect(double d, const gdfVertex& n, const gdfVertex& reference,
    const std::vector<gdfVertex>& polygon, gdfVertex& out, int& segment, double tol);

// The line where two planes meet: direction N1 × N2 (not normalised) and the
// point of that line on the coordinate plane across the direction's largest
// component. False, outputs untouched, for parallel planes.
bool planePlaneIntersect(double d1, const gdfVertex& N1, double d2, const gdfVertex& N2, gdfVertex& point,
    gdfVertex& direction, double tol);

// The two points where the plane crosses the triangle's boundary. Vertices
// count as on the plane within 1e-4, which is also the tolerance of the edge
// cuts; tol is not used. first may be written although the answer is false.
bool planeTriangleIntersect(double d, const gdfVertex& n, const gdfVertex& t1, const gdfVertex& t2,
    const gdfVertex& t3, gdfVertex& first, gdfVertex& second, double tol);

// ------------------------------------------- chaining and cleaning polylines
//
// A segment set is two lists of equal length: segment i runs from starts[i]
// to ends[i]. Two points are near within tol when each coordinate differs by
// strictly less than tol (gdfVertex::equal).

// Appends the segment a–b with its greater end (in the order x, y, z) to
// starts and the other to ends; equal ends append nothing.
void addSortedSegments(
    std::vector<gdfVertex>& starts, std::vector<gdfVertex>& ends, const gdfVertex& a, const gdfVertex& b);
// Chains pieces whose ends meet within tol into polylines appended to lines;
// the touching vertices are both kept, and a piece whose ends both touch the
// same end of the growing line is dropped. False for fewer than two pieces;
// otherwise whether lines holds a polyline.
bool fuseLines(const std::vector<std::vector<gdfVertex>>& pieces, std::vector<std::vector<gdfVertex>>& lines,
    double tol);
// Chains all pieces into one polyline appended to line, always attaching the
// piece whose end is nearest to an end of the line (attaching at the front
// reverses the line). Whether line holds a vertex.
bool fuseLines(const std::vector<std::vector<gdfVertex>>& pieces, std::vector<gdfVertex>& line);
// Chains a segment set into polylines appended to lines; each segment that
// joins adds its far end. False for an empty set or lists of different
// lengths; otherwise whether lines holds a polyline.
bool fuseSegments(const std::vector<gdfVertex>& starts, const std::vector<gdfVertex>& ends,
    std::vector<std::vector<gdfVertex>>& lines, double tol);
// The same into one polyline: the chains are joined by nearest ends.
bool fuseSegments(const std::vector<gdfVertex>& starts, const std::vector<gdfVertex>& ends,
    std::vector<gdfVertex>& line, double tol);

// Remove vertices near their predecessor as it was before any removal (so a
// slowly drifting run collapses to its first vertex). Whether any went.
bool removeDuplicateAdjacentVertices(std::vector<gdfVertex>& line, double tol);
// Remove every point near an earlier kept point. Whether any went.
bool removeDuplicateVertices(std::vector<gdfVertex>& points, double tol);
// Remove segments shorter than tol (start near end) and segments that repeat
// an earlier one in either direction. Whether any went.
bool removeDuplicateSegments(std::vector<gdfVertex>& starts, std::vector<gdfVertex>& ends, double tol);
// Reports on the standard error stream a line whose y direction turns
// against that of its first segment. Changes nothing and answers false.
bool removeSingleReversedSegments(std::vector<gdfVertex>& line);
bool removeSingleReversedSegments(std::vector<std::vector<gdfVertex>>& lines);

} // namespace rk3DTools
