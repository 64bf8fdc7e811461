#include "model/geo/geo_shapes/GeoSegyImage.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/Section.h"

#include <ogr_spatialref.h>

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {

double planDistance(const QPointF& a, const QPointF& b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

// Compass bearing of b seen from a, degrees clockwise from north in [0, 360).
double azimuth(const QPointF& a, const QPointF& b)
{
    double degrees = std::atan2(b.x() - a.x(), b.y() - a.y()) * 180.0 / M_PI;
    if (degrees < 0)
        degrees += 360.0;
    return degrees >= 360.0 ? 0.0 : degrees;
}

// Chords of one step (five beyond 50 points) compared with the overall
// direction, from the second point on.
bool bendsMoreThan(const QVector<QPointF>& points, double toleranceDegrees)
{
    const int n = points.size();
    if (n < 3)
        return false;
    const double overall = azimuth(points[0], points[n - 1]);
    const int step = n > 50 ? 5 : 1;
    for (int j = 1; j < n - step; ++j) {
        const double a = azimuth(points[j], points[j + step]);
        if (a > overall + toleranceDegrees || a < overall - toleranceDegrees)
            return true;
    }
    return false;
}

// The plan point at distance along the polyline through points; false off
// the line.
bool pointAlong(const QVector<QPointF>& points, double distance, QPointF& out)
{
    if (points.isEmpty() || distance < -0.005)
        return false;
    double walked = 0.0;
    for (int k = 1; k < points.size(); ++k) {
        const double length = planDistance(points[k - 1], points[k]);
        if (distance <= walked + length + 0.005) {
            const double f = length > 0 ? std::clamp((distance - walked) / length, 0.0, 1.0) : 0.0;
            out = points[k - 1] + (points[k] - points[k - 1]) * f;
            return true;
        }
        walked += length;
    }
    if (points.size() == 1 && std::fabs(distance) <= 0.005) {
        out = points[0];
        return true;
    }
    return false;
}

bool local(const Section& section, const QPointF& p, double z, double& u, double& v)
{
    return section.localPos(Point3<double>(p.x(), p.y(), z), u, v);
}

QPointF global(const Section& section, double u, double v)
{
    Point3<double> p;
    section.globalPos(u, v, p);
    return QPointF(p.x(), p.y());
}

} // namespace

// --- Construction ----------------------------------------------------------------

GeoSegyImage::GeoSegyImage(const rkBase::SegyInfo& info)
    : m_segyInfo(info)
{
    createPositionLine();
}

GeoSegyImage::GeoSegyImage(const QPointF& first, const QPointF& last, float top, float base)
{
    m_segyInfo.m_points = {first, last};
    m_segyInfo.m_max_z = double(top);
    m_segyInfo.m_min_z = double(base);
    m_segyInfo.m_texture_coords = {0.0, 1.0};
    createPositionLine();
}

GeoSegyImage::GeoSegyImage(const GeoSegyImage& other)
    : GeoVertexShape(other)
    , m_segyInfo(other.m_segyInfo)
    , m_dogLeg(other.m_dogLeg)
{
    if (other.m_positionLine)
        m_positionLine.reset(static_cast<GeoPolylineCollection*>(other.m_positionLine->clone()));
    if (other.m_traceLine)
        m_traceLine.reset(static_cast<GeoPolylineCollection*>(other.m_traceLine->clone()));
}

GeoSegyImage::~GeoSegyImage() = default;

std::shared_ptr<const GeoPolylineCollection> GeoSegyImage::traceLine() const
{
    if (m_traceLine && m_traceLine->numberVertices() > 0)
        return m_traceLine;
    return m_positionLine;
}

std::shared_ptr<GeoPolylineCollection> GeoSegyImage::constTraceLine()
{
    if (m_traceLine && m_traceLine->numberVertices() > 0)
        return m_traceLine;
    return m_positionLine;
}

const QPointF& GeoSegyImage::point(int point_index) const
{
    const bool inside = point_index >= 0 && point_index < m_segyInfo.m_points.size();
    NQUAREX_CHECK_TEXT(inside, "point_index < m_segyInfo.m_points.size()");
    if (!inside) {
        // Reading on past the list would hand out memory of another object.
        static const QPointF s_outside(Point3<double>::null().x(), Point3<double>::null().y());
        return s_outside;
    }
    return m_segyInfo.m_points[point_index];
}

Point3<double> GeoSegyImage::point(int point_index, int corner) const
{
    const int index = corner == 1 || corner == 2 ? point_index + 1 : point_index;
    if (index < 0 || index >= m_segyInfo.m_points.size()) {
        point(index);
        return Point3<double>::null();
    }
    const QPointF& p = point(index);
    const double z = corner >= 2 ? double(float(top())) : double(float(base()));
    return Point3<double>(p.x(), p.y(), z);
}

// --- Vertices -----------------------------------------------------------------------

const Point3<double>& GeoSegyImage::getVertexByIndex(std::uint64_t index) const
{
    if (index >= numberVertices())
        return Point3<double>::null();
    const QPointF& p = m_segyInfo.m_points[int(index / 2)];
    m_vertex.set(p.x(), p.y(), index % 2 == 0 ? base() : top());
    return m_vertex;
}

bool GeoSegyImage::removeVertexByKey(std::uint64_t)
{
    return false;
}

Point3<double> GeoSegyImage::centroid()
{
    const BoundingBox<double>& box = getBoundingBox();
    return (box.min + box.max) * 0.5;
}

BoundingBox<double> GeoSegyImage::updatedBoundingBox() const
{
    BoundingBox<double> box;
    for (std::uint64_t i = 0, n = numberVertices(); i < n; ++i)
        box.expandBy(getVertexByIndex(i));
    return box;
}

// --- Lines and texture coordinates ----------------------------------------------------

void GeoSegyImage::createPositionLine()
{
    m_positionLine = std::make_shared<GeoPolylineCollection>();
    for (const QPointF& p : m_segyInfo.m_points)
        m_positionLine->addVertexEnd(Point3<double>(p.x(), p.y(), 0.0), 0);
    m_dogLeg = bendsMoreThan(m_segyInfo.m_points, 0.002);
    m_traceLine = std::make_shared<GeoPolylineCollection>();
    for (const QPointF& p : m_segyInfo.m_trace_line_points)
        m_traceLine->addVertexEnd(Point3<double>(p.x(), p.y(), 0.0), 0);
    boundingBoxInvalid();
}

bool GeoSegyImage::createTextureCoordinates()
{
    QVector<double>& coords = m_segyInfo.m_texture_coords;
    const QVector<QPointF>& points = m_segyInfo.m_points;
    coords.clear();
    if (points.size() < 2)
        return false;
    if (points.size() == 2) {
        coords = {0.0, 1.0};
        return true;
    }
    QVector<double> along(points.size(), 0.0);
    for (int k = 1; k < points.size(); ++k)
        along[k] = along[k - 1] + planDistance(points[k - 1], points[k]);
    const double total = along.back();
    for (int k = 0; k < points.size(); ++k)
        coords.append(total > 0 ? along[k] / total : (k == 0 ? 0.0 : 1.0));
    return true;
}

bool GeoSegyImage::optimiseTextureCoordinates()
{
    QVector<QPointF>& points = m_segyInfo.m_points;
    if (points.size() < 2)
        return false;
    const int before = points.size();
    if (!isDogLeg()) {
        points = {points.front(), points.back()};
        m_segyInfo.m_texture_coords = {0.0, 1.0};
    } else if (m_segyInfo.m_texture_coords.isEmpty()) {
        createTextureCoordinates();
    }
    if (points.size() == before)
        return false;
    boundingBoxInvalid();
    return true;
}

void GeoSegyImage::setPositionPoints(const QVector<QPointF>& points)
{
    m_segyInfo.m_points = points;
    createPositionLine();
    m_segyInfo.m_texture_coords.clear();
    optimiseTextureCoordinates();
}

// --- Edits ---------------------------------------------------------------------------

bool GeoSegyImage::createDefaultPositionLine(int columns, const std::shared_ptr<Section>& section)
{
    QVector<QPointF>& points = m_segyInfo.m_points;
    if (!section || points.size() < 2 || columns < 2 || points.size() > columns / 2)
        return false;
    double a = 0, unused = 0, b = 0, h = 0;
    local(*section, points.back(), top(), a, unused);
    local(*section, points.front(), top(), b, h);
    const double step = (a - b) / (columns - 1);
    const QPointF first = points.front();
    points.clear();
    points.append(first);
    double x = b;
    for (int k = 1; k < columns; ++k) {
        x += step;
        points.append(global(*section, x, h));
    }
    boundingBoxInvalid();
    return true;
}

bool GeoSegyImage::crop(const QRectF& rect, const std::shared_ptr<Section>& section, QRectF& imageRect)
{
    QVector<QPointF>& points = m_segyInfo.m_points;
    if (!section || points.size() < 2)
        return false;
    const int W = int(imageRect.width()), H = int(imageRect.height());
    double e = 0, ty = 0, g = 0, by = 0;
    local(*section, points.front(), top(), e, ty);
    local(*section, points.back(), base(), g, by);
    const double L = rect.left(), R = rect.right(), T = rect.top(), B = rect.bottom();
    const bool against = e > g;
    // Picks the first and last entries inside [L, R] in the image's running
    // direction.
    const auto pick = [&](const QVector<QPointF>& list, int& first, int& last, double& lastY) {
        for (int k = 0; k < list.size(); ++k) {
            double x = 0, y = 0;
            local(*section, list[k], top(), x, y);
            lastY = y;
            const bool opens = against ? x <= R : x >= L;
            const bool closes = against ? x >= L : x <= R;
            if (opens && first < 0)
                first = k;
            if (closes)
                last = k;
        }
    };

    if (std::fabs((g - e) - (R - L)) > 0.1) {
        if (points.size() == W) {
            int first = -1, last = -1;
            double ly = 0;
            pick(points, first, last, ly);
            if (first < 0)
                first = 0;
            if (last < 0)
                last = points.size();
            const int count = last - first + 1;
            imageRect.setLeft(first);
            imageRect.setWidth(count);
            const double w = rect.width() / count;
            QVector<QPointF> kept;
            double x = against ? std::max(R, L) : L;
            for (int k = 0; k < count; ++k) {
                kept.append(global(*section, x, ly));
                x += against ? -std::fabs(w) : w;
            }
            points = kept;
        } else {
            if (std::fabs(std::fabs(g - e) - std::fabs(R - L)) > 0.1) {
                const double span = std::fabs(g - e);
                int o = 0;
                if (std::fabs(L - e) > 0) {
                    o = int(W * (std::fabs(L - e) * 100 / span) / 100);
                    imageRect.setLeft(o);
                }
                const double r = std::fabs(R - g);
                const int end = r > 0 ? int(W - W * (r * 100 / span) / 100) : W;
                imageRect.setWidth(end - o);
            }
            points = {global(*section, L, T), global(*section, R, B)};
        }
        QVector<QPointF>& line = m_segyInfo.m_trace_line_points;
        int first = -1, last = -1;
        double ly = 0;
        pick(line, first, last, ly);
        if (first < 0)
            first = 0;
        if (last < 0)
            last = line.size() - 1;
        const auto keepRange = [&](QVector<double>& numbers, int lineSize) {
            if (numbers.size() != lineSize || numbers.isEmpty() || last < first) {
                numbers.clear();
                return;
            }
            numbers = numbers.mid(first, last - first + 1);
        };
        const int lineSize = line.size();
        keepRange(m_segyInfo.m_trace_line_numbers, lineSize);
        keepRange(m_segyInfo.m_trace_line_cdps, lineSize);
        line = last >= first ? line.mid(first, last - first + 1) : QVector<QPointF>();
    }

    const double heightSpan = std::fabs(top() - base());
    if (std::fabs(heightSpan - std::fabs(rect.height())) > 0.1) {
        int hpx = H, o = 0;
        if (std::fabs(T - ty) > 0) {
            o = int(hpx * (std::fabs(T - ty) / heightSpan));
            imageRect.setTop(o);
        }
        if (std::fabs(B - by) > 0) {
            hpx = int((1 - std::fabs(B - by) / heightSpan) * hpx);
            imageRect.setBottom(hpx);
        }
        imageRect.setHeight(hpx - o);
        m_segyInfo.m_max_z = -T;
        m_segyInfo.m_min_z = -B;
    }
    createTextureCoordinates();
    boundingBoxInvalid();
    return true;
}

bool GeoSegyImage::sectionTransform(const QRectF& rect, const std::shared_ptr<Section>& section)
{
    QVector<QPointF>& points = m_segyInfo.m_points;
    if (!section || points.size() < 2)
        return false;
    double xa = 0, ya = 0, xb = 0, yb = 0;
    local(*section, points.front(), top(), xa, ya);
    local(*section, points.back(), base(), xb, yb);
    double px = rect.left(), py = rect.top(), qx = rect.right(), qy = rect.bottom();
    if (xa > xb)
        std::swap(px, qx);
    if (ya > yb)
        std::swap(py, qy);
    const double sx = (qx - px) / (xb - xa), sy = (qy - py) / (yb - ya);
    const auto map = [&](QPointF& p) {
        double u = 0, v = 0;
        local(*section, p, top(), u, v);
        p = global(*section, px + sx * (u - xa), py + sy * (v - ya));
    };
    for (QPointF& p : points)
        map(p);
    for (QPointF& p : m_segyInfo.m_trace_line_points)
        map(p);
    if (rect.height() > 0) {
        m_segyInfo.m_max_z = -rect.top();
        m_segyInfo.m_min_z = -rect.bottom();
    } else {
        m_segyInfo.m_max_z = -rect.bottom();
        m_segyInfo.m_min_z = -rect.top();
    }
    createTextureCoordinates();
    boundingBoxInvalid();
    return true;
}

bool GeoSegyImage::reverseTracePositions()
{
    const QVector<QPointF>& line = m_segyInfo.m_trace_line_points;
    const int n = line.size();
    double total = 0.0;
    for (int k = 1; k < n; ++k)
        total += planDistance(line[k - 1], line[k]);
    const bool numbersInStep = m_segyInfo.m_trace_line_numbers.size() == n;
    const bool cdpsInStep = m_segyInfo.m_trace_line_cdps.size() == n;
    QVector<QPointF> mirrored;
    QVector<double> numbers, cdps;
    double along = 0.0;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            along += planDistance(line[i - 1], line[i]);
        QPointF p;
        if (!pointAlong(m_segyInfo.m_points, total - along, p))
            continue;
        mirrored.append(p);
        if (numbersInStep)
            numbers.append(m_segyInfo.m_trace_line_numbers[i]);
        if (cdpsInStep)
            cdps.append(m_segyInfo.m_trace_line_cdps[i]);
    }
    m_segyInfo.m_trace_line_points = mirrored;
    m_segyInfo.m_trace_line_numbers = numbers;
    m_segyInfo.m_trace_line_cdps = cdps;
    std::reverse(m_segyInfo.m_points.begin(), m_segyInfo.m_points.end());
    createTextureCoordinates();
    boundingBoxInvalid();
    return true;
}

