#pragma once

#include "utilities/Exception.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

namespace nquarex::model {

namespace detail {
// Logs the failed index check of Point3::operator[] through the error
// protocol and throws std::out_of_range; kept out of line so that the header
// stays light.
[[noreturn]] void throwPoint3IndexFailure(const char* function, int index);
} // namespace detail

// A point or vector of the model: x east, y north, z up (elevation), stored
// contiguously in this order. Instantiated with double throughout the model
// and with float by the corner-point volume. Orientation angles come in
// degrees where stated; azimuths run clockwise from north (+y) in [0, 360).
template<class T>
class Point3
{
public:
    using value_type = T;

    Point3() = default;
    Point3(T x, T y)
        : m_v {x, y, T(0)}
    {
    }
    Point3(T x, T y, T z)
        : m_v {x, y, z}
    {
    }
    Point3(const Point3& other) = default;
    Point3& operator=(const Point3& other) = default;

    // The marker for "no point": the largest finite value in all three
    // components. The reference stays valid for the life of the process.
    static const Point3& null()
    {
        static const Point3 s_null(
            std::numeric_limits<T>::max(), std::numeric_limits<T>::max(), std::numeric_limits<T>::max());
        return s_null;
    }
    static const Point3& up()
    {
        static const Point3 s_up(T(0), T(0), T(1));
        return s_up;
    }

    T x() const { return m_v[0]; }
    T y() const { return m_v[1]; }
    T z() const { return m_v[2]; }
    void set(T x, T y, T z)
    {
        m_v[0] = x;
        m_v[1] = y;
        m_v[2] = z;
    }
    void setX(T x) { m_v[0] = x; }
    void setY(T y) { m_v[1] = y; }
    void setZ(T z) { m_v[2] = z; }
    const T* data() const { return m_v; }
    T* data() { return m_v; }

    // Component 0, 1 or 2; any other index logs a failed consistency check
    // and gives component 0.
    // An index outside 0..2 is logged and throws std::out_of_range: handing
    // back x instead would let a caller read or overwrite the wrong value.
    const T& operator[](int i) const
    {
        if (i < 0 || i > 2)
            detail::throwPoint3IndexFailure(__PRETTY_FUNCTION__, i);
        return m_v[i];
    }
    T& operator[](int i)
    {
        if (i < 0 || i > 2)
            detail::throwPoint3IndexFailure(__PRETTY_FUNCTION__, i);
        return m_v[i];
    }

    // Exact comparison; a NaN component makes points unequal.
    bool operator==(const Point3& p) const
    {
        return m_v[0] == p.m_v[0] && m_v[1] == p.m_v[1] && m_v[2] == p.m_v[2];
    }
    bool operator!=(const Point3& p) const { return !(*this == p); }
    // Lexicographic on (x, y, z).
    bool operator<(const Point3& p) const
    {
        if (m_v[0] != p.m_v[0])
            return m_v[0] < p.m_v[0];
        if (m_v[1] != p.m_v[1])
            return m_v[1] < p.m_v[1];
        return m_v[2] < p.m_v[2];
    }
    bool operator<=(const Point3& p) const { return *this < p || *this == p; }
    bool operator>(const Point3& p) const { return !(*this <= p); }
    bool operator>=(const Point3& p) const { return !(*this < p); }

