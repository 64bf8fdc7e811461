#pragma once

#include "model/geo/geo_shapes/BaseGrid.h"
#include "model/geo/geo_shapes/GeoGridPairIterator.h"
#include "model/geo/geo_shapes/GeoGridQuadrilateralIterator.h"
#include "model/geo/geo_shapes/GeoVertexShapeGridMapStorage.h"
#include "model/geo/geo_shapes/GeoVertexSurface.h"
#include "model/geo/geo_shapes/GridEdge.h"
#include "model/geo/geo_shapes/GridQuadrilateral.h"
#include "model/geo/geo_shapes/GridTriangle.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <vector>

class GDALDataset;

namespace rkBase {
class RKCoordinateSystem;
}

namespace nquarex::model::geo::geo_shapes {

class GeoPolylineCollection;
class Quadrilateral;

// A gridded surface: a regular, possibly rotated lattice of ni x nj nodes in
// plan (the BaseGrid part) with one height per node, kept in a grid-map
// storage bound to this grid. Nodes may be missing, so a grid can have holes
// and an irregular outline. The node key of (i, j) is j * ni + i; the vertex
// index of a node is its place in the list of present nodes, in the order in
// which they were added. Cell (i, j) has the corners (i, j), (i+1, j),
// (i+1, j+1), (i, j+1) and the key i + j * (ni - 1).
//
// Copies and assignments are independent: each grid has its own storage.
// The grid keeps a GDAL raster of its heights on demand (gdal_dataset), owned
// by the grid and rebuilt after any change. No lock of its own: the geo that
// owns the grid serialises edits.
class GeoGrid : public BaseGrid, public GeoVertexSurface
{
public:
    // The raster value of a missing node, also the band's no-data value.
    static constexpr double rasterNoData = -999999.0;

    GeoGrid();
    // A lattice of iSize x jSize missing nodes; orientation in radians.
    GeoGrid(const Point3<double>& origin, double iSpacing, double jSpacing, int iSize, int jSize, double orientation);
    GeoGrid(const GeoGrid& other);
    GeoGrid& operator=(const GeoGrid& other);
    ~GeoGrid() override;

