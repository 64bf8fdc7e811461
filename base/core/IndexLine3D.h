#pragma once

#include "base/core/IndexPointObject3D.h"
#include "base/core/Vector3D.h"

namespace rkx::rkUtils::rkGeo {

// A straight line between two points of a list, P0 and P1, by index.
class IndexLine3D : public IndexPointObject3D
{
public:
    IndexLine3D() = default;
    IndexLine3D(const std::vector<gdfVertex>& points, int p0, int p1);
    // Orders the indices: P0 ≤ P1 when increasing, P0 ≥ P1 otherwise.
    IndexLine3D(const std::vector<gdfVertex>& points, int p0, int p1, bool increasing);
    IndexLine3D(const IndexLine3D&) = default;
    IndexLine3D& operator=(const IndexLine3D&) = default;
    ~IndexLine3D() override;

    int& getP0Index() { return m_p0; }
    int& getP1Index() { return m_p1; }
    const int& getP0Index() const { return m_p0; }
    const int& getP1Index() const { return m_p1; }
    void setP0Index(int index) { m_p0 = index; }
    void setP1Index(int index) { m_p1 = index; }

    gdfVertex& p0Point() { return at(m_p0); }
    gdfVertex& p1Point() { return at(m_p1); }
    const gdfVertex& p0Point() const { return at(m_p0); }
    const gdfVertex& p1Point() const { return at(m_p1); }

    // Distance from P0 to P1.
    double length() const;
    // P1 − P0; with normalise, scaled to unit length (zero when the line is
    // not longer than 1e-6).
    Vector3D tangent(bool normalise) const;

private:
    int m_p0 = -1;
    int m_p1 = -1;
};

} // namespace rkx::rkUtils::rkGeo
