#pragma once

#include <iosfwd>

class gdfVertex;
class gdfSpherical;
class gdfTransMatrix;

// A 4-component vector: a homogeneous point or a row of a gdfTransMatrix.
class gdfTuple_4
{
public:
    constexpr gdfTuple_4() = default;
    constexpr gdfTuple_4(double a, double b, double c, double d)
        : m_a(a)
        , m_b(b)
        , m_c(c)
        , m_d(d)
    {
    }

    void setTuple4(double a, double b, double c, double d)
    {
        m_a = a;
        m_b = b;
        m_c = c;
        m_d = d;
    }
    // (v.x, v.y, v.z, d)
    void setTuple4(const gdfVertex& v, double d);
    // The Cartesian form of s with d appended.
    void setTuple4(const gdfSpherical& s, double d);

    double a() const { return m_a; }
    double b() const { return m_b; }
    double c() const { return m_c; }
    double d() const { return m_d; }
    double& a() { return m_a; }
    double& b() { return m_b; }
    double& c() { return m_c; }
    double& d() { return m_d; }

    void free() { setTuple4(0.0, 0.0, 0.0, 0.0); }

    double length2() const { return m_a * m_a + m_b * m_b + m_c * m_c + m_d * m_d; }
    double length() const;

    gdfTuple_4 operator+(const gdfTuple_4& o) const
    {
        return {m_a + o.m_a, m_b + o.m_b, m_c + o.m_c, m_d + o.m_d};
    }
    gdfTuple_4 operator-(const gdfTuple_4& o) const
    {
        return {m_a - o.m_a, m_b - o.m_b, m_c - o.m_c, m_d - o.m_d};
    }
    gdfTuple_4 operator-() const { return {-m_a, -m_b, -m_c, -m_d}; }
    gdfTuple_4& operator+=(const gdfTuple_4& o) { return *this = *this + o; }
    gdfTuple_4& operator-=(const gdfTuple_4& o) { return *this = *this - o; }

    // The row vector times M.
    gdfTuple_4 operator*(const gdfTransMatrix& m) const;
    gdfTuple_4& operator*=(const gdfTransMatrix& m);

private:
    double m_a = 0.0;
    double m_b = 0.0;
    double m_c = 0.0;
    double m_d = 0.0;
};

// Writes "[" then the four values in fixed notation, precision 3, width 12,
// separated by ", ", then "]". The form is for reading by people: operator>>
// expects four bare numbers and cannot read it back.
std::ostream& operator<<(std::ostream& os, const gdfTuple_4& t);
std::istream& operator>>(std::istream& is, gdfTuple_4& t);
