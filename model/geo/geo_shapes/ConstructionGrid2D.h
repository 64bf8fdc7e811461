#pragma once

#include "model/geo/geo_shapes/BaseGrid.h"
#include "model/geo/geo_shapes/LocalCoordinateProxy.h"
#include "model/inc/AbstractGeoShape.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class GeoPolylineCollection;
class GeoTriangleMesh;
class GeoVertexCloud;

// A height field on a rotated regular grid: one height and one weight per
// node. Builders and algorithms pour points, triangles and heights into it
// (accumulation), turn the sums into heights (normalize), fill the holes and
// read it back. A node without a value holds {gridNan, 0}. Not transformed
// with the model. Not locked: one writer at a time, and no reader while it
// is written.
class ConstructionGrid2D : public BaseGrid, public AbstractGeoShape
{
public:
    // One node: the height (or the weighted sum before normalisation) and
    // the weight (0 for an empty node).
    struct Point
    {
        double z = BaseGrid::gridNan();
        float w = 0.0f;
    };

    // How a height meets a node that already holds one.
    enum zAccumulationApproach
    {
        KeepHighest = 0,
        WeightedSum = 1,
        KeepLowest = 2
    };

    // The neighbourhood of the fill rules: 2 takes the eight surrounding
    // nodes, anything else the four edge neighbours.
    enum RadiusType
    {
        EdgeNeighbours = 1,
        AllNeighbours = 2
    };

    class const_iterator
    {
    public:
        const_iterator(const ConstructionGrid2D& grid, const Point* node, std::int32_t key);
        const_iterator(const const_iterator& other) = default;
        const_iterator& operator=(const const_iterator& other);

        const_iterator& operator++();
        const_iterator operator++(int);
        const Point& operator*() const { return *m_node; }
        int i() const;
        int j() const;
        std::int32_t key() const { return m_key; }
        Point3<double> xyz() const;
        bool operator==(const const_iterator& other) const { return m_node == other.m_node; }
        bool operator!=(const const_iterator& other) const { return m_node != other.m_node; }

    private:
        const ConstructionGrid2D* m_grid;
        const Point* m_node;
        std::int32_t m_key;
    };

    ConstructionGrid2D();
    ConstructionGrid2D(const Point3<double>& origin, double iSpacing, double jSpacing, int ni, int nj,
        double orientation);
    // A grid over the points' extent with about the given spacing (0: from
    // the point density), every point added with weight 1.
    ConstructionGrid2D(std::vector<Point3<double>> points, double spacing, double orientation);
    ConstructionGrid2D(const ConstructionGrid2D& other);
    ConstructionGrid2D& operator=(const ConstructionGrid2D& other);
    ~ConstructionGrid2D() override;

    AbstractGeoShape* clone() const override { return new ConstructionGrid2D(*this); }

    void initialize(const Point3<double>& origin, double iSpacing, double jSpacing, int ni, int nj,
        double orientation);
    void initialize(const BaseGrid& grid);
    virtual void clear();
    void setZAccumulationApproach(zAccumulationApproach approach) { m_approach = approach; }
    zAccumulationApproach getZAccumulationApproach() const { return m_approach; }

    using AbstractGeoShape::key;
    std::uint64_t key(int i, int j) const;
    // A node outside the grid reads as an empty node ({gridNan, 0}) rather
    // than reading past the nodes.
    double z(int i, int j) const { return inside(i, j) ? m_grid[key(i, j)].z : gridNan(); }
    float w(int i, int j) const { return inside(i, j) ? m_grid[key(i, j)].w : 0.0f; }
    // A copy of the node; {gridNan, 0} (with a logged check) outside the grid.
    Point point(int i, int j) const;
    Point3<double> vertexWorld(int i, int j) const override;
    Point3<double> vertexLocal(int i, int j) const;
    // The node position every algorithm works with.
    Point3<double> v(int i, int j) const { return vertexLocal(i, j); }
    void ir(double x, int& i, double& f) const;
    void js(double y, int& j, double& f) const;
    bool getPosition(const Point3<double>& p, Point3<double>& out) const;

    void addZ(int i, int j, double height, double weight);
    // Sets the node directly; NULL_KEY (with a logged check) outside the grid.
    std::uint64_t addVertex(int i, int j, double height, float weight);
    // Spreads the point over the four nodes of its cell; false for a weight
    // that counts as zero or a point outside the grid.
    bool addVertex(const Point3<double>& p, double weight);
    // Every node under the triangle's horizontal projection receives the
    // triangle's height there.
    void addTriangle(const Point3<double>& p1, const Point3<double>& p2, const Point3<double>& p3);
    // Under the weighted approach: every weighted sum becomes a height of weight 1.
    void normalize();
    void setTo(double height, float weight);
    void setToZero();
    void scale(double factor);
    void clearCell(int i, int j);
    void clearCell(std::uint64_t key);
    void clipPointsToBoundingBox(const BoundingBox<double>& box, bool toModel, LocalCoordinateProxy& frame);

