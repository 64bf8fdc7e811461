#pragma once

#include "model/geo/geo_shapes/GeoVertexShape.h"

namespace nquarex::model::geo::geo_shapes {

// A picture pinned to a place: one located point with a radius, the shape's
// single vertex. The picture belongs to the image geo; the radius only sets
// the size of its symbol and takes no part in the bounding box.
class GeoPointReferencedImage : public GeoVertexShape
{
public:
    GeoPointReferencedImage(double x, double y, double z, double radius);
    GeoPointReferencedImage(const GeoPointReferencedImage& other);
    // Shares the other's vertex storage and copies location and radius.
    GeoPointReferencedImage& operator=(const GeoPointReferencedImage& other);
    ~GeoPointReferencedImage() override;

    AbstractGeoShape* clone() const override { return new GeoPointReferencedImage(*this); }
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;
    // Read-only walks over the vertices computed from the shape's geometry.
    GeoVertexIterator beginVertices() const override;
    GeoVertexIterator beginVertices() override;
    GeoVertexIterator endVertices() const override;
    GeoVertexIterator endVertices() override;
    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_POINT_REFERENCED_IMAGE); }

    const Point3<double>& getLocation() const { return m_location; }
    void setLocation(const Point3<double>& location);
    double radius() const { return m_radius; }
    void radius(double radius);

    // Moves the location; the radius stays.
    void transform(const Matrix4x4<double>& matrix) override;
    std::uint64_t numberVertices() const override { return 1; }
    bool isEmpty() const override { return false; }
    std::uint64_t getVertexKeyFromIndex(std::uint64_t index) const override { return index; }
    using GeoVertexShape::getVertexKeyFromIndex;
    bool isVertexKey(std::uint64_t key) const override { return key == 0; }
    // The location, whatever the key or index.
    const Point3<double>& getVertexByKey(std::uint64_t) const override { return m_location; }
    const Point3<double>& getVertexByIndex(std::uint64_t) const override { return m_location; }
    bool removeVertexByKey(std::uint64_t key) override;

protected:
    BoundingBox<double> updatedBoundingBox() const override;

private:
    Point3<double> m_location;
    double m_radius;
};

} // namespace nquarex::model::geo::geo_shapes
