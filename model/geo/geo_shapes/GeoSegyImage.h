#pragma once

#include "base/qt/images/SegyInfo.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"

#include <QPointF>
#include <QRectF>
#include <QVector>

#include <memory>

namespace nquarex::model {
class Section;
}

namespace nquarex::model::geo::geo_shapes {

class GeoPolylineCollection;

// A vertical seismic section shown as a textured curtain standing on a trace
// in map view. The geometry lives in the SEG-Y record held by value: the
// trace positions with one texture coordinate each, the top and base
// heights, and the positions of the file's traces (the trace line) with
// their trace and CDP numbers. The vertices are the corners of the
// curtain's columns, two per trace position (base, then top); keys equal
// indices. The pixels belong to the seismic image geo that owns the shape.
//
// The position line and the trace line are derived from the record and
// rebuilt only by createPositionLine; the edits change the record and leave
// the lines to the owner. getVertexByIndex fills one scratch point: threads
// that read vertices at once must copy or serialise. No lock of its own.
class GeoSegyImage : public GeoVertexShape
{
public:
    explicit GeoSegyImage(const rkBase::SegyInfo& info);
    // Two trace positions with texture coordinates 0 and 1.
    GeoSegyImage(const QPointF& first, const QPointF& last, float top, float base);
    // The copy owns copies of the lines, never the source's.
    GeoSegyImage(const GeoSegyImage& other);
    GeoSegyImage& operator=(const GeoSegyImage&) = delete;
    ~GeoSegyImage() override;

    AbstractGeoShape* clone() const override { return new GeoSegyImage(*this); }
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;
    // Read-only walks over the vertices computed from the shape's geometry.
    GeoVertexIterator beginVertices() const override;
    GeoVertexIterator beginVertices() override;
    GeoVertexIterator endVertices() const override;
    GeoVertexIterator endVertices() override;
    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_SEGY_IMAGE); }

    rkBase::SegyInfo& segYInfo() { return m_segyInfo; }
    const rkBase::SegyInfo& segYInfo() const { return m_segyInfo; }
    double top() const { return m_segyInfo.m_max_z; }
    double base() const { return m_segyInfo.m_min_z; }
    std::shared_ptr<GeoPolylineCollection> positionLine() { return m_positionLine; }
    std::shared_ptr<const GeoPolylineCollection> positionLine() const { return m_positionLine; }
    // The trace line when it has vertices, else the position line.
    std::shared_ptr<const GeoPolylineCollection> traceLine() const;
    std::shared_ptr<GeoPolylineCollection> constTraceLine();
    bool isSegyImageShape() const { return true; }

    // Trace position point_index. An index outside the positions is logged
    // and answers a null point: nothing is read outside the list.
    const QPointF& point(int point_index) const;
    // Corner 0..3 (base left, base right, top right, top left) of the
    // column between positions point_index and point_index + 1; heights pass
    // through single precision. A column outside the positions is logged and
    // answers the null point.
    Point3<double> point(int point_index, int corner) const;

    // --- Vertices ----------------------------------------------------------------

    std::uint64_t numberVertices() const override { return 2u * std::uint64_t(m_segyInfo.m_points.size()); }
    bool isEmpty() const override { return false; }
    bool isValid() const override { return true; }
    std::uint64_t getVertexKeyFromIndex(std::uint64_t index) const override { return index; }
    using GeoVertexShape::getVertexKeyFromIndex;
    std::uint64_t getVertexIndexFromKey(std::uint64_t key) const override { return key; }
    using GeoVertexShape::getVertexIndexFromKey;
    bool isVertexKey(std::uint64_t key) const override { return key < numberVertices(); }
    const Point3<double>& getVertexByKey(std::uint64_t key) const override { return getVertexByIndex(key); }
    // The null point past the end.
    const Point3<double>& getVertexByIndex(std::uint64_t index) const override;
    bool removeVertexByKey(std::uint64_t key) override;
    // The centre of the bounding box.
    Point3<double> centroid() override;

    // --- Lines and texture coordinates ---------------------------------------------

    void createPositionLine();
    // Arc-length texture coordinates of the trace positions in plan; false
    // (and an empty list) for fewer than two positions.
    bool createTextureCoordinates();
    // A straight trace keeps only its end positions (coordinates 0 and 1); a
    // dog-leg trace keeps all, with arc-length coordinates when it had none.
    // True when the number of positions changed.
    bool optimiseTextureCoordinates();
    void setPositionPoints(const QVector<QPointF>& points);
    // Whether the position line bent by more than 0.002 degrees of azimuth
    // against its overall direction when it was last built.
    bool isDogLeg() const { return m_dogLeg; }

    // --- Edits --------------------------------------------------------------------

    bool createDefaultPositionLine(int columns, const std::shared_ptr<Section>& section);
    // Trims the image to rect (local section coordinates); imageRect holds the
    // image's pixel rectangle on entry and the pixels to keep on return.
    virtual bool crop(const QRectF& rect, const std::shared_ptr<Section>& section, QRectF& imageRect);
    // Stretches the image to fill rect (local section coordinates).
    virtual bool sectionTransform(const QRectF& rect, const std::shared_ptr<Section>& section);
    bool reverseTracePositions();
    void transform(const Matrix4x4<double>& matrix) override;
    bool transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
        const Model& model, rkBase::AbstractProgress* progress) override;
    // Whether a trace interval differs from the first by more than percent.
    bool unevenTraceIntervals(double percent) const;

protected:
    BoundingBox<double> updatedBoundingBox() const override;

private:
    rkBase::SegyInfo m_segyInfo;
    std::shared_ptr<GeoPolylineCollection> m_positionLine;
    std::shared_ptr<GeoPolylineCollection> m_traceLine;
    mutable Point3<double> m_vertex;
    // The dog-leg flag of the position line, set by createPositionLine.
    bool m_dogLeg = false;
};

} // namespace nquarex::model::geo::geo_shapes