void GeoSegyImage::transform(const Matrix4x4<double>& m)
{
    QVector<QPointF>& points = m_segyInfo.m_points;
    if (points.size() < 2)
        return;
    const double t0 = top();
    const QPointF first = points.front(), last = points.back();
    m_segyInfo.m_max_z = m(2, 0) * first.x() + m(2, 1) * first.y() + m(2, 2) * t0 + m(2, 3);
    m_segyInfo.m_min_z = m(2, 0) * last.x() + m(2, 1) * last.y() + m(2, 2) * base() + m(2, 3);
    const auto move = [&](QPointF& p) {
        p = QPointF(m(0, 0) * p.x() + m(0, 1) * p.y() + m(0, 2) * t0 + m(0, 3),
            m(1, 0) * p.x() + m(1, 1) * p.y() + m(1, 2) * t0 + m(1, 3));
    };
    for (QPointF& p : m_segyInfo.m_trace_line_points)
        move(p);
    for (QPointF& p : points)
        move(p);
    createTextureCoordinates();
    boundingBoxInvalid();
}

bool GeoSegyImage::transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
    const Model&, rkBase::AbstractProgress*)
{
    if (from.coord_system_type() == rkBase::RKCoordinateSystem::CS_UNDEFINED
        || to.coord_system_type() == rkBase::RKCoordinateSystem::CS_UNDEFINED)
        return false;
    OGRSpatialReference source, target;
    // x is easting or longitude, as everywhere in the model.
    source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (source.importFromWkt(from.wkt().c_str()) != OGRERR_NONE
        || target.importFromWkt(to.wkt().c_str()) != OGRERR_NONE)
        return false;
    OGRCoordinateTransformation* transformation
        = rkBase::RKCoordinateSystem::createCoordinateTransfThreadSafely(&source, &target);
    if (!transformation)
        return false;
    const auto move = [transformation](QPointF& p) {
        double x = p.x(), y = p.y();
        transformation->Transform(1, &x, &y);
        p = QPointF(x, y);
    };
    for (QPointF& p : m_segyInfo.m_trace_line_points)
        move(p);
    for (QPointF& p : m_segyInfo.m_points)
        move(p);
    OGRCoordinateTransformation::DestroyCT(transformation);
    createTextureCoordinates();
    boundingBoxInvalid();
    return true;
}

bool GeoSegyImage::unevenTraceIntervals(double percent) const
{
    const QVector<QPointF>& line = m_segyInfo.m_trace_line_points;
    if (line.size() <= 2)
        return false;
    const double a = planDistance(line[0], line[1]);
    for (int i = 1; i + 1 < line.size(); ++i) {
        const double l = planDistance(line[i], line[i + 1]);
        if (l < a - a * percent / 100 || l > a + a * percent / 100)
            return true;
    }
    return false;
}

} // namespace nquarex::model::geo::geo_shapes
