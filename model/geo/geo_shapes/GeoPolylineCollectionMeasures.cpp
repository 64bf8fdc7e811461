// Read-only measures of polyline collections: lengths, areas against a
// datum level, plunge, azimuths, end angles, planes, and the axes of a
// strain ellipse.
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "model/geo/geo_shapes/Plane3D.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {

// 0 for points within 1e-6 on every axis, else the 3D distance.
double tolerantDistance(const Point3<double>& p, const Point3<double>& q)
{
    return p.distance_between(q);
}

double planDistance(const Point3<double>& p, const Point3<double>& q)
{
    return std::hypot(q.x() - p.x(), q.y() - p.y());
}

// The area between the edge p-q and the level y = datum, signed by the
// direction of the edge in x.
double trapezoidPiece(double x1, double y1, double x2, double y2, double datum)
{
    const double piece
        = std::fabs((datum - std::max(y1, y2)) * (x2 - x1)) + std::fabs((x2 - x1) * (y2 - y1)) / 2.0;
    return x2 > x1 ? piece : -piece;
}

// Moves p along the line through p and q onto the datum.
void clipStart(double& x1, double& y1, double x2, double y2, double datum)
{
    x1 = x2 - (y2 - datum) / (y2 - y1) * (x2 - x1);
    y1 = datum;
}

void clipEnd(double x1, double y1, double& x2, double& y2, double datum)
{
    x2 = x1 - (y1 - datum) / (y1 - y2) * (x1 - x2);
    y2 = datum;
}

double azimuthPlus180(double azimuth)
{
    azimuth += 180.0;
    return azimuth >= 360.0 ? azimuth - 360.0 : azimuth;
}

} // namespace

// --- Lengths ------------------------------------------------------------------

double GeoPolylineCollection::length(int i) const
{
    const auto& keys = mPolylines[std::size_t(i)].getVertexKeys();
    if (keys.size() < 2)
        return 0.0;
    double total = 0.0;
    for (std::size_t k = 1; k < keys.size(); ++k)
        total += tolerantDistance(getVertexByKey(keys[k - 1]), getVertexByKey(keys[k]));
    const Point3<double>& first = getVertexByKey(keys.front());
    const Point3<double>& last = getVertexByKey(keys.back());
    if (mClosed && first != last)
        total += tolerantDistance(last, first);
    return total;
}

double GeoPolylineCollection::length() const
{
    double total = 0.0;
    for (int i = 0; i < mNumberPolylines; ++i)
        total += length(i);
    return total;
}

double GeoPolylineCollection::length(int a, int b) const
{
    if (b < a)
        std::swap(a, b);
    if (mNumberPolylines == 0)
        return 0.0;
    const long long m = (long long)mPolylines.front().numberVertices();
    if (m <= 1)
        return 0.0;
    long long last = b;
    if (last >= m - 1)
        last = m - 2;
    double total = 0.0;
    for (long long d = std::max(a, 0); d <= last; ++d)
        total += tolerantDistance(getVertexByIndex(std::uint64_t(d)), getVertexByIndex(std::uint64_t(d + 1)));
    return total;
}

double GeoPolylineCollection::xyLength(int i) const
{
    const auto& keys = mPolylines[std::size_t(i)].getVertexKeys();
    if (keys.size() < 2)
        return 0.0;
    double total = 0.0;
    for (std::size_t k = 1; k < keys.size(); ++k)
        total += planDistance(getVertexByKey(keys[k - 1]), getVertexByKey(keys[k]));
    const Point3<double>& first = getVertexByKey(keys.front());
    const Point3<double>& last = getVertexByKey(keys.back());
    if (mClosed && first != last)
        total += planDistance(last, first);
    return total;
}

double GeoPolylineCollection::xyLength() const
{
    double total = 0.0;
    for (int i = 0; i < mNumberPolylines; ++i)
        total += xyLength(i);
    return total;
}

