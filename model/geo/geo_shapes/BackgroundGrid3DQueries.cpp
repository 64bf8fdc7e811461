// The spatial queries of the three-dimensional background grid.
#include "model/geo/geo_shapes/BackgroundGrid3D.h"

#include "model/geo/geo_shapes/GridCellsCutByPlane.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/geo/geo_shapes/Ray3D.h"
#include "model/inc/NullDeleter.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo::geo_shapes {

using rkx::rkUtils::rkMath::PairDouble;
using rkx::rkUtils::rkMath::TripleInteger;

namespace {

constexpr double kParallelTolerance = 0.001;

// Offsets of the 26 neighbours: the ring in the cell's layer counter-
// clockwise from +I, the ring above and the cell above, the ring below and
// the cell below.
constexpr int kNeighbours[26][3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, 0, 0}, {-1, -1, 0},
    {0, -1, 0}, {1, -1, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {-1, 1, 1}, {-1, 0, 1}, {-1, -1, 1}, {0, -1, 1},
    {1, -1, 1}, {0, 0, 1}, {1, 0, -1}, {1, 1, -1}, {0, 1, -1}, {-1, 1, -1}, {-1, 0, -1}, {-1, -1, -1},
    {0, -1, -1}, {1, -1, -1}, {0, 0, -1}};

// Far-off values (and NaN) map to indices far outside any grid.
int toInt(double v)
{
    if (!(v > -2.0e9))
        return -2000000000;
    if (v > 2.0e9)
        return 2000000000;
    return int(v);
}

} // namespace

template<class Cell, class Grid>
void BackgroundGrid3D::clippedCells(
    Grid& grid, const BoundingBox<double>& box, std::vector<Cell*>& cells, bool wholeZRange)
{
    cells.clear();
    const Point3<double> m = grid.minPoint();
    const double widths[3] = {grid.m_xWidth, grid.m_yWidth, grid.m_zWidth};
    const double spacings[3] = {grid.iSpacing(), grid.jSpacing(), grid.kSpacing()};
    const int counts[3] = {int(grid.numberICells()), int(grid.numberJCells()), int(grid.numberKCells())};
    int first[3];
    int last[3];
    for (int a = 0; a < 3; ++a) {
        double lo = box.min[a] - m[a];
        double hi = (box.max[a] - box.min[a]) + lo;
        if (a == 2 && wholeZRange) {
            lo = 0.0;
            hi = grid.m_zWidth;
        }
        if (widths[a] != 0.0 && spacings[a] != 0.0) {
            first[a] = toInt(std::floor(lo / spacings[a]));
            last[a] = toInt(std::ceil(hi / spacings[a]));
        } else {
            first[a] = 0;
            last[a] = 1;
        }
    }
    for (int a = 0; a < 3; ++a) {
        if (last[a] < 0 || first[a] > counts[a])
            return;
    }
    for (int a = 0; a < 3; ++a) {
        last[a] = std::min(last[a], counts[a] - 1);
        first[a] = std::min(first[a], last[a] - 1);
        first[a] = std::max(first[a], 0);
    }
    for (int i = first[0]; i <= last[0]; ++i) {
        for (int j = first[1]; j <= last[1]; ++j) {
            for (int k = first[2]; k <= last[2]; ++k) {
                if (Cell* cell = grid.gridCellFromCellIndices(i, j, k))
                    cells.push_back(cell);
            }
        }
    }
}

void BackgroundGrid3D::gridCellsClippedByBoundingBox(
    const BoundingBox<double>& box, std::vector<BackgroundGridCell3D*>& cells, bool wholeZRange)
{
    clippedCells(*this, box, cells, wholeZRange);
}

void BackgroundGrid3D::gridCellsClippedByBoundingBox(
    const BoundingBox<double>& box, std::vector<const BackgroundGridCell3D*>& cells, bool wholeZRange) const
{
    clippedCells(*this, box, cells, wholeZRange);
}

