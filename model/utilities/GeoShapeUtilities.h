#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/Point3.h"

#include "base/core/side.h"

#include <QList>
#include <QMultiHash>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::model {

class AbstractGeoShape;
class Geo;
class GeoId;
class Model;
class Section;
} // namespace nquarex::model

namespace nquarex::housekeeping {
class AbstractDocument;
} // namespace nquarex::housekeeping

namespace nquarex::utilities {
class ColormapKey;
} // namespace nquarex::utilities

namespace rkBase {
class MatrixData;
}
class rk2DBisectorSet;
class rkFlowPath;

namespace nquarex::model {

namespace geo {
class GeoPolygonSplitInfo;
}

namespace geo::geo_shapes {
class GeoPolygon;
class GeoPolylineCollection;
class GeoVertexShape;
class GeoVertexCloud;
} // namespace geo::geo_shapes

// Static geometry helpers of the model shared by the algorithms and the 2D
// views: tolerance comparisons, angle conventions, compass directions and
// apparent dips. Coordinates are x east, y north, z up; angles are in
// degrees unless a function says radians. Azimuths run clockwise from north
// (+y) in [0, 360); "angles from south" counter-clockwise from south (-y).
class GeoShapeUtilities
{
public:
    GeoShapeUtilities() = delete;

    // Every coordinate of a strictly within tolerance of b's; a tolerance of
    // 0 never matches.
    static bool AfnEqual(const Point3<double>& a, Point3<double> b, double tolerance);
    static bool AfnEqual(double a, double b, double tolerance);
    // Planar distance strictly below the tolerance; z is not compared.
    static bool IsAlmostEqual(const Point3<double>& a, const Point3<double>& b, double tolerance);

    // The direction from one point to another as an angle from south: -y
    // gives 0, +x 90, +y 180, -x 270; coincident points give 0.
    static double angle(const Point3<double>& from, const Point3<double>& to);
    static double angle(const QPointF& from, const QPointF& to);
    // The bearing from one point to another, with exact values for the
    // axis-parallel directions; coincident points give 0.
    static double azimuth(const Point3<double>& from, const Point3<double>& to);
    // The slope angle of the segment against the x axis, in [-90, 90]; a
    // vertical segment gives -90 upwards and +90 downwards.
    static double lineAngle(const Point3<double>& a, const Point3<double>& b);
    // dy/dx; equal x gives the largest single-precision value.
    static double gradient(const Point3<double>& a, const Point3<double>& b);
    // The 16-point compass name of an azimuth ("N", "NNE", ...).
    static QString compassDirection(double azimuth);

    // The apparent dip of a plane in a vertical section, never negative.
    // A negative dip stands for the opposite dip direction. The section
    // azimuth is turned round when the plane descends the other way in the
    // section; difference receives the section azimuth minus the dip
    // azimuth.
    static double calculateApparentDip(double dip, double dipAzimuth, double& sectionAzimuth, double& difference);

    // The unit vector of a direction given by its elevation (positive up)
    // and azimuth.
    static void cartesianCoord(const double& elevation, const double& azimuth, double& x, double& y, double& z);
    // The axis of a unit vector folded into the upper half-space: the polar
    // angle from +z and the counter-clockwise direction angle from +x.
    static void cartesianCoordInPolar(double x, double y, double z, double& polar, double& direction);
    // Turns the point clockwise about the vertical through the centre by an
    // angle in radians; z is unchanged.
    static void rotate(Point3<double>& point, const Point3<double>& centre, double angleRadians);
    // Converts a shear angle between its two conventions.
    static double translateShearAngle(double angle);

    // Groups the shape's vertices into min(k, n) k-means clusters. Returns
    // the cluster centres as a new cloud, in centre order, and fills
    // clusterMap with one (centre index, vertex key) pair per vertex, under
    // its closest centre. An empty pointer for a missing or empty shape.
    static std::shared_ptr<geo::geo_shapes::GeoVertexCloud> buildClusters_KML(
        const std::shared_ptr<const geo::geo_shapes::GeoVertexShape>& shape, int k,
        QMultiHash<int, std::uint64_t>& clusterMap);

