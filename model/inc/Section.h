#pragma once

#include "model/inc/Set.h"

#include <memory>

namespace nquarex::model {

class Geo;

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

private:
    std::shared_ptr<Geo> m_traceGeo;
    std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> m_traceLine;
    bool m_oblique = false;
};

} // namespace nquarex::model
