#pragma once

#include "model/geo/geo_shapes/BackgroundGridKeyCell3D.h"

namespace nquarex::model::geo::geo_shapes {

// A background-grid cell listing indices of polyline segments.
class GeoPolylineCollectionBackgroundGridCell3D : public BackgroundGridKeyCell3D
{
public:
    using BackgroundGridKeyCell3D::BackgroundGridKeyCell3D;
    GeoPolylineCollectionBackgroundGridCell3D() = default;
    GeoPolylineCollectionBackgroundGridCell3D(const GeoPolylineCollectionBackgroundGridCell3D& other) = default;
    GeoPolylineCollectionBackgroundGridCell3D& operator=(const GeoPolylineCollectionBackgroundGridCell3D&) = default;

    bool addSegmentIndex(std::uint64_t key) { return addKey(key); }
    void addSegmentIndexUnchecked(std::uint64_t key) { addKeyUnchecked(key); }
    bool removeSegmentIndex(std::uint64_t key) { return removeKey(key); }
    void setSegmentIndices(const std::vector<std::uint64_t>& keys) { setKeys(keys); }
    const std::vector<std::uint64_t>& getSegmentIndices() const { return keys(); }
};

} // namespace nquarex::model::geo::geo_shapes
