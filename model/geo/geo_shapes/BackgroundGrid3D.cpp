#include "model/geo/geo_shapes/BackgroundGrid3D.h"

#include "model/builder/VertexCloudBuilder.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/GeoId.h"
#include "model/inc/Model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

namespace {

// floor(v) as an int; values beyond the int range (far outside any grid)
// are pinned to its ends so the conversion stays defined.
int floorToInt(double v)
{
    const double f = std::floor(v);
    if (!(f > -2.0e9))
        return std::numeric_limits<int>::min() / 2;
    if (f > 2.0e9)
        return std::numeric_limits<int>::max() / 2;
    return int(f);
}

int cellOfPoint(int g, bool upper, int n)
{
    if (upper)
        return g == n - 1 ? n - 2 : g;
    return g == 0 ? 0 : g - 1;
}

int pointOfCell(int c, bool upper, int n)
{
    if (upper)
        return c == n - 2 ? n - 1 : c;
    return c == 0 ? 0 : c + 1;
}

bool onGridPlane(double v, double spacing, double tolerance)
{
    const double s = v / spacing;
    return tolerance > std::fabs(s - std::floor(s));
}

} // namespace

BackgroundGrid3D::BackgroundGrid3D(
    int nI, int nJ, int nK, const Point3<double>& centre, double xWidth, double yWidth, double zWidth)
    : m_nI(nI)
    , m_nJ(nJ)
    , m_nK(nK)
    , m_centre(centre)
    , m_xWidth(xWidth)
    , m_yWidth(yWidth)
    , m_zWidth(zWidth)
{
    rebuildBox();
}

void BackgroundGrid3D::rebuildBox()
{
    m_box = BoundingBox<double>(minPoint(), maxPoint());
}

void BackgroundGrid3D::clear()
{
    const int n = int(numberCells());
    for (int key = 0; key < n; ++key) {
        if (BackgroundGridCell3D* cell = gridCellFromHashKey(key))
            cell->clearCell();
    }
}

double BackgroundGrid3D::minimumCellWidth() const
{
    return std::min({iSpacing(), jSpacing(), kSpacing()});
}

double BackgroundGrid3D::maximumCellWidth() const
{
    return std::max({iSpacing(), jSpacing(), kSpacing()});
}

void BackgroundGrid3D::setXWidth(double w)
{
    m_xWidth = w;
    rebuildBox();
}

void BackgroundGrid3D::setYWidth(double w)
{
    m_yWidth = w;
    rebuildBox();
}

void BackgroundGrid3D::setZWidth(double w)
{
    m_zWidth = w;
    rebuildBox();
}

void BackgroundGrid3D::setCentre(const Point3<double>& centre)
{
    m_centre = centre;
    rebuildBox();
}

int BackgroundGrid3D::cellI(int g, bool upper) const
{
    return cellOfPoint(g, upper, m_nI);
}

int BackgroundGrid3D::cellJ(int g, bool upper) const
{
    return cellOfPoint(g, upper, m_nJ);
}

int BackgroundGrid3D::cellK(int g, bool upper) const
{
    return cellOfPoint(g, upper, m_nK);
}

void BackgroundGrid3D::cellIJK(int gi, int gj, int gk, bool upper, int& ci, int& cj, int& ck) const
{
    ci = cellI(gi, upper);
    cj = cellJ(gj, upper);
    ck = cellK(gk, upper);
}

int BackgroundGrid3D::cellI(double x) const
{
    return floorToInt((x - minX()) / iSpacing());
}

int BackgroundGrid3D::cellJ(double y) const
{
    return floorToInt((y - minY()) / jSpacing());
}

int BackgroundGrid3D::cellK(double z) const
{
    return floorToInt((z - minZ()) / kSpacing());
}

int BackgroundGrid3D::gridi(int c, bool upper) const
{
    return pointOfCell(c, upper, m_nI);
}

int BackgroundGrid3D::gridj(int c, bool upper) const
{
    return pointOfCell(c, upper, m_nJ);
}

int BackgroundGrid3D::gridk(int c, bool upper) const
{
    return pointOfCell(c, upper, m_nK);
}

