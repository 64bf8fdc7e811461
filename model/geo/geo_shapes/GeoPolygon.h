#pragma once

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include <QSet>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::model::geo::geo_shapes {

// The shape of area-like geos: a polyline collection that is closed by
// construction. Rings may carry their closing vertex explicitly (a last
// vertex equal to the first) or not. Most operations walk vertices by index
// over all polylines and are meant for a polygon of one ring; area and
// orientation look at the rings one by one. The plan frame is x right, y up,
// unless said otherwise.
class GeoPolygon : public GeoPolylineCollection
{
public:
    GeoPolygon()
    {
        setClosed(true);
        // A polygon's outline bends at will: walks along it go segment by segment.
        setDogLeg(true);
    }
    GeoPolygon(const GeoPolygon& other) = default;
    GeoPolygon& operator=(const GeoPolygon& other) = default;

    AbstractGeoShape* clone() const override { return new GeoPolygon(*this); }

    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_POLYGON); }

    // More than two vertices.
    bool isValid() const override;

    // The plan area of ring 0 less the areas of the other rings (its holes),
    // not below 0.
    double area() const;
    // The plan area of ring i; 0 for fewer than three keys or no such ring.
    double area(int ring) const;
    // True when the ring with the lowest vertex runs counter-clockwise with
    // y up (clockwise with y down, as in a section drawn in depth); true
    // without a ring of three vertices.
    bool clockwise() const;
    // The centre of the box of ring 0; false without vertices.
    bool calcMidVertex(Point3<double>& out) const override;
    using GeoPolylineCollection::calcMidVertex;
    // A point inside the polygon, midway between the first two crossings of
    // a probe line through the box centre (vertical, horizontal, then the
    // diagonals); false when no probe crosses the outline evenly.
    bool createMidPoint(Point3<double>& out) const;
    // All rings as one closed line, new keys.
    std::shared_ptr<GeoPolylineCollection> createLine() const;
    // Collinear to machine precision.
    bool allVerticesColinear() const;
    // More than one corner sharper than 15 degrees.
    bool isFlat() const;
    // Whether non-neighbouring edges cross or touch (the closing edge back to
    // vertex 0 is not tested). Removes duplicate neighbours first.
    bool isComplex();
    // No spike: no vertex j + 2 within tolerance of vertex j on every axis.
    bool isSimple(double tolerance) const;
    bool containsInternalPolygonVertices(double tolerance) const;
    // The crossings of non-neighbouring edges (the closing edge not tested):
    // their points and the keys of the edges' vertices. False when
    // cancelled or nothing asked for was found.
    bool getSelfIntersections(std::vector<Point3<double>>& points, rkBase::AbstractProgress* progress) const;
    bool getSelfIntersections(QSet<unsigned long long>& keys, rkBase::AbstractProgress* progress) const;
    bool getSelfIntersections(std::vector<Point3<double>>& points, QSet<unsigned long long>& keys, bool collectKeys,
        bool collectPoints, rkBase::AbstractProgress* progress) const;
    // Keys of vertices lying within 1e-6 of their ring's first vertex (an
    // explicit closing vertex is one).
    bool findFirstVertexDuplicates(
        bool stopAtFirst, QSet<unsigned long long>& keys, rkBase::AbstractProgress* progress) const;
    bool hasFirstVertexDuplicate(rkBase::AbstractProgress* progress) const;
    bool removeFirstVertexDuplicate();
    // Removes duplicate neighbours, then gives ring 0 an explicit closing
    // vertex when it has none.
    bool removeDuplicateAdjacentVertices(double tolerance) override;
    // Cuts off the loops that crossing edges make (the smaller side goes).
    bool removeLoops();
    // The plain-line loop cutting over the vertex chain stays reachable.
    using GeoPolylineCollection::removeLoops;
    // Loop and duplicate removal until the ring is not complex, at most ten
    // rounds; false when the tenth round was needed.
    bool simplifyPolygon();
    // Rebuilds the rings without spikes (new keys).
    void removeInternalPolygonVertices(double tolerance);
    // Cuts the ring at its first crossing with the segment a-b (planar): the
    // crossing becomes a vertex (z interpolated along its edge), and the ring opened there comes back as an
    // open line from the crossing once round to the crossing. Empty when the
    // segment does not cross or the ring has fewer than 3 vertices.
    std::shared_ptr<GeoPolylineCollection> handleIntersection(const Point3<double>& a, const Point3<double>& b) override;
};

} // namespace nquarex::model::geo::geo_shapes
