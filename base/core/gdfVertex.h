#pragma once

#include <cmath>
#include <cstddef>
#include <iosfwd>
#include <type_traits>

class gdfTransMatrix;
class gdfTriMatrix;

// Conversion factors and the length below which a vector counts as zero.
extern const double GDF_RADIANStoDEGREES;
extern const double GDF_DEGREEStoRADIANS;
extern const double GDF_2PI;
extern const double GDF_EXACTNESS_LIMIT;

// The system's 3D point and vector: x east, y north, z up.
//
// Besides arithmetic it carries the geological orientation conventions:
// compass azimuths and strikes in degrees clockwise from +y, strikes by the
// right-hand rule, plunges positive downwards, an upward plane normal has
// z > 0. The geology-named members work in degrees; rotation(), tilt() and
// rotateAroundZAxis() work in radians. A plain value: no heap, no virtuals.
class gdfVertex
{
public:
    constexpr gdfVertex() = default;
    constexpr gdfVertex(double x, double y, double z)
        : m_x(x)
        , m_y(y)
        , m_z(z)
    {
    }
    constexpr gdfVertex(double x, double y)
        : m_x(x)
        , m_y(y)
    {
    }
    // Integer coordinates, converted to doubles. A template, so that a call
    // mixing doubles and integer literals still picks the double form.
    template<typename I, typename J, typename K,
        typename = std::enable_if_t<std::is_integral_v<I> && std::is_integral_v<J> && std::is_integral_v<K>>>
    constexpr gdfVertex(I x, J y, K z)
        : m_x(double(x))
        , m_y(double(y))
        , m_z(double(z))
    {
    }
    gdfVertex(const gdfVertex&) = default;
    explicit gdfVertex(const gdfVertex* other)
        : gdfVertex(*other)
    {
    }

    gdfVertex& operator=(const gdfVertex&) = default;
    gdfVertex& operator=(const gdfVertex* other)
    {
        if (other != this)
            *this = *other;
        return *this;
    }

    void setVertex(double x, double y, double z)
    {
        m_x = x;
        m_y = y;
        m_z = z;
    }
    template<typename I, typename J, typename K,
        typename = std::enable_if_t<std::is_integral_v<I> && std::is_integral_v<J> && std::is_integral_v<K>>>
    void setVertex(I x, J y, K z)
    {
        setVertex(double(x), double(y), double(z));
    }
    void setVertex(const gdfVertex& other)
    {
        if (&other != this)
            *this = other;
    }
    // Sets x and y and puts the point on z = 0.
    void setVertex(double x, double y) { setVertex(x, y, 0.0); }

    void offset(const gdfVertex& d) { *this += d; }
    void offset(const gdfVertex* d) { *this += *d; }
    // Adds the argument componentwise, exactly like offset(); callers rely on
    // this accumulating behaviour, so it does not replace the coordinates.
    void copy(const gdfVertex& d) { *this += d; }
    void copy(const gdfVertex* d) { *this += *d; }

    double x() const { return m_x; }
    double y() const { return m_y; }
    double z() const { return m_z; }
    double& x() { return m_x; }
    double& y() { return m_y; }
    double& z() { return m_z; }
    double getX() const { return m_x; }
    double getY() const { return m_y; }
    double getZ() const { return m_z; }
    double& getX() { return m_x; }
    double& getY() { return m_y; }
    double& getZ() { return m_z; }

    // 0, 1, 2 give x, y, z; any other index throws std::out_of_range.
    double operator[](std::size_t i) const;
    double& operator[](std::size_t i);

    gdfVertex operator+(const gdfVertex& o) const { return {m_x + o.m_x, m_y + o.m_y, m_z + o.m_z}; }
    gdfVertex operator-(const gdfVertex& o) const { return {m_x - o.m_x, m_y - o.m_y, m_z - o.m_z}; }
    gdfVertex operator-() const { return {-m_x, -m_y, -m_z}; }
    gdfVertex operator*(double s) const { return {m_x * s, m_y * s, m_z * s}; }
    gdfVertex operator/(double s) const { return {m_x / s, m_y / s, m_z / s}; }
    gdfVertex& operator+=(const gdfVertex& o)
    {
        m_x += o.m_x;
        m_y += o.m_y;
        m_z += o.m_z;
        return *this;
    }
    gdfVertex& operator-=(const gdfVertex& o)
    {
        m_x -= o.m_x;
        m_y -= o.m_y;
        m_z -= o.m_z;
        return *this;
    }
    gdfVertex& operator*=(double s)
    {
        m_x *= s;
        m_y *= s;
        m_z *= s;
        return *this;
    }
    gdfVertex& operator/=(double s)
    {
        m_x /= s;
        m_y /= s;
        m_z /= s;
        return *this;
    }

    // Dot product.
    double operator*(const gdfVertex& o) const { return dotProduct(o); }
    double dotProduct(const gdfVertex& o) const { return m_x * o.m_x + m_y * o.m_y + m_z * o.m_z; }
    // Cross product this × o.
    gdfVertex operator^(const gdfVertex& o) const
    {
        return {m_y * o.m_z - m_z * o.m_y, m_z * o.m_x - m_x * o.m_z, m_x * o.m_y - m_y * o.m_x};
    }
    gdfVertex& operator^=(const gdfVertex& o) { return *this = *this ^ o; }

