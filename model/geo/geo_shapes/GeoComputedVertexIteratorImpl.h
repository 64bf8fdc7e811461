#pragma once

#include "model/geo/geo_shapes/GeoVertexIteratorImpl.h"

#include <cstdint>

namespace nquarex::model::geo::geo_shapes {

class GeoVertexShape;

// The walk over a shape whose vertices are computed from its own geometry
// (the corners of an image, the trace ends of a seismic section): the
// vertex at position p is the shape's getVertexByIndex(p) and its key is p.
// Such vertices cannot be edited through the walk: setCurrentVertex logs
// the refusal and changes nothing.
class GeoComputedVertexIteratorImpl : public GeoVertexIteratorImpl
{
public:
    GeoComputedVertexIteratorImpl(const GeoVertexShape* shape, const char* sourceFile);

    GeoVertexIteratorImpl* clone() const override;
    void advance(std::uint64_t n) override;
    std::uint64_t currentKey() const override { return std::uint64_t(mPosition); }
    const Point3<double>& currentVertex() const override;
    void finalise() override;
    bool hasNextVertex() const override;
    void increment() override;
    void initialise() override;
    // Throws std::bad_cast for the walk of another kind.
    bool isEqual(const GeoVertexIteratorImpl& other) const override;
    std::uint64_t numberVertices() const override;
    void setCurrentVertex(const Point3<double>& point) override;

private:
    const GeoVertexShape* mShape;
    const char* mSourceFile;
    std::int32_t mPosition = 0;
};

} // namespace nquarex::model::geo::geo_shapes
