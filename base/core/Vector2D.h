#pragma once

namespace rkx::rkUtils::rkGeo {

// A direction in the plane with components a (along x) and b (along y):
// point differences, corner angles and convexity in the 2D shape code.
// A plain value, separate from the position types.
class Vector2D
{
public:
    Vector2D() = default;
    Vector2D(double a, double b)
        : m_a(a)
        , m_b(b)
    {
    }
    Vector2D(const Vector2D&) = default;
    Vector2D& operator=(const Vector2D&) = default;

    double getA() const { return m_a; }
    double getB() const { return m_b; }
    void setA(double a) { m_a = a; }
    void setB(double b) { m_b = b; }

    Vector2D add(const Vector2D& other) const { return {m_a + other.m_a, m_b + other.m_b}; }
    Vector2D subtract(const Vector2D& other) const { return {m_a - other.m_a, m_b - other.m_b}; }
    Vector2D multiply(double s) const { return {s * m_a, s * m_b}; }
    double dotProduct(const Vector2D& other) const { return m_a * other.m_a + m_b * other.m_b; }
    // Positive when other turns anticlockwise from this vector.
    double crossProduct(const Vector2D& other) const { return m_a * other.m_b - m_b * other.m_a; }
    double length() const;
    double norm() const { return length(); }

    // The cosine of the angle to other; -1 when either vector is not longer
    // than 1e-6, so a degenerate vector counts as opposite.
    double cosineBetween(const Vector2D& other) const;
    // The unsigned angle to other in [0, pi] radians, or in degrees; pi (180)
    // when either vector is degenerate.
    double angleBetween(const Vector2D& other, const bool& inDegrees) const;

    static Vector2D average(const Vector2D& u, const Vector2D& v);
    static Vector2D average(const Vector2D& u, const Vector2D& v, const Vector2D& w);

    // True when the components agree in sign axis by axis, where magnitudes
    // below MathConstantsDouble::TOLERANCE count as zero on both sides. The
    // tolerance argument is not used; the constant always applies.
    bool sameDirection(const Vector2D& other, double tolerance) const;

private:
    double m_a = 0.0;
    double m_b = 0.0;
};

} // namespace rkx::rkUtils::rkGeo
