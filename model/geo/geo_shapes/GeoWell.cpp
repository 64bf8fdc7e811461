#include "model/geo/geo_shapes/GeoWell.h"

#include "base/core/rkUtils.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/ConstGeoWellVisitor.h"
#include "model/geo/geo_shapes/GeoWellVisitor.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullDeleter.h"
#include "model/inc/NullKey.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <QPointF>

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

bool GeoWell::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    if (auto* wellVisitor = dynamic_cast<ConstGeoWellVisitor*>(&visitor))
        return wellVisitor->visit(std::shared_ptr<const GeoWell>(this, NullDeleter()), std::move(geo));
    return GeoPolylineCollection::accept(visitor, std::move(geo));
}

bool GeoWell::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    if (auto* wellVisitor = dynamic_cast<GeoWellVisitor*>(&visitor))
        return wellVisitor->visit(std::shared_ptr<GeoWell>(this, NullDeleter()), std::move(geo));
    return GeoPolylineCollection::accept(visitor, std::move(geo));
}

bool GeoWell::isValid() const
{
    return numberPolylines() > 0 && numberVertices() > 0;
}

void GeoWell::setWellPositionTolerance(double tolerance)
{
    if (tolerance < m_positionTolerance)
        m_positionTolerance = tolerance;
}

// --- Adding vertices ---------------------------------------------------------

quint64 GeoWell::addVertex(const Point3<double>& point, bool force)
{
    const std::uint64_t n = numberVertices();
    if (force || m_surveyType == rkx::WELL_SURVEY_OFFSET || n == 0)
        return GeoPolylineCollection::addVertex(point);
    const auto& lastLine = polylineKeys(numberPolylines() - 1);
    if (!lastLine.empty()) {
        const Point3<double>& last = getVertexByKey(lastLine.back());
        if (m_surveyType == rkx::WELL_SURVEY_XYZ && point == last)
            return getVertexKeyFromIndex(n - 1);
        if (m_surveyType == rkx::WELL_SURVEY_DIRECTIONAL && point.z() == last.z())
            return getVertexKeyFromIndex(n - 1);
    }
    return GeoPolylineCollection::addVertex(point);
}

quint64 GeoWell::addVertex(quint64 key, const Point3<double>& point, bool force)
{
    const std::uint64_t n = numberVertices();
    if (m_surveyType == rkx::WELL_SURVEY_XYZ && !force && n > 0) {
        const auto& lastLine = polylineKeys(numberPolylines() - 1);
        if (!lastLine.empty() && point == getVertexByKey(lastLine.back()))
            return getVertexKeyFromIndex(n - 1);
    }
    return GeoPolylineCollection::addVertex(key, point);
}

// --- Survey forms ------------------------------------------------------------

bool GeoWell::convertToDirectional()
{
    if (m_surveyType == rkx::WELL_SURVEY_DIRECTIONAL)
        return true;
    if (m_surveyType != rkx::WELL_SURVEY_XYZ || numberPolylines() == 0 || numberVertices() == 0)
        return false;

    const std::uint64_t n = numberVertices();
    std::vector<Point3<double>> positions;
    positions.reserve(n);
    for (std::uint64_t i = 0; i < n; ++i)
        positions.push_back(getVertexByIndex(i));

    m_wellTop = positions.front();
    setVertexByIndex(0, Point3<double>(0.0, 0.0, 0.0));
    double md = 0.0;
    for (std::uint64_t i = 1; i < n; ++i) {
        const Point3<double>& v = positions[i];
        const Point3<double>& u = positions[i - 1];
        // Elevations grow upwards, the survey's vertical grows down the hole.
        double dx = v.x() - u.x();
        double dy = v.y() - u.y();
        double dz = -(v.z() - u.z());
        rkUtils::convertToMD(dx, dy, dz);
        md += dz;
        setVertexByIndex(i, Point3<double>(dx, dy, md));
    }
    m_surveyType = rkx::WELL_SURVEY_DIRECTIONAL;
    return true;
}

