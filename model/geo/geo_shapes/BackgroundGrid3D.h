#pragma once

#include "base/core/PairDouble.h"
#include "base/core/TripleInteger.h"
#include "model/geo/geo_shapes/BackgroundGridCell3D.h"
#include "model/inc/BoundingBox.h"
#include "model/inc/Point3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::housekeeping {
class DocumentId;
}
namespace nquarex::model::builder {
class VertexCloudBuilder;
}

namespace nquarex::model::geo::geo_shapes {

class Plane3D;
class Ray3D;

// A regular, axis-aligned bucket grid over a box of model space: I along X,
// J along Y, K along Z. Counts are counts of grid points, so an axis with n
// points has n - 1 cells. This base owns the geometry, the cell keys
// (I fastest, then J, then K) and the conversions; a derived grid owns the
// cells and decides what they hold. An axis without cells has spacing 0.
// Not locked: never change a grid while another thread queries it.
class BackgroundGrid3D
{
public:
    BackgroundGrid3D() = default;
    BackgroundGrid3D(int nI, int nJ, int nK, const Point3<double>& centre, double xWidth, double yWidth, double zWidth);
    BackgroundGrid3D(const BackgroundGrid3D&) = default;
    BackgroundGrid3D& operator=(const BackgroundGrid3D&) = default;
    virtual ~BackgroundGrid3D() = default;

    // The cell stored under the key, or null for a key outside the cells.
    virtual BackgroundGridCell3D* gridCellFromHashKey(int key) = 0;
    virtual const BackgroundGridCell3D* gridCellFromHashKey(int key) const = 0;
    // Empties every cell; the cells stay.
    virtual void clear();
    virtual bool generateCells() = 0;
    // A started, unfinished point-cloud builder of the document with one
    // vertex at the centre of each cell that holds objects, in key order,
    // each carrying the cell's object count as its sorting index; empty when
    // the grid has no cells. The caller finishes it.
    virtual std::shared_ptr<builder::VertexCloudBuilder> generateVertexCloud(
        const housekeeping::DocumentId& document) const;

    std::uint64_t numberIPoints() const { return std::uint64_t(std::int64_t(m_nI)); }
    std::uint64_t numberJPoints() const { return std::uint64_t(std::int64_t(m_nJ)); }
    std::uint64_t numberKPoints() const { return std::uint64_t(std::int64_t(m_nK)); }
    std::uint64_t numberIJKPoints() const { return numberIPoints() * numberJPoints() * numberKPoints(); }
    std::uint64_t numberICells() const { return m_nI >= 1 ? std::uint64_t(m_nI - 1) : 0; }
    std::uint64_t numberJCells() const { return m_nJ >= 1 ? std::uint64_t(m_nJ - 1) : 0; }
    std::uint64_t numberKCells() const { return m_nK >= 1 ? std::uint64_t(m_nK - 1) : 0; }
    std::uint64_t numberOfISpacings() const { return numberICells(); }
    std::uint64_t numberOfJSpacings() const { return numberJCells(); }
    std::uint64_t numberOfKSpacings() const { return numberKCells(); }
    std::uint64_t numberCells() const { return numberICells() * numberJCells() * numberKCells(); }

    double iSpacing() const { return numberICells() ? m_xWidth / double(numberICells()) : 0.0; }
    double jSpacing() const { return numberJCells() ? m_yWidth / double(numberJCells()) : 0.0; }
    double kSpacing() const { return numberKCells() ? m_zWidth / double(numberKCells()) : 0.0; }
    double iCellWidth() const { return iSpacing(); }
    double jCellWidth() const { return jSpacing(); }
    double kCellWidth() const { return kSpacing(); }
    double minimumCellWidth() const;
    double maximumCellWidth() const;

    double getXWidth() const { return m_xWidth; }
    double getYWidth() const { return m_yWidth; }
    double getZWidth() const { return m_zWidth; }
    const Point3<double>& getCentre() const { return m_centre; }
    const BoundingBox<double>& boundingBox() const { return m_box; }

    double minX() const { return m_centre.x() - m_xWidth * 0.5; }
    double maxX() const { return m_centre.x() + m_xWidth * 0.5; }
    double minY() const { return m_centre.y() - m_yWidth * 0.5; }
    double maxY() const { return m_centre.y() + m_yWidth * 0.5; }
    double minZ() const { return m_centre.z() - m_zWidth * 0.5; }
    double maxZ() const { return m_centre.z() + m_zWidth * 0.5; }
    double gridMinimumX() const { return minX(); }
    double gridMaximumX() const { return maxX(); }
    double gridMinimumY() const { return minY(); }
    double gridMaximumY() const { return maxY(); }
    double gridMinimumZ() const { return minZ(); }
    double gridMaximumZ() const { return maxZ(); }
    Point3<double> minPoint() const { return Point3<double>(minX(), minY(), minZ()); }
    Point3<double> maxPoint() const { return Point3<double>(maxX(), maxY(), maxZ()); }
    double gridRangeX() const { return maxX() - minX(); }
    double gridRangeY() const { return maxY() - minY(); }
    double gridRangeZ() const { return maxZ() - minZ(); }
    double gridX(int a) const { return minX() + a * iSpacing(); }
    double gridY(int a) const { return minY() + a * jSpacing(); }
    double gridZ(int a) const { return minZ() + a * kSpacing(); }

