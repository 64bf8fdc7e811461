#include "base/core/IndexTriangle3D.h"

#include "base/core/IndexLine3D.h"

namespace rkx::rkUtils::rkGeo {

IndexTriangle3D::IndexTriangle3D(const std::vector<gdfVertex>& points, int v0, int v1, int v2)
    : IndexPointObject3D(points)
    , m_v0(v0)
    , m_v1(v1)
    , m_v2(v2)
{
}

IndexTriangle3D::IndexTriangle3D(
    const std::vector<gdfVertex>& points, int v0, int v1, int v2, bool increasing)
    : IndexPointObject3D(points)
{
    const rkMath::TripleInteger sorted(v0, v1, v2, increasing);
    m_v0 = sorted.getP();
    m_v1 = sorted.getQ();
    m_v2 = sorted.getR();
}

IndexTriangle3D::IndexTriangle3D(const std::vector<gdfVertex>& points, const int* indices)
    : IndexTriangle3D(points, indices[0], indices[1], indices[2])
{
}

IndexTriangle3D::IndexTriangle3D(const std::vector<gdfVertex>& points, const int* indices, bool increasing)
    : IndexTriangle3D(points, indices[0], indices[1], indices[2], increasing)
{
}

IndexTriangle3D::~IndexTriangle3D() = default;

void IndexTriangle3D::edge01(IndexLine3D& line) const
{
    line.setP0Index(m_v0);
    line.setP1Index(m_v1);
}

void IndexTriangle3D::edge02(IndexLine3D& line) const
{
    line.setP0Index(m_v0);
    line.setP1Index(m_v2);
}

void IndexTriangle3D::edge12(IndexLine3D& line) const
{
    line.setP0Index(m_v1);
    line.setP1Index(m_v2);
}

rkMath::TripleInteger IndexTriangle3D::indexTriple(bool increasing) const
{
    return rkMath::TripleInteger(m_v0, m_v1, m_v2, increasing);
}

bool IndexTriangle3D::isEqual(const IndexTriangle3D& other) const
{
    return isEqual(other, true);
}

bool IndexTriangle3D::isEqual(const IndexTriangle3D& other, bool increasing) const
{
    return indexTriple(increasing) == other.indexTriple(increasing);
}

gdfVertex IndexTriangle3D::centroid() const
{
    return (v0Vertex() + v1Vertex() + v2Vertex()) / 3.0;
}

Vector3D IndexTriangle3D::normal(bool normalise) const
{
    const gdfVertex n = (v1Vertex() - v0Vertex()) ^ (v2Vertex() - v0Vertex());
    Vector3D result(n.x(), n.y(), n.z());
    if (normalise)
        result.normalise(1e-6);
    return result;
}

double IndexTriangle3D::perimeter() const
{
    return v0Vertex().distance(v1Vertex()) + v1Vertex().distance(v2Vertex())
        + v0Vertex().distance(v2Vertex());
}

double IndexTriangle3D::area() const
{
    return heronArea(v0Vertex(), v1Vertex(), v2Vertex());
}

} // namespace rkx::rkUtils::rkGeo
