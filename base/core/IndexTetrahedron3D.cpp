#include "base/core/IndexTetrahedron3D.h"

#include "base/core/IndexTriangle3D.h"

#include <cmath>

namespace rkx::rkUtils::rkGeo {

IndexTetrahedron3D::IndexTetrahedron3D(const std::vector<gdfVertex>& points, int v0, int v1, int v2, int v3)
    : IndexPointObject3D(points)
    , m_v0(v0)
    , m_v1(v1)
    , m_v2(v2)
    , m_v3(v3)
{
}

IndexTetrahedron3D::IndexTetrahedron3D(
    const std::vector<gdfVertex>& points, int v0, int v1, int v2, int v3, bool increasing)
    : IndexPointObject3D(points)
{
    const rkMath::QuadrupleInteger sorted(v0, v1, v2, v3, increasing);
    m_v0 = sorted.getP();
    m_v1 = sorted.getQ();
    m_v2 = sorted.getR();
    m_v3 = sorted.getS();
}

IndexTetrahedron3D::IndexTetrahedron3D(const std::vector<gdfVertex>& points, const int* indices)
    : IndexTetrahedron3D(points, indices[0], indices[1], indices[2], indices[3])
{
}

IndexTetrahedron3D::IndexTetrahedron3D(
    const std::vector<gdfVertex>& points, const int* indices, bool increasing)
    : IndexTetrahedron3D(points, indices[0], indices[1], indices[2], indices[3], increasing)
{
}

IndexTetrahedron3D::~IndexTetrahedron3D() = default;

void IndexTetrahedron3D::face012(IndexTriangle3D& triangle) const
{
    triangle.setv0Index(m_v0);
    triangle.setv1Index(m_v1);
    triangle.setv2Index(m_v2);
}

void IndexTetrahedron3D::face013(IndexTriangle3D& triangle) const
{
    triangle.setv0Index(m_v0);
    triangle.setv1Index(m_v1);
    triangle.setv2Index(m_v3);
}

void IndexTetrahedron3D::face023(IndexTriangle3D& triangle) const
{
    triangle.setv0Index(m_v0);
    triangle.setv1Index(m_v2);
    triangle.setv2Index(m_v3);
}

void IndexTetrahedron3D::face123(IndexTriangle3D& triangle) const
{
    triangle.setv0Index(m_v1);
    triangle.setv1Index(m_v2);
    triangle.setv2Index(m_v3);
}

rkMath::QuadrupleInteger IndexTetrahedron3D::indexQuadruple(bool increasing) const
{
    return rkMath::QuadrupleInteger(m_v0, m_v1, m_v2, m_v3, increasing);
}

bool IndexTetrahedron3D::isEqual(const IndexTetrahedron3D& other) const
{
    return isEqual(other, true);
}

bool IndexTetrahedron3D::isEqual(const IndexTetrahedron3D& other, bool increasing) const
{
    return indexQuadruple(increasing) == other.indexQuadruple(increasing);
}

gdfVertex IndexTetrahedron3D::centroid() const
{
    return (v0Vertex() + v1Vertex() + v2Vertex() + v3Vertex()) / 4.0;
}

double IndexTetrahedron3D::volume() const
{
    const gdfVertex& p0 = v0Vertex();
    return std::fabs((v1Vertex() - p0) * ((v2Vertex() - p0) ^ (v3Vertex() - p0))) / 6.0;
}

double IndexTetrahedron3D::area() const
{
    const gdfVertex& a = v0Vertex();
    const gdfVertex& b = v1Vertex();
    const gdfVertex& c = v2Vertex();
    const gdfVertex& d = v3Vertex();
    return heronArea(a, b, c) + heronArea(a, b, d) + heronArea(a, c, d) + heronArea(b, c, d);
}

} // namespace rkx::rkUtils::rkGeo
