#pragma once

#include "model/geo/geo_shapes/BaseGrid.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/GeoId.h"
#include "model/inc/NullKey.h"

#include <QColor>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class ConstructionGrid2D;

// The working volume of the layer-based algorithms: a base grid whose every
// node carries a vertical column of points where surfaces cross it, top
// first. Not transformed with the model. Not locked: built and edited on
// one thread, then handed on. Iterators and point references stay valid
// only until the columns change.
class ConstructionGrid3D : public BaseGrid, public AbstractGeoShape
{
public:
    // Where a surface crosses a column.
    struct Point
    {
        enum Kind
        {
            Top = 0,
            Intermediate = 1,
            Base = 2
        };

        GeoId surface;
        std::uint64_t horizon = NULL_KEY;
        double z = 0.0;
        double propertyValue1 = 0.0;
        double propertyValue2 = 0.0;
        // Kept for the algorithms; copied, never read here.
        std::array<double, 8> algorithmValues {};
        // Vertical offset computed by the algorithms; interpolated with z.
        double displacement = 0.0;
        bool fault = false;
        bool flag = false;
        std::int32_t kind = Top;
        std::uint64_t algorithmWord = 0;
        std::uint64_t key = 0;
        QColor colour = QColor(Qt::white);
    };

    // The points of one node, ordered by descending z.
    struct Column
    {
        std::int32_t i = 0;
        std::int32_t j = 0;
        std::vector<Point> m_points;
        double value1 = 0.0;
        double value2 = 0.0;
        double value3 = 2200.0;
        bool trimmed = false;
        std::int32_t extensionCount = 0;

        // Before the first point strictly lower; equal heights keep their
        // order of insertion. No key is given.
        void insertPoint(const Point& p);
        // The point at z, else the nearest above; the top for z above a
        // column of two or more points, the base for z below the column.
        const Point* findAbove(double z) const;
        // The point at z (the lowest of equal ones), else the nearest below;
        // null below the base and above the top of a column of two or more.
        const Point* findBelow(double z) const;
        // The same search on z - displacement, scanning up from the base.
        const Point* findReverseBelow(double w) const;
        int indexAbove(double z) const;
        // The column's point at level p.z: the blend of the points above
        // and below.
        bool interpolatedPoint(const Point3<double>& p, Point& out) const;
    };

    class const_iterator
    {
    public:
        const_iterator(const ConstructionGrid3D& grid, std::size_t column, std::size_t point);
        const_iterator(const const_iterator&) = default;
        const_iterator& operator=(const const_iterator& other);

        const_iterator& operator++();
        const_iterator operator++(int);
        const Point& operator*() const;
        const std::vector<Point>& points() const;
        int i() const;
        int j() const;
        Point3<double> xyz() const;
        bool operator==(const const_iterator& other) const;
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

    private:
        void skipEmpty();

        const ConstructionGrid3D* m_grid;
        std::size_t m_column;
        std::size_t m_point;
    };

    ConstructionGrid3D();
    ConstructionGrid3D(const Point3<double>& origin, double iSpacing, double jSpacing, int iSize, int jSize,
        double orientation);
    ConstructionGrid3D(const ConstructionGrid3D& other);
    ConstructionGrid3D& operator=(const ConstructionGrid3D& other);
    ~ConstructionGrid3D() override;

    AbstractGeoShape* clone() const override { return new ConstructionGrid3D(*this); }

    void initialize(const Point3<double>& origin, double iSpacing, double jSpacing, int iSize, int jSize,
        double orientation);
    void initialize(const BaseGrid& grid);
    virtual void clear();

    // Gives the point the next key (written into the caller's point too)
    // and inserts a copy in z order. A node outside the grid is reported
    // and answers the null key, adding nothing.
    std::uint64_t addPoint(int i, int j, Point& point);
    std::uint64_t addVertex(int i, int j, double z, GeoId surface, std::uint64_t horizon);

    Column& column(int i, int j) { return m_grid[std::size_t(hashKey(GridPair(i, j)))]; }
    const Column& column(int i, int j) const { return m_grid[std::size_t(hashKey(GridPair(i, j)))]; }
    // A node outside the grid has no points.
    std::size_t size(int i, int j) const { return inside(i, j) ? column(i, j).m_points.size() : 0; }
    bool isEmpty(int i, int j) const { return !inside(i, j) || column(i, j).m_points.empty(); }
    virtual bool isEmpty() const;
    virtual std::uint64_t numberVertices() const;
    const Point& point(int i, int j, int k) const;
    double z(int i, int j, int k) const { return point(i, j, k).z; }
    std::uint64_t key(int i, int j, int k) const { return point(i, j, k).key; }
    GeoId originalSurface(int i, int j, int k) const { return point(i, j, k).surface; }
    Point3<double> vertex(int i, int j, int k) const;
    using AbstractGeoShape::key;