    // Feeds every vertex of the collection, by running index, to the
    // bisector set within the box's x-y extent; false without calling it
    // for at most two vertices.
    static bool generateBisectors(rk2DBisectorSet& set,
        const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& line, const BoundingBox<double>& box);
    // Replaces line by a new collection of the bisectors of one side (left
    // for side 1, else right), one polyline each from base to top clipped to
    // the box; unconnected bisectors reach across the box and add their
    // second direction as a further polyline. Bisectors of type 5 or with a
    // base outside the box are left out.
    static void convertBisectors(rk2DBisectorSet& set, rkx::side side,
        std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& line, const BoundingBox<double>& box);
    // A polyline of the flow path's vertices, without the two ends unless
    // keepEnds is set; an empty pointer for an empty path.
    static std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> generateLineFromFlowPath(
        rkFlowPath& path, bool keepEnds);

    // Moves the vertices of adjusted onto target vertices that lie alone
    // within the tolerances of them (planar within the target's best-fit
    // plane, vertical along its normal); the neighbours of a moved vertex
    // within the planar tolerance follow, fading linearly to nothing at the
    // tolerance.
    static void reshapeToCloseVerticies(const std::shared_ptr<geo::geo_shapes::GeoVertexShape>& target,
        const std::shared_ptr<geo::geo_shapes::GeoVertexShape>& adjusted, double planarTolerance,
        double verticalTolerance);

    // Reshaping and attribute transfer. In the two line tests y is the
    // vertical, as in the section and map frames.
    // Flattens a line whose y spread is at most 1% of its length to the y of
    // its first vertex; false (line unchanged) for a larger spread.
    static bool forceToHorizontal(const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& line);
    // Straightens small hooks at the ends and single-vertex dents between
    // level stretches of the y profile, then tells whether y runs one way.
    static bool forceToOneDirectionOnly(const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& line);
    // Pastes the vertex attributes of source vertex sourceKeys[i] onto
    // destination vertex destinationKeys[i]; nothing unless there is one
    // source key per destination vertex.
    static void copyVertexAttributes(const std::shared_ptr<Geo>& source, const std::shared_ptr<Geo>& destination,
        const std::vector<std::uint64_t>& sourceKeys, const std::vector<std::uint64_t>& destinationKeys);
    // The same onto the destination's vertices in index order; null keys
    // (vertices made at crossings) are skipped.
    static void copyVertexAttributes(const std::shared_ptr<Geo>& source, const std::shared_ptr<Geo>& destination,
        const std::vector<std::uint64_t>& sourceKeys);
    // Gives each destination vertex the z of the source line's vertex it
    // came from (keys[i]), or for a vertex without one (the null key) the z
    // interpolated by planar distance between its neighbours on the source
    // line. flipY: the destination holds -y (the map frame).
    static void copyZComponent(const std::shared_ptr<Geo>& source,
        const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& destination,
        const std::vector<std::uint64_t>& keys, bool flipY);

    // Whether a section trace bends notably: simplified with a tolerance of
    // 1% of its length, it loses more than 3% of its length or more than
    // 1000. False for an empty pointer or two or fewer vertices.
    static bool hasWigglyTraceLine(const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& line);

    // Section and map forms of shapes. The map frame holds (X, -Y) and the
    // section frame (u, v) of Section::localPos, so in both the second
    // coordinate grows down the screen. Polylines and vertex clouds keep
    // their vertex keys in every form, so key-indexed vertex attributes
    // serve all of them. A shape of a kind a step cannot handle ends the
    // step silently; an empty 2D pointer is first filled with a new shape of
    // the kind that matches the 3D shape.