void BackgroundGrid3D::gridCellIndicesClippedByBoundingBox(
    const BoundingBox<double>& box, std::vector<TripleInteger>& cells) const
{
    cells.clear();
    const Point3<double> m = minPoint();
    const double spacings[3] = {iSpacing(), jSpacing(), kSpacing()};
    const int counts[3] = {int(numberICells()), int(numberJCells()), int(numberKCells())};
    int first[3];
    int last[3];
    for (int a = 0; a < 3; ++a) {
        if (spacings[a] == 0.0)
            return;
        first[a] = toInt(std::floor((box.min[a] - m[a]) / spacings[a]));
        last[a] = toInt(std::floor(((box.max[a] - box.min[a]) + (box.min[a] - m[a])) / spacings[a]));
    }
    for (int a = 0; a < 3; ++a) {
        if (last[a] < 0 || first[a] > counts[a])
            return;
    }
    for (int a = 0; a < 3; ++a) {
        first[a] = std::min(std::max(first[a], 0), counts[a] - 1);
        last[a] = std::min(last[a], counts[a] - 1);
    }
    for (int i = first[0]; i <= last[0]; ++i) {
        for (int j = first[1]; j <= last[1]; ++j) {
            for (int k = first[2]; k <= last[2]; ++k)
                cells.emplace_back(i, j, k);
        }
    }
}

void BackgroundGrid3D::gridCellsIntersectingSegment(
    const Point3<double>& a, const Point3<double>& b, std::vector<BackgroundGridCell3D*>& cells, bool wholeZRange)
{
    const BoundingBox<double> box(Point3<double>(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::min(a.z(), b.z())),
        Point3<double>(std::max(a.x(), b.x()), std::max(a.y(), b.y()), std::max(a.z(), b.z())));
    gridCellsClippedByBoundingBox(box, cells, wholeZRange);
}

void BackgroundGrid3D::gridCellsIntersectingRay(const Ray3D& ray, std::vector<BackgroundGridCell3D*>& cells)
{
    BoundingBox<double> chord;
    bool hit = false;
    struct Face
    {
        Point3<double> normal;
        Point3<double> point;
        int axis;
    };
    const Face faces[6] = {{{0, 0, 1}, maxPoint(), 2}, {{0, 0, 1}, minPoint(), 2}, {{0, 1, 0}, maxPoint(), 1},
        {{0, 1, 0}, minPoint(), 1}, {{1, 0, 0}, maxPoint(), 0}, {{1, 0, 0}, minPoint(), 0}};
    const Point3<double> lo = minPoint();
    const Point3<double> hi = maxPoint();
    for (const Face& f : faces) {
        const Plane3D plane(f.normal, f.point);
        Point3<double> p;
        if (!plane.intersectRay(ray, p))
            continue;
        bool inside = true;
        for (int a = 0; a < 3; ++a) {
            if (a != f.axis && (p[a] < lo[a] || p[a] > hi[a]))
                inside = false;
        }
        if (inside) {
            chord.expandBy(p);
            hit = true;
        }
    }
    if (hit)
        gridCellsClippedByBoundingBox(chord, cells, false);
}

bool BackgroundGrid3D::gridCellsIntersectingPlane(const Plane3D& plane, std::vector<BackgroundGridCell3D*>& cells)
{
    cells.clear();
    if (plane.isParallelToXYPlane(kParallelTolerance)) {
        gridCellLayerAtConstZ(-plane.getD() / plane.getC(), cells);
        return true;
    }
    if (plane.isParallelToYZPlane(kParallelTolerance)) {
        gridCellLayerAtConstX(-plane.getD() / plane.getA(), cells);
        return true;
    }
    if (plane.isParallelToXZPlane(kParallelTolerance)) {
        gridCellLayerAtConstY(-plane.getD() / plane.getB(), cells);
        return true;
    }
    // The walk shares the grid without owning it: this grid outlives it.
    GridCellsCutByPlane walk(std::shared_ptr<BackgroundGrid3D>(this, nquarex::model::NullDeleter()), plane);
    walk.findCutCells();
    for (std::int64_t key : walk.cutKeys()) {
        int i = 0;
        int j = 0;
        int k = 0;
        if (cellIJKFromHashKey(int(key), i, j, k)) {
            if (BackgroundGridCell3D* cell = gridCellFromCellIndices(i, j, k))
                cells.push_back(cell);
        }
    }
    return true;
}

