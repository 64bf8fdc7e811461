#include "model/utilities/GeoShapeUtilities.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegrees = 57.29577951308232;

double degrees(double radians)
{
    return radians * kDegrees;
}

double radians(double degrees)
{
    return degrees / kDegrees;
}

double angleFromSouth(double dx, double dy)
{
    if (dx == 0.0)
        return dy > 0.0 ? 180.0 : 0.0;
    const double t = degrees(std::atan(dy / dx));
    return dx > 0.0 ? t + 90.0 : t + 270.0;
}

} // namespace

bool GeoShapeUtilities::AfnEqual(const Point3<double>& a, Point3<double> b, double tolerance)
{
    return AfnEqual(a.x(), b.x(), tolerance) && AfnEqual(a.y(), b.y(), tolerance)
        && AfnEqual(a.z(), b.z(), tolerance);
}

bool GeoShapeUtilities::AfnEqual(double a, double b, double tolerance)
{
    return a > b - tolerance && a < b + tolerance;
}

bool GeoShapeUtilities::IsAlmostEqual(const Point3<double>& a, const Point3<double>& b, double tolerance)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y()) < tolerance;
}

double GeoShapeUtilities::angle(const Point3<double>& from, const Point3<double>& to)
{
    return angleFromSouth(to.x() - from.x(), to.y() - from.y());
}

double GeoShapeUtilities::angle(const QPointF& from, const QPointF& to)
{
    return angleFromSouth(to.x() - from.x(), to.y() - from.y());
}

double GeoShapeUtilities::azimuth(const Point3<double>& from, const Point3<double>& to)
{
    const double dx = from.x() - to.x();
    const double dy = from.y() - to.y();
    if (dx == 0.0)
        return dy > 0.0 ? 180.0 : 0.0;
    if (dy == 0.0)
        return dx > 0.0 ? 270.0 : 90.0;
    double b = degrees(std::atan(dy / dx));
    b = b < 0.0 ? -b : 90.0 - b;
    if (dx >= 0.0 && dy < 0.0)
        b += 90.0;
    else if (dx < 0.0 && dy <= 0.0)
        b += 180.0;
    else if (dx < 0.0 && dy > 0.0)
        b += 270.0;
    b += 180.0;
    if (b >= 360.0)
        b -= 360.0;
    return b;
}

double GeoShapeUtilities::lineAngle(const Point3<double>& a, const Point3<double>& b)
{
    const double length = std::hypot(a.y() - b.y(), a.x() - b.x());
    if (length == 0.0)
        return 0.0;
    double e = degrees(std::asin(std::clamp((b.x() - a.x()) / length, -1.0, 1.0)));
    e = e >= 0.0 ? 90.0 - e : e + 90.0;
    if (a.y() > b.y())
        e = -e;
    if (b.x() <= a.x())
        e = -e;
    return e;
}

double GeoShapeUtilities::gradient(const Point3<double>& a, const Point3<double>& b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    if (dx == 0.0)
        return 3.4028234663852886e38;
    if (dy == 0.0)
        return 0.0;
    return dy / dx;
}

QString GeoShapeUtilities::compassDirection(double azimuth)
{
    if (azimuth > 348.75 || azimuth <= 11.25)
        return QStringLiteral("N");
    static const char* const names[] = {"NNE", "NE", "ENE", "E", "ESE", "SE", "SSE", "S", "SSW", "SW", "WSW", "W",
        "WNW", "NW", "NNW"};
    for (int i = 0; i < 15; ++i) {
        const double lower = 11.25 + 22.5 * i;
        if (azimuth > lower && azimuth <= lower + 22.5)
            return QString::fromLatin1(names[i]);
    }
    return QString::number(azimuth, 'f', 0) + QChar(0x00B0);
}

double GeoShapeUtilities::calculateApparentDip(
    double dip, double dipAzimuth, double& sectionAzimuth, double& difference)
{
    const double effectiveAzimuth = dip < 0.0 ? dipAzimuth + 180.0 : dipAzimuth;
    difference = sectionAzimuth - effectiveAzimuth;
    if (difference < -180.0)
        difference += 360.0;
    const double apparent = degrees(std::atan(std::tan(radians(std::fabs(dip))) * std::cos(radians(difference))));
    if (apparent < 0.0) {
        sectionAzimuth += 180.0;
        if (sectionAzimuth >= 360.0)
            sectionAzimuth -= 360.0;
        return -apparent;
    }
    return apparent;
}

void GeoShapeUtilities::cartesianCoord(const double& elevation, const double& azimuth, double& x, double& y, double& z)
{
    const double e = radians(elevation);
    const double a = radians(360.0 - (azimuth - 90.0));
    x = std::cos(a) * std::cos(e);
    y = std::sin(a) * std::cos(e);
    z = std::sin(e);
}

void GeoShapeUtilities::cartesianCoordInPolar(double x, double y, double z, double& polar, double& direction)
{
    polar = z <= -1.0 ? 180.0 : z >= 1.0 ? 0.0 : degrees(std::acos(z));
    if (polar > 90.0) {
        polar = 180.0 - polar;
        x = -x;
        y = -y;
    }
    // The counter-clockwise angle from +x in [0, 360). atan2 gives the
    // quadrants directly, so a component reversed to -0 and a vertical axis
    // (0/0) do not fall outside the range.
    direction = degrees(std::atan2(y, x));
    if (direction < 0.0)
        direction += 360.0;
}

void GeoShapeUtilities::rotate(Point3<double>& point, const Point3<double>& centre, double angleRadians)
{
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    const double c = std::cos(angleRadians);
    const double s = std::sin(angleRadians);
    point.setX(centre.x() + c * dx + s * dy);
    point.setY(centre.y() - s * dx + c * dy);
}

double GeoShapeUtilities::translateShearAngle(double angle)
{
    if (std::isnan(angle))
        return angle;
    if (angle > 0.0)
        return 90.0 - angle;
    if (angle < 0.0)
        return -90.0 - angle;
    return 90.0;
}

} // namespace nquarex::model
