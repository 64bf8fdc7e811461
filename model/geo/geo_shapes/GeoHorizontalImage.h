#pragma once

#include "model/geo/geo_shapes/GeoVertexShape.h"

#include <QRectF>

namespace nquarex::model::geo::geo_shapes {

// A georeferenced map image lying flat in the model: a plan rectangle at one
// height (kept in single precision). The shape holds the geometry only; the
// picture belongs to the image geo. Its four corners are its vertices, keys
// equal to indices: top-left, top-right, bottom-right, bottom-left in the
// sense of QRectF (top is the smaller y). The inherited vertex storage takes
// no part in the geometry.
class GeoHorizontalImage : public GeoVertexShape
{
public:
    GeoHorizontalImage(const QRectF& extents, double z);
    GeoHorizontalImage(const GeoHorizontalImage& other);
    // Shares the other's vertex storage and copies the geometry.
    GeoHorizontalImage& operator=(const GeoHorizontalImage& other);
    ~GeoHorizontalImage() override;

    AbstractGeoShape* clone() const override { return new GeoHorizontalImage(*this); }
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;
    // Read-only walks over the vertices computed from the shape's geometry.
    GeoVertexIterator beginVertices() const override;
    GeoVertexIterator beginVertices() override;
    GeoVertexIterator endVertices() const override;
    GeoVertexIterator endVertices() override;
    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_HORIZONTAL_IMAGE); }

    const QRectF& extents() const { return m_extents; }
    void extents(const QRectF& extents);
    double z() const { return double(m_z); }
    void setZ(double z);

    // A map image is placed, not moved: the corners stay.
    bool transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
        const Model& model, rkBase::AbstractProgress* progress) override;
    std::uint64_t numberVertices() const override { return 4; }
    bool isEmpty() const override { return false; }
    std::uint64_t getVertexKeyFromIndex(std::uint64_t index) const override { return index; }
    using GeoVertexShape::getVertexKeyFromIndex;
    bool isVertexKey(std::uint64_t key) const override { return key < 4; }
    const Point3<double>& getVertexByKey(std::uint64_t key) const override { return getVertexByIndex(key); }
    // Any index but 0..3 gives (0, 0, elevation). The reference is a scratch
    // point, valid until the next call.
    const Point3<double>& getVertexByIndex(std::uint64_t index) const override;
    bool removeVertexByKey(std::uint64_t key) override;

protected:
    BoundingBox<double> updatedBoundingBox() const override;

private:
    float m_z;
    QRectF m_extents;
    mutable Point3<double> m_vertex {0, 0, 0};
};

} // namespace nquarex::model::geo::geo_shapes
