#pragma once

#include "model/geo/geo_shapes/BackgroundGridCell3D.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

// A background-grid cell that lists 64-bit keys of one shape's elements in
// insertion order (segment indices, tetrahedron, triangle or vertex keys).
// The cells of the per-shape grids name these operations after their
// elements.
class BackgroundGridKeyCell3D : public BackgroundGridCell3D
{
public:
    using BackgroundGridCell3D::BackgroundGridCell3D;
    BackgroundGridKeyCell3D() = default;
    BackgroundGridKeyCell3D(const BackgroundGridKeyCell3D&) = default;
    BackgroundGridKeyCell3D& operator=(const BackgroundGridKeyCell3D&) = default;

    void clearCell() override { m_keys.clear(); }
    std::uint64_t numberCellObjects() const override { return m_keys.size(); }
    bool inCell(std::uint64_t key) const { return std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end(); }
    const std::vector<std::uint64_t>& keys() const { return m_keys; }

protected:
    // False (nothing changed) when the key is listed already.
    bool addKey(std::uint64_t key)
    {
        if (inCell(key))
            return false;
        m_keys.push_back(key);
        return true;
    }
    void addKeyUnchecked(std::uint64_t key) { m_keys.push_back(key); }
    // Removes the first occurrence; false when absent.
    bool removeKey(std::uint64_t key)
    {
        const auto found = std::find(m_keys.begin(), m_keys.end(), key);
        if (found == m_keys.end())
            return false;
        m_keys.erase(found);
        return true;
    }
    void setKeys(const std::vector<std::uint64_t>& keys) { m_keys = keys; }

private:
    std::vector<std::uint64_t> m_keys;
};

} // namespace nquarex::model::geo::geo_shapes