void BackgroundGrid3D::gridCellLayer(int axis, double coordinate, std::vector<BackgroundGridCell3D*>& cells)
{
    cells.clear();
    const double lo[3] = {minX(), minY(), minZ()};
    const double hi[3] = {maxX(), maxY(), maxZ()};
    const double spacing[3] = {iSpacing(), jSpacing(), kSpacing()};
    const int points[3] = {m_nI, m_nJ, m_nK};
    const int counts[3] = {int(numberICells()), int(numberJCells()), int(numberKCells())};
    if (!(coordinate >= lo[axis] && coordinate <= hi[axis]) || spacing[axis] == 0.0)
        return;
    int layer = toInt(std::floor((coordinate - lo[axis]) / spacing[axis]));
    if (layer == points[axis] - 1)
        layer = points[axis] - 2;
    // The two other axes, the lower first (outer loop).
    const int outer = axis == 0 ? 1 : 0;
    const int inner = axis == 2 ? 1 : 2;
    for (int a = 0; a < counts[outer]; ++a) {
        for (int b = 0; b < counts[inner]; ++b) {
            int idx[3];
            idx[axis] = layer;
            idx[outer] = a;
            idx[inner] = b;
            if (BackgroundGridCell3D* cell = gridCellFromCellIndices(idx[0], idx[1], idx[2]))
                cells.push_back(cell);
        }
    }
}

void BackgroundGrid3D::gridCellLayerAtConstX(double x, std::vector<BackgroundGridCell3D*>& cells)
{
    gridCellLayer(0, x, cells);
}

void BackgroundGrid3D::gridCellLayerAtConstY(double y, std::vector<BackgroundGridCell3D*>& cells)
{
    gridCellLayer(1, y, cells);
}

void BackgroundGrid3D::gridCellLayerAtConstZ(double z, std::vector<BackgroundGridCell3D*>& cells)
{
    gridCellLayer(2, z, cells);
}

BackgroundGridCell3D* BackgroundGrid3D::adjacentCell(const BackgroundGridCell3D*, int i, int j, int k)
{
    return gridCellFromCellIndices(i, j, k);
}

std::vector<BackgroundGridCell3D*> BackgroundGrid3D::adjacentCells(const BackgroundGridCell3D* cell)
{
    std::vector<BackgroundGridCell3D*> result;
    if (!cell)
        return result;
    for (const auto& o : kNeighbours) {
        if (BackgroundGridCell3D* n
            = adjacentCell(cell, cell->getMini() + o[0], cell->getMinj() + o[1], cell->getMink() + o[2]))
            result.push_back(n);
    }
    return result;
}

std::vector<BackgroundGridCell3D*> BackgroundGrid3D::adjacentCells(int gridI, int gridJ, int gridK)
{
    const int i = gridI == m_nI - 1 ? m_nI - 2 : gridI;
    const int j = gridJ == m_nJ - 1 ? m_nJ - 2 : gridJ;
    const int k = gridK == m_nK - 1 ? m_nK - 2 : gridK;
    return adjacentCells(gridCellFromCellIndices(i, j, k));
}

std::vector<BackgroundGridCell3D*> BackgroundGrid3D::adjacentCellsToGridPlane(
    int axis, int index, double u, double v, double tolerance)
{
    std::vector<BackgroundGridCell3D*> result;
    // The two other axes in ascending order carry the point's coordinates.
    const int au = axis == 0 ? 1 : 0;
    const int av = axis == 2 ? 1 : 2;
    const double lo[3] = {minX(), minY(), minZ()};
    const double hi[3] = {maxX(), maxY(), maxZ()};
    const double spacing[3] = {iSpacing(), jSpacing(), kSpacing()};
    const int points[3] = {m_nI, m_nJ, m_nK};
    if (index < 0 || index > points[axis] - 1 || !(u >= lo[au] && u <= hi[au]) || !(v >= lo[av] && v <= hi[av]))
        return result;
    if (spacing[au] == 0.0 || spacing[av] == 0.0)
        return result;
    int cu = toInt(std::floor((u - lo[au]) / spacing[au]));
    int cv = toInt(std::floor((v - lo[av]) / spacing[av]));

    auto onPlane = [&](int a, double c) {
        return a == 0 ? isGridPlaneX(c, tolerance) : (a == 1 ? isGridPlaneY(c, tolerance) : isGridPlaneZ(c, tolerance));
    };
    int idx[3];
    if (onPlane(au, u) && onPlane(av, v)) {
        idx[axis] = index;
        idx[au] = cu;
        idx[av] = cv;
        return adjacentCells(idx[0], idx[1], idx[2]);
    }
    if (index != 0 && index != points[axis] - 1) {
        const double d = 0.1 * spacing[axis];
        const double plane = lo[axis] + index * spacing[axis];
        double below[3];
        double above[3];
        below[axis] = plane - d;
        above[axis] = plane + d;
        below[au] = above[au] = u;
        below[av] = above[av] = v;
        BackgroundGridCell3D* cellBelow = gridCellFromXYZ(below[0], below[1], below[2]);
        BackgroundGridCell3D* cellAbove = gridCellFromXYZ(above[0], above[1], above[2]);
        auto along = [axis](const BackgroundGridCell3D* c) {
            return axis == 0 ? c->getMini() : (axis == 1 ? c->getMinj() : c->getMink());
        };
        if (cellBelow)
            result.push_back(cellBelow);
        if (cellAbove)
            result.push_back(cellAbove);
        for (BackgroundGridCell3D* c : {cellBelow, cellAbove}) {
            if (!c)
                continue;
            for (BackgroundGridCell3D* n : adjacentCells(c)) {
                if (along(n) == along(c))
                    result.push_back(n);
            }
        }
        return result;
    }
    if (cu == points[au] - 1)
        cu = points[au] - 2;
    if (cv == points[av] - 1)
        cv = points[av] - 2;
    idx[axis] = index == 0 ? 0 : points[axis] - 2;
    idx[au] = cu;
    idx[av] = cv;
    return adjacentCells(gridCellFromCellIndices(idx[0], idx[1], idx[2]));
}

