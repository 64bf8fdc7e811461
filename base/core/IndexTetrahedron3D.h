#pragma once

#include "base/core/IndexPointObject3D.h"
#include "base/core/QuadrupleInteger.h"

namespace rkx::rkUtils::rkGeo {

class IndexTriangle3D;

// A tetrahedron of four points of a list, v0 … v3, by index. Its faces are
// named by the vertices that bound them: 012, 013, 023 and 123.
class IndexTetrahedron3D : public IndexPointObject3D
{
public:
    IndexTetrahedron3D() = default;
    IndexTetrahedron3D(const std::vector<gdfVertex>& points, int v0, int v1, int v2, int v3);
    // Stores the indices sorted increasing or decreasing.
    IndexTetrahedron3D(const std::vector<gdfVertex>& points, int v0, int v1, int v2, int v3, bool increasing);
    // Takes v0 … v3 from an array of four indices.
    IndexTetrahedron3D(const std::vector<gdfVertex>& points, const int* indices);
    IndexTetrahedron3D(const std::vector<gdfVertex>& points, const int* indices, bool increasing);
    IndexTetrahedron3D(const IndexTetrahedron3D&) = default;
    IndexTetrahedron3D& operator=(const IndexTetrahedron3D&) = default;
    ~IndexTetrahedron3D() override;

    int& getv0Index() { return m_v0; }
    int& getv1Index() { return m_v1; }
    int& getv2Index() { return m_v2; }
    int& getv3Index() { return m_v3; }
    const int& getv0Index() const { return m_v0; }
    const int& getv1Index() const { return m_v1; }
    const int& getv2Index() const { return m_v2; }
    const int& getv3Index() const { return m_v3; }
    void setv0Index(int index) { m_v0 = index; }
    void setv1Index(int index) { m_v1 = index; }
    void setv2Index(int index) { m_v2 = index; }
    void setv3Index(int index) { m_v3 = index; }

    gdfVertex& v0Vertex() { return at(m_v0); }
    gdfVertex& v1Vertex() { return at(m_v1); }
    gdfVertex& v2Vertex() { return at(m_v2); }
    gdfVertex& v3Vertex() { return at(m_v3); }
    const gdfVertex& v0Vertex() const { return at(m_v0); }
    const gdfVertex& v1Vertex() const { return at(m_v1); }
    const gdfVertex& v2Vertex() const { return at(m_v2); }
    const gdfVertex& v3Vertex() const { return at(m_v3); }

    // Set the triangle's v0, v1, v2 to the three named vertices in the named
    // order. The triangle's point list is not touched.
    void face012(IndexTriangle3D& triangle) const;
    void face013(IndexTriangle3D& triangle) const;
    void face023(IndexTriangle3D& triangle) const;
    void face123(IndexTriangle3D& triangle) const;

    // v0 … v3 sorted in the given direction.
    rkMath::QuadrupleInteger indexQuadruple(bool increasing) const;
    // The same four indices in any order; the point lists are not compared.
    bool isEqual(const IndexTetrahedron3D& other) const;
    bool isEqual(const IndexTetrahedron3D& other, bool increasing) const;

    // The mean of the four vertices.
    gdfVertex centroid() const;
    // |(v1 − v0) · ((v2 − v0) × (v3 − v0))| / 6, never negative.
    double volume() const;
    // Surface area: the four faces by Heron's rule.
    double area() const;

private:
    int m_v0 = -1;
    int m_v1 = -1;
    int m_v2 = -1;
    int m_v3 = -1;
};

} // namespace rkx::rkUtils::rkGeo
