#pragma once

#include "model/geo/geo_shapes/BackgroundGridKeyCell3D.h"

namespace nquarex::model::geo::geo_shapes {

// A background-grid cell listing keys of vertices; a copy starts with an empty list.
class GeoVertexCloudBackgroundGridCell3D : public BackgroundGridKeyCell3D
{
public:
    using BackgroundGridKeyCell3D::BackgroundGridKeyCell3D;
    GeoVertexCloudBackgroundGridCell3D() = default;
    GeoVertexCloudBackgroundGridCell3D(const GeoVertexCloudBackgroundGridCell3D& other)
        : BackgroundGridKeyCell3D(other.getMini(), other.getMaxi(), other.getMinj(), other.getMaxj(), other.getMink(),
            other.getMaxk())
    {
    }
    GeoVertexCloudBackgroundGridCell3D& operator=(const GeoVertexCloudBackgroundGridCell3D&) = default;

    bool addVertexKey(std::uint64_t key) { return addKey(key); }
    void addVertexKeyUnchecked(std::uint64_t key) { addKeyUnchecked(key); }
    bool removeVertexKey(std::uint64_t key) { return removeKey(key); }
    void setVertexKeys(const std::vector<std::uint64_t>& keys) { setKeys(keys); }
    const std::vector<std::uint64_t>& getVertexKeys() const { return keys(); }
};

} // namespace nquarex::model::geo::geo_shapes
