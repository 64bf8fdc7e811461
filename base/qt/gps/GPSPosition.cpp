#include "base/qt/gps/GPSPosition.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;
const QChar kDegreeSign(0x00B0);
const QChar kMinuteMark('"');

// Degrees and decimal minutes of one position text; the hemisphere letter
// follows the double quote. Numbers are read with a point as decimal
// separator whatever the user's locale; an unreadable one counts 0.
double parseDegrees(const QString& text, QString& hemisphere)
{
    const int degreeAt = text.indexOf(kDegreeSign);
    const int minuteAt = text.indexOf(kMinuteMark, degreeAt + 1);
    const QLocale c = QLocale::c();
    const double degrees = c.toDouble(text.left(degreeAt < 0 ? text.size() : degreeAt));
    const double minutes = degreeAt < 0
        ? 0.0
        : c.toDouble(text.mid(degreeAt + 1, minuteAt < 0 ? -1 : minuteAt - degreeAt - 1));
    hemisphere = minuteAt < 0 ? QString() : text.mid(minuteAt + 1);
    return degrees + minutes / 60.0;
}

double roundHalfUp(double value)
{
    const double lower = std::floor(value);
    return value - lower >= 0.5 ? std::ceil(value) : lower;
}

} // namespace

GPSPosition::GPSPosition() = default;

GPSPosition::GPSPosition(const GPSPosition& other)
{
    copy(other);
}

GPSPosition& GPSPosition::operator=(const GPSPosition& other)
{
    if (this != &other)
        copy(other);
    return *this;
}

void GPSPosition::copy(const GPSPosition& other)
{
    m_latitudeNMEA = other.m_latitudeNMEA;
    m_latitude = other.m_latitude;
    m_longitudeNMEA = other.m_longitudeNMEA;
    m_longitude = other.m_longitude;
    m_height = other.m_height;
    m_speed = other.m_speed;
    m_direction = other.m_direction;
    m_easting = other.m_easting;
    m_northing = other.m_northing;
    m_gridReference = other.m_gridReference;
    m_satellites = other.m_satellites;
    m_satellitesInView = other.m_satellitesInView;
    m_satellitesInUse = other.m_satellitesInUse;
    m_HDOP = other.m_HDOP;
    m_VDOP = other.m_VDOP;
    m_PDOP = other.m_PDOP;
    m_fix = other.m_fix;
    m_time = other.m_time;
    m_state = other.m_state;
}

void GPSPosition::reset()
{
    *this = GPSPosition();
    m_latitudeNMEA = QStringLiteral("");
    m_longitudeNMEA = QStringLiteral("");
    m_gridReference = QStringLiteral("");
}

void GPSPosition::setHeight(double height)
{
    m_height = height;
}

void GPSPosition::setSpeed(double speed)
{
    m_speed = speed;
}

void GPSPosition::setDirection(double direction)
{
    m_direction = direction;
}

void GPSPosition::setSatellitesInView(int count)
{
    m_satellitesInView = count;
}

void GPSPosition::setSatellitesInUse(int count)
{
    m_satellitesInUse = count;
}

void GPSPosition::setHDOP(double dop)
{
    m_HDOP = dop;
}

void GPSPosition::setVDOP(double dop)
{
    m_VDOP = dop;
}

void GPSPosition::setPDOP(double dop)
{
    m_PDOP = dop;
}

void GPSPosition::setFix(bool fix)
{
    m_fix = fix;
}

void GPSPosition::setTime(const QDateTime& time)
{
    m_time = time;
}

void GPSPosition::setState(State state)
{
    m_state = state;
}

void GPSPosition::setLatLong(const QString& latitude, const QString& longitude)
{
    m_latitudeNMEA = latitude;
    m_longitudeNMEA = longitude;
    QString hemisphere;
    m_latitude = parseDegrees(latitude, hemisphere);
    if (hemisphere == QLatin1String("S"))
        m_latitude = -m_latitude;
    m_longitude = parseDegrees(longitude, hemisphere);
    if (hemisphere == QLatin1String("W"))
        m_longitude = -m_longitude;
    transform(m_latitude, m_longitude, m_height);
}

void GPSPosition::setSatellite(int prn, int elevation, int azimuth, int snr)
{
    elevation %= 90;
    azimuth %= 360;
    snr = qBound(0, snr, 99);
    auto it = m_satellites.find(prn);
    if (it == m_satellites.end()) {
        m_satellites.insert(prn, Satellite {prn, elevation, azimuth, snr});
    } else {
        it->elevation = elevation;
        it->azimuth = azimuth;
        it->snr = snr;
    }
}

int GPSPosition::state() const
{
    if (m_state != Connected || m_latitudeNMEA.isEmpty() || m_longitudeNMEA.isEmpty())
        return Disconnected;
    return Connected;
}

int GPSPosition::quality() const
{
    if (m_state != Connected || m_latitudeNMEA.isEmpty() || m_longitudeNMEA.isEmpty() || !m_fix)
        return 0;
    double dop = m_HDOP;
    if (!(dop >= 0.0)) {
        dop = m_PDOP;
        if (!(dop >= 0.0))
            return 2;
    }
    if (dop > 20)
        return 1;
    if (dop > 10)
        return 2;
    if (dop > 5)
        return 3;
    if (dop > 2)
        return 4;
    return 5;
}

