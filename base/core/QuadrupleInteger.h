#pragma once

namespace rkx::rkUtils::rkMath {

// Four indices P, Q, R, S: the corners of a tetrahedron or the key of a mesh
// quadrilateral. A plain value; the default (-1, -1, -1, -1) marks unset
// indices. The order operators are component-wise, not a total order.
class QuadrupleInteger
{
public:
    QuadrupleInteger() = default;
    QuadrupleInteger(int p, int q, int r, int s)
        : m_p(p)
        , m_q(q)
        , m_r(r)
        , m_s(s)
    {
    }
    // Stores the values and sorts them: increasing when the flag is true,
    // decreasing when false.
    QuadrupleInteger(int p, int q, int r, int s, bool increasing);
    QuadrupleInteger(const QuadrupleInteger&) = default;
    QuadrupleInteger& operator=(const QuadrupleInteger&) = default;

    int& getP() { return m_p; }
    int& getQ() { return m_q; }
    int& getR() { return m_r; }
    int& getS() { return m_s; }
    const int& getP() const { return m_p; }
    const int& getQ() const { return m_q; }
    const int& getR() const { return m_r; }
    const int& getS() const { return m_s; }
    void setP(int p) { m_p = p; }
    void setQ(int q) { m_q = q; }
    void setR(int r) { m_r = r; }
    void setS(int s) { m_s = s; }
    void set(int p, int q, int r, int s);

    bool operator==(const QuadrupleInteger& o) const { return isSameQuadruple(o); }
    bool operator!=(const QuadrupleInteger& o) const { return !isSameQuadruple(o); }
    bool isSameQuadruple(const QuadrupleInteger& o) const
    {
        return m_p == o.m_p && m_q == o.m_q && m_r == o.m_r && m_s == o.m_s;
    }
    bool operator<(const QuadrupleInteger& o) const;
    bool operator<=(const QuadrupleInteger& o) const;
    bool operator>(const QuadrupleInteger& o) const;
    bool operator>=(const QuadrupleInteger& o) const;

    // The same four values with the same multiplicity, in any order.
    bool isSameSet(const QuadrupleInteger& other) const;
    bool isSorted(bool increasing) const;
    void sort(bool increasing);

private:
    // Act on the referenced values.
    void sortIncreasing(int& p, int& q, int& r, int& s);
    void sortDecreasing(int& p, int& q, int& r, int& s);
    void swap(int& a, int& b);

    int m_p = -1;
    int m_q = -1;
    int m_r = -1;
    int m_s = -1;
};

} // namespace rkx::rkUtils::rkMath