std::vector<BackgroundGridCell3D*> BackgroundGrid3D::adjacentCellsToXGridPlane(
    int index, double y, double z, double tolerance)
{
    return adjacentCellsToGridPlane(0, index, y, z, tolerance);
}

std::vector<BackgroundGridCell3D*> BackgroundGrid3D::adjacentCellsToYGridPlane(
    int index, double x, double z, double tolerance)
{
    return adjacentCellsToGridPlane(1, index, x, z, tolerance);
}

std::vector<BackgroundGridCell3D*> BackgroundGrid3D::adjacentCellsToZGridPlane(
    int index, double x, double y, double tolerance)
{
    return adjacentCellsToGridPlane(2, index, x, y, tolerance);
}

bool BackgroundGrid3D::isCornerCell(const BackgroundGridCell3D* cell) const
{
    if (!cell)
        return false;
    auto atEnd = [](int v, int last) { return v == 0 || v == last; };
    return atEnd(cell->getMini(), maxICellIndex()) && atEnd(cell->getMinj(), maxJCellIndex())
        && atEnd(cell->getMink(), maxKCellIndex());
}

bool BackgroundGrid3D::isBoundaryNonCornerCell(const BackgroundGridCell3D* cell) const
{
    if (!cell || isCornerCell(cell))
        return false;
    auto atEnd = [](int v, int last) { return v == 0 || v == last; };
    return atEnd(cell->getMini(), maxICellIndex()) || atEnd(cell->getMinj(), maxJCellIndex())
        || atEnd(cell->getMink(), maxKCellIndex());
}

bool BackgroundGrid3D::isInteralCell(const BackgroundGridCell3D* cell) const
{
    return cell && !isCornerCell(cell) && !isBoundaryNonCornerCell(cell);
}

std::vector<PairDouble> BackgroundGrid3D::cellPosition(const BackgroundGridCell3D& cell) const
{
    return {PairDouble(gridX(cell.getMini()), gridX(cell.getMaxi())),
        PairDouble(gridY(cell.getMinj()), gridY(cell.getMaxj())),
        PairDouble(gridZ(cell.getMink()), gridZ(cell.getMaxk()))};
}

Point3<double> BackgroundGrid3D::cellCentroid(const BackgroundGridCell3D& cell) const
{
    const BoundingBox<double> box = cellBox(cell);
    return Point3<double>(
        (box.min.x() + box.max.x()) / 2.0, (box.min.y() + box.max.y()) / 2.0, (box.min.z() + box.max.z()) / 2.0);
}

double BackgroundGrid3D::distanceSquaredBetweenCellCentroidAndPoint(
    const BackgroundGridCell3D& cell, const Point3<double>& p) const
{
    return (cellCentroid(cell) - p).length2();
}

double BackgroundGrid3D::distanceBetweenCellCentroidAndPoint(
    const BackgroundGridCell3D& cell, const Point3<double>& p) const
{
    return std::sqrt(distanceSquaredBetweenCellCentroidAndPoint(cell, p));
}

} // namespace nquarex::model::geo::geo_shapes