bool GeoWell::convertToXyz(int method)
{
    if (m_surveyType == rkx::WELL_SURVEY_XYZ)
        return true;
    if (m_surveyType != rkx::WELL_SURVEY_OFFSET && m_surveyType != rkx::WELL_SURVEY_DIRECTIONAL)
        return false;

    const rkx::WellSurveyFormat from = m_surveyType;
    m_surveyType = rkx::WELL_SURVEY_XYZ;
    const std::uint64_t n = numberVertices();
    if (numberPolylines() == 0 || n == 0) {
        GeoPolylineCollection::addVertex(m_wellTop);
        return true;
    }

    if (from == rkx::WELL_SURVEY_OFFSET) {
        for (std::uint64_t i = 0; i < n; ++i) {
            const Point3<double>& v = getVertexByIndex(i);
            setVertexByIndex(i, Point3<double>(v.x() + m_wellTop.x(), v.y() + m_wellTop.y(), v.z()));
        }
    } else {
        const int stationMethod = n >= 3 ? method : 0;
        Point3<double> position = m_wellTop;
        double previousInclination = 0.0;
        double previousAzimuth = 0.0;
        double previousDepth = 0.0;
        double previousStep = 0.0;
        for (std::uint64_t i = 0; i < n; ++i) {
            const Point3<double> station = getVertexByIndex(i);
            if (station == m_wellTop)
                continue;
            double inclination = station.x() < 0.0 ? station.x() + 360.0 : station.x();
            double azimuth = station.y() < 0.0 ? station.y() + 360.0 : station.y();
            const double depth = station.z();
            const double step = depth - previousDepth;
            double dx = step;
            double dy = inclination;
            double dz = azimuth;
            rkUtils::convertToXyz(
                previousStep, previousInclination, previousAzimuth, dx, dy, dz, stationMethod);
            position = Point3<double>(position.x() + dx, position.y() + dy, position.z() - dz);
            setVertexByIndex(i, position);
            previousInclination = inclination;
            previousAzimuth = azimuth;
            previousDepth = depth;
            previousStep = step;
        }
    }
    if (getVertexByIndex(0) != m_wellTop)
        addVertexFront(m_wellTop);
    return true;
}

bool GeoWell::convertToMD(std::shared_ptr<GeoWell> path)
{
    if (numberVertices() == 0 || !path || path->numberVertices() < 2)
        return false;

    const std::uint64_t pathCount = path->numberVertices();
    std::vector<Point3<double>> p;
    p.reserve(pathCount);
    for (std::uint64_t k = 0; k < pathCount; ++k)
        p.push_back(path->getVertexByIndex(k));

    double pathLength = 0.0;
    for (std::uint64_t k = 1; k < pathCount; ++k)
        pathLength += p[k].distance_between(p[k - 1]);

    for (std::uint64_t j = 0, n = numberVertices(); j < n; ++j) {
        const double a = getVertexByIndex(j).z();
        double md = 0.0;
        if (a <= p.front().z()) {
            double length = 0.0;
            Point3<double> previous = p.front();
            bool stopped = false;
            for (std::uint64_t k = 1; k < pathCount && !stopped; ++k) {
                if (p[k] == previous)
                    continue;
                const double s = p[k].distance_between(previous);
                if (a >= p[k].z()) {
                    md = a == p[k].z()
                        ? length + s
                        : length + s * std::fabs(previous.z() - a) / std::fabs(previous.z() - p[k].z());
                    stopped = true;
                } else {
                    length += s;
                    previous = p[k];
                }
            }
            if (!stopped) {
                // Below the whole path: carry on along the last segment. A
                // last segment without a drop in elevation cannot be followed
                // downwards, so the path is taken on vertically below its end.
                const Point3<double>& last = p[pathCount - 1];
                const Point3<double>& beforeLast = p[pathCount - 2];
                const double drop = std::fabs(beforeLast.z() - last.z());
                const double below = std::fabs(last.z() - a);
                md = drop > 0.0 ? pathLength + last.distance_between(beforeLast) * below / drop
                                : pathLength + below;
            }
        }
        setVertexZByIndex(j, md);
    }
    return true;
}

// --- Segment queries ---------------------------------------------------------

bool GeoWell::segmentChecked(quint64 index) const
{
    if (index + 1 < numberVertices())
        return true;
    housekeeping::ErrorProtocol::const_instance().log_assert(
        "index < numberVertices() - 1", __PRETTY_FUNCTION__, __FILE__, __LINE__);
    return false;
}

double GeoWell::deviationVal(quint64 index) const
{
    if (!segmentChecked(index))
        return 0.0;
    const Point3<double> d = getVertexByIndex(index + 1) - getVertexByIndex(index);
    return 90.0 - d.vectorDip();
}

