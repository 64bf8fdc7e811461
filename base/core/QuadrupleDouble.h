#pragma once

namespace rkx::rkUtils::rkMath {

// Four doubles P, Q, R, S; a plain value, all zero by default. Unlike the
// integer quadruple it has no comparison operators.
class QuadrupleDouble
{
public:
    QuadrupleDouble() = default;
    QuadrupleDouble(double p, double q, double r, double s)
        : m_p(p)
        , m_q(q)
        , m_r(r)
        , m_s(s)
    {
    }
    // Stores the values and sorts them: increasing when the flag is true,
    // decreasing when false.
    QuadrupleDouble(double p, double q, double r, double s, bool increasing);
    QuadrupleDouble(const QuadrupleDouble&) = default;
    QuadrupleDouble& operator=(const QuadrupleDouble&) = default;

    double& getP() { return m_p; }
    double& getQ() { return m_q; }
    double& getR() { return m_r; }
    double& getS() { return m_s; }
    const double& getP() const { return m_p; }
    const double& getQ() const { return m_q; }
    const double& getR() const { return m_r; }
    const double& getS() const { return m_s; }
    void setP(double p) { m_p = p; }
    void setQ(double q) { m_q = q; }
    void setR(double r) { m_r = r; }
    void setS(double s) { m_s = s; }
    void set(double p, double q, double r, double s);

    bool isSorted(bool increasing) const;
    void sort(bool increasing);

private:
    // Act on the referenced values.
    void sortIncreasing(double& p, double& q, double& r, double& s);
    void sortDecreasing(double& p, double& q, double& r, double& s);
    void swap(double& a, double& b);

    double m_p = 0.0;
    double m_q = 0.0;
    double m_r = 0.0;
    double m_s = 0.0;
};

} // namespace rkx::rkUtils::rkMath
