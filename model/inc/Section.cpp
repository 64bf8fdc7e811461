#include "model/inc/Section.h"

#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <cmath>
#include <limits>

namespace nquarex::model {

Section::Section()
{
    type(SECTION_SET_TYPE);
}

Section::~Section() = default;

void Section::setTraceLine(std::shared_ptr<Geo> trace)
{
    m_traceGeo = std::move(trace);
    m_traceLine = m_traceGeo ? m_traceGeo->typedShape<geo::geo_shapes::GeoPolylineCollection>() : nullptr;
    if (m_traceGeo && m_traceGeo->isObliqueTraceLine())
        m_oblique = true;
}

double Section::traceLineAngle(double& dip, bool& oblique) const
{
    if (!m_traceGeo && !m_traceLine)
        return 0.0;
    oblique = m_oblique;
    if (m_oblique) {
        // The plane of an oblique section is given by its trace geo's strike
        // and dip, not by the direction of the trace on the map.
        float strike = 0.0f;
        float planeDip = 0.0f;
        if (m_traceGeo) {
            m_traceGeo->object_attribute(AttributeName::STRIKE, strike);
            m_traceGeo->object_attribute(AttributeName::DIP, planeDip);
        }
        dip = planeDip;
        return strike;
    }
    if (!m_traceLine || m_traceLine->numberVertices() == 0)
        return 0.0;
    const Point3<double> first = m_traceLine->getVertexByIndex(0);
    const Point3<double> last = m_traceLine->getVertexByIndex(m_traceLine->numberVertices() - 1);
    return (last - first).vectorAzimuth();
}

namespace {

double mapLength(const Point3<double>& a, const Point3<double>& b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

} // namespace

bool Section::localPos(const Point3<double>& point, double& u, double& v) const
{
    if (!m_traceLine || m_oblique)
        return false;
    const std::uint64_t n = m_traceLine->numberVertices();
    if (n < 2)
        return false;
    // The foot on the nearest segment in the map plane; the first and last
    // segments reach on beyond the trace's ends.
    double best = std::numeric_limits<double>::max();
    double bestDistance = 0.0;
    bool found = false;
    double before = 0.0;
    for (std::uint64_t i = 0; i + 1 < n; ++i) {
        const Point3<double>& a = m_traceLine->getVertexByIndex(i);
        const Point3<double>& b = m_traceLine->getVertexByIndex(i + 1);
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        const double length2 = dx * dx + dy * dy;
        const double length = std::sqrt(length2);
        if (length2 > 0.0) {
            double t = ((point.x() - a.x()) * dx + (point.y() - a.y()) * dy) / length2;
            if (i > 0 && t < 0.0)
                t = 0.0;
            if (i + 2 < n && t > 1.0)
                t = 1.0;
            const double fx = a.x() + t * dx - point.x();
            const double fy = a.y() + t * dy - point.y();
            const double off = fx * fx + fy * fy;
            if (off < best) {
                best = off;
                bestDistance = before + t * length;
                found = true;
            }
        }
        before += length;
    }
    if (!found)
        return false;
    u = bestDistance + m_offset.x();
    v = m_offset.y() - point.z();
    return true;
}

bool Section::globalPos(double u, double v, Point3<double>& point) const
{
    if (!m_traceLine || m_oblique)
        return false;
    const std::uint64_t n = m_traceLine->numberVertices();
    if (n < 2)
        return false;
    const double distance = u - m_offset.x();
    double before = 0.0;
    for (std::uint64_t i = 0; i + 1 < n; ++i) {
        const Point3<double>& a = m_traceLine->getVertexByIndex(i);
        const Point3<double>& b = m_traceLine->getVertexByIndex(i + 1);
        const double length = mapLength(a, b);
        const bool last = i + 2 == n;
        if (length > 0.0 && (distance <= before + length || last)) {
            const double t = (distance - before) / length;
            point.set(a.x() + t * (b.x() - a.x()), a.y() + t * (b.y() - a.y()), m_offset.y() - v);
            return true;
        }
        before += length;
    }
    return false;
}

bool Section::azimuth(double u, double& azimuth) const
{
    if (!m_traceLine)
        return false;
    const std::uint64_t n = m_traceLine->numberVertices();
    const double distance = u - m_offset.x();
    double before = 0.0;
    for (std::uint64_t i = 0; i + 1 < n; ++i) {
        const Point3<double>& a = m_traceLine->getVertexByIndex(i);
        const Point3<double>& b = m_traceLine->getVertexByIndex(i + 1);
        const double length = mapLength(a, b);
        if (distance >= before && distance <= before + length) {
            azimuth = GeoShapeUtilities::azimuth(a, b);
            return true;
        }
        before += length;
    }
    return false;
}

bool Section::hasWigglyTraceLine() const
{
    return GeoShapeUtilities::hasWigglyTraceLine(m_traceLine);
}

void Section::localLine(
    const std::shared_ptr<const AbstractGeoShape>& line, const std::shared_ptr<AbstractGeoShape>& target) const
{
    const auto in = std::dynamic_pointer_cast<const geo::geo_shapes::GeoPolylineCollection>(line);
    const auto out = std::dynamic_pointer_cast<geo::geo_shapes::GeoPolylineCollection>(target);
    if (!in || !out)
        return;
    out->clearVertices();
    for (int i = 0; i < in->numberPolylines(); ++i) {
        for (const std::uint64_t key : in->polylineKeys(i)) {
            double u = 0.0, v = 0.0;
            if (localPos(in->getVertexByKey(key), u, v))
                out->addVertexEnd(key, Point3<double>(u, v, 0.0), i);
        }
    }
}

void Section::localTraceLinePositions(const std::shared_ptr<AbstractGeoShape>& target) const
{
    const auto out = std::dynamic_pointer_cast<geo::geo_shapes::GeoPolylineCollection>(target);
    if (!out)
        return;
    out->clearVertices();
    if (!m_traceLine || m_traceLine->numberVertices() < 2)
        return;
    double along = 0.0;
    for (std::uint64_t i = 0; i < m_traceLine->numberVertices(); ++i) {
        const Point3<double>& p = m_traceLine->getVertexByIndex(i);
        if (i > 0)
            along += mapLength(m_traceLine->getVertexByIndex(i - 1), p);
        out->addVertex(Point3<double>(m_offset.x() + along, m_offset.y() - p.z(), 0.0));
    }
}

} // namespace nquarex::model