    Point3 operator+(const Point3& p) const
    {
        return Point3(m_v[0] + p.m_v[0], m_v[1] + p.m_v[1], m_v[2] + p.m_v[2]);
    }
    Point3 operator-(const Point3& p) const
    {
        return Point3(m_v[0] - p.m_v[0], m_v[1] - p.m_v[1], m_v[2] - p.m_v[2]);
    }
    Point3 operator-() const { return Point3(-m_v[0], -m_v[1], -m_v[2]); }
    Point3& operator+=(const Point3& p)
    {
        m_v[0] += p.m_v[0];
        m_v[1] += p.m_v[1];
        m_v[2] += p.m_v[2];
        return *this;
    }
    Point3& operator-=(const Point3& p)
    {
        m_v[0] -= p.m_v[0];
        m_v[1] -= p.m_v[1];
        m_v[2] -= p.m_v[2];
        return *this;
    }
    Point3 operator*(double s) const { return Point3(T(m_v[0] * s), T(m_v[1] * s), T(m_v[2] * s)); }
    Point3& operator*=(double s)
    {
        m_v[0] = T(m_v[0] * s);
        m_v[1] = T(m_v[1] * s);
        m_v[2] = T(m_v[2] * s);
        return *this;
    }
    // Divides without any check.
    // Checked like operator/: a divisor below 1e-6 in magnitude throws and
    // leaves the point as it was, instead of filling it with infinities.
    Point3& operator/=(double s)
    {
        if (std::fabs(s) < 1e-6)
            throw nquarex::Exception(
                0, "Point3<N>.operator /= (divisor); division by zero exception", "Point3", 0);
        m_v[0] = T(m_v[0] / s);
        m_v[1] = T(m_v[1] / s);
        m_v[2] = T(m_v[2] / s);
        return *this;
    }
    // Throws nquarex::Exception for a divisor below 1e-6 in magnitude.
    Point3 operator/(double s) const
    {
        if (std::fabs(s) < 1e-6)
            throw nquarex::Exception(
                0, "Point3<N>.operator / (divisor); division by zero exception", "Point3", 0);
        return Point3(T(m_v[0] / s), T(m_v[1] / s), T(m_v[2] / s));
    }

    T dotProduct(const Point3& p) const { return m_v[0] * p.m_v[0] + m_v[1] * p.m_v[1] + m_v[2] * p.m_v[2]; }
    T operator*(const Point3& p) const { return dotProduct(p); }
    // this x p
    Point3 crossProduct(const Point3& p) const
    {
        return Point3(m_v[1] * p.m_v[2] - m_v[2] * p.m_v[1], m_v[2] * p.m_v[0] - m_v[0] * p.m_v[2],
            m_v[0] * p.m_v[1] - m_v[1] * p.m_v[0]);
    }
    Point3 operator^(const Point3& p) const { return crossProduct(p); }
    void multiplyComponents(const Point3& p, Point3& out) const
    {
        out.set(m_v[0] * p.m_v[0], m_v[1] * p.m_v[1], m_v[2] * p.m_v[2]);
    }

    T length2() const { return dotProduct(*this); }
    T length() const { return T(std::sqrt(double(length2()))); }
    T norm() const { return length(); }
    // 0 when the points agree within 1e-6 in every component.
    T distance_between(const Point3& p) const
    {
        if (samePoint(p, 1e-6))
            return T(0);
        return (*this - p).length();
    }
    T distance_squared_between(const Point3& p) const { return (*this - p).length2(); }
    // Distance in x and y only.
    T mapDistance(const Point3& p) const
    {
        const double dx = double(m_v[0]) - p.m_v[0];
        const double dy = double(m_v[1]) - p.m_v[1];
        return T(std::sqrt(dx * dx + dy * dy));
    }

    // Makes this a unit vector and returns its former length; a vector not
    // longer than eps becomes (0, 0, 0) and 0 is returned.
    T normalise(double eps = 1e-6)
    {
        const T l = length();
        if (!(l > eps)) {
            set(T(0), T(0), T(0));
            return T(0);
        }
        m_v[0] /= l;
        m_v[1] /= l;
        m_v[2] /= l;
        cleanNormal();
        return l;
    }
    // Divides by the given length l when it exceeds eps, else sets (0, 0, 0).
    void normalise(T l, double eps)
    {
        if (l > eps) {
            m_v[0] /= l;
            m_v[1] /= l;
            m_v[2] /= l;
            cleanNormal();
        } else {
            set(T(0), T(0), T(0));
        }
    }
    // Snaps a unit vector that has reached an axis onto that axis exactly.
    void cleanNormal()
    {
        if (m_v[0] >= T(1))
            set(T(1), T(0), T(0));
        else if (m_v[1] >= T(1))
            set(T(0), T(1), T(0));
        else if (m_v[2] >= T(1))
            set(T(0), T(0), T(1));
        else if (m_v[0] <= T(-1))
            set(T(-1), T(0), T(0));
        else if (m_v[1] <= T(-1))
            set(T(0), T(-1), T(0));
        else if (m_v[2] <= T(-1))
            set(T(0), T(0), T(-1));
    }

