#pragma once

#include "model/geo/geo_shapes/BackgroundGridCell3D.h"

#include <cstdint>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

// A background-grid cell that holds vertex keys of one shape, in the order
// they were added and without duplicates.
class GeoShapeBackgroundGridCell3D : public BackgroundGridCell3D
{
public:
    using BackgroundGridCell3D::BackgroundGridCell3D;
    GeoShapeBackgroundGridCell3D() = default;
    GeoShapeBackgroundGridCell3D(const GeoShapeBackgroundGridCell3D&) = default;
    GeoShapeBackgroundGridCell3D& operator=(const GeoShapeBackgroundGridCell3D&) = default;

    void clearCell() override { m_keys.clear(); }
    std::uint64_t numberCellObjects() const override { return m_keys.size(); }

    // False, leaving the list as it is, when the key is already held.
    bool addVertexKey(std::uint64_t key);
    // Removes the first equal key; false when absent.
    bool removeVertexKey(std::uint64_t key);
    bool inCell(std::uint64_t key) const;
    const std::vector<std::uint64_t>& getVertexKeys() const { return m_keys; }
    void setVertexKeys(const std::vector<std::uint64_t>& keys) { m_keys = keys; }

private:
    void addVertexKeyUnchecked(std::uint64_t key) { m_keys.push_back(key); }

    std::vector<std::uint64_t> m_keys;
};

} // namespace nquarex::model::geo::geo_shapes