    AbstractGeoShape* clone() const override { return new GeoGrid(*this); }
    // Hands the grid to a GeoGridVisitor (ConstGeoGridVisitor for the const
    // form), otherwise to the dispatch of GeoVertexSurface.
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;
    // Walks the present nodes in the order they were listed.
    GeoVertexIterator beginVertices() const override;
    GeoVertexIterator beginVertices() override;
    GeoVertexIterator endVertices() const override;
    GeoVertexIterator endVertices() override;
    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_GRID); }
    void boundingBoxInvalid() override;

    // --- Nodes ---------------------------------------------------------------

    // The height of a present node; the default height for a missing one.
    double z(const GridPair& pair) const;
    double z(int i, int j) const { return z(GridPair(i, j)); }
    // Sets the height of a present node; a missing node is left missing.
    void z(const GridPair& pair, double value);
    void z(int i, int j, double value) { z(GridPair(i, j), value); }
    bool isVertex(const GridPair& pair) const;
    bool isVertex(int i, int j) const { return isVertex(GridPair(i, j)); }
    bool isNAN(const GridPair& pair) const { return !isVertex(pair); }
    bool isNAN(int i, int j) const { return !isVertex(i, j); }
    Point3<double> xyz(const GridPair& pair) const;
    Point3<double> xyz(int i, int j) const { return xyz(GridPair(i, j)); }
    GeoVertexShapeGridMapStorage& storage() const;
    // Smallest and largest height of the present nodes; left at
    // (largest double, -largest double) without nodes.
    void zminmax(double& zmin, double& zmax) const;
    double zmin() const;
    double zmax() const;

    // Stores the height and lists the node; the node key, or the null key
    // when the node lies outside the lattice or has no slot. Adding a node
    // that is already present lists it twice: callers add each node once.
    std::uint64_t addVertex(const GridPair& pair, double z);
    std::uint64_t addVertex(int i, int j, double z) { return addVertex(GridPair(i, j), z); }
    // The node of the cell that holds the point (lower-left); the null key
    // for a point outside the lattice.
    std::uint64_t addVertex(const Point3<double>& point) override;
    // Stores the point's z at its node without listing it.
    std::uint64_t addVertex(std::uint64_t key, const Point3<double>& point) override;
    // Makes the node missing and drops its first entry from the list.
    bool removeVertex(const GridPair& pair);
    bool removeVertexByKey(std::uint64_t key) override;
    bool removeVerticesByKey(const QSet<quint64>& keys) override;
    // Removes every slot; the lattice stays. reserve gives slots again.
    void clearVertices() override;
    // Sets the lattice size and gives the storage iSize x jSize missing
    // slots; the node list is not touched.
    void reserve(int iSize, int jSize);

    // --- Counts, indices and keys -----------------------------------------------

    std::uint64_t numberVertices() const override { return m_gridPairs.size(); }
    std::uint64_t numberNANs() const;
    bool isComplete() const override;
    // The storage has no slots (a 0 x 0 grid, or after clearVertices).
    bool isEmpty() const override;
    std::uint64_t getVertexKeyFromIndex(std::uint64_t index) const override;
    std::uint64_t getVertexIndexFromKey(std::uint64_t key) const override;
    using GeoVertexShape::getVertexIndexFromKey;
    using GeoVertexShape::getVertexKeyFromIndex;
    const GridPair& getGridPairFromVertexIndex(std::uint64_t index) const;
    GridPair getGridPairFromVertexKey(std::uint64_t key) const { return gridVertexFromHashKey(key); }
    std::uint64_t getVertexKeyFromGridPair(const GridPair& pair) const { return hashKey(pair); }
    bool isVertexKey(std::uint64_t key) const override;
    const Point3<double>& getVertexByKey(std::uint64_t key) const override;
    const Point3<double>& getVertexByIndex(std::uint64_t index) const override;
    void setVertexByKey(std::uint64_t key, const Point3<double>& point) override;
    void setVertexZByKey(std::uint64_t key, double z) override;
    const std::vector<GridPair>& gridPairs() const { return m_gridPairs; }

    // --- Cells ---------------------------------------------------------------

    // The present corners of cell (i, j) in q (missing ones (-1, -1)); true
    // when all four are present.
    bool gridQuadrilateral(std::uint64_t i, std::uint64_t j, GridQuadrilateral& q) const;
    bool gridQuadrilateralByKey(std::uint64_t key, GridQuadrilateral& q) const;
    // The index-th complete cell in iteration order.
    bool gridQuadrilateralByIndex(std::uint64_t index, GridQuadrilateral& q) const;
    std::uint64_t getQuadrilateralKeyFromIndex(std::uint64_t index) const;
    std::uint64_t gridQuadrilateralKey(const GridQuadrilateral& q) const;
    bool isValidQuadrilateral(int i, int j) const;
    bool isValidQuadrilateral(const GridPair& pair) const { return isValidQuadrilateral(pair.i, pair.j); }
    bool isValidQuadrilateral(const GridQuadrilateral& q) const;
    virtual std::uint64_t numberQuadrilaterals() const;

    virtual GeoGridPairIterator beginGridPairs() const;
    virtual GeoGridPairIterator endGridPairs() const;
    virtual GeoGridQuadrilateralIterator beginQuadrilaterals() const;
    virtual GeoGridQuadrilateralIterator endQuadrilaterals() const;

    // --- Geometry --------------------------------------------------------------

    // The triangles of cell (i, j): 2 for a complete cell (split along the
    // diagonal whose ends differ less in height, c0-c2 on a tie), 1 when
    // one corner is missing, else 0.
    int gridTriangles(int i, int j, GridTriangle& t1, GridTriangle& t2) const;
    // The cell that holds (x, y) is complete.
    bool insideQuadrilateral(double x, double y) const;
    // Refers out to the corner points of complete cell (i, j); the points
    // live in the grid until the next call of quadrilateral.
    bool quadrilateral(int i, int j, Quadrilateral& out) const;
    // The height of the surface below (p.x, p.y) into p.z, interpolated in
    // the cell that holds the point (bilinear in a complete cell, on the
    // triangle of three corners, along an edge of two); false and p.z
    // unchanged where fewer than two suitable nodes are present.
    bool intersectionZ(Point3<double>& p, GridPair& cell) const;
    bool intersectionZ(Point3<double>& p) const;
    // The plan area of the complete cells' two triangles each.
    double area() const override;
    // The iso-lines of the heights at the levels, one collection per level,
    // drawn on the grid's raster.
    std::vector<std::shared_ptr<GeoPolylineCollection>> contours(const std::vector<double>& levels) const;
    std::vector<std::shared_ptr<GeoPolylineCollection>> contours(
        const rkBase::ContourSettings& settings) const override;
    // The lines in which the plane cuts the surface; null when it misses. The
    // form with a cut surface leaves the records of the cut there.
    std::shared_ptr<GeoPolylineCollection> cutWithPlane(const Plane3D& plane) const override;
    std::shared_ptr<GeoPolylineCollection> cutWithPlane(
        const Plane3D& plane, std::shared_ptr<CutSurface> cutSurface) const override;
    // The outline edges of the complete cells: edges whose other side is not
    // a complete cell.
    void boundaryEdges(std::vector<GridEdge>& edges) const;
    // The outline edges chained into node-key polylines of the collection,
    // which then shares the grid's storage (the grid must outlive that use).
    // False, and the collection untouched, without edges.
    virtual bool boundaryLines(GeoPolylineCollection& lines, std::vector<GridEdge>& edges) const;
    bool boundaryLines(GeoPolylineCollection& lines, bool, bool) const;
    // The number and area of the complete cells and their outline; false
    // (count and area 0, the outline untouched) without complete cells.
    bool properties(int& count, double& area, GeoPolylineCollection& outline) const;
    Point3<double> vertexNormal(const GridPair& pair) const;
    std::vector<Point3<double>> vertexNormals() const;
    // out becomes a grid of the given lattice holding this grid's heights
    // at its nodes; nodes without a height below them stay missing.
    void resizedGrid(const Point3<double>& origin, double iSpacing, double jSpacing, int iSize, int jSize,
        double orientation, GeoGrid& out) const;
    void resampledGrid(double iSpacing, double jSpacing, GeoGrid& out) const;
    // Moves the lattice and the heights by the row-major matrix; drops the
    // raster.
    void transform(const Matrix4x4<double>& matrix) override;

    // --- Raster ----------------------------------------------------------------

    // The grid as a one-band Float32 raster in memory, without projection;
    // owned by the grid, rebuilt after a change (the earlier pointer then
    // dies). Null when GDAL cannot build it.
    GDALDataset* gdal_dataset() const;
    // Closes the cached raster and removes its file, if any.
    void gdal_dataset_invalid() const;
    // Writes the heights to a GeoTIFF in from, warps it into to and reads the
    // warped raster back as this grid. False, and the grid unchanged, when
    // no temporary file can be had or the warp or its reading fails.
    bool transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
        const Model& model, rkBase::AbstractProgress* progress) override;

