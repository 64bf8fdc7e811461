#pragma once

#include "model/geo/geo_shapes/CellArrayBackgroundGrid3D.h"
#include "model/geo/geo_shapes/GeoPolylineCollectionBackgroundGridCell3D.h"

#include <memory>
#include <utility>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class GeoPolylineCollection;

// A background grid over a polyline collection: the segments are numbered
// in the order of the polylines and their vertices, and each cell lists the
// numbers of the segments whose boxes reach it. Built and filled once; it
// keeps the collection alive.
class GeoPolylineCollectionBackgroundGrid3D
    : public CellArrayBackgroundGrid3D<GeoPolylineCollectionBackgroundGridCell3D>
{
public:
    using Segment = std::pair<std::uint64_t, std::uint64_t>;

    // Counts, centre and widths from the collection's box and vertex count;
    // no cells for a collection thin in two or more directions.
    explicit GeoPolylineCollectionBackgroundGrid3D(std::shared_ptr<const GeoPolylineCollection> lines);
    GeoPolylineCollectionBackgroundGrid3D(std::shared_ptr<const GeoPolylineCollection> lines, int nI, int nJ, int nK,
        const Point3<double>& centre, double xWidth, double yWidth, double zWidth);
    ~GeoPolylineCollectionBackgroundGrid3D() override;

    bool fillCells();
    // Appends, once each, the segments listed in the cells near the box (a
    // superset of those that meet it); true when the output is not empty.
    bool segmentsIntersectedByBBox(const BoundingBox<double>& box, std::vector<Segment>& segments) const;
    const std::vector<Segment>& segments() const { return m_segments; }

private:
    std::shared_ptr<const GeoPolylineCollection> m_shape;
    std::vector<Segment> m_segments;
};

} // namespace nquarex::model::geo::geo_shapes