int BackgroundGrid3D::gridi(double x) const
{
    return std::max(0, cellI(x));
}

int BackgroundGrid3D::gridj(double y) const
{
    return std::max(0, cellJ(y));
}

int BackgroundGrid3D::gridk(double z) const
{
    return std::max(0, cellK(z));
}

int BackgroundGrid3D::hashKey(int i, int j, int k) const
{
    const auto ni = std::int64_t(numberICells());
    const auto nj = std::int64_t(numberJCells());
    return int(i + ni * (j + nj * k));
}

int BackgroundGrid3D::hashKey(const BackgroundGridCell3D& cell) const
{
    return hashKey(cell.getMini(), cell.getMinj(), cell.getMink());
}

int BackgroundGrid3D::hashKeyFromXYZ(double x, double y, double z) const
{
    if (!isValidXYZ(x, y, z))
        return -1;
    int i = 0;
    int j = 0;
    int k = 0;
    if (!cellIndicesOfXYZ(x, y, z, i, j, k) || !isValidCellIJK(i, j, k))
        return -1;
    return hashKey(i, j, k);
}

bool BackgroundGrid3D::cellIJKFromHashKey(int key, int& i, int& j, int& k) const
{
    const auto ni = std::int64_t(numberICells());
    const auto layer = ni * std::int64_t(numberJCells());
    if (key < 0 || layer == 0)
        return false;
    k = int(key / layer);
    const std::int64_t rest = key % layer;
    j = int(rest / ni);
    i = int(rest % ni);
    return true;
}

bool BackgroundGrid3D::isValidCellIJK(int i, int j, int k) const
{
    return i >= 0 && i <= maxICellIndex() && j >= 0 && j <= maxJCellIndex() && k >= 0 && k <= maxKCellIndex();
}

bool BackgroundGrid3D::isValidCell(const BackgroundGridCell3D& cell) const
{
    return isValidCellIJK(cell.getMini(), cell.getMinj(), cell.getMink());
}

bool BackgroundGrid3D::isGridPlaneX(double x, double tolerance) const
{
    return onGridPlane(x, iSpacing(), tolerance);
}

bool BackgroundGrid3D::isGridPlaneY(double y, double tolerance) const
{
    return onGridPlane(y, jSpacing(), tolerance);
}

bool BackgroundGrid3D::isGridPlaneZ(double z, double tolerance) const
{
    return onGridPlane(z, kSpacing(), tolerance);
}

bool BackgroundGrid3D::isGridPoint(double x, double y, double z, double tolerance) const
{
    return isValidXYZ(x, y, z) && isGridPlaneX(x, tolerance) && isGridPlaneY(y, tolerance)
        && isGridPlaneZ(z, tolerance);
}

BackgroundGridCell3D* BackgroundGrid3D::gridCellFromCellIndices(int i, int j, int k)
{
    return isValidCellIJK(i, j, k) ? gridCellFromHashKey(hashKey(i, j, k)) : nullptr;
}

const BackgroundGridCell3D* BackgroundGrid3D::gridCellFromCellIndices(int i, int j, int k) const
{
    return isValidCellIJK(i, j, k) ? gridCellFromHashKey(hashKey(i, j, k)) : nullptr;
}

BackgroundGridCell3D* BackgroundGrid3D::gridCellFromGridIndices(int i, int j, int k, bool upper)
{
    return gridCellFromCellIndices(cellI(i, upper), cellJ(j, upper), cellK(k, upper));
}

const BackgroundGridCell3D* BackgroundGrid3D::gridCellFromGridIndices(int i, int j, int k, bool upper) const
{
    return gridCellFromCellIndices(cellI(i, upper), cellJ(j, upper), cellK(k, upper));
}

bool BackgroundGrid3D::cellIndicesOfXYZ(double x, double y, double z, int& i, int& j, int& k) const
{
    if (numberCells() == 0)
        return false;
    i = cellI(x);
    j = cellJ(y);
    k = cellK(z);
    if (i == m_nI - 1)
        i = m_nI - 2;
    if (j == m_nJ - 1)
        j = m_nJ - 2;
    if (k == m_nK - 1)
        k = m_nK - 2;
    return true;
}

