#pragma once

#include "model/geo/geo_shapes/SnapGeoBuilder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class SnapMesh;
class SnapPolylines;

// Builds a polyline geo, line by line.
class SnapPolylineBuilder : public SnapGeoBuilder
{
public:
    // Empties the builder and returns it to the unstarted state.
    virtual void clear() = 0;
    virtual void newLine() = 0;
    virtual std::uint64_t insert_vertex(double x, double y, double z) = 0;
    virtual std::shared_ptr<SnapPolylines> polylineShape() const = 0;
    virtual void setShape(const std::shared_ptr<SnapPolylines>& shape) = 0;

    // With newLine begins a new polyline, then appends the mesh position of
    // every key in order.
    void addMeshBoundary(const SnapMesh& mesh, const std::vector<std::uint64_t>& keys, bool newLine);
};

} // namespace nquarex::model::geo::geo_shapes
