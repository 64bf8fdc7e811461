#pragma once

#include "model/geo/geo_shapes/GeoVertexIteratorImpl.h"

namespace nquarex::model::geo::geo_shapes {

class GeoVertexShape;

// The vertex walk of a shape that has no walk of its own: by vertex index
// through the shape's key look-up, 0 .. numberVertices() - 1.
class GeoVertexShapeIteratorImpl : public GeoVertexIteratorImpl
{
public:
    explicit GeoVertexShapeIteratorImpl(GeoVertexShape* shape);

    GeoVertexIteratorImpl* clone() const override;
    void advance(std::uint64_t n) override;
    std::uint64_t currentKey() const override;
    const Point3<double>& currentVertex() const override;
    void finalise() override;
    bool hasNextVertex() const override;
    void increment() override;
    void initialise() override;
    bool isEqual(const GeoVertexIteratorImpl& other) const override;
    std::uint64_t numberVertices() const override;
    void setCurrentVertex(const Point3<double>& point) override;

private:
    GeoVertexShape* mShape;
};

} // namespace nquarex::model::geo::geo_shapes
