#pragma once

#include "model/geo/geo_shapes/GeoVertexIteratorImpl.h"

namespace nquarex::model::geo::geo_shapes {

class GeoPolylineCollection;

// The walk over all vertices of a collection in vertex-index order; empty
// polylines are skipped. At the end its index is NULL_KEY. It cannot jump:
// advance() logs a failed check and stays where it is.
class GeoPolylineCollectionVertexIteratorImpl : public GeoVertexIteratorImpl
{
public:
    explicit GeoPolylineCollectionVertexIteratorImpl(GeoPolylineCollection* collection);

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
    // Moves to the first key of the first non-empty polyline from mPolyline.
    void skipEmpty();

    GeoPolylineCollection* mCollection;
    int mPolyline = 0;
    std::uint64_t mPosition = 0;
};

} // namespace nquarex::model::geo::geo_shapes
