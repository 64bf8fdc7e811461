#pragma once

#include "model/geo/geo_shapes/KeyQuadrilateral.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

// A tetrahedron named by four vertex keys, held like KeyQuadrilateral's.
class KeyTetrahedron
{
public:
    KeyTetrahedron() = default;
    KeyTetrahedron(std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3)
        : m_keys(k0, k1, k2, k3)
    {
    }
    KeyTetrahedron(std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3, bool increasing)
        : m_keys(k0, k1, k2, k3, increasing)
    {
    }

    void set(std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3) { m_keys.set(k0, k1, k2, k3); }
    void setV0Key(std::uint64_t key) { m_keys.setV0Key(key); }
    void setV1Key(std::uint64_t key) { m_keys.setV1Key(key); }
    void setV2Key(std::uint64_t key) { m_keys.setV2Key(key); }
    void setV3Key(std::uint64_t key) { m_keys.setV3Key(key); }
    std::uint64_t getV0Key() const { return m_keys.getV0Key(); }
    std::uint64_t getV1Key() const { return m_keys.getV1Key(); }
    std::uint64_t getV2Key() const { return m_keys.getV2Key(); }
    std::uint64_t getV3Key() const { return m_keys.getV3Key(); }
    bool isEqual(const KeyTetrahedron& other) const { return m_keys.isEqual(other.m_keys); }
    // The six edges: (V0, V1), (V1, V2), (V0, V2), (V0, V3), (V1, V3), (V2, V3).
    void getEdges(std::vector<KeyStraightLine>& edges) const
    {
        const std::uint64_t v0 = getV0Key(), v1 = getV1Key(), v2 = getV2Key(), v3 = getV3Key();
        edges = {KeyStraightLine(v0, v1), KeyStraightLine(v1, v2), KeyStraightLine(v0, v2), KeyStraightLine(v0, v3),
            KeyStraightLine(v1, v3), KeyStraightLine(v2, v3)};
    }

private:
    KeyQuadrilateral m_keys;
};

} // namespace nquarex::model::geo::geo_shapes