void GPSPosition::transform(double latitude, double longitude, double height)
{
    // Geodetic to Cartesian on the WGS84 ellipsoid.
    const double phi = latitude * kDegreesToRadians;
    const double lambda = longitude * kDegreesToRadians;
    const double a = 6378137.0;
    const double e2 = 0.00669438037928458;
    const double sinPhi = std::sin(phi);
    const double nu = a / std::sqrt(1.0 - e2 * sinPhi * sinPhi);
    const double x = (nu + height) * std::cos(phi) * std::cos(lambda);
    const double y = (nu + height) * std::cos(phi) * std::sin(lambda);
    const double z = (nu * 0.9933056196207154 + height) * sinPhi;

    // Seven-parameter Helmert transformation to OSGB36.
    const double s = 2.0489399999999997e-05;
    const double rx = -7.281901490265231e-07;
    const double ry = -1.1974897923405538e-06;
    const double rz = -4.082616008623402e-06;
    const double x2 = x + s * x - rz * y + ry * z - 446.448;
    const double y2 = rz * x + y + s * y - rx * z + 125.157;
    const double z2 = -ry * x + rx * y + z + s * z - 542.06;

    // Cartesian to geodetic on the Airy 1830 ellipsoid.
    const double airyA = 6377563.396;
    const double airyE2 = 0.0066705397616;
    const double lambda2 = std::atan(y2 / x2);
    const double p = std::sqrt(x2 * x2 + y2 * y2);
    double phi2 = std::atan(z2 / (p * 0.9933294602384));
    const double sinPhi0 = std::sin(phi2);
    const double nu0 = airyA / std::sqrt(1.0 - airyE2 * sinPhi0 * sinPhi0);
    double previous = 0.0;
    do {
        previous = phi2;
        phi2 = std::atan((z2 + airyE2 * nu0 * std::sin(previous)) / p);
    } while (std::fabs(phi2 - previous) > 0.001);

    LL2NE(phi2 * kRadiansToDegrees, lambda2 * kRadiansToDegrees);
}

void GPSPosition::LL2NE(double latitude, double longitude)
{
    const double aF0 = 6375020.480988971;
    const double bF0 = 6353722.490487913;
    const double n = 0.0016732202503250907;
    const double e2 = 0.0066705397616;
    const double phi0 = 0.8552113334772214;
    const double phi = latitude * kDegreesToRadians;
    const double dLambda = longitude * kDegreesToRadians + 0.03490658503988659;

    const double sPhi = std::sin(phi);
    const double cPhi = std::cos(phi);
    const double tPhi = std::tan(phi);
    const double t2 = tPhi * tPhi;
    const double nu = aF0 / std::sqrt(1.0 - e2 * sPhi * sPhi);
    const double rho = nu * (1.0 - e2) / (1.0 - e2 * sPhi * sPhi);
    const double eta2 = nu / rho - 1.0;
    const double m = Marc(bF0, n, phi0, phi);

    const double easting = 400000.0 + nu * cPhi * dLambda
        + (nu / 6.0) * std::pow(cPhi, 3) * (nu / rho - t2) * std::pow(dLambda, 3)
        + (nu / 120.0) * std::pow(cPhi, 5) * (5.0 - 18.0 * t2 + t2 * t2 + 14.0 * eta2 - 58.0 * t2 * eta2)
            * std::pow(dLambda, 5);
    const double northing = m - 100000.0 + (nu / 2.0) * sPhi * cPhi * dLambda * dLambda
        + (nu / 24.0) * sPhi * std::pow(cPhi, 3) * (5.0 - t2 + 9.0 * eta2) * std::pow(dLambda, 4)
        + (nu / 720.0) * sPhi * std::pow(cPhi, 5) * (61.0 - 58.0 * t2 + t2 * t2) * std::pow(dLambda, 6);

    m_easting = roundHalfUp(easting);
    m_northing = roundHalfUp(northing);
    NE2NGR(m_easting, m_northing);
}

double GPSPosition::Marc(double bF0, double n, double phi0, double phi)
{
    const double d = phi - phi0;
    const double u = phi + phi0;
    const double n2 = n * n;
    const double n3 = n2 * n;
    return bF0
        * ((1.0 + n + 1.25 * n2 + 1.25 * n3) * d
            - (3.0 * n + 3.0 * n2 + 2.625 * n3) * std::sin(d) * std::cos(u)
            + (1.875 * n2 + 1.875 * n3) * std::sin(2.0 * d) * std::cos(2.0 * u)
            - 1.4583333333333333 * n3 * std::sin(3.0 * d) * std::cos(3.0 * u));
}

void GPSPosition::NE2NGR(double easting, double northing)
{
    // The 500 km square; the letter I is never used.
    double k = std::floor(easting / 500000.0) - 5.0 * std::floor(northing / 500000.0) + 17.0;
    if (k > 7.5)
        k += 1.0;
    const QChar first(QLatin1Char('A').unicode() + static_cast<int>(k));
    // The 100 km square inside it.
    int k2 = (static_cast<int>(std::floor(easting / 100000.0)) % 5)
        - 5 * (static_cast<int>(std::floor(northing / 100000.0)) % 5) + 20;
    if (k2 > 7)
        k2 += 1;
    const QChar second(QLatin1Char('A').unicode() + k2);

    const QString e = QString::number(static_cast<qint64>(easting));
    const QString nText = QString::number(static_cast<qint64>(northing));
    m_gridReference
        = QString(first) + second + QLatin1Char(' ') + e.right(5) + QLatin1Char(' ') + nText.right(5);
}
