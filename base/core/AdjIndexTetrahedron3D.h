#pragma once

#include "base/core/IndexTetrahedron3D.h"

namespace rkx::rkUtils::rkGeo {

// A tetrahedron with links to its neighbours across the faces 012, 013, 023
// and 123, so that a tetrahedral mesh can be walked. The links are raw,
// non-owning pointers that callers set; null means no neighbour on that
// face. Copies take the links as they are.
class AdjIndexTetrahedron3D : public IndexTetrahedron3D
{
public:
    AdjIndexTetrahedron3D() = default;
    AdjIndexTetrahedron3D(const std::vector<gdfVertex>& points, int v0, int v1, int v2, int v3);
    AdjIndexTetrahedron3D(
        const std::vector<gdfVertex>& points, int v0, int v1, int v2, int v3, bool increasing);
    AdjIndexTetrahedron3D(const std::vector<gdfVertex>& points, const int* indices);
    AdjIndexTetrahedron3D(const std::vector<gdfVertex>& points, const int* indices, bool increasing);
    AdjIndexTetrahedron3D(const AdjIndexTetrahedron3D&) = default;
    AdjIndexTetrahedron3D& operator=(const AdjIndexTetrahedron3D&) = default;
    ~AdjIndexTetrahedron3D() override;

    AdjIndexTetrahedron3D* getFace012AdjTet() const { return m_face012; }
    AdjIndexTetrahedron3D* getFace013AdjTet() const { return m_face013; }
    AdjIndexTetrahedron3D* getFace023AdjTet() const { return m_face023; }
    AdjIndexTetrahedron3D* getFace123AdjTet() const { return m_face123; }
    void setFace012AdjTet(AdjIndexTetrahedron3D* neighbour) { m_face012 = neighbour; }
    void setFace013AdjTet(AdjIndexTetrahedron3D* neighbour) { m_face013 = neighbour; }
    void setFace023AdjTet(AdjIndexTetrahedron3D* neighbour) { m_face023 = neighbour; }
    void setFace123AdjTet(AdjIndexTetrahedron3D* neighbour) { m_face123 = neighbour; }
    bool hasFace012AdjacentTetrahedron() const { return m_face012 != nullptr; }
    bool hasFace013AdjacentTetrahedron() const { return m_face013 != nullptr; }
    bool hasFace023AdjacentTetrahedron() const { return m_face023 != nullptr; }
    bool hasFace123AdjacentTetrahedron() const { return m_face123 != nullptr; }

    // Links that are set, 0 to 4.
    int numberNeighbours() const;
    bool hasNeighbours() const { return numberNeighbours() > 0; }
    bool hasFullAdjacency() const { return numberNeighbours() == 4; }

private:
    AdjIndexTetrahedron3D* m_face012 = nullptr;
    AdjIndexTetrahedron3D* m_face013 = nullptr;
    AdjIndexTetrahedron3D* m_face023 = nullptr;
    AdjIndexTetrahedron3D* m_face123 = nullptr;
};

} // namespace rkx::rkUtils::rkGeo