double GeoPolylineCollection::lengthBetween2D(double a, double b, int i) const
{
    const auto& keys = mPolylines[std::size_t(i)].getVertexKeys();
    if (keys.size() < 2)
        return 0.0;
    double total = 0.0;
    for (std::size_t k = 1; k < keys.size(); ++k) {
        const Point3<double>& p = getVertexByKey(keys[k - 1]);
        const Point3<double>& q = getVertexByKey(keys[k]);
        const double e = p.x();
        const double g = q.x();
        const double h = planDistance(p, q);
        if (a > e) {
            if (a < g)
                total += h * (std::min(b, g) - a) / (g - e);
        } else if (b > e) {
            total += b < g ? h * (b - e) / (g - e) : h;
        }
    }
    return total;
}

double GeoPolylineCollection::lengthBetween2D(double a, double b) const
{
    const BoundingBox<double>& box = getBoundingBox();
    if (a <= box.min.x() && b >= box.max.x())
        return length();
    double total = 0.0;
    for (int i = 0; i < mNumberPolylines; ++i)
        total += lengthBetween2D(a, b, i);
    return total;
}

// --- Areas against a datum ------------------------------------------------------

bool GeoPolylineCollection::areaAndLengthAboveDatum(
    int i, double datum, double& area, double& length, double& startX, double& endX) const
{
    const auto& keys = mPolylines[std::size_t(i)].getVertexKeys();
    if (keys.size() < 2)
        return false;
    Point3<double> p = getVertexByKey(keys.front());
    double total = 0.0;
    bool first = true;
    for (std::size_t k = 1; k < keys.size(); ++k) {
        Point3<double> q = getVertexByKey(keys[k]);
        double x1 = p.x(), y1 = p.y(), x2 = q.x(), y2 = q.y();
        // An edge wholly above the datum adds nothing, but the walk goes on
        // from its end: clipping the next edge from an older point would
        // measure a chord across the line instead of the edge.
        if (y1 >= datum && y2 >= datum) {
            p = q;
            continue;
        }
        if (y1 >= datum)
            clipStart(x1, y1, x2, y2, datum);
        if (y2 >= datum)
            clipEnd(x1, y1, x2, y2, datum);
        length += tolerantDistance(Point3<double>(x1, y1, p.z()), Point3<double>(x2, y2, q.z()));
        if (first)
            startX = x1;
        first = false;
        endX = x2;
        total += trapezoidPiece(x1, y1, x2, y2, datum);
        p = Point3<double>(x2, y2, q.z());
    }
    if (total > 0.0) {
        area += total;
        return true;
    }
    return false;
}

bool GeoPolylineCollection::areaAndLengthAboveDatum(
    double datum, double& area, double& length, double& startX, double& endX) const
{
    for (int i = 0; i < mNumberPolylines; ++i)
        areaAndLengthAboveDatum(i, datum, area, length, startX, endX);
    return area > 0.0;
}

double GeoPolylineCollection::areaAboveDatum(int i, double datum) const
{
    const auto& keys = mPolylines[std::size_t(i)].getVertexKeys();
    if (keys.size() < 2)
        return 0.0;
    Point3<double> p = getVertexByKey(keys.front());
    double total = 0.0;
    for (std::size_t k = 1; k <= keys.size(); ++k) {
        const Point3<double>& q = getVertexByKey(keys[k % keys.size()]);
        double x1 = p.x(), y1 = p.y(), x2 = q.x(), y2 = q.y();
        // An edge wholly above the datum adds nothing, but the walk goes on
        // from its end: clipping the next edge from an older point would
        // measure a chord across the line instead of the edge.
        if (y1 >= datum && y2 >= datum) {
            p = q;
            continue;
        }
        if (y1 >= datum)
            clipStart(x1, y1, x2, y2, datum);
        if (y2 >= datum)
            clipEnd(x1, y1, x2, y2, datum);
        total += trapezoidPiece(x1, y1, x2, y2, datum);
        p = Point3<double>(x2, y2, q.z());
    }
    return total > 0.0 ? total : 0.0;
}