    // The map form: polylines as (X, -Y, Z), vertex clouds as (X, -Y, 0).
    static void updateShape2D(
        const std::shared_ptr<const AbstractGeoShape>& shape3D, std::shared_ptr<AbstractGeoShape>& shape2D);
    // The section form; nothing without a section. A section's own trace
    // line in a vertical section gets its positions along the trace.
    static void updateShape2D(const std::shared_ptr<const AbstractGeoShape>& shape3D,
        std::shared_ptr<AbstractGeoShape>& shape2D, const std::shared_ptr<Section>& section);
    // Rewrites the 3D shape from its map form; the number has no effect.
    // Vertex clouds get new keys, polylines keep theirs.
    static void updateShape3D(const std::shared_ptr<AbstractGeoShape>& shape3D,
        const std::shared_ptr<const AbstractGeoShape>& shape2D, double unused);
    // Rewrites the 3D shape from its section form, keeping keys; vertices
    // the section cannot place are dropped, except that a triangle mesh is
    // written back by vertex index with its topology and unplaced vertices
    // untouched.
    static void updateShape3D(const std::shared_ptr<AbstractGeoShape>& shape3D,
        const std::shared_ptr<const AbstractGeoShape>& shape2D, const std::shared_ptr<Section>& section);
    // Rebuilds a section's 3D trace line from its 2D form, with new keys.
    static void updateSectionTrace3D(const std::shared_ptr<AbstractGeoShape>& trace3D,
        const std::shared_ptr<const AbstractGeoShape>& trace2D, const std::shared_ptr<Section>& section);
    // The measured depth along child of the position given near parent
    // vertex index: the position is carried to the child at the same
    // segment and fraction as its measured depth along the parent (z of the
    // parent vertex taken as 0 when flat). A depth beyond the parent's end
    // is carried to the child's last vertex.
    static double measuredDepthFromParentShape(const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& parent,
        const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& child, const Point3<double>& position,
        int index, bool flat);

    // Measured depths along a line (3D path length from its first vertex).
    // The index form sums in single precision as the well tools always
    // have; an index at or beyond the vertex count gives the full length.
    static double calculateMeasuredDepth(const std::shared_ptr<const geo::geo_shapes::GeoVertexShape>& shape, int index);
    // The measured depth of a point near vertex index: the vertex's depth
    // plus the distance to the point when that exceeds 0.5; -1 for an index
    // outside the shape.
    static double calculateMeasuredDepth(const std::shared_ptr<const geo::geo_shapes::GeoVertexShape>& shape,
        Point3<double> point, int index, bool flat);
    // One depth per vertex, in double precision; a segment shorter than
    // 1e-6 in every coordinate adds exactly 0.
    static std::vector<double> calculateMeasuredDepths(
        const std::shared_ptr<const geo::geo_shapes::GeoVertexShape>& shape);

    // Where a crossing lies on a polyline.
    enum Position
    {
        eAtVertex = 0,
        eBetweenVertices = 1,
        eNoCrossing = 3
    };

