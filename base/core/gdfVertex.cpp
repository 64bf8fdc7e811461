#include "base/core/gdfVertex.h"

#include "base/core/gdfTransMatrix.h"
#include "base/core/gdfTriMatrix.h"

#include <iomanip>
#include <istream>
#include <ostream>
#include <stdexcept>

const double GDF_RADIANStoDEGREES = 57.29577951308232;
const double GDF_DEGREEStoRADIANS = 0.017453292519943295;
const double GDF_2PI = 6.283185307179586;
const double GDF_EXACTNESS_LIMIT = 1e-5;

const gdfVertex ORIGIN(0.0, 0.0, 0.0);
const gdfVertex X_AXIS(1.0, 0.0, 0.0);
const gdfVertex Y_AXIS(0.0, 1.0, 0.0);
const gdfVertex Z_AXIS(0.0, 0.0, 1.0);

namespace {

constexpr double kPi = 3.14159265358979323846;

// One folding step into [0, 360).
double foldDegrees(double a)
{
    if (a < 0.0)
        return a + 360.0;
    if (a >= 360.0)
        return a - 360.0;
    return a;
}

[[noreturn]] void throwIndex()
{
    throw std::out_of_range("out of range index in gdfVertex::operator[]");
}

} // namespace

double gdfVertex::operator[](std::size_t i) const
{
    switch (i) {
    case 0:
        return m_x;
    case 1:
        return m_y;
    case 2:
        return m_z;
    default:
        throwIndex();
    }
}

double& gdfVertex::operator[](std::size_t i)
{
    switch (i) {
    case 0:
        return m_x;
    case 1:
        return m_y;
    case 2:
        return m_z;
    default:
        throwIndex();
    }
}

gdfVertex gdfVertex::operator*(const gdfTransMatrix& m) const
{
    return m.preMultd(*this);
}
gdfVertex gdfVertex::operator%(const gdfTransMatrix& m) const
{
    return m.preMult(*this);
}
gdfVertex& gdfVertex::operator*=(const gdfTransMatrix& m)
{
    m.qPreMultD(*this);
    return *this;
}
gdfVertex& gdfVertex::operator%=(const gdfTransMatrix& m)
{
    m.qPreMult(*this);
    return *this;
}
gdfVertex gdfVertex::operator*(const gdfTriMatrix& m) const
{
    return m.preMult(*this);
}
gdfVertex& gdfVertex::operator*=(const gdfTriMatrix& m)
{
    return *this = m.preMult(*this);
}

bool gdfVertex::operator<(const gdfVertex& o) const
{
    if (m_x != o.m_x)
        return m_x < o.m_x;
    if (m_y != o.m_y)
        return m_y < o.m_y;
    return m_z < o.m_z;
}

void gdfVertex::normalise()
{
    const double d = length();
    if (-GDF_EXACTNESS_LIMIT <= d && d <= GDF_EXACTNESS_LIMIT) {
        setVertex(0.0, 0.0, 0.0);
        return;
    }
    m_x /= d;
    m_y /= d;
    m_z /= d;
    cleanNormal();
}

void gdfVertex::cleanNormal()
{
    if (m_x >= 1.0)
        *this = X_AXIS;
    else if (m_y >= 1.0)
        *this = Y_AXIS;
    else if (m_z >= 1.0)
        *this = Z_AXIS;
    else if (m_x <= -1.0)
        *this = -X_AXIS;
    else if (m_y <= -1.0)
        *this = -Y_AXIS;
    else if (m_z <= -1.0)
        *this = -Z_AXIS;
}

double gdfVertex::rotation() const
{
    if (m_x == 0.0)
        return m_y < 0.0 ? -kPi / 2.0 : kPi / 2.0;
    if (m_y == 0.0)
        return m_x < 0.0 ? kPi : 0.0;
    return std::atan2(m_y, m_x);
}

double gdfVertex::rotationDegrees() const
{
    if (m_x == 0.0)
        return m_y < 0.0 ? -90.0 : 90.0;
    if (m_y == 0.0)
        return m_x < 0.0 ? 180.0 : 0.0;
    return std::atan2(m_y, m_x) * GDF_RADIANStoDEGREES;
}

double gdfVertex::vectorAzimuth() const
{
    if (m_x == 0.0)
        return m_y < 0.0 ? 180.0 : 0.0;
    if (m_y == 0.0)
        return m_x < 0.0 ? 270.0 : 90.0;
    return foldDegrees(90.0 - std::atan2(m_y, m_x) * GDF_RADIANStoDEGREES);
}

