#include "base/core/KeyIndexMap.h"

namespace rkx::rkUtils::rkMath {

void KeyIndexMap::addKeyIndexPair(Key key, Index index)
{
    m_keyToIndex.emplace(key, index);
    m_indexToKey.emplace(index, key);
}

KeyIndexMap::Index KeyIndexMap::indexFromKey(Key key) const
{
    const auto it = m_keyToIndex.find(key);
    return it == m_keyToIndex.end() ? 0 : it->second;
}

bool KeyIndexMap::indexFromKey(Key key, Index& index) const
{
    const auto it = m_keyToIndex.find(key);
    if (it == m_keyToIndex.end())
        return false;
    index = it->second;
    return true;
}

KeyIndexMap::Key KeyIndexMap::keyFromIndex(Index index) const
{
    const auto it = m_indexToKey.find(index);
    return it == m_indexToKey.end() ? 0 : it->second;
}

bool KeyIndexMap::keyFromIndex(Index index, Key& key) const
{
    const auto it = m_indexToKey.find(index);
    if (it == m_indexToKey.end())
        return false;
    key = it->second;
    return true;
}

bool KeyIndexMap::removeKey(Key key)
{
    const auto it = m_keyToIndex.find(key);
    if (it == m_keyToIndex.end())
        return false;
    const Index index = it->second;
    m_keyToIndex.erase(it);
    m_indexToKey.erase(index);
    return true;
}

bool KeyIndexMap::removeIndex(Index index)
{
    const auto it = m_indexToKey.find(index);
    if (it == m_indexToKey.end())
        return false;
    const Key key = it->second;
    m_keyToIndex.erase(key);
    m_indexToKey.erase(it);
    return true;
}

void KeyIndexMap::clear()
{
    m_keyToIndex.clear();
    m_indexToKey.clear();
}

} // namespace rkx::rkUtils::rkMath
