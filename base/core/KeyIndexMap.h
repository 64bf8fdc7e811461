#pragma once

#include <cstdint>
#include <unordered_map>

namespace rkx::rkUtils::rkMath {

// A two-way map between keys and indices (say, object identifiers and the
// rows at which the objects are stored), answering in both directions in
// constant time on average.
//
// Each direction keeps the first entry it is given: adding a pair whose key
// or index is present already leaves that direction's old entry in place,
// while the other direction may still take the new one. Removal never
// renumbers the remaining pairs; indices are not kept dense.
class KeyIndexMap
{
public:
    using Key = std::uint64_t;
    using Index = std::uint64_t;

    KeyIndexMap() = default;
    KeyIndexMap(const KeyIndexMap&) = default;
    KeyIndexMap& operator=(const KeyIndexMap&) = default;
    ~KeyIndexMap() = default;

    void addKeyIndexPair(Key key, Index index);

    // 0 for an absent key (not distinguishable from index 0: use the
    // two-argument form or isKey when 0 is a valid index).
    Index indexFromKey(Key key) const;
    // False for an absent key, leaving index untouched.
    bool indexFromKey(Key key, Index& index) const;
    Key keyFromIndex(Index index) const;
    bool keyFromIndex(Index index, Key& key) const;

    bool isKey(Key key) const { return m_keyToIndex.count(key) != 0; }
    bool isIndex(Index index) const { return m_indexToKey.count(index) != 0; }
    bool isEmpty() const { return m_keyToIndex.empty(); }
    // The number of keys.
    std::uint64_t size() const { return m_keyToIndex.size(); }

    // Remove the key, or the index, together with its partner in the other
    // direction; false when it is absent.
    bool removeKey(Key key);
    bool removeIndex(Index index);
    void clear();

private:
    std::unordered_map<Key, Index> m_keyToIndex;
    std::unordered_map<Index, Key> m_indexToKey;
};

} // namespace rkx::rkUtils::rkMath