    // Points are row vectors multiplied on the left: p' = (x, y, z, 1)·M.
    // operator* divides by the homogeneous w, operator% does not (affine use).
    gdfVertex operator*(const gdfTransMatrix& m) const;
    gdfVertex operator%(const gdfTransMatrix& m) const;
    gdfVertex& operator*=(const gdfTransMatrix& m);
    gdfVertex& operator%=(const gdfTransMatrix& m);
    gdfVertex operator*(const gdfTriMatrix& m) const;
    gdfVertex& operator*=(const gdfTriMatrix& m);

    // Exact comparisons; the ordering is lexicographic on x, y, z.
    bool operator==(const gdfVertex& o) const { return m_x == o.m_x && m_y == o.m_y && m_z == o.m_z; }
    bool operator!=(const gdfVertex& o) const { return !(*this == o); }
    bool operator<(const gdfVertex& o) const;
    bool operator<=(const gdfVertex& o) const { return *this < o || *this == o; }
    bool operator>(const gdfVertex& o) const { return o < *this; }
    bool operator>=(const gdfVertex& o) const { return o < *this || *this == o; }

    // Nearness with a strict bound per coordinate: -tol < other - this < tol.
    bool equal(const gdfVertex& other, double tol) const
    {
        return near(other.m_x - m_x, tol) && near(other.m_y - m_y, tol) && near(other.m_z - m_z, tol);
    }
    bool equalXY(const gdfVertex& other, double tol) const
    {
        return near(other.m_x - m_x, tol) && near(other.m_y - m_y, tol);
    }
    bool equalZero(double tol) const { return near(m_x, tol) && near(m_y, tol) && near(m_z, tol); }
    // All three coordinates finite.
    bool valid() const { return std::isfinite(m_x) && std::isfinite(m_y) && std::isfinite(m_z); }

    double length2() const { return m_x * m_x + m_y * m_y + m_z * m_z; }
    double length() const { return std::sqrt(length2()); }
    double mapLength() const { return std::sqrt(m_x * m_x + m_y * m_y); }
    double distance2(const gdfVertex& o) const { return (o - *this).length2(); }
    double distance(const gdfVertex& o) const { return std::sqrt(distance2(o)); }
    double mapDistance2(const gdfVertex& o) const
    {
        const double dx = o.m_x - m_x;
        const double dy = o.m_y - m_y;
        return dx * dx + dy * dy;
    }
    double mapDistance(const gdfVertex& o) const { return std::sqrt(mapDistance2(o)); }
    double distanceXY2(const gdfVertex& o) const { return mapDistance2(o); }
    double distanceXY(const gdfVertex& o) const { return mapDistance(o); }

    // Scales to unit length; a vector no longer than GDF_EXACTNESS_LIMIT becomes (0, 0, 0).
    void normalise();
    // Snaps a unit vector that has reached an axis exactly onto it.
    void cleanNormal();

    double rotation() const; // radians, atan2(y, x) with the axis cases fixed
    double rotationDegrees() const; // the same in degrees
    double vectorAzimuth() const; // compass azimuth of the horizontal projection, [0, 360)
    double vectorDip() const; // plunge, positive downwards
    double tilt() const; // radians from +z
    double planeAzimuth() const; // dip direction of the plane whose normal this is
    double planeStrike() const; // right-hand-rule strike: dip direction − 90
    double planeDip() const;

    void setPlaneNormalWithAzimDip(double azimuthDegrees, double dipDegrees);
    void setPlaneNormalWithStrikeDip(double strikeDegrees, double dipDegrees);
    void setVectorAzimuthPlunge(double azimuthDegrees, double plungeDegrees);
    // A positive angle turns the vector clockwise seen from above.
    void rotateAroundZAxis(double angleRadians);

    // Builds an orthonormal frame around this vector; false for a zero vector,
    // in which case the three unit axes are returned.
    bool calculateOrthogonalAxis(gdfVertex& first, gdfVertex& second, gdfVertex& direction) const;

private:
    static bool near(double d, double tol) { return -tol < d && d < tol; }

    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
};

inline gdfVertex operator*(double s, const gdfVertex& v)
{
    return v * s;
}

// Inclusive zero test: -tol <= a <= tol.
inline bool gdfEqualZero(double a, double tol)
{
    return -tol <= a && a <= tol;
}
inline bool gdfEqualZero(const gdfVertex& v, double tol)
{
    return v.equalZero(tol);
}

// Fixed point, precision 10, width 12 per coordinate, one blank between, no newline.
std::ostream& operator<<(std::ostream& os, const gdfVertex& v);
std::istream& operator>>(std::istream& is, gdfVertex& v);

extern const gdfVertex ORIGIN;
extern const gdfVertex X_AXIS;
extern const gdfVertex Y_AXIS;
extern const gdfVertex Z_AXIS;