double GeoPolylineCollection::areaAboveDatum(double datum) const
{
    double total = 0.0;
    for (int i = 0; i < mNumberPolylines; ++i)
        total += areaAboveDatum(i, datum);
    return total;
}

double GeoPolylineCollection::areaBelowDatum(int i, double datum) const
{
    const auto& keys = mPolylines[std::size_t(i)].getVertexKeys();
    if (keys.size() < 2)
        return 0.0;
    double total = 0.0;
    for (std::size_t k = 1; k <= keys.size(); ++k) {
        const Point3<double>& p = getVertexByKey(keys[k - 1]);
        const Point3<double>& q = getVertexByKey(keys[k % keys.size()]);
        total += trapezoidPiece(p.x(), p.y(), q.x(), q.y(), datum);
    }
    return total > 0.0 ? total : 0.0;
}

double GeoPolylineCollection::areaBelowDatum(double datum) const
{
    double total = 0.0;
    for (int i = 0; i < mNumberPolylines; ++i)
        total += areaBelowDatum(i, datum);
    return total;
}

// --- Directions ---------------------------------------------------------------

bool GeoPolylineCollection::averagePlungeandPlungeAzimuth(double& plunge, double& azimuth, bool useSecondSegment) const
{
    const std::uint64_t n = numberVertices();
    if (mNumberPolylines > 1 || n < 2 || mClosed)
        return false;
    Point3<double> a = firstVertex();
    Point3<double> b = lastVertex();
    if (useSecondSegment) {
        if (n < 3)
            return false;
        a = getVertexByIndex(1);
        b = getVertexByIndex(2);
    }
    if (a == b)
        return false;
    const Point3<double> v = a - b;
    const double az = v.vectorAzimuth();
    if (v.z() == 0.0) {
        plunge = 0.0;
        azimuth = az;
    } else if (v.x() == 0.0 && v.y() == 0.0) {
        plunge = 90.0;
        azimuth = v.z() > 0.0 ? azimuthPlus180(az) : az;
    } else {
        const double p = std::atan2(std::hypot(v.x(), v.y()), v.z()) * 180.0 / M_PI - 90.0;
        plunge = p >= 0.0 ? p : -p;
        azimuth = p >= 0.0 ? az : azimuthPlus180(az);
    }
    return true;
}

double GeoPolylineCollection::mapAzimuth() const
{
    const std::uint64_t n = numberVertices();
    if (n < 2)
        return 0.0;
    return GeoShapeUtilities::azimuth(getVertexByIndex(0), getVertexByIndex(n - 1));
}

bool GeoPolylineCollection::extendedAngles(double& startDip, double& endDip)
{
    removeDuplicateAdjacentVertices(0.005);
    const std::uint64_t n = numberVertices();
    if (mNumberPolylines != 1 || n < 2)
        return false;
    startDip = (getVertexByIndex(0) - getVertexByIndex(1)).vectorDip();
    endDip = (getVertexByIndex(n - 1) - getVertexByIndex(n - 2)).vectorDip();
    return true;
}

bool GeoPolylineCollection::extendedAngles2D(double& startDip, double& endDip)
{
    removeDuplicateAdjacentVertices(0.005);
    const std::uint64_t n = numberVertices();
    if (mNumberPolylines != 1 || n < 2)
        return false;
    // The section's y grows downward: it becomes a falling z.
    const auto sectionDip = [](const Point3<double>& d) {
        const double dip = Point3<double>(d.x(), 0.0, -d.y()).vectorDip();
        return d.x() < 0.0 ? -dip : dip;
    };
    startDip = sectionDip(getVertexByIndex(0) - getVertexByIndex(1));
    endDip = sectionDip(getVertexByIndex(n - 1) - getVertexByIndex(n - 2));
    return true;
}

// --- Planes -------------------------------------------------------------------