    int minICellIndex() const { return 0; }
    int minJCellIndex() const { return 0; }
    int minKCellIndex() const { return 0; }
    int maxICellIndex() const { return m_nI <= 1 ? -1 : m_nI - 2; }
    int maxJCellIndex() const { return m_nJ <= 1 ? -1 : m_nJ - 2; }
    int maxKCellIndex() const { return m_nK <= 1 ? -1 : m_nK - 2; }

    // Counts are stored only: run generateCells before the next look-up.
    void setIPoints(int n) { m_nI = n; }
    void setJPoints(int n) { m_nJ = n; }
    void setKPoints(int n) { m_nK = n; }
    void setXWidth(double w);
    void setYWidth(double w);
    void setZWidth(double w);
    void setCentre(const Point3<double>& centre);

    // Grid point to cell: upper gives the cell above the point, else the
    // cell below; the ends of the axis give its first and last cell.
    int cellI(int gridIndex, bool upper) const;
    int cellJ(int gridIndex, bool upper) const;
    int cellK(int gridIndex, bool upper) const;
    void cellIJK(int gi, int gj, int gk, bool upper, int& ci, int& cj, int& ck) const;
    // The cell index of a coordinate, unclamped.
    int cellI(double x) const;
    int cellJ(double y) const;
    int cellK(double z) const;
    // Cell to grid point: upper gives the cell's lower point, else its upper
    // point; the first and last cell give the ends of the axis.
    int gridi(int cellIndex, bool upper) const;
    int gridj(int cellIndex, bool upper) const;
    int gridk(int cellIndex, bool upper) const;
    // The grid point at or below a coordinate, raised to 0.
    int gridi(double x) const;
    int gridj(double y) const;
    int gridk(double z) const;

    int hashKey(int i, int j, int k) const;
    int hashKey(const BackgroundGridCell3D& cell) const;
    // -1 for a point outside the box.
    int hashKeyFromXYZ(double x, double y, double z) const;
    bool cellIJKFromHashKey(int key, int& i, int& j, int& k) const;
    int gridCellI(const BackgroundGridCell3D& cell) const { return cell.getMini(); }
    int gridCellJ(const BackgroundGridCell3D& cell) const { return cell.getMinj(); }
    int gridCellK(const BackgroundGridCell3D& cell) const { return cell.getMink(); }

    bool isValidGridi(int i) const { return i >= 0 && i <= m_nI - 1; }
    bool isValidGridj(int j) const { return j >= 0 && j <= m_nJ - 1; }
    bool isValidGridk(int k) const { return k >= 0 && k <= m_nK - 1; }
    bool isValidGridijk(int i, int j, int k) const { return isValidGridi(i) && isValidGridj(j) && isValidGridk(k); }
    bool isValidCellIJK(int i, int j, int k) const;
    bool isValidCell(const BackgroundGridCell3D& cell) const;
    bool isValidHashKey(int key) const { return key >= 0 && std::uint64_t(key) < numberCells(); }
    bool isValidX(double x) const { return minX() <= x && x <= maxX(); }
    bool isValidY(double y) const { return minY() <= y && y <= maxY(); }
    bool isValidZ(double z) const { return minZ() <= z && z <= maxZ(); }
    bool isValidXYZ(double x, double y, double z) const { return isValidX(x) && isValidY(y) && isValidZ(z); }
    // Whether the coordinate lies just at or above a multiple of the spacing,
    // measured from coordinate 0 (not from the grid's minimum).
    bool isGridPlaneX(double x, double tolerance) const;
    bool isGridPlaneY(double y, double tolerance) const;
    bool isGridPlaneZ(double z, double tolerance) const;
    bool isGridPoint(double x, double y, double z, double tolerance) const;

    // The cell of the given cell indices, or null outside the grid.
    BackgroundGridCell3D* gridCellFromCellIndices(int i, int j, int k);
    const BackgroundGridCell3D* gridCellFromCellIndices(int i, int j, int k) const;
    BackgroundGridCell3D* gridCellFromGridIndices(int i, int j, int k, bool upper);
    const BackgroundGridCell3D* gridCellFromGridIndices(int i, int j, int k, bool upper) const;
    // Points on an inner boundary belong to the upper cell, points on the
    // maximum face (or less than a spacing beyond it) to the last cell.
    BackgroundGridCell3D* gridCellFromXYZ(const Point3<double>& p);
    const BackgroundGridCell3D* gridCellFromXYZ(const Point3<double>& p) const;
    BackgroundGridCell3D* gridCellFromXYZ(double x, double y, double z);
    const BackgroundGridCell3D* gridCellFromXYZ(double x, double y, double z) const;
    BoundingBox<double> cellBox(const BackgroundGridCell3D& cell) const;

