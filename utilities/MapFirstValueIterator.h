#pragma once

#include <iterator>

namespace nquarex::utilities {

// Iterates the keys of a std::map (or any iterator over pairs) in map order:
// an adaptor built from a map iterator whose dereference is the entry's key.
template<class MapIterator>
class MapFirstValueIteratorBase
{
public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = typename std::iterator_traits<MapIterator>::value_type::first_type;
    using difference_type = typename std::iterator_traits<MapIterator>::difference_type;
    using pointer = const value_type*;
    using reference = const value_type&;

    MapFirstValueIteratorBase() = default;
    explicit MapFirstValueIteratorBase(MapIterator it)
        : m_it(it)
    {
    }

    reference operator*() const { return m_it->first; }
    pointer operator->() const { return &m_it->first; }
    MapFirstValueIteratorBase& operator++()
    {
        ++m_it;
        return *this;
    }
    MapFirstValueIteratorBase operator++(int)
    {
        MapFirstValueIteratorBase before = *this;
        ++m_it;
        return before;
    }
    MapFirstValueIteratorBase& operator--()
    {
        --m_it;
        return *this;
    }
    MapFirstValueIteratorBase operator--(int)
    {
        MapFirstValueIteratorBase before = *this;
        --m_it;
        return before;
    }
    bool operator==(const MapFirstValueIteratorBase& other) const { return m_it == other.m_it; }
    bool operator!=(const MapFirstValueIteratorBase& other) const { return m_it != other.m_it; }

    // The map iterator underneath.
    MapIterator base() const { return m_it; }

private:
    MapIterator m_it {};
};

// Over a map's iterator and const_iterator.
template<class Map>
using MapFirstValueIterator = MapFirstValueIteratorBase<typename Map::iterator>;
template<class Map>
using MapFirstValueConstIterator = MapFirstValueIteratorBase<typename Map::const_iterator>;

} // namespace nquarex::utilities
