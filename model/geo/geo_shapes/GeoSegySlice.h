#pragma once

#include "base/qt/images/SegyInfo.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"

#include <cstdint>
#include <memory>

namespace nquarex::model::geo::geo_shapes {

class GeoPolylineCollection;

// A planar quadrilateral cut through a seismic cube: an inline, crossline,
// time or depth slice, a strike line, or the sides of a brick, as the slice
// kind of the owning geo says. Corners 1 and 2 are the top edge, 3 and 4
// lie below them; the vertices run 3, 4, 2, 1 (bottom-start, bottom-end,
// top-end, top-start). Two lines serve map display: the position line along
// the top edge and the trace line. The samples belong to the owning geo.
class GeoSegySlice : public GeoVertexShape
{
public:
    // The kind of slice as the seismic slice geo numbers it.
    using SliceType = std::int32_t;
    // The kind whose faces are the four vertical sides of a box.
    static constexpr SliceType brickSlice = 5;

    GeoSegySlice();
    GeoSegySlice(const Point3<double>& p1, const Point3<double>& p2, const Point3<double>& p3, const Point3<double>& p4);
    // The copy owns copies of the lines.
    GeoSegySlice(const GeoSegySlice& other);
    GeoSegySlice& operator=(const GeoSegySlice&) = delete;
    ~GeoSegySlice() override;

    AbstractGeoShape* clone() const override { return new GeoSegySlice(*this); }
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;
    // Read-only walks over the vertices computed from the shape's geometry.
    GeoVertexIterator beginVertices() const override;
    GeoVertexIterator beginVertices() override;
    GeoVertexIterator endVertices() const override;
    GeoVertexIterator endVertices() override;
    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_SEGY_SLICE); }

    // Sets the corners; the lines stay until createPositionLine.
    void location(const Point3<double>& p1, const Point3<double>& p2, const Point3<double>& p3, const Point3<double>& p4);
    void setType(const SliceType& type) { m_sliceType = type; }
    SliceType sliceType() const { return m_sliceType; }
    double z_max() const { return m_point1.z(); }
    double z_min() const { return m_point3.z(); }
    double topWidth() const { return m_point1.distance_between(m_point2); }
    double topHeight() const { return m_point1.distance_between(m_point3); }
    // Corner 0..3 of face index: for a brick the vertical side from vertex
    // index to the next (heights through single precision), otherwise
    // vertex corner.
    Point3<double> point(int index, int corner) const;

    std::shared_ptr<GeoPolylineCollection> positionLine() { return m_positionLine; }
    std::shared_ptr<const GeoPolylineCollection> positionLine() const { return m_positionLine; }
    // The trace line when it has vertices, else the position line.
    std::shared_ptr<const GeoPolylineCollection> traceLine() const;
    std::shared_ptr<GeoPolylineCollection> constTraceLine();
    // The top edge, and the record's trace positions (the top edge without
    // them), all at z = 0.
    void createPositionLine(const rkBase::SegyInfo& info);
    bool isSegySliceShape() const { return true; }

    Point3<double> centroid() override;
    void transform(const Matrix4x4<double>& matrix) override;
    // A slice of a cube cannot be reprojected.
    bool transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
        const Model& model, rkBase::AbstractProgress* progress) override;
    std::uint64_t numberVertices() const override { return 4; }
    bool isEmpty() const override { return false; }
    bool isValid() const override { return true; }
    std::uint64_t getVertexKeyFromIndex(std::uint64_t index) const override { return index; }
    using GeoVertexShape::getVertexKeyFromIndex;
    bool isVertexKey(std::uint64_t key) const override { return key < 4; }
    const Point3<double>& getVertexByKey(std::uint64_t key) const override { return getVertexByIndex(key); }
    // Any index but 1, 2, 3 gives corner 3.
    const Point3<double>& getVertexByIndex(std::uint64_t index) const override;
    bool removeVertexByKey(std::uint64_t key) override;

protected:
    BoundingBox<double> updatedBoundingBox() const override;

private:
    Point3<double> m_point1 {0, 0, 0};
    Point3<double> m_point2 {0, 0, 0};
    Point3<double> m_point3 {0, 0, 0};
    Point3<double> m_point4 {0, 0, 0};
    std::shared_ptr<GeoPolylineCollection> m_positionLine;
    std::shared_ptr<GeoPolylineCollection> m_traceLine;
    SliceType m_sliceType = 0;
};

} // namespace nquarex::model::geo::geo_shapes
