#pragma once

#include "model/geo/geo_shapes/BackgroundGrid3D.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

// A background grid whose cells of one class are held by value in one array
// indexed by hash key. The per-shape grids derive from it and fill the cells
// with their shape's elements.
template<class Cell>
class CellArrayBackgroundGrid3D : public BackgroundGrid3D
{
public:
    using BackgroundGrid3D::gridCellFromHashKey;

    Cell* gridCellFromHashKey(int key) override
    {
        return key >= 0 && std::size_t(key) < m_cells.size() ? &m_cells[std::size_t(key)] : nullptr;
    }
    const Cell* gridCellFromHashKey(int key) const override
    {
        return key >= 0 && std::size_t(key) < m_cells.size() ? &m_cells[std::size_t(key)] : nullptr;
    }
    bool generateCells() override
    {
        const int ni = int(numberICells()), nj = int(numberJCells()), nk = int(numberKCells());
        m_cells.resize(numberCells());
        for (int i = 0; i < ni; ++i)
            for (int j = 0; j < nj; ++j)
                for (int k = 0; k < nk; ++k)
                    m_cells[std::size_t(hashKey(i, j, k))] = Cell(i, i + 1, j, j + 1, k, k + 1);
        return true;
    }
    // The cell of a point; null outside the grid.
    Cell* cellOf(const Point3<double>& p) { return gridCellFromHashKey(hashKeyFromXYZ(p.x(), p.y(), p.z())); }
    const Cell* cellOf(const Point3<double>& p) const
    {
        return gridCellFromHashKey(hashKeyFromXYZ(p.x(), p.y(), p.z()));
    }
    // The cells that gridCellsClippedByBoundingBox gives for the box.
    std::vector<Cell*> cellsOfBox(const BoundingBox<double>& box)
    {
        std::vector<BackgroundGridCell3D*> found;
        gridCellsClippedByBoundingBox(box, found, false);
        std::vector<Cell*> cells;
        for (BackgroundGridCell3D* c : found)
            cells.push_back(static_cast<Cell*>(c));
        return cells;
    }
    std::vector<const Cell*> cellsOfBox(const BoundingBox<double>& box) const
    {
        std::vector<const BackgroundGridCell3D*> found;
        gridCellsClippedByBoundingBox(box, found, false);
        std::vector<const Cell*> cells;
        for (const BackgroundGridCell3D* c : found)
            cells.push_back(static_cast<const Cell*>(c));
        return cells;
    }

protected:
    CellArrayBackgroundGrid3D() = default;
    CellArrayBackgroundGrid3D(int nI, int nJ, int nK, const Point3<double>& centre, double xWidth, double yWidth,
        double zWidth)
        : BackgroundGrid3D(nI, nJ, nK, centre, xWidth, yWidth, zWidth)
    {
    }
    // The grid geometry for a shape's box and vertex count (the per-shape
    // cell-count rule); false, and no cells, for a box thin in two or more
    // directions.
    bool fitToShape(const BoundingBox<double>& box, double vertexCount);

    std::vector<Cell> m_cells;
};

// The cell-count rule: about n grid points across the two larger extents, at
// least 5 points on every axis.
bool fitBackgroundGridToBox(BackgroundGrid3D& grid, const BoundingBox<double>& box, double vertexCount);

template<class Cell>
bool CellArrayBackgroundGrid3D<Cell>::fitToShape(const BoundingBox<double>& box, double vertexCount)
{
    return fitBackgroundGridToBox(*this, box, vertexCount);
}

} // namespace nquarex::model::geo::geo_shapes