BackgroundGridCell3D* BackgroundGrid3D::gridCellFromXYZ(double x, double y, double z)
{
    int i = 0;
    int j = 0;
    int k = 0;
    return cellIndicesOfXYZ(x, y, z, i, j, k) ? gridCellFromCellIndices(i, j, k) : nullptr;
}

const BackgroundGridCell3D* BackgroundGrid3D::gridCellFromXYZ(double x, double y, double z) const
{
    int i = 0;
    int j = 0;
    int k = 0;
    return cellIndicesOfXYZ(x, y, z, i, j, k) ? gridCellFromCellIndices(i, j, k) : nullptr;
}

BackgroundGridCell3D* BackgroundGrid3D::gridCellFromXYZ(const Point3<double>& p)
{
    return gridCellFromXYZ(p.x(), p.y(), p.z());
}

const BackgroundGridCell3D* BackgroundGrid3D::gridCellFromXYZ(const Point3<double>& p) const
{
    return gridCellFromXYZ(p.x(), p.y(), p.z());
}

BoundingBox<double> BackgroundGrid3D::cellBox(const BackgroundGridCell3D& cell) const
{
    BoundingBox<double> box;
    box.min = Point3<double>(minX() + iSpacing() * cell.getMini(), minY() + jSpacing() * cell.getMinj(),
        minZ() + kSpacing() * cell.getMink());
    box.max = Point3<double>(minX() + iSpacing() * cell.getMaxi(), minY() + jSpacing() * cell.getMaxj(),
        minZ() + kSpacing() * cell.getMaxk());
    return box;
}

std::shared_ptr<builder::VertexCloudBuilder> BackgroundGrid3D::generateVertexCloud(
    const housekeeping::DocumentId& document) const
{
    if (numberCells() == 0)
        return nullptr;
    auto builder = builder::VertexCloudBuilder::create(document);
    if (!builder)
        return nullptr;
    builder->start(GeoId());
    const int property = builder->model().attribute_registry().property_index(AttributeName::SORTING_INDEX);
    std::uint64_t inserted = 0;
    const int n = int(numberCells());
    for (int key = 0; key < n; ++key) {
        const BackgroundGridCell3D* cell = gridCellFromHashKey(key);
        if (!cell || !cell->hasCellObjects())
            continue;
        const Point3<double> centre = cellBox(*cell).center();
        builder->insert_vertex(centre.x(), centre.y(), centre.z());
        builder->attach_attribute_to_vertex(inserted, property, double(cell->numberCellObjects()));
        ++inserted;
    }
    return builder;
}

std::uint64_t BackgroundGrid3D::numberGridObjects() const
{
    std::uint64_t total = 0;
    const int n = int(numberCells());
    for (int key = 0; key < n; ++key) {
        if (const BackgroundGridCell3D* cell = gridCellFromHashKey(key))
            total += cell->numberCellObjects();
    }
    return total;
}

std::uint64_t BackgroundGrid3D::numberOfEmptyCells() const
{
    std::uint64_t empty = 0;
    const int n = int(numberCells());
    for (int key = 0; key < n; ++key) {
        const BackgroundGridCell3D* cell = gridCellFromHashKey(key);
        if (cell && !cell->hasCellObjects())
            ++empty;
    }
    return empty;
}

std::uint64_t BackgroundGrid3D::numberOfNonEmptyCells() const
{
    std::uint64_t full = 0;
    const int n = int(numberCells());
    for (int key = 0; key < n; ++key) {
        const BackgroundGridCell3D* cell = gridCellFromHashKey(key);
        if (cell && cell->hasCellObjects())
            ++full;
    }
    return full;
}

int BackgroundGrid3D::percentageEmpty() const
{
    if (numberCells() == 0)
        return 0;
    return int((double(numberOfEmptyCells()) / double(numberCells())) * 100.0);
}

int BackgroundGrid3D::percentageNonEmpty() const
{
    if (numberCells() == 0)
        return 0;
    return int((double(numberOfNonEmptyCells()) / double(numberCells())) * 100.0);
}

} // namespace nquarex::model::geo::geo_shapes