    bool isUnitLength(double tol) const { return tol > std::fabs(double(length()) - 1.0); }
    bool isZeroPoint(double tol) const
    {
        return std::fabs(double(m_v[0])) <= tol && std::fabs(double(m_v[1])) <= tol
            && std::fabs(double(m_v[2])) <= tol;
    }
    bool samePoint(const Point3& p, double tol) const
    {
        return std::fabs(double(m_v[0]) - p.m_v[0]) <= tol && std::fabs(double(m_v[1]) - p.m_v[1]) <= tol
            && std::fabs(double(m_v[2]) - p.m_v[2]) <= tol;
    }
    bool equal(const Point3& p, double tol) const { return samePoint(p, tol); }
    bool equalXY(const Point3& p, double tol) const
    {
        return std::fabs(double(m_v[0]) - p.m_v[0]) <= tol && std::fabs(double(m_v[1]) - p.m_v[1]) <= tol;
    }
    // A one-sided test on the magnitudes: |this_i| - |p_i| < tol for all i.
    bool sameAbsolutePoint(const Point3& p, double tol) const
    {
        for (int i = 0; i < 3; ++i) {
            if (!(std::fabs(double(m_v[i])) - std::fabs(double(p.m_v[i])) < tol))
                return false;
        }
        return true;
    }
    // All three components finite.
    bool valid() const { return std::isfinite(m_v[0]) && std::isfinite(m_v[1]) && std::isfinite(m_v[2]); }

    // -1 when either vector is not longer than 1e-6.
    double cosineBetween(const Point3& p) const
    {
        const double l1 = length();
        const double l2 = p.length();
        if (l1 <= 1e-6 || l2 <= 1e-6)
            return -1.0;
        return double(dotProduct(p)) / (l1 * l2);
    }
    // In radians, in [0, pi].
    double angleBetween(const Point3& p) const;
    // Parallel or antiparallel: tol >= ||dot| - 1| of the unit vectors.
    bool isParallel(const Point3& p, double tol) const
    {
        Point3 a(*this);
        Point3 b(p);
        a.normalise(1e-6);
        b.normalise(1e-6);
        return tol >= std::fabs(std::fabs(double(a.dotProduct(b))) - 1.0);
    }
    bool isAntiParallel(const Point3& p, double tol) const
    {
        if (!isParallel(p, tol))
            return false;
        Point3 a(*this);
        Point3 b(p);
        a.normalise(1e-6);
        b.normalise(1e-6);
        for (int i = 0; i < 3; ++i) {
            const double ai = a.m_v[i];
            const double bi = b.m_v[i];
            const bool sameSign = (ai > 0 && bi > 0) || (ai < 0 && bi < 0);
            if (tol < std::fabs(ai) && tol < std::fabs(bi)
                && (sameSign || tol < std::fabs(bi) - std::fabs(ai)))
                return false;
        }
        return true;
    }
    // tol > |dot|, without normalisation.
    bool isOrthogonal(const Point3& p, double tol) const { return tol > std::fabs(double(dotProduct(p))); }

    bool directionCosines(T& l, T& m, T& n, double tol) const
    {
        const T len = length();
        if (!(tol < len))
            return false;
        l = m_v[0] / len;
        m = m_v[1] / len;
        n = m_v[2] / len;
        return true;
    }
    // The cosines of the angles between this vector and a, b and c.
    bool directionCosines(
        const Point3& a, const Point3& b, const Point3& c, T& l, T& m, T& n, double tol) const
    {
        const double len = length();
        const double la = len * a.length();
        const double lb = len * b.length();
        const double lc = len * c.length();
        if (!(tol < la && tol < lb && tol < lc))
            return false;
        l = T(dotProduct(a) / la);
        m = T(dotProduct(b) / lb);
        n = T(dotProduct(c) / lc);
        return true;
    }