    virtual std::uint64_t numberVertices() const;
    bool isComplete() const override;
    virtual bool isEmpty() const;
    bool isEmpty(int i, int j) const;
    bool isValid() const override { return !isEmpty(); }
    bool containsAtLeastOneValidVertex() const;
    bool moreThanXPercentFilled(float percent) const;
    bool parametersAreValid() const;
    // Unit normal of a filled node from its filled neighbours; (0, 0, 0) for
    // an empty node.
    Point3<double> normal(int i, int j) const;
    // Bilinear height; strict gives gridNan outside the cells or next to a
    // node without value, otherwise the edges extend the last row and column.
    double z(double x, double y, bool strict) const;
    bool printZeros() const;
    // The closed outline of a complete grid, appended to out's vertices;
    // false when the grid is not complete. The flags have no effect.
    virtual bool boundaryLines(GeoPolylineCollection& out, bool, bool) const;

    Point3<double> centroid() override;
    void transform(const Matrix4x4<double>&) override { }
    housekeeping::AbstractModel::Transformability transformable() override;
    bool transformCoordSystem(const rkBase::RKCoordinateSystem&, const rkBase::RKCoordinateSystem&, const Model&,
        rkBase::AbstractProgress*) override
    {
        return false;
    }

    // Where the lines cross the grid surface (each cell split into two
    // triangles; the whole straight line through each segment is tested,
    // with a tolerance of 0.001): (crossing, running segment index over the
    // collection) pairs appended to out. True when this call appended any;
    // false for a null collection, a cancelled progress or boxes apart.
    bool intersect(const std::shared_ptr<const GeoPolylineCollection>& lines,
        std::vector<std::pair<Point3<double>, std::uint64_t>>& out, rkBase::AbstractProgress* progress) const;
    // The lines along which the mesh crosses the grid surface, chained from
    // the crossing segments of each mesh triangle with the cell triangles
    // and appended to out. False when no segment was found.
    bool intersect(const std::shared_ptr<const GeoTriangleMesh>& mesh,
        std::vector<std::vector<Point3<double>>>& out) const;
    // Profiles at constant x (no rotation applied to y): samples
    // (x, y, z(x, y, false)) at every node row (at four rows of an empty
    // grid); the second stops before yLimit. True when any sample was taken.
    bool intersectLineAtX(double x, std::vector<Point3<double>>& out) const;
    bool intersectLineAtXUptoY(double x, double yLimit, std::vector<Point3<double>>& out) const;

    // Completing a grid after accumulation. Every node filled here gets
    // weight 1. The dip rules fill a node with the height of the plane
    // through the nearby filled nodes, oriented by their averaged normal.

    // Fills the empty regions enclosed by data (not those that reach the
    // grid's edge through empty nodes), from filled nodes strictly nearer
    // than radius. A negative radius does nothing.
    void fillInHoles(double radius, RadiusType type);
    // Extends the dip of the data outwards ring by ring into every empty
    // node reachable from it.
    void propagateDip(double radiusI, double radiusJ, RadiusType type);
    void propagateDip(double radius, RadiusType type) { propagateDip(radius, radius, type); }
    // The same inside a window of node indices; each ring is written only
    // after it is complete.
    void propagateDip(double radiusI, double radiusJ, RadiusType type, int iStart, int jStart, int iEnd, int jEnd);
    // Fills every empty node inside the spline's domain from a multilevel
    // B-spline surface (seven levels, no smoothing) fitted through the
    // occupied nodes, the corners of box at its top (each at the height of
    // the occupied node nearest to it in plan) and the points of cloud. A
    // fit that fails leaves the grid as it was.
    void fillInHolesGapsUsingSpline(const BoundingBox<double>& box, const GeoVertexCloud& cloud);
    // Linear extrapolation beyond the first and last filled node of every
    // column (along J) or row (along I); with count, at most that many
    // nodes on each side.
    void propagateAlongI();
    void propagateAlongI(int count);
    void propagateAlongJ();
    void propagateAlongJ(int count);
    // Copy the second and second-to-last row (column) onto the grid's edges;
    // the argument has no effect.
    void propagateIEdge(int);
    void propagateJEdge(int);

    const_iterator begin() const;
    const_iterator end() const;
    std::vector<const_iterator> find(const Point3<double>&) const { return {}; }

protected:
    BoundingBox<double> updatedBoundingBox() const override;

protected:
    // Sets the node from the straight-line trends of its neighbours; always 0.
    double propagateDip(int i, int j);

private:
    bool inside(int i, int j) const
    {
        return i >= 0 && j >= 0 && i < getISize() && j < getJSize() && key(i, j) < m_grid.size();
    }
    void addAccumulatedZ(std::uint64_t key, double weight, double height);
    void propagateAlong(bool alongJ, int count);

    std::vector<Point> m_grid;
    zAccumulationApproach m_approach = WeightedSum;
};

} // namespace nquarex::model::geo::geo_shapes