    // Planar intersections of the segments a1-a2 and b1-b2 (z ignored, and
    // kept in out unless intersect2 snaps to an end). Parallel segments,
    // collinear overlaps included, never intersect. intersect accepts the
    // crossing within both segments' closed ranges; intersect2 first takes
    // an end of a that lies within 0.01 of an end of b in x and y, and
    // accepts crossings up to 0.02 beyond the ends, classifying a segment as
    // horizontal or vertical within tolerance; intersect3 accepts up to
    // 0.02 beyond the ends (its tolerance has no effect) and can reject on
    // the x-ranges first. 1 found, 0 none.
    static int intersect(const Point3<double>& a1, const Point3<double>& a2, const Point3<double>& b1,
        const Point3<double>& b2, Point3<double>& out);
    static int intersect2(const Point3<double>& a1, const Point3<double>& a2, const Point3<double>& b1,
        const Point3<double>& b2, Point3<double>& out, double tolerance);
    static int intersect3(const Point3<double>& a1, const Point3<double>& a2, const Point3<double>& b1,
        const Point3<double>& b2, Point3<double>& out, double tolerance, bool earlyXCheck);
    // The crossing of the segment with the polyline nearest to the point
    // given in point (planar); point becomes the crossing with z 0, index the
    // vertex it lies at (within 0.1) or the vertex that follows it, distance
    // its distance from the reference point. eNoCrossing leaves point alone.
    static Position nearestIntersection(const std::vector<Point3<double>>& polyline, const Point3<double>& start,
        const Point3<double>& end, Point3<double>& point, int& index, double& distance, bool earlyXCheck);
    // Whether every vertex of other whose side of line can be told lies on
    // the same side; a vertex on the line counts as a side of its own.
    static bool onOneSide(const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& line,
        const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& other, double tolerance);

    // Polygon splitting by a cutting line in the polygon's plane frame. A
    // piece below (area of the whole polygon) / this value is dropped.
    // Process-wide: a caller that changes it around a split puts the old
    // value back and runs no other split meanwhile.
    static double m_polygonAreaPercentTolerance;

    // The first arc of a ring: the ring opened at its first crossing with
    // the cutting line, running towards larger x, with both cut-segment
    // indices at the cutting segment. An empty record when nothing crosses.
    static geo::GeoPolygonSplitInfo splitPolygonWithLine(const std::shared_ptr<geo::geo_shapes::GeoPolygon>& ring,
        const std::shared_ptr<Geo>& geo, const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& cut);
    // Cuts each arc once by the segment k of the cutting line; arcs cut off
    // go to the end of the list. Nothing once the list holds over 100 arcs.
    static bool splitLineArrayWithLineSegment(geo::GeoPolygonSplitInfo cut, QList<geo::GeoPolygonSplitInfo>* arcs,
        Point3<double> start, Point3<double> end, int k);
    // Cuts the arcs by every segment of the cutting line; true when the list grew.
    static bool splitArrayWithLine1(geo::GeoPolygonSplitInfo cut, QList<geo::GeoPolygonSplitInfo>* arcs);
    // The arcs into which the cutting line divides one ring, slivers along
    // the line (wholly within 2.0 of it) left out.
    static bool getSplitPolygonsFromPart(const std::shared_ptr<Geo>& geo, const std::shared_ptr<Geo>& cutGeo,
        const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& cut,
        const std::shared_ptr<geo::geo_shapes::GeoPolygon>& ring,
        const std::shared_ptr<geo::geo_shapes::GeoPolygon>& workRing, std::vector<geo::GeoPolygonSplitInfo>& out);
    // Closes an arc along the cutting line into a polygon.
    static std::shared_ptr<geo::geo_shapes::GeoPolygon> createPolygon(geo::GeoPolygonSplitInfo arc,
        const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& cut,
        const std::shared_ptr<geo::geo_shapes::GeoPolygon>& reference);
    // Splits a polygon (shape, in the cutting line's frame) into closed
    // pieces with their holes; off a section the geo's own 3D polygon, in
    // the map frame, gives the rings. Only copies are cut.
    static bool getSplitPolygons(const std::shared_ptr<Geo>& geo, const std::shared_ptr<AbstractGeoShape>& shape,
        const std::shared_ptr<Geo>& cutGeo, const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& cut,
        std::vector<std::shared_ptr<geo::geo_shapes::GeoPolygon>>& out, bool onSection);
    // Adds each hole piece as an inner ring to every outer piece of its side
    // whose outline contains the hole's box centre.
    static void reconstructPolygons(const std::vector<std::shared_ptr<geo::geo_shapes::GeoPolygon>>& outer,
        std::vector<std::shared_ptr<geo::geo_shapes::GeoPolygon>> holes, std::vector<rkx::side> outerSides,
        std::vector<rkx::side> holeSides);
    // Keeps polygon pieces of more than 2 vertices and area of at least 1.0,
    // or line pieces of more than one vertex except 2-vertex pieces shorter
    // than minimumLength; keys follow the kept pieces.
    static void postProcessSplitShapes(std::vector<std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>>& pieces,
        std::vector<std::vector<std::uint64_t>>& keys, double minimumLength);

