#pragma once

#include "model/inc/Point3.h"
#include "model/inc/Set.h"

#include <QPointF>

#include <memory>

namespace nquarex::model {

class Geo;
class AbstractGeoShape;

namespace geo::geo_shapes {
class GeoPolylineCollection;
}

// A section: a set of geos with a trace line along which they are shown in
// a 2D section view. Sections form the trees of section sets. This holds
// the trace line and its orientation as far as the core model objects use
// them; local and global positions, projection and oblique planes come with
// the sections' own work.
class Section : public Set
{
public:
    Section();
    ~Section() override;

    bool isSectionSet() const override { return true; }

    // The trace-line geo; null while the section has only a trace shape.
    std::shared_ptr<Geo> traceLine() const { return m_traceGeo; }
    // Takes the geo as the trace line, its polyline shape as the trace
    // shape, and makes the section oblique when the geo is an oblique trace
    // line (a section never stops being oblique here).
    void setTraceLine(std::shared_ptr<Geo> trace);
    std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> traceLineShape() const { return m_traceLine; }
    void setTraceLineShape(std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> line)
    {
        m_traceLine = std::move(line);
    }
    bool isObliqueSection() const { return m_oblique; }
    void setObliqueSection(bool oblique) { m_oblique = oblique; }

    // The direction of the section in degrees: for an oblique section the
    // "strike" attribute of its trace-line geo (dip receives its "dip"
    // attribute; each 0 when not set; oblique true), else the map azimuth of
    // the trace line from its first to its last vertex (oblique false).
    // Without a trace line: 0, outputs untouched.
    double traceLineAngle(double& dip, bool& oblique) const;

    // Added to the local coordinates: x to the distance along the trace, y
    // the height from which model z is subtracted.
    const Point3<double>& offset() const { return m_offset; }
    void setOffset(const Point3<double>& offset) { m_offset = offset; }
    // Back to no offset; the global offset stays.
    void resetOffset() { m_offset = Point3<double>(0.0, 0.0, 0.0); }
    // The offset of the whole section view, kept apart from the section's own.
    const QPointF& globalOffset() const { return m_globalOffset; }
    void setGlobalOffset(const QPointF& offset) { m_globalOffset = offset; }

    // A model point in the section's local frame: u is the map-plane
    // distance along the trace to the point's foot on the nearest trace
    // segment (the end segments extended), plus the offset's x; v is the
    // offset's y minus z, so v grows downwards. False without a trace of two
    // vertices, and for an oblique section, whose plane frame the section
    // does not hold yet; u and v are then untouched.
    bool localPos(const Point3<double>& point, double& u, double& v) const;
    // The inverse of localPos: the point on the trace at distance u (less
    // the offset), extended beyond the ends, with z = offset y - v.
    bool globalPos(double u, double v, Point3<double>& point) const;
    // The azimuth (degrees, clockwise from north) of the trace segment at
    // local position u (the offset's x subtracted); false without a trace
    // or when u lies off it.
    bool azimuth(double u, double& azimuth) const;
    // Whether the trace line bends notably (see GeoShapeUtilities).
    bool hasWigglyTraceLine() const;
    // Clears target and writes (u, v, 0) of each vertex of line that
    // localPos places, under the same key and in the same polyline. Does
    // nothing unless both are polyline collections.
    void localLine(const std::shared_ptr<const AbstractGeoShape>& line,
        const std::shared_ptr<AbstractGeoShape>& target) const;
    // Clears target (a polyline collection) and, for a trace of two or more
    // vertices, writes each trace vertex at (offset x + map-plane distance
    // along the trace, offset y - z, 0).
    void localTraceLinePositions(const std::shared_ptr<AbstractGeoShape>& target) const;

private:
    std::shared_ptr<Geo> m_traceGeo;
    std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> m_traceLine;
    bool m_oblique = false;
    Point3<double> m_offset {0.0, 0.0, 0.0};
    QPointF m_globalOffset {0.0, 0.0};
};

} // namespace nquarex::model