    std::uint64_t numberGridObjects() const;
    std::uint64_t numberOfEmptyCells() const;
    std::uint64_t numberOfNonEmptyCells() const;
    // Percentages truncated toward zero; 0 for a grid without cells.
    int percentageEmpty() const;
    int percentageNonEmpty() const;

    // Spatial queries. Each returns candidate cells, never testing the
    // objects in them; several return a margin beyond the exact answer,
    // which callers rely on. Lists are replaced unless said otherwise.

    // The cells of the box, widened up to the next grid plane at the upper
    // end; with wholeZRange every K layer, wherever the box lies in Z.
    void gridCellsClippedByBoundingBox(
        const BoundingBox<double>& box, std::vector<BackgroundGridCell3D*>& cells, bool wholeZRange);
    void gridCellsClippedByBoundingBox(
        const BoundingBox<double>& box, std::vector<const BackgroundGridCell3D*>& cells, bool wholeZRange) const;
    // Exactly the cells the box overlaps, as cell indices.
    void gridCellIndicesClippedByBoundingBox(
        const BoundingBox<double>& box, std::vector<rkx::rkUtils::rkMath::TripleInteger>& cells) const;
    // The clipped cells of the segment's box.
    void gridCellsIntersectingSegment(const Point3<double>& a, const Point3<double>& b,
        std::vector<BackgroundGridCell3D*>& cells, bool wholeZRange);
    // The clipped cells of the box of the ray's line's chord through the
    // grid; the list is left as passed when the line misses the grid.
    void gridCellsIntersectingRay(const Ray3D& ray, std::vector<BackgroundGridCell3D*>& cells);
    // The cells the plane passes through (a layer for a plane parallel to
    // the axes); the order of cells for a slanted plane is unspecified.
    bool gridCellsIntersectingPlane(const Plane3D& plane, std::vector<BackgroundGridCell3D*>& cells);
    void gridCellLayerAtConstX(double x, std::vector<BackgroundGridCell3D*>& cells);
    void gridCellLayerAtConstY(double y, std::vector<BackgroundGridCell3D*>& cells);
    void gridCellLayerAtConstZ(double z, std::vector<BackgroundGridCell3D*>& cells);

    // The cell at (i, j, k), or null outside the grid; the cell argument
    // plays no part.
    BackgroundGridCell3D* adjacentCell(const BackgroundGridCell3D* cell, int i, int j, int k);
    // The up to 26 neighbours sharing a face, edge or corner: the ring of
    // eight in the cell's own layer counter-clockwise from +I, the ring above
    // and the cell above, the ring below and the cell below.
    std::vector<BackgroundGridCell3D*> adjacentCells(const BackgroundGridCell3D* cell);
    std::vector<BackgroundGridCell3D*> adjacentCells(int gridI, int gridJ, int gridK);
    // The cells around a point lying on grid plane `index` of the axis.
    std::vector<BackgroundGridCell3D*> adjacentCellsToXGridPlane(int index, double y, double z, double tolerance);
    std::vector<BackgroundGridCell3D*> adjacentCellsToYGridPlane(int index, double x, double z, double tolerance);
    std::vector<BackgroundGridCell3D*> adjacentCellsToZGridPlane(int index, double x, double y, double tolerance);

    bool isCornerCell(const BackgroundGridCell3D* cell) const;
    bool isBoundaryNonCornerCell(const BackgroundGridCell3D* cell) const;
    bool isInteralCell(const BackgroundGridCell3D* cell) const;

    std::vector<rkx::rkUtils::rkMath::PairDouble> cellPosition(const BackgroundGridCell3D& cell) const;
    Point3<double> cellCentroid(const BackgroundGridCell3D& cell) const;
    double distanceSquaredBetweenCellCentroidAndPoint(const BackgroundGridCell3D& cell, const Point3<double>& p) const;
    double distanceBetweenCellCentroidAndPoint(const BackgroundGridCell3D& cell, const Point3<double>& p) const;

private:
    template<class Cell, class Grid>
    static void clippedCells(Grid& grid, const BoundingBox<double>& box, std::vector<Cell*>& cells, bool wholeZRange);
    void gridCellLayer(int axis, double coordinate, std::vector<BackgroundGridCell3D*>& cells);
    std::vector<BackgroundGridCell3D*> adjacentCellsToGridPlane(int axis, int index, double u, double v, double tolerance);
    void rebuildBox();
    bool cellIndicesOfXYZ(double x, double y, double z, int& i, int& j, int& k) const;

    int m_nI = 0;
    int m_nJ = 0;
    int m_nK = 0;
    Point3<double> m_centre;
    double m_xWidth = 0.0;
    double m_yWidth = 0.0;
    double m_zWidth = 0.0;
    BoundingBox<double> m_box;
};

} // namespace nquarex::model::geo::geo_shapes