    // Null outside the grid; otherwise the column's answer.
    const Point* findAbove(int i, int j, double z) const;
    const Point* findBelow(int i, int j, double z) const;
    const Point* findReverseBelow(int i, int j, double w) const;
    // One iterator per column of the map point's cell that holds a point at
    // or above p.z; empty outside the grid.
    std::vector<const_iterator> find(const Point3<double>& p, bool = false) const;

    // The top, base or k-th point of every column into a 2D grid of the same
    // size (weight 1); false when the sizes differ.
    bool createTopGrid(const std::shared_ptr<ConstructionGrid2D>& grid) const;
    bool createBaseGrid(const std::shared_ptr<ConstructionGrid2D>& grid) const;
    bool createIntervalGrid(const std::shared_ptr<ConstructionGrid2D>& grid, int k) const;

    // Column editing. A column is filled when it holds at least
    // minimumPoints points and short otherwise.

    // Replaces column (i, j)'s points by copies (with fresh keys) of column
    // (si, sj)'s, taking its first two values and its extension count.
    // Nothing happens when either node lies outside the grid.
    void copyColumn(int i, int j, int si, int sj);
    // Reduces every column to one top and one base point, or empties it.
    void createUniqueTopBase();
    // Fills every two-point column from its top down at the spacing;
    // returns the largest resulting column size (0 without such columns).
    int simpleUpsampleGrid(double spacing);
    // Grows the filled area by one ring of nodes (or by one column at each
    // end of row 0 with singleRow); true only when a single-row copy ran.
    bool extendGrid(int minimumPoints, bool singleRow, bool extendStart, bool extendEnd);
    // Shrinks the filled area by one ring (or one column at each end of row
    // 0); unchanged, and false, when nearly every column is short.
    bool trimGrid(int minimumPoints, bool singleRow, bool trimStart, bool trimEnd);

    // Interpolation anywhere in the volume: z, the two property values and
    // the displacement are blended along each column by elevation, then
    // across the cell bilinearly over the corners present. Other fields of
    // out stay as the caller set them, except where a single column point is
    // taken over whole. False outside the grid or without a usable corner.
    static bool calculateAveragePoint(double z, const Point* above, const Point* below, Point& out);
    bool getInterpolatedPoint(const Point* p00, const Point* p10, const Point* p01, const Point* p11, int i, int j,
        double fi, double fj, Point& out) const;
    bool getInterpolatedPoint(int i, int j, double fi, double fj, const Point3<double>& p, Point& out) const;
    bool getInterpolatedPoint(const Point3<double>& p, Point& out) const;
    bool getInterpolatedPointAbove(int i, int j, double fi, double fj, const Point3<double>& p, Point& out) const;
    bool getInterpolatedTopPoint(int i, int j, double fi, double fj, const Point3<double>& p, Point& out, int kind) const;
    bool getInterpolatedBasePoint(int i, int j, double fi, double fj, const Point3<double>& p, Point& out, int kind) const;
    bool getInterpolatedBasePoint(const Point3<double>& p, Point& out, int kind) const;
    // The blended elevation of the points just below the corner columns' tops.
    bool getInterpolatedTop(int i, int j, double fi, double fj, double& z) const;
    bool vertexAboveTop(const Point3<double>& p) const;
    // The matching blend with the displacement averaged over the samples
    // half a cell before and after along I and J.
    bool getInterpolatedPoint9(const Point3<double>& p, Point& out) const;
    bool getInterpolatedPoint9Above(const Point3<double>& p, Point& out) const;
    bool getInterpolatedTopPoint9(const Point3<double>& p, Point& out, int kind) const;
    bool getInterpolatedBasePoint9(const Point3<double>& p, Point& out, int kind) const;
    // Sections: row 0 only, at the level -p.y.
    bool getInterpolatedPoint2D(int i, int j, double fi, double fj, const Point3<double>& p, Point& out) const;
    bool getInterpolatedPoint2D(const Point3<double>& p, Point& out) const;
    bool getSmoothedInterpolatedPoint2D(const Point3<double>& p, Point& out, int width, double) const;
    bool getReverseInterpolatedPoint(const Point3<double>& p, Point& out) const;

    int getKSize() const { return m_kSize; }
    void setKSize(int size) { m_kSize = size; }
    double getKSpacing() const { return m_kSpacing; }
    void setKSpacing(double spacing) { m_kSpacing = spacing; }

    const_iterator begin() const;
    const_iterator end() const;

    Point3<double> centroid() override;
    void transform(const Matrix4x4<double>&) override { }
    housekeeping::AbstractModel::Transformability transformable() override;
    bool transformCoordSystem(const rkBase::RKCoordinateSystem&, const rkBase::RKCoordinateSystem&, const Model&,
        rkBase::AbstractProgress*) override
    {
        return false;
    }

protected:
    BoundingBox<double> updatedBoundingBox() const override;

private:
    bool inside(int i, int j) const { return i >= 0 && j >= 0 && i < getISize() && j < getJSize(); }

    std::vector<Column> m_grid;
    std::uint64_t m_nextKey = 0;
    double m_kSpacing = 0.0;
    int m_kSize = 0;
};

} // namespace nquarex::model::geo::geo_shapes
