#pragma once

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

namespace nquarex::model::geo::geo_shapes {

// A closed polyline that bounds an area.
class GeoPolygon : public GeoPolylineCollection
{
public:
    GeoPolygon() { setClosed(true); }
    GeoPolygon(const GeoPolygon& other) = default;
    GeoPolygon& operator=(const GeoPolygon& other) = default;

    AbstractGeoShape* clone() const override { return new GeoPolygon(*this); }

    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_POLYGON); }

    // Also drops a last vertex that repeats the first.
    bool removeDuplicateAdjacentVertices(double tolerance) override;
    // Cuts the ring at its first crossing with the segment a-b (planar): the
    // crossing becomes a vertex (z interpolated along its edge), and the ring opened there comes back as an
    // open line from the crossing once round to the crossing. Empty when the
    // segment does not cross or the ring has fewer than 3 vertices.
    std::shared_ptr<GeoPolylineCollection> handleIntersection(const Point3<double>& a, const Point3<double>& b) override;
    // Of the outer ring (polyline 0) in the x-right, y-up plane.
    bool clockwise() const;
    // The planar area of the outer ring less its holes.
    double area() const;
};

} // namespace nquarex::model::geo::geo_shapes
