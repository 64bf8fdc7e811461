#pragma once

#include <ostream>

namespace rkx::rkUtils::rkMath {

// Three values P, Q and R of one type: cell indices (i, j, k), triangle
// corners, three-valued statistics. Instantiated for int and double.
//
// The order operators are component-wise (each holds only when it holds for
// P, for Q and for R), so they are not a total order: two triples may satisfy
// none of them. Do not use them as the ordering of a sorted container.
template<typename T>
class Triple
{
public:
    Triple()
        : m_p(0)
        , m_q(0)
        , m_r(0)
    {
    }
    Triple(const T& p, const T& q, const T& r)
        : m_p(p)
        , m_q(q)
        , m_r(r)
    {
    }
    Triple(const Triple&) = default;
    Triple& operator=(const Triple&) = default;
    virtual ~Triple() = default;

    T getP() const { return m_p; }
    T getQ() const { return m_q; }
    T getR() const { return m_r; }
    void getPQR(T& p, T& q, T& r) const
    {
        p = m_p;
        q = m_q;
        r = m_r;
    }
    T& ObjectP() { return m_p; }
    T& ObjectQ() { return m_q; }
    T& ObjectR() { return m_r; }
    const T& ObjectP() const { return m_p; }
    const T& ObjectQ() const { return m_q; }
    const T& ObjectR() const { return m_r; }

    void setP(T p) { m_p = p; }
    void setQ(T q) { m_q = q; }
    void setR(T r) { m_r = r; }
    void SetObjectP(const T& p) { m_p = p; }
    void SetObjectQ(const T& q) { m_q = q; }
    void SetObjectR(const T& r) { m_r = r; }
    void setPQR(T p, T q, T r)
    {
        m_p = p;
        m_q = q;
        m_r = r;
    }

    // Writes "<P, Q, R>" in the stream's number format, without a line end.
    void serialise(std::ostream& os) const { os << "<" << m_p << ", " << m_q << ", " << m_r << ">"; }

    bool operator==(const Triple& o) const { return m_p == o.m_p && m_q == o.m_q && m_r == o.m_r; }
    bool operator!=(const Triple& o) const { return !(*this == o); }
    bool operator<(const Triple& o) const { return m_p < o.m_p && m_q < o.m_q && m_r < o.m_r; }
    bool operator>(const Triple& o) const { return m_p > o.m_p && m_q > o.m_q && m_r > o.m_r; }
    bool operator<=(const Triple& o) const { return m_p <= o.m_p && m_q <= o.m_q && m_r <= o.m_r; }
    bool operator>=(const Triple& o) const { return m_p >= o.m_p && m_q >= o.m_q && m_r >= o.m_r; }

protected:
    T m_p;
    T m_q;
    T m_r;
};

} // namespace rkx::rkUtils::rkMath