    // The read-out under the pointer on a mesh or grid surface: the value of
    // the colour map's attribute at the point in cell (a triangle or grid
    // cell index), face values as they are and vertex values interpolated,
    // printed in the attribute's display unit with its tag; the elevation
    // when the key names no attribute container (unless a given text stands
    // in). A rock property id reads as its rock type with the id. Empty for
    // NULL_KEY cells, other kinds of geo or attachments other than vertex
    // (0), face (2), marker (5) and textured vertex (6); value is written
    // only when a value was read.
    static QString valuePointer(const Model& model, const GeoId& geo, const ::nquarex::utilities::ColormapKey& key,
        std::uint64_t cell, const Point3<double>& point);
    static double depthValue(const Model& model, const GeoId& geo, const ::nquarex::utilities::ColormapKey& key,
        std::uint64_t cell, const Point3<double>& point);
    static QString valuePointer(const Model& model, const GeoId& geo, const ::nquarex::utilities::ColormapKey& key,
        std::uint64_t cell, const Point3<double>& point, QString& name, double& value, const QString& givenText);
    static QString valuePointer(const Model& model, const std::shared_ptr<Geo>& geo,
        const ::nquarex::utilities::ColormapKey& key, std::uint64_t cell, const Point3<double>& point, QString& name,
        double& value, const QString& givenText);

    // New geos from the pieces of a split geo, one per piece in order, made
    // by the builder of the geo's kind (post, pin, else polyline) in the
    // document's model. Each takes the geo's object attributes (over the
    // section's name and in-time flag when a section is given), its set
    // memberships and, by keys[j], the vertex attributes of the vertices it
    // came from; the geo's "closed" becomes false. project3D: the pieces are
    // in the frame of the section (or the map frame without one) and are
    // carried back to 3D; else they are copied as they are. keepSource: the
    // last piece becomes the geo's own shape and vertex attributes instead
    // of a new geo. The caller holds the model for the whole call and wraps
    // the change into its own command.
    static std::vector<std::shared_ptr<Geo>> createNewGeos(const std::shared_ptr<Geo>& geo,
        const std::shared_ptr<Section>& section, bool project3D,
        std::vector<std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>>& pieces,
        std::vector<std::vector<std::uint64_t>>& keys, housekeeping::AbstractDocument& document, bool keepSource);
    // The same for polygon pieces: without project3D all rings of a piece
    // run into one ring; keepSource keeps the first piece of the most
    // vertices on the geo (whose vertex attributes are then dropped).
    // Polygon pieces carry no vertex attributes.
    static std::vector<std::shared_ptr<Geo>> createNewPolygons(const std::shared_ptr<Geo>& geo,
        const std::shared_ptr<Section>& section, bool project3D,
        std::vector<std::shared_ptr<geo::geo_shapes::GeoPolygon>>& pieces, housekeeping::AbstractDocument& document,
        bool keepSource);
    // Cuts a polygon geo with the cutting line (shape: the geo's polygon in
    // the frame of the cut) and makes the new geos with createNewPolygons.
    // Empty, with the geo unchanged, when the cut fails, when a one-ring
    // polygon leaves fewer than two pieces of at least minimumLength, or a
    // polygon with holes leaves other than one piece.
    static std::vector<std::shared_ptr<Geo>> createSplitPolygonItems(const std::shared_ptr<Geo>& geo,
        const std::shared_ptr<AbstractGeoShape>& shape,
        const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& cut, const std::shared_ptr<Geo>& cutGeo,
        const std::shared_ptr<Section>& section, bool project3D, housekeeping::AbstractDocument& document,
        bool keepSource, double minimumLength);

