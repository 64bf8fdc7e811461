#pragma once

#include "base/core/QuadrupleInteger.h"
#include "model/geo/geo_shapes/KeyEdges.h"
#include "model/geo/geo_shapes/KeyStraightLine.h"

#include <cstdint>

namespace nquarex::model::geo::geo_shapes {

// A quadrilateral named by four vertex keys round its outline. The keys
// are held as signed 32-bit integers: getters sign-extend them (so -1 reads
// as the largest key) and setters keep the low 32 bits. Default all -1.
class KeyQuadrilateral
{
public:
    KeyQuadrilateral() = default;
    KeyQuadrilateral(std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3) { set(k0, k1, k2, k3); }
    // Sorted ascending (increasing) or descending.
    KeyQuadrilateral(std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3, bool increasing)
        : m_keys(low(k0), low(k1), low(k2), low(k3), increasing)
    {
    }
    explicit KeyQuadrilateral(const rkx::rkUtils::rkMath::QuadrupleInteger& keys)
        : m_keys(keys)
    {
    }
    static KeyQuadrilateral null() { return KeyQuadrilateral(0, 0, 0, 0); }

    void set(std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3)
    {
        m_keys.set(low(k0), low(k1), low(k2), low(k3));
    }
    void set(const KeyQuadrilateral& other) { m_keys = other.m_keys; }
    void setV0Key(std::uint64_t key) { m_keys.setP(low(key)); }
    void setV1Key(std::uint64_t key) { m_keys.setQ(low(key)); }
    void setV2Key(std::uint64_t key) { m_keys.setR(low(key)); }
    void setV3Key(std::uint64_t key) { m_keys.setS(low(key)); }
    std::uint64_t getV0Key() const { return wide(m_keys.getP()); }
    std::uint64_t getV1Key() const { return wide(m_keys.getQ()); }
    std::uint64_t getV2Key() const { return wide(m_keys.getR()); }
    std::uint64_t getV3Key() const { return wide(m_keys.getS()); }
    // V0, V1, V2 for 0, 1, 2; V3 for any other index.
    std::uint64_t getVertexKey(int i) const
    {
        return i == 0 ? getV0Key() : (i == 1 ? getV1Key() : (i == 2 ? getV2Key() : getV3Key()));
    }
    bool isVertexKey(std::uint64_t key) const
    {
        return key == getV0Key() || key == getV1Key() || key == getV2Key() || key == getV3Key();
    }
    bool isEqual(const KeyQuadrilateral& other) const { return m_keys.isSameQuadruple(other.m_keys); }
    bool isEqual(const KeyQuadrilateral& other, bool anyOrder) const
    {
        return anyOrder ? m_keys.isSameSet(other.m_keys) : m_keys.isSameQuadruple(other.m_keys);
    }
    // (V0, V1), (V1, V2), (V2, V3) for 0, 1, 2; (V3, V0) for any other.
    void edge(int i, KeyStraightLine& edge) const
    {
        edge.setKeys(getVertexKey(i), getVertexKey(i >= 0 && i < 3 ? i + 1 : 0));
    }
    KeyStraightLine edge0() const { return KeyStraightLine(getV0Key(), getV1Key()); }
    KeyStraightLine edge1() const { return KeyStraightLine(getV1Key(), getV2Key()); }
    KeyStraightLine edge2() const { return KeyStraightLine(getV2Key(), getV3Key()); }
    KeyStraightLine edge3() const { return KeyStraightLine(getV3Key(), getV0Key()); }
    void edges(KeyEdges& edges) const
    {
        edges.clear();
        for (const KeyStraightLine& e : {edge0(), edge1(), edge2(), edge3()})
            edges.addEdge(e);
    }
    bool isEdge(const KeyStraightLine& e) const { return e == edge0() || e == edge1() || e == edge2() || e == edge3(); }

    static int low(std::uint64_t key) { return static_cast<int>(static_cast<std::uint32_t>(key)); }
    static std::uint64_t wide(int value) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(value)); }

private:
    rkx::rkUtils::rkMath::QuadrupleInteger m_keys;
};

} // namespace nquarex::model::geo::geo_shapes
