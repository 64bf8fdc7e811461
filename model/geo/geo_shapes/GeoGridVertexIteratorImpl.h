#pragma once

#include "model/geo/geo_shapes/GeoVertexIteratorImpl.h"

namespace nquarex::model::geo::geo_shapes {

class GeoGrid;

// The vertex walk of a grid: its present nodes in the order they were
// listed. The iterator keeps its own current point, so that two walks over
// one grid never overwrite each other's vertex.
class GeoGridVertexIteratorImpl : public GeoVertexIteratorImpl
{
public:
    explicit GeoGridVertexIteratorImpl(GeoGrid* grid);

    GeoVertexIteratorImpl* clone() const override;
    void advance(std::uint64_t n) override;
    std::uint64_t currentKey() const override;
    const Point3<double>& currentVertex() const override;
    void finalise() override;
    bool hasNextVertex() const override;
    void increment() override;
    void initialise() override;
    // Throws std::bad_cast for the walk of another shape kind.
    bool isEqual(const GeoVertexIteratorImpl& other) const override;
    std::uint64_t numberVertices() const override;
    // Stores the point's height at the current node; a grid node's plan
    // position is the lattice's, so x and y are ignored.
    void setCurrentVertex(const Point3<double>& point) override;

private:
    GeoGrid* mGrid;
    std::uint64_t mPosition = 0;
    mutable Point3<double> mPoint;
};

} // namespace nquarex::model::geo::geo_shapes
