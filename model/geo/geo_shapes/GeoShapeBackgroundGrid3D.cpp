#include "model/geo/geo_shapes/GeoShapeBackgroundGrid3D.h"

namespace nquarex::model::geo::geo_shapes {

GeoShapeBackgroundGrid3D::GeoShapeBackgroundGrid3D(
    int nI, int nJ, int nK, const Point3<double>& centre, double xWidth, double yWidth, double zWidth)
    : BackgroundGrid3D(nI, nJ, nK, centre, xWidth, yWidth, zWidth)
{
    generateCells();
}

BackgroundGridCell3D* GeoShapeBackgroundGrid3D::gridCellFromHashKey(int key)
{
    return key >= 0 && std::size_t(key) < m_cells.size() && std::uint64_t(key) < numberCells() ? &m_cells[key]
                                                                                                : nullptr;
}

const BackgroundGridCell3D* GeoShapeBackgroundGrid3D::gridCellFromHashKey(int key) const
{
    return key >= 0 && std::size_t(key) < m_cells.size() && std::uint64_t(key) < numberCells() ? &m_cells[key]
                                                                                                : nullptr;
}

bool GeoShapeBackgroundGrid3D::generateCells()
{
    m_cells.resize(numberCells());
    const int ni = int(numberICells());
    const int nj = int(numberJCells());
    const int nk = int(numberKCells());
    for (int i = 0; i < ni; ++i) {
        for (int j = 0; j < nj; ++j) {
            for (int k = 0; k < nk; ++k) {
                GeoShapeBackgroundGridCell3D& cell = m_cells[std::size_t(hashKey(i, j, k))];
                cell.setMini(i);
                cell.setMaxi(i + 1);
                cell.setMinj(j);
                cell.setMaxj(j + 1);
                cell.setMink(k);
                cell.setMaxk(k + 1);
            }
        }
    }
    return true;
}

bool GeoShapeBackgroundGrid3D::addVertexKeyToCell(std::uint64_t key, const Point3<double>& p)
{
    GeoShapeBackgroundGridCell3D* cell = vertexCell(p);
    return cell ? cell->addVertexKey(key) : false;
}

GeoShapeBackgroundGridCell3D* GeoShapeBackgroundGrid3D::vertexCell(const Point3<double>& p)
{
    return static_cast<GeoShapeBackgroundGridCell3D*>(gridCellFromXYZ(p));
}

std::vector<std::uint64_t> GeoShapeBackgroundGrid3D::cellVertexKeys(const Point3<double>& p) const
{
    const auto* cell = static_cast<const GeoShapeBackgroundGridCell3D*>(gridCellFromXYZ(p));
    return cell ? cell->getVertexKeys() : std::vector<std::uint64_t>();
}

std::vector<std::uint64_t> GeoShapeBackgroundGrid3D::cellVertexKeys(const GeoShapeBackgroundGridCell3D& cell) const
{
    return cell.getVertexKeys();
}

} // namespace nquarex::model::geo::geo_shapes
