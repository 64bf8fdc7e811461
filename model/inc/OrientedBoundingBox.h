#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/Point3.h"

#include <QSet>

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

namespace nquarex::housekeeping {
class DocumentId;
}

namespace nquarex::model {

namespace builder {
class PolylineBuilder;
}
namespace geo::geo_shapes {
class GeoVertexShape;
}

// A box whose edges follow three given directions instead of the coordinate
// axes. Points are taken in one at a time or a vertex shape at once, and the
// extents grow in the box's own frame: a point's local coordinates are the
// dot products of (point - origin) with the three axes, which are lengths
// only when the axes are unit vectors. The fault-construction algorithms
// use it to measure shapes along a fault's own directions.
class OrientedBoundingBox
{
public:
    // The directions are normalised and the origin is put outside the box,
    // so that with perpendicular directions every point of the box has
    // positive local coordinates.
    OrientedBoundingBox(const BoundingBox<double>& box, const Point3<double>& x, const Point3<double>& y,
        const Point3<double>& z);
    // Stores origin and axes as given (no normalisation).
    OrientedBoundingBox(const Point3<double>& origin, const Point3<double>& x, const Point3<double>& y,
        const Point3<double>& z);

    // The local coordinates (x, y, z) of p.
    std::tuple<double, double, double> distance(const Point3<double>& p) const;
    // Grows the extents to hold p and counts it; a coordinate that is not a
    // number replaces both bounds of its axis.
    void update(const Point3<double>& p);
    // Every vertex of the shape; an empty pointer changes nothing.
    void update(const std::shared_ptr<const geo::geo_shapes::GeoVertexShape>& shape);
    // The vertices of the keys, in the set's iteration order.
    void update(const std::shared_ptr<const geo::geo_shapes::GeoVertexShape>& shape, const QSet<quint64>& keys);
    // False until a point was taken in; then whether p lies within every
    // extent, bounds included.
    bool inside(const Point3<double>& p) const;
    // Widens the box by d on both sides along the x and y axes only.
    void expand(double d);

    Point3<double> minPoint() const { return pointAt(m_minX, m_minY, m_minZ); }
    Point3<double> maxPoint() const { return pointAt(m_maxX, m_maxY, m_maxZ); }
    Point3<double> midPoint() const
    {
        return pointAt((m_minX + m_maxX) * 0.5, (m_minY + m_maxY) * 0.5, (m_minZ + m_maxZ) * 0.5);
    }
    // Replaces out with the eight corners: the ring at minZ (minX minY,
    // minX maxY, maxX maxY, maxX minY), then the same ring at maxZ.
    void corners(std::vector<Point3<double>>& out) const;
    // A started, unfinished polyline builder of the document holding the
    // twelve edges in six lines: the ring at minZ and the ring at maxZ, each
    // closed by repeating its first corner, then the four edges along z from
    // each minZ corner to the maxZ corner above it. The caller finishes it.
    std::shared_ptr<builder::PolylineBuilder> outline(const housekeeping::DocumentId& document) const;

    double xWidth() const { return m_maxX - m_minX; }
    double yWidth() const { return m_maxY - m_minY; }
    double zWidth() const { return m_maxZ - m_minZ; }
    double minX() const { return m_minX; }
    double maxX() const { return m_maxX; }
    double minY() const { return m_minY; }
    double maxY() const { return m_maxY; }
    double minZ() const { return m_minZ; }
    double maxZ() const { return m_maxZ; }
    // The setters leave the count of points alone.
    void setMinX(double v) { m_minX = v; }
    void setMaxX(double v) { m_maxX = v; }
    void setMinY(double v) { m_minY = v; }
    void setMaxY(double v) { m_maxY = v; }
    void setMinZ(double v) { m_minZ = v; }
    void setMaxZ(double v) { m_maxZ = v; }
    const Point3<double>& measureFrom() const { return m_origin; }
    const Point3<double>& xAxis() const { return m_xAxis; }
    const Point3<double>& yAxis() const { return m_yAxis; }
    const Point3<double>& zAxis() const { return m_zAxis; }
    std::uint64_t count() const { return m_count; }

private:
    // origin + X·x axis + Y·y axis + Z·z axis, summed in that order.
    Point3<double> pointAt(double x, double y, double z) const;

    Point3<double> m_origin;
    Point3<double> m_xAxis;
    Point3<double> m_yAxis;
    Point3<double> m_zAxis;
    double m_minX;
    double m_maxX;
    double m_minY;
    double m_maxY;
    double m_minZ;
    double m_maxZ;
    std::uint64_t m_count = 0;
};

} // namespace nquarex::model