    // this + unit(dir) * dist
    Point3 pointAlongVector(const Point3& dir, double dist) const
    {
        Point3 d(dir);
        d.normalise(1e-6);
        return *this + d * dist;
    }
    // Scaled per component about origin; about (0, 0, 0) when the origin is
    // the null point.
    Point3 scaledPoint(double sx, double sy, double sz, const Point3& origin = null()) const
    {
        if (origin == null())
            return Point3(T(m_v[0] * sx), T(m_v[1] * sy), T(m_v[2] * sz));
        const Point3 d = *this - origin;
        return origin + Point3(T(d.m_v[0] * sx), T(d.m_v[1] * sy), T(d.m_v[2] * sz));
    }
    bool isPointOnInfiniteStraightLine(const Point3& a, const Point3& b, double tol) const
    {
        if (samePoint(a, tol) || samePoint(b, tol))
            return true;
        Point3 d1 = b - a;
        Point3 d2 = *this - a;
        d1.normalise(1e-6);
        d2.normalise(1e-6);
        for (int i = 0; i < 3; ++i) {
            if (!(std::fabs(double(d1.m_v[i])) - std::fabs(double(d2.m_v[i])) < tol))
                return false;
        }
        return true;
    }
    bool isPointOnPlane(const Point3& a, const Point3& b, const Point3& c, double tol) const
    {
        Point3 e1 = b - a;
        Point3 e2 = c - a;
        Point3 e3 = *this - a;
        e1.normalise(1e-6);
        e2.normalise(1e-6);
        e3.normalise(1e-6);
        const Point3 n = e1.crossProduct(e2);
        Point3 u = e1;
        if (std::fabs(double(e1.m_v[0])) - std::fabs(double(e3.m_v[0])) < 1e-6
            && std::fabs(double(e1.m_v[1])) - std::fabs(double(e3.m_v[1])) < 1e-6
            && std::fabs(double(e1.m_v[2])) - std::fabs(double(e3.m_v[2])) < 1e-6)
            u = e2;
        const Point3 m = e3.crossProduct(u);
        for (int i = 0; i < 3; ++i) {
            if (!(tol > std::fabs(double(n.m_v[i])) - std::fabs(double(m.m_v[i]))))
                return false;
        }
        return true;
    }
    // Turns the point about the z axis by angle radians (clockwise seen from
    // above for a positive angle).
    void rotateAroundZAxis(double angle)
    {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const double x = m_v[0];
        const double y = m_v[1];
        m_v[0] = T(c * x + s * y);
        m_v[1] = T(-s * x + c * y);
    }