double GeoWell::directionVal(quint64 index) const
{
    if (!segmentChecked(index))
        return 0.0;
    const Point3<double> d = getVertexByIndex(index + 1) - getVertexByIndex(index);
    return d.vectorAzimuth();
}

// --- Depth look-ups ----------------------------------------------------------

double GeoWell::segmentDepth(quint64 i) const
{
    const Point3<double>& from = getVertexByIndex(i);
    const Point3<double>& to = getVertexByIndex(i + 1);
    if (m_surveyType == rkx::WELL_SURVEY_DIRECTIONAL)
        return to.z() - from.z();
    return to.distance_between(from);
}

quint64 GeoWell::duplicateVertexExists(double md) const
{
    const std::uint64_t n = numberVertices();
    if (n == 0)
        return NULL_KEY;
    if (md == 0.0)
        return getVertexKeyFromIndex(0);
    if (n < 2 || (m_surveyType != rkx::WELL_SURVEY_XYZ && m_surveyType != rkx::WELL_SURVEY_DIRECTIONAL))
        return NULL_KEY;
    double cumulative = 0.0;
    for (std::uint64_t i = 0; i + 1 < n; ++i) {
        cumulative += segmentDepth(i);
        if (std::fabs(md - cumulative) < m_positionTolerance)
            return getVertexKeyFromIndex(i + 1);
    }
    return NULL_KEY;
}

quint64 GeoWell::insertVertex(const double& md, bool extend, bool force)
{
    const std::uint64_t n = numberVertices();
    if (n == 0)
        return NULL_KEY;
    if (md == 0.0) {
        if (!force)
            return getVertexKeyFromIndex(0);
        return insertVertexAfter(0, Point3<double>(getVertexByIndex(0)));
    }
    const bool directional = m_surveyType == rkx::WELL_SURVEY_DIRECTIONAL;
    if (!directional && m_surveyType != rkx::WELL_SURVEY_XYZ)
        return NULL_KEY;

    double cumulative = 0.0;
    for (std::uint64_t i = 0; i + 1 < n; ++i) {
        const double previous = cumulative;
        cumulative += segmentDepth(i);
        const Point3<double> from = getVertexByIndex(i);
        const Point3<double> to = getVertexByIndex(i + 1);
        if (std::fabs(md - cumulative) < m_positionTolerance) {
            if (!force)
                return getVertexKeyFromIndex(i + 1);
            return insertVertexAfter(std::int64_t(i), to);
        }
        if (md < cumulative) {
            const double t = (md - previous) / (cumulative - previous);
            if (directional)
                return insertVertexAfter(
                    std::int64_t(i), Point3<double>(to.x(), to.y(), from.z() + (to.z() - from.z()) * t));
            return insertVertexAfter(std::int64_t(i), from + (to - from) * t);
        }
    }

    if (!extend)
        return NULL_KEY;
    const Point3<double> last = getVertexByIndex(n - 1);
    if (directional) {
        if (n == 1 || md > last.z())
            return addVertex(Point3<double>(last.x(), last.y(), md), false);
        return NULL_KEY;
    }
    if (n < 2 || cumulative <= 0.0)
        return NULL_KEY;
    const Point3<double> previous = getVertexByIndex(n - 2);
    const double segment = (last - previous).length();
    if (segment <= 0.0)
        return NULL_KEY;
    const Point3<double> point = last + (last - previous) * ((md - cumulative) / segment);
    return addVertexEnd(point, numberPolylines() - 1);
}

quint64 GeoWell::insertVertex(const Point3<double>&)
{
    return NULL_KEY;
}

bool GeoWell::measuredDepth2Point(const double& md, Point3<double>& point, double& angle) const
{
    const std::uint64_t n = numberVertices();
    double cumulative = 0.0;
    for (std::uint64_t i = 0; i + 1 < n; ++i) {
        const Point3<double>& from = getVertexByIndex(i);
        const Point3<double>& to = getVertexByIndex(i + 1);
        const double segment = to.distance_between(from);
        const double start = cumulative;
        cumulative += segment;
        if (cumulative >= md) {
            const double t = segment > 0.0 ? (md - start) / segment : 0.0;
            point = from + (to - from) * t;
            angle = GeoShapeUtilities::angle(QPointF(from.x(), from.z()), QPointF(to.x(), to.z()));
            return true;
        }
    }
    return false;
}

} // namespace nquarex::model::geo::geo_shapes