    // Cuts a geo with the cutting line and makes one new geo per piece
    // (createNewGeos for lines, posts and pins; polygons go to
    // createSplitPolygonItems). shape is the geo's line in the frame of the
    // cut: its section shape on a section, else a map-frame view copy, which
    // is cut as a copy (flattened to z = 0 with project3D). Empty, with the
    // geo unchanged, when the cut fails, when a one-part line leaves fewer
    // than two pieces of at least minimumLength or a multi-part line other
    // than one, and for wells, which are not split. Without project3D the
    // new geos take the section the geo lies in, not the given one. The
    // first bool has no effect.
    static std::vector<std::shared_ptr<Geo>> createSplitLineItems(const std::shared_ptr<Geo>& geo,
        const std::shared_ptr<AbstractGeoShape>& shape,
        const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& cut, const std::shared_ptr<Geo>& cutGeo,
        const std::shared_ptr<Section>& section, bool unused, bool project3D, housekeeping::AbstractDocument& document,
        bool keepSource, double minimumLength);
    // The same over several geos: each polyline, post, well, polygon or pin
    // geo with a section shape (rebuilt first) is cut in its section shape;
    // its new geos (possibly none) go to newGeosPerGeo and the geo to
    // splitGeos. Returns the ids of all new geos, geo by geo.
    static std::vector<GeoId> createSplitLineItems(std::vector<std::shared_ptr<Geo>>& geos,
        std::vector<std::vector<std::shared_ptr<Geo>>>& newGeosPerGeo, std::vector<std::shared_ptr<Geo>>& splitGeos,
        const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& cut, const std::shared_ptr<Geo>& cutGeo,
        const std::shared_ptr<Section>& section, bool unused, bool project3D, housekeeping::AbstractDocument& document,
        bool keepSource, double minimumLength);

    // The dip (0..89) and dip azimuth of the segment p1-p2 in the section:
    // the trace azimuth at p1 when the segment descends towards growing
    // distance along the trace (reversed false), else its opposite. False
    // when the section cannot place a point or give an azimuth.
    static bool dipAzimuthFromGlobalPositionsInSection(const Point3<double>& p1, const Point3<double>& p2,
        const std::shared_ptr<Section>& section, double& dip, double& azimuth, bool& reversed);
    // Orientation records (dip, dip azimuth, position, vertex key), one row
    // per record appended to column 0 of each table; xs, ys and zs may be
    // null together. With a section: one record per vertex from the slope
    // of its segment in the section. Without: each vertex carries the plane
    // through its incoming segment and the next vertex off that segment's
    // line; a level line (or forceFixed) uses the fixed dip with the
    // azimuth of those planes. firstLength receives the length of the first
    // segment used.
    static void initOrientationData(const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& line,
        const std::shared_ptr<Section>& section, double& firstLength, rkBase::MatrixData* dips,
        rkBase::MatrixData* azimuths, std::vector<std::uint64_t>& keys, rkBase::MatrixData* xs, rkBase::MatrixData* ys,
        rkBase::MatrixData* zs, double fixedDip, bool forceFixed);
    // The section form on a line already in the section frame.
    static void initOrientationData2D(const std::shared_ptr<geo::geo_shapes::GeoPolylineCollection>& line2D,
        const std::shared_ptr<Section>& section, double& firstLength, rkBase::MatrixData* dips,
        rkBase::MatrixData* azimuths, std::vector<std::uint64_t>& keys, rkBase::MatrixData* xs, rkBase::MatrixData* ys,
        rkBase::MatrixData* zs);

private:
    static void localMapLine(
        const std::shared_ptr<const AbstractGeoShape>& shape3D, const std::shared_ptr<AbstractGeoShape>& shape2D);
};

} // namespace nquarex::model