Plane3D GeoPolylineCollection::plane() const
{
    const std::uint64_t n = numberVertices();
    if (mNumberPolylines == 0 || n == 0)
        return Plane3D();
    const Point3<double> f = getVertexByIndex(0);
    const Point3<double>& l = getVertexByIndex(n - 1);
    const Point3<double> p2(l.x(), l.y(), f.z());
    const Point3<double> p3(f.x(), f.y(), f.z() + tolerantDistance(f, p2));
    return Plane3D(f, p2, p3, 1e-4);
}

Plane3D GeoPolylineCollection::plane(double height) const
{
    const double theta = std::fmod(5.0 * M_PI / 2.0 - mapAzimuth() * M_PI / 180.0, 2.0 * M_PI);
    const double a = 50.0 * std::cos(theta);
    const double b = 50.0 * std::sin(theta);
    const Point3<double> f = getVertexByIndex(0);
    return Plane3D(Point3<double>(f.x() - a, f.y() - b, f.z()), Point3<double>(f.x() + a, f.y() + b, f.z()),
        Point3<double>(f.x() - a, f.y() - b, f.z() + height), 1e-4);
}

double GeoPolylineCollection::lsOrthogonalPlaneFit(bool, Point3<double>& centre, Point3<double>& normal) const
{
    Eigen::Matrix3d scatter = Eigen::Matrix3d::Zero();
    visitVertices([&](quint64, quint64, const Point3<double>& p) {
        const Eigen::Vector3d d(p.x() - centre.x(), p.y() - centre.y(), p.z() - centre.z());
        scatter += d * d.transpose();
        return false;
    });
    // Eigen sorts the eigenvalues increasingly: the smallest comes first.
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(scatter);
    const Eigen::Vector3d v = solver.eigenvectors().col(0);
    normal = Point3<double>(v.x(), v.y(), v.z());
    return 0.0;
}

// --- Strain ellipse -------------------------------------------------------------

bool GeoPolylineCollection::calculateEllipticalAxis(int i, double& minor, double& major, double radius, bool reset)
{
    if (unsigned(i) >= unsigned(mNumberPolylines))
        return false;
    minor = 1e27;
    major = -1.0;
    const std::vector<std::uint64_t> keys = mPolylines[std::size_t(i)].getVertexKeys();
    const std::size_t m = keys.size();
    const std::size_t half = m / 2;
    Point3<double> a, b;
    for (std::size_t k = 0; k < half; ++k) {
        const Point3<double>& p = getVertexByKey(keys[k]);
        const Point3<double>& q = getVertexByKey(keys[k + half]);
        const double d = (p - q).length();
        if (d > major) {
            major = d;
            a = p;
            b = q;
        }
    }
    if (half == 0) {
        minor = major = 1.0;
        return false;
    }
    Point3<double> n(a.y() - b.y(), b.x() - a.x(), a.z() - b.z());
    n.normalise(1e-6);
    const Point3<double> centre = (a + b) * 0.5;
    const Point3<double> from = centre + n * (2.0 * major);
    const Point3<double> to = centre - n * (2.0 * major);
    std::vector<Point3<double>> crossings;
    for (std::size_t k = 0; k + 1 < m; ++k) {
        Point3<double> crossing;
        if (GeoShapeUtilities::intersect2(from, to, getVertexByKey(keys[k]), getVertexByKey(keys[k + 1]), crossing, 0)
            != 1)
            continue;
        const bool known = std::any_of(crossings.begin(), crossings.end(),
            [&crossing](const Point3<double>& c) { return GeoShapeUtilities::AfnEqual(c, crossing, 0.1); });
        if (!known)
            crossings.push_back(crossing);
    }
    if (crossings.size() < 2) {
        minor = major = 1.0;
        return false;
    }
    minor = (crossings[0] - crossings[1]).length();
    if (reset) {
        const double step = 2.0 * M_PI / double(m - 1);
        for (std::size_t j = 0; j < m; ++j)
            setVertexByKey(keys[j],
                Point3<double>(centre.x() + radius * std::cos(double(j) * step),
                    centre.y() + radius * std::sin(double(j) * step), 0.0));
    }
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