    // Orientation of this vector. rotation() is the mathematical angle of
    // the xy projection in radians; rotationDegrees() the same in degrees.
    double rotation() const;
    double rotationDegrees() const;
    // Dip direction (degrees) of the plane whose normal this is.
    double planeAzimuth() const;
    double planeAzimuth1() const { return planeAzimuth(); }
    // Dip (degrees, 0 to 180) of the plane whose normal this is.
    double planeDip() const;
    double planeDip1() const { return planeDip(); }
    double planeStrike() const;
    // Angle from the vertical in radians.
    double tilt() const;
    // Azimuth (degrees) and plunge (degrees, positive downwards) of the vector.
    double vectorAzimuth() const;
    double vectorDip() const;
    // (dip, azimuth) in degrees with the dip made non-negative.
    std::pair<double, double> positiveVectorDipAzimuth() const;
    std::pair<double, double> positivePlaneDipAzimuth() const;
    // Makes this the unit normal of the plane of that azimuth and dip (degrees).
    void setPlaneNormalWithAzimDip(double azimuth, double dip);
    void setVectorAzimuthPlunge(double azimuth, double plunge)
    {
        setPlaneNormalWithAzimDip(azimuth, plunge + 90.0);
    }

private:
    T m_v[3] = {T(0), T(0), T(0)};
};

namespace detail {
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kPi = 3.14159265358979323846;
double clampedAcos(double x);

inline double wrapDegrees(double a)
{
    if (a < 0.0)
        a += 360.0;
    else if (a >= 360.0)
        a -= 360.0;
    return a;
}
} // namespace detail

template<class T>
double Point3<T>::angleBetween(const Point3& p) const
{
    return detail::clampedAcos(cosineBetween(p));
}

template<class T>
double Point3<T>::rotation() const
{
    const double x = m_v[0];
    const double y = m_v[1];
    if (x == 0.0)
        return y < 0.0 ? -detail::kPi / 2.0 : detail::kPi / 2.0;
    if (y != 0.0)
        return std::atan2(y, x);
    return x < 0.0 ? detail::kPi : 0.0;
}

template<class T>
double Point3<T>::rotationDegrees() const
{
    const double x = m_v[0];
    const double y = m_v[1];
    if (x == 0.0)
        return y < 0.0 ? -90.0 : 90.0;
    if (y != 0.0)
        return std::atan2(y, x) * detail::kRadiansToDegrees;
    return x < 0.0 ? 180.0 : 0.0;
}

template<class T>
double Point3<T>::planeAzimuth() const
{
    if (m_v[0] == T(0) && m_v[1] == T(0))
        return m_v[2] < T(0) ? 180.0 : 0.0;
    const double base = m_v[2] >= T(0) ? 90.0 : 270.0;
    return detail::wrapDegrees(base - rotationDegrees());
}

template<class T>
double Point3<T>::planeDip() const
{
    const double x = m_v[0];
    const double y = m_v[1];
    const double z = m_v[2];
    if (z > 0.0)
        return std::fabs(std::atan2(std::sqrt(x * x + y * y), z) * detail::kRadiansToDegrees);
    const double h = x * x + y * y;
    const double angle = (h == 0.0 && z == 0.0) ? 0.0 : std::atan2(std::sqrt(h), z);
    return std::fabs(180.0 - angle * detail::kRadiansToDegrees);
}

template<class T>
double Point3<T>::planeStrike() const
{
    if (m_v[0] == T(0) && m_v[1] == T(0))
        return m_v[2] < T(0) ? 180.0 : 0.0;
    const double s = m_v[2] >= T(0) ? -rotationDegrees() : 180.0 - rotationDegrees();
    return detail::wrapDegrees(s);
}

template<class T>
double Point3<T>::tilt() const
{
    const double x = m_v[0];
    const double y = m_v[1];
    const double z = m_v[2];
    if (x == 0.0 && y == 0.0 && z == 0.0)
        return 0.0;
    return std::atan2(std::sqrt(x * x + y * y), z);
}

template<class T>
double Point3<T>::vectorAzimuth() const
{
    const double x = m_v[0];
    const double y = m_v[1];
    if (x != 0.0) {
        if (y == 0.0)
            return x < 0.0 ? 270.0 : 90.0;
        return detail::wrapDegrees(90.0 - std::atan2(y, x) * detail::kRadiansToDegrees);
    }
    return y < 0.0 ? 180.0 : 0.0;
}

template<class T>
double Point3<T>::vectorDip() const
{
    const double x = m_v[0];
    const double y = m_v[1];
    const double z = m_v[2];
    if (z == 0.0)
        return 0.0;
    if (x == 0.0 && y == 0.0)
        return z > 0.0 ? -90.0 : 90.0;
    return std::atan2(std::sqrt(x * x + y * y), z) * detail::kRadiansToDegrees - 90.0;
}

template<class T>
std::pair<double, double> Point3<T>::positiveVectorDipAzimuth() const
{
    double dip = vectorDip();
    double azimuth = vectorAzimuth();
    if (dip < 0.0) {
        dip = -dip;
        azimuth += 180.0;
        if (azimuth >= 360.0)
            azimuth -= 360.0;
    }
    return {dip, azimuth};
}

template<class T>
std::pair<double, double> Point3<T>::positivePlaneDipAzimuth() const
{
    double dip = planeDip();
    double azimuth = planeAzimuth();
    if (dip < 0.0) {
        dip = -dip;
        azimuth += 180.0;
        if (azimuth >= 360.0)
            azimuth -= 360.0;
    }
    return {dip, azimuth};
}

template<class T>
void Point3<T>::setPlaneNormalWithAzimDip(double azimuth, double dip)
{
    double c;
    double d;
    if (dip == 90.0) {
        c = 0.0;
        d = 1.0;
    } else if (dip == -90.0) {
        c = 0.0;
        d = -1.0;
    } else if (dip == 0.0) {
        c = 1.0;
        d = 0.0;
    } else if (dip == 180.0) {
        c = -1.0;
        d = 0.0;
    } else {
        const double r = dip * detail::kPi / 180.0;
        c = std::cos(r);
        d = std::sin(r);
        if (!(dip > 0.0)) {
            c = -c;
            d = -d;
        }
    }
    double e;
    double f;
    if (azimuth == 0.0) {
        e = 0.0;
        f = 1.0;
    } else if (azimuth == 90.0) {
        e = 1.0;
        f = 0.0;
    } else if (azimuth == 180.0) {
        e = 0.0;
        f = -1.0;
    } else if (azimuth == 270.0) {
        e = -1.0;
        f = 0.0;
    } else {
        const double r = azimuth * detail::kPi / 180.0;
        e = std::sin(r);
        f = std::cos(r);
    }
    set(T(e * d), T(f * d), T(c));
}

template<class T>
std::ostream& operator<<(std::ostream& out, const Point3<T>& p)
{
    return out << '(' << p.x() << ", " << p.y() << ", " << p.z() << ')';
}

} // namespace nquarex::model
