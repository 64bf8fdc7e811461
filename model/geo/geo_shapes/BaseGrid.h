#pragma once

#include "model/geo/geo_shapes/GridPair.h"
#include "model/geo/geo_shapes/LocalCoordinateProxy.h"
#include "model/inc/BoundingBox.h"
#include "model/inc/Matrix4x4.h"
#include "model/inc/Point3.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class GeoPolylineCollection;

// The geometry of a regular two-dimensional grid of nodes over the map plane,
// turned about its origin by an orientation in radians, clockwise seen from
// above: the I axis points along (cos θ, -sin θ) and the J axis along
// (sin θ, cos θ). Nodes are numbered row by row with I running fastest. The
// grid holds no node values; the grid shapes derived from it do. A plain
// value: copy it freely, but never change it while another thread reads it.
class BaseGrid
{
public:
    BaseGrid();
    BaseGrid(const Point3<double>& origin, double iSpacing, double jSpacing, int iSize, int jSize,
        double orientation);
    BaseGrid(const BaseGrid& other) = default;
    virtual ~BaseGrid() = default;
    BaseGrid& operator=(const BaseGrid& other) = default;

    static BaseGrid null() { return BaseGrid(); }

    // The value that marks a node without a value: the largest finite double,
    // never an IEEE NaN, so that it survives files and comparisons.
    static double gridNan() { return 1.7976931348623157e308; }
    static bool isGridNan(double v) { return v == gridNan(); }

    // Equal in origin, orientation, spacings, sizes and the local-frame flag;
    // the default z value and the matrices are not compared.
    bool operator==(const BaseGrid& other) const;
    bool operator!=(const BaseGrid& other) const { return !(*this == other); }

    const Point3<double>& getOrigin() const { return m_origin; }
    Point3<double>& getOrigin() { return m_origin; }
    double getOrientation() const { return m_orientation; }
    double getISpacing() const { return m_iSpacing; }
    double getJSpacing() const { return m_jSpacing; }
    int getISize() const { return m_iSize; }
    int getJSize() const { return m_jSize; }
    double getdefaultZValue() const { return m_defaultZ; }
    void setDefaultZValue(double z) { m_defaultZ = z; }
    bool usingLocalCoordinates() const { return m_usingLocalCoordinates; }
    const LocalCoordinateProxy& localCoordinateSystem() const { return m_localCoordinates; }
    LocalCoordinateProxy& localCoordinateSystem() { return m_localCoordinates; }
    const Matrix4x4<double>& modelToLocal() const { return m_localCoordinates.modelToLocal(); }
    const Matrix4x4<double>& localToModel() const { return m_localCoordinates.localToModel(); }
    const Matrix4x4<double>& modelToUVW() const { return m_modelToUVW; }

    // These leave the model-to-UVW matrix as it was; setOrientation and
    // buildShape recompute it.
    void setOrigin(const Point3<double>& origin) { m_origin = origin; }
    void setISpacing(double spacing) { m_iSpacing = spacing; }
    void setJSpacing(double spacing) { m_jSpacing = spacing; }

    int numberICells() const { return m_iSize - 1; }
    int numberISpaces() const { return m_iSize - 1; }
    int numberJCells() const { return m_jSize - 1; }
    int numberJSpaces() const { return m_jSize - 1; }
    std::uint64_t numberGridVerticesMax() const;
    double getCellDiagonal() const;
    bool isRotated(double tolerance) const;

    // Extents in the grid's own frame; the orientation is ignored.
    double xmin() const { return m_origin.x(); }
    double xmax() const { return m_origin.x() + xwidth(); }
    double xwidth() const { return (m_iSize - 1) * m_iSpacing; }
    double ymin() const { return m_origin.y(); }
    double ymax() const { return m_origin.y() + ywidth(); }
    double ywidth() const { return (m_jSize - 1) * m_jSpacing; }