double gdfVertex::vectorDip() const
{
    if (m_z == 0.0)
        return 0.0;
    if (m_x == 0.0 && m_y == 0.0)
        return m_z > 0.0 ? -90.0 : 90.0;
    return std::atan2(mapLength(), m_z) * GDF_RADIANStoDEGREES - 90.0;
}

double gdfVertex::tilt() const
{
    return std::atan2(mapLength(), m_z);
}

double gdfVertex::planeAzimuth() const
{
    if (m_x == 0.0 && m_y == 0.0)
        return m_z < 0.0 ? 180.0 : 0.0;
    return foldDegrees((m_z >= 0.0 ? 90.0 : 270.0) - rotationDegrees());
}

double gdfVertex::planeStrike() const
{
    if (m_x == 0.0 && m_y == 0.0)
        return m_z < 0.0 ? 180.0 : 0.0;
    return foldDegrees((m_z >= 0.0 ? 0.0 : 180.0) - rotationDegrees());
}

double gdfVertex::planeDip() const
{
    const bool zero = m_x == 0.0 && m_y == 0.0 && m_z == 0.0;
    const double fromVertical = zero ? 0.0 : std::atan2(mapLength(), m_z) * GDF_RADIANStoDEGREES;
    const double dip = m_z > 0.0 ? fromVertical : 180.0 - fromVertical;
    return std::fabs(dip);
}

void gdfVertex::setPlaneNormalWithAzimDip(double azimuthDegrees, double dipDegrees)
{
    const double az = azimuthDegrees * GDF_DEGREEStoRADIANS;
    const double dip = dipDegrees * GDF_DEGREEStoRADIANS;
    setVertex(std::sin(az) * std::sin(dip), std::cos(az) * std::sin(dip), std::cos(dip));
}

void gdfVertex::setPlaneNormalWithStrikeDip(double strikeDegrees, double dipDegrees)
{
    const double s = strikeDegrees * GDF_DEGREEStoRADIANS;
    const double dip = dipDegrees * GDF_DEGREEStoRADIANS;
    setVertex(std::cos(s) * std::sin(dip), -std::sin(s) * std::sin(dip), std::cos(dip));
}

void gdfVertex::setVectorAzimuthPlunge(double azimuthDegrees, double plungeDegrees)
{
    setPlaneNormalWithAzimDip(azimuthDegrees, plungeDegrees + 90.0);
}

void gdfVertex::rotateAroundZAxis(double angleRadians)
{
    const double c = std::cos(angleRadians);
    const double s = std::sin(angleRadians);
    const double x = m_x * c + m_y * s;
    const double y = -m_x * s + m_y * c;
    m_x = x;
    m_y = y;
}

bool gdfVertex::calculateOrthogonalAxis(gdfVertex& first, gdfVertex& second, gdfVertex& direction) const
{
    const double len = length();
    if (-GDF_EXACTNESS_LIMIT <= len && len <= GDF_EXACTNESS_LIMIT) {
        first = X_AXIS;
        second = Y_AXIS;
        direction = Z_AXIS;
        return false;
    }
    direction = *this / len; // direction may be this very object
    if (direction == X_AXIS) {
        first = Y_AXIS;
        second = Z_AXIS;
        return true;
    }
    if (direction == Y_AXIS) {
        first = X_AXIS;
        second = Z_AXIS;
        return true;
    }
    if (direction == Z_AXIS) {
        first = X_AXIS;
        second = Y_AXIS;
        return true;
    }
    const gdfVertex c1 = X_AXIS ^ direction;
    const gdfVertex c2 = Y_AXIS ^ direction;
    const gdfVertex& k = c1.length2() >= c2.length2() ? c1 : c2;
    first = direction ^ k;
    first.normalise();
    second = direction ^ first;
    second.normalise();
    return true;
}

std::ostream& operator<<(std::ostream& os, const gdfVertex& v)
{
    os.setf(std::ios::fixed, std::ios::floatfield);
    os << std::setprecision(10) << std::setw(12) << v.x() << ' ' << std::setw(12) << v.y() << ' '
       << std::setw(12) << v.z();
    return os;
}

std::istream& operator>>(std::istream& is, gdfVertex& v)
{
    return is >> v.x() >> v.y() >> v.z();
}
