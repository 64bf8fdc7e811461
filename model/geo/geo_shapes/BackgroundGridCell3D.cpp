#include "model/geo/geo_shapes/BackgroundGridCell3D.h"

namespace nquarex::model::geo::geo_shapes {

BackgroundGridCell3D::BackgroundGridCell3D(int i, int j, int k)
    : BackgroundGridCell3D(i, i + 1, j, j + 1, k, k + 1)
{
}

BackgroundGridCell3D::BackgroundGridCell3D(int minI, int maxI, int minJ, int maxJ, int minK, int maxK)
    : m_minI(minI)
    , m_maxI(maxI)
    , m_minJ(minJ)
    , m_maxJ(maxJ)
    , m_minK(minK)
    , m_maxK(maxK)
{
}

rkx::rkUtils::rkMath::TripleInteger BackgroundGridCell3D::getCellIJK() const
{
    return rkx::rkUtils::rkMath::TripleInteger(m_minI, m_minJ, m_minK);
}

bool BackgroundGridCell3D::isSameCell(const BackgroundGridCell3D& other) const
{
    return m_minI == other.m_minI && m_maxI == other.m_maxI && m_minJ == other.m_minJ && m_maxJ == other.m_maxJ
        && m_minK == other.m_minK && m_maxK == other.m_maxK;
}

} // namespace nquarex::model::geo::geo_shapes
