#pragma once

#include "model/geo/geo_shapes/BackgroundGridKeyCell3D.h"

namespace nquarex::model::geo::geo_shapes {

// A background-grid cell listing keys of tetrahedra.
class GeoTetraVolumeBackgroundGridCell3D : public BackgroundGridKeyCell3D
{
public:
    using BackgroundGridKeyCell3D::BackgroundGridKeyCell3D;
    GeoTetraVolumeBackgroundGridCell3D() = default;
    GeoTetraVolumeBackgroundGridCell3D(const GeoTetraVolumeBackgroundGridCell3D& other) = default;
    GeoTetraVolumeBackgroundGridCell3D& operator=(const GeoTetraVolumeBackgroundGridCell3D&) = default;

    bool addCellKey(std::uint64_t key) { return addKey(key); }
    void addCellKeyUnchecked(std::uint64_t key) { addKeyUnchecked(key); }
    bool removeCellKey(std::uint64_t key) { return removeKey(key); }
    void setCellKeys(const std::vector<std::uint64_t>& keys) { setKeys(keys); }
    const std::vector<std::uint64_t>& getCellKeys() const { return keys(); }
};

} // namespace nquarex::model::geo::geo_shapes
