#pragma once

#include "base/core/IndexPointObject3D.h"
#include "base/core/TripleInteger.h"
#include "base/core/Vector3D.h"

namespace rkx::rkUtils::rkGeo {

class IndexLine3D;

// A triangle of three points of a list, v0, v1, v2, by index. Its edges are
// named by the vertex order: 01, 12 and 20.
class IndexTriangle3D : public IndexPointObject3D
{
public:
    IndexTriangle3D() = default;
    IndexTriangle3D(const std::vector<gdfVertex>& points, int v0, int v1, int v2);
    // Stores the indices sorted increasing or decreasing.
    IndexTriangle3D(const std::vector<gdfVertex>& points, int v0, int v1, int v2, bool increasing);
    // Takes v0, v1, v2 from an array of three indices.
    IndexTriangle3D(const std::vector<gdfVertex>& points, const int* indices);
    IndexTriangle3D(const std::vector<gdfVertex>& points, const int* indices, bool increasing);
    IndexTriangle3D(const IndexTriangle3D&) = default;
    IndexTriangle3D& operator=(const IndexTriangle3D&) = default;
    ~IndexTriangle3D() override;

    int& getv0Index() { return m_v0; }
    int& getv1Index() { return m_v1; }
    int& getv2Index() { return m_v2; }
    const int& getv0Index() const { return m_v0; }
    const int& getv1Index() const { return m_v1; }
    const int& getv2Index() const { return m_v2; }
    void setv0Index(int index) { m_v0 = index; }
    void setv1Index(int index) { m_v1 = index; }
    void setv2Index(int index) { m_v2 = index; }

    gdfVertex& v0Vertex() { return at(m_v0); }
    gdfVertex& v1Vertex() { return at(m_v1); }
    gdfVertex& v2Vertex() { return at(m_v2); }
    const gdfVertex& v0Vertex() const { return at(m_v0); }
    const gdfVertex& v1Vertex() const { return at(m_v1); }
    const gdfVertex& v2Vertex() const { return at(m_v2); }

    // Set the line's indices to (v0, v1), (v0, v2) or (v1, v2). The line's
    // point list is not touched: pass a line built over the same list.
    void edge01(IndexLine3D& line) const;
    void edge02(IndexLine3D& line) const;
    void edge12(IndexLine3D& line) const;

    // v0, v1, v2 sorted in the given direction.
    rkMath::TripleInteger indexTriple(bool increasing) const;
    // The same three indices in any order; the point lists are not compared.
    // The direction only chooses how both triples are sorted.
    bool isEqual(const IndexTriangle3D& other) const;
    bool isEqual(const IndexTriangle3D& other, bool increasing) const;

    // The mean of the three vertices.
    gdfVertex centroid() const;
    // (v1 − v0) × (v2 − v0): its sense follows the vertex order by the
    // right-hand rule. With normalise, unit length (zero when degenerate).
    Vector3D normal(bool normalise) const;
    // |v0v1| + |v1v2| + |v0v2|.
    double perimeter() const;
    // Heron's rule on the three edge lengths; 0 for a degenerate triangle.
    double area() const;

private:
    int m_v0 = -1;
    int m_v1 = -1;
    int m_v2 = -1;
};

} // namespace rkx::rkUtils::rkGeo
