#pragma once

#include "model/geo/geo_shapes/BackgroundGridKeyCell3D.h"

namespace nquarex::model::geo::geo_shapes {

// A background-grid cell listing keys of triangles.
class GeoTriangleMeshBackgroundGridCell3D : public BackgroundGridKeyCell3D
{
public:
    using BackgroundGridKeyCell3D::BackgroundGridKeyCell3D;
    GeoTriangleMeshBackgroundGridCell3D() = default;
    GeoTriangleMeshBackgroundGridCell3D(const GeoTriangleMeshBackgroundGridCell3D& other) = default;
    GeoTriangleMeshBackgroundGridCell3D& operator=(const GeoTriangleMeshBackgroundGridCell3D&) = default;

    bool addTriangleKey(std::uint64_t key) { return addKey(key); }
    void addTriangleKeyUnchecked(std::uint64_t key) { addKeyUnchecked(key); }
    bool removeTriangleKey(std::uint64_t key) { return removeKey(key); }
    void setTriangleKeys(const std::vector<std::uint64_t>& keys) { setKeys(keys); }
    const std::vector<std::uint64_t>& getTriangleKeys() const { return keys(); }
};

} // namespace nquarex::model::geo::geo_shapes