protected:
    BoundingBox<double> updatedBoundingBox() const override;
    bool isValidQuadrilateralIJ(int i, int j) const;
    bool getPlaneCoefficients(const GridTriangle& t, double& a, double& b, double& c, double& d) const;
    // Moves p onto the triangle along the vertical; false when the vertical
    // through p misses it.
    bool pointInTriangle(Point3<double>& p, const GridTriangle& t) const;
    void collectQuadrilateralEdges(int i, int j, bool first, std::vector<GridEdge>& edges) const;
    bool isLastValidBeforeEdge(std::uint64_t key) const;

    // A new raster of the grid, in memory when fileName is empty, else a
    // GeoTIFF of that name; the caller owns it. Node (i, j) is the centre of
    // pixel (i, j), missing nodes hold rasterNoData. Null on failure, with
    // nothing left open.
    GDALDataset* create_gdal_dataset(const QString& fileName, const rkBase::RKCoordinateSystem& cs) const;
    // Rebuilds the grid from band 1: one node per pixel centre, no-data
    // pixels missing. When the grid had heights before, values further than
    // one unit outside their range are dropped as resampling artefacts.
    // False when the band cannot be read (the grid then has the raster's
    // lattice and no nodes).
    bool set_from_gdal_data_set(GDALDataset* dataset);

private:
    void bindFreshStorage();
    bool present(std::int64_t i, std::int64_t j) const;

    std::vector<GridPair> m_gridPairs;
    mutable GDALDataset* m_dataset = nullptr;
    mutable QString m_rasterFileName;
    mutable bool m_rasterStale = true;
    mutable Point3<double> m_quadrilateralCorners[4];
};

} // namespace nquarex::model::geo::geo_shapes