    // Map position of node (i, j). Indices outside the grid are allowed and
    // extrapolate along the axes: these are formulas, not look-ups.
    double x(int i, int j) const;
    double y(int i, int j) const;
    double x(const GridPair& p) const { return x(p.i, p.j); }
    double y(const GridPair& p) const { return y(p.i, p.j); }
    Point3<double> getModelCentre() const;
    Point3<double> worldOrigin() const;
    virtual Point3<double> vertexWorld(int i, int j) const;
    virtual bool isComplete() const { return false; }

    std::uint64_t hashKey(const GridPair& p) const;
    std::uint64_t hashKey(std::uint64_t i, std::uint64_t j) const;
    static std::uint64_t hashKey(const GridPair& p, int iSize, int jSize);
    static std::uint64_t hashKey(std::uint64_t i, std::uint64_t j, std::uint64_t iSize, std::uint64_t jSize);
    GridPair gridVertexFromHashKey(std::uint64_t key) const;
    // (-1, -1) when iSize is not positive: no key belongs to an empty grid.
    static GridPair gridVertexFromHashKey(std::uint64_t key, int iSize, int jSize);

    // The node at or below (floor) or at or above (ceiling) the map point on
    // each axis; (-1, -1) when that node lies outside the grid.
    GridPair gridIJFromXY(double x, double y, bool floorI, bool floorJ) const;
    // The cell of the map point and the fractions across it; all outputs are
    // written, and the result says whether the cell's lower node is a node.
    bool gridIJFromXY(double x, double y, int& i, double& fi, int& j, double& fj) const;
    // Along I only, ignoring the orientation.
    bool gridIFromXY(double x, int& i, double& fi) const;
    bool insideGrid(double x, double y) const;

    void setCentre(const Point3<double>& centre);
    void setISize(int n, bool keepCentre);
    void setJSize(int n, bool keepCentre);
    // Stores the angle brought into [0, 2π] and recomputes the model-to-UVW
    // matrix; with keepCentre the grid turns about its centre.
    void setOrientation(double theta, bool keepCentre);

    // The start and end of each grid line at the given elevation: one line
    // per I index from node (i, 0) to (i, J size - 1), then, unless only
    // constant-I lines are asked for, one per J index. The transform applies
    // unless it is the identity or the zero matrix.
    std::vector<std::pair<Point3<double>, Point3<double>>> gridLines(
        double elevation, bool constantILinesOnly, const Matrix4x4<double>& transform) const;
    // Takes the frame into the local coordinate system and writes the grid
    // lines' end points into the shape, two vertices per line, replacing its
    // vertices.
    void buildShape(GeoPolylineCollection* shape, double elevation, bool constantILinesOnly,
        const Matrix4x4<double>& transform, const Matrix4x4<double>& frame);

    // A grid over the box's x-y extent with about the given number of nodes,
    // at least 10 along each axis; the null grid for fewer than 2 nodes or
    // extents that add up to less than 2.
    static BaseGrid fit(BoundingBox<double> box, std::uint64_t nodes, double factor, bool reduce);
    // The map-plane box of the grid's corners, at their turned positions or
    // in the grid's own frame; z is 0.
    BoundingBox<double> gridBoundingBox(bool rotated) const;

protected:
    void calculateXyzToUvw();
    // Stores the six values as given (the orientation not normalised, the
    // UVW matrix not recomputed), keeping the frame and the default z.
    void setGeometry(const Point3<double>& origin, double iSpacing, double jSpacing, int iSize, int jSize,
        double orientation);
    // For grids that take over another grid's frame as a whole.
    void setUsingLocalCoordinates(bool on) { m_usingLocalCoordinates = on; }
    // Grid coordinates (in nodes) of a map point.
    void uv(double x, double y, double& u, double& v) const;

private:
    LocalCoordinateProxy m_localCoordinates;
    bool m_usingLocalCoordinates = false;
    Point3<double> m_origin;
    double m_orientation = 0.0;
    double m_iSpacing = 0.0;
    double m_jSpacing = 0.0;
    int m_iSize = 0;
    int m_jSize = 0;
    double m_defaultZ = 0.0;
    Matrix4x4<double> m_modelToUVW;
};

} // namespace nquarex::model::geo::geo_shapes
