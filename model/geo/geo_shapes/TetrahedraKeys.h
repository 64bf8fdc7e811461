#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

// A list of tetrahedron keys in the order they were added.
class TetrahedraKeys
{
public:
    TetrahedraKeys() = default;
    explicit TetrahedraKeys(std::uint64_t key)
        : m_keys {key}
    {
    }
    explicit TetrahedraKeys(const std::vector<std::uint64_t>& keys)
        : m_keys(keys)
    {
    }

    void addTetrahedronKey(std::uint64_t key) { m_keys.push_back(key); }
    void addTetrahedronKeyUnique(std::uint64_t key)
    {
        if (!isTetrahedronKey(key))
            m_keys.push_back(key);
    }
    // The index is not checked.
    std::uint64_t getTetrahedronKey(std::uint64_t index) const { return m_keys[index]; }
    const std::vector<std::uint64_t>& getTetrahedraKeys() const { return m_keys; }
    void setTetrahedraKeys(const std::vector<std::uint64_t>& keys) { m_keys = keys; }
    bool isTetrahedronKey(std::uint64_t key) const { return std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end(); }
    bool removeTetrahedronKey(std::uint64_t key)
    {
        const auto it = std::find(m_keys.begin(), m_keys.end(), key);
        if (it == m_keys.end())
            return false;
        m_keys.erase(it);
        return true;
    }
    bool removeTetrahedronKeyIndex(long long index)
    {
        if (index < 0 || index >= static_cast<long long>(m_keys.size()))
            return false;
        m_keys.erase(m_keys.begin() + index);
        return true;
    }
    std::uint64_t numberTetrahedra() const { return m_keys.size(); }
    bool isEmpty() const { return m_keys.empty(); }
    void clear() { m_keys.clear(); }

private:
    std::vector<std::uint64_t> m_keys;
};

} // namespace nquarex::model::geo::geo_shapes
