#pragma once

#include "model/geo/geo_shapes/GeoVertexIteratorImpl.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

class GeoPolylineCollection;

// The walk over the vertices of one polyline. It walks a copy of the
// polyline's keys taken when it was made, so the collection's key lists may
// change under it; its index is the collection's vertex index.
class GeoPolylineVertexIteratorImpl : public GeoVertexIteratorImpl
{
public:
    GeoPolylineVertexIteratorImpl(GeoPolylineCollection* collection, int polyline);

    GeoVertexIteratorImpl* clone() const override;
    // Steps on, never past the last key.
    void advance(std::uint64_t n) override;
    std::uint64_t currentKey() const override;
    // (0, 0, 0) for an empty polyline.
    const Point3<double>& currentVertex() const override;
    void finalise() override;
    // A further key follows the current one.
    bool hasNextVertex() const override;
    void increment() override;
    void initialise() override;
    bool isEqual(const GeoVertexIteratorImpl& other) const override;
    std::uint64_t numberVertices() const override;
    // Writes into the storage under the current key and marks the box stale.
    void setCurrentVertex(const Point3<double>& point) override;

private:
    GeoPolylineCollection* mCollection;
    std::vector<std::uint64_t> mKeys;
    int mPolyline;
    std::uint64_t mPosition = 0;
    std::uint64_t mFirstIndex = 0;
};

} // namespace nquarex::model::geo::geo_shapes
