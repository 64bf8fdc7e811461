#pragma once

#include "base/core/IndexTriangle3D.h"

namespace rkx::rkUtils::rkGeo {

// A triangle with links to its neighbours across the edges 01, 12 and 20, so
// that a mesh of triangles can be walked. The links are raw, non-owning
// pointers that callers set; null means no neighbour on that side. Copies
// take the links as they are; destroying a triangle does not touch its
// neighbours.
class AdjIndexTriangle3D : public IndexTriangle3D
{
public:
    AdjIndexTriangle3D() = default;
    AdjIndexTriangle3D(const std::vector<gdfVertex>& points, int v0, int v1, int v2);
    AdjIndexTriangle3D(const std::vector<gdfVertex>& points, int v0, int v1, int v2, bool increasing);
    AdjIndexTriangle3D(const std::vector<gdfVertex>& points, const int* indices);
    AdjIndexTriangle3D(const std::vector<gdfVertex>& points, const int* indices, bool increasing);
    AdjIndexTriangle3D(const AdjIndexTriangle3D&) = default;
    AdjIndexTriangle3D& operator=(const AdjIndexTriangle3D&) = default;
    ~AdjIndexTriangle3D() override;

    AdjIndexTriangle3D* getEdge01AdjTri() const { return m_edge01; }
    AdjIndexTriangle3D* getEdge12AdjTri() const { return m_edge12; }
    AdjIndexTriangle3D* getEdge20AdjTri() const { return m_edge20; }
    void setFace01AdjTet(AdjIndexTriangle3D* neighbour) { m_edge01 = neighbour; }
    void setFace12AdjTet(AdjIndexTriangle3D* neighbour) { m_edge12 = neighbour; }
    void setFace20AdjTet(AdjIndexTriangle3D* neighbour) { m_edge20 = neighbour; }
    bool hasFace01AdjacentTriangle() const { return m_edge01 != nullptr; }
    bool hasFace12AdjacentTriangle() const { return m_edge12 != nullptr; }
    bool hasFace20AdjacentTriangle() const { return m_edge20 != nullptr; }

    // Links that are set, 0 to 3.
    int numberNeighbours() const;
    bool hasNeighbours() const { return numberNeighbours() > 0; }
    bool hasFullAdjacency() const { return numberNeighbours() == 3; }

private:
    AdjIndexTriangle3D* m_edge01 = nullptr;
    AdjIndexTriangle3D* m_edge12 = nullptr;
    AdjIndexTriangle3D* m_edge20 = nullptr;
};

} // namespace rkx::rkUtils::rkGeo
