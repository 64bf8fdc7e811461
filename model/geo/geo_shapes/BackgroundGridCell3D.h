#pragma once

#include "base/core/TripleInteger.h"

#include <cstdint>

namespace nquarex::model::geo::geo_shapes {

// One cell of a three-dimensional background grid, by the grid-point indices
// of its lower and upper corner. What a cell holds is the derived cell's.
class BackgroundGridCell3D
{
public:
    BackgroundGridCell3D() = default;
    BackgroundGridCell3D(int i, int j, int k);
    BackgroundGridCell3D(int minI, int maxI, int minJ, int maxJ, int minK, int maxK);
    BackgroundGridCell3D(const BackgroundGridCell3D&) = default;
    BackgroundGridCell3D& operator=(const BackgroundGridCell3D&) = default;
    virtual ~BackgroundGridCell3D() = default;

    // Forgets every object of the cell.
    virtual void clearCell() = 0;
    virtual std::uint64_t numberCellObjects() const = 0;
    bool hasCellObjects() const { return numberCellObjects() != 0; }

    int getMini() const { return m_minI; }
    int getMaxi() const { return m_maxI; }
    int getMinj() const { return m_minJ; }
    int getMaxj() const { return m_maxJ; }
    int getMink() const { return m_minK; }
    int getMaxk() const { return m_maxK; }
    void setMini(int v) { m_minI = v; }
    void setMaxi(int v) { m_maxI = v; }
    void setMinj(int v) { m_minJ = v; }
    void setMaxj(int v) { m_maxJ = v; }
    void setMink(int v) { m_minK = v; }
    void setMaxk(int v) { m_maxK = v; }
    int getCellI() const { return m_minI; }
    int getCellJ() const { return m_minJ; }
    int getCellK() const { return m_minK; }
    rkx::rkUtils::rkMath::TripleInteger getCellIJK() const;
    bool isSameCell(const BackgroundGridCell3D& other) const;

private:
    int m_minI = 0;
    int m_maxI = 0;
    int m_minJ = 0;
    int m_maxJ = 0;
    int m_minK = 0;
    int m_maxK = 0;
};

} // namespace nquarex::model::geo::geo_shapes
