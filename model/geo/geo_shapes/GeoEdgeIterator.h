#pragma once

#include "model/geo/geo_shapes/GeoEdgeIteratorImpl.h"
#include "model/geo/geo_shapes/GeoShapeIterator.h"

#include <memory>

namespace nquarex::model::geo::geo_shapes {

// A handle over the edges of a shape. The handle owns its implementation
// object; a copy owns a clone of it, so every handle walks on its own and
// each implementation object is destroyed exactly once.
class GeoEdgeIterator : public GeoShapeIterator
{
public:
    // Takes ownership of the implementation object.
    explicit GeoEdgeIterator(GeoEdgeIteratorImpl* impl)
        : m_impl(impl)
    {
    }
    GeoEdgeIterator(const GeoEdgeIterator& other)
        : m_impl(other.m_impl ? other.m_impl->clone() : nullptr)
    {
    }
    GeoEdgeIterator& operator=(const GeoEdgeIterator& other)
    {
        if (this != &other)
            m_impl.reset(other.m_impl ? other.m_impl->clone() : nullptr);
        return *this;
    }
    GeoEdgeIterator(GeoEdgeIterator&&) noexcept = default;
    GeoEdgeIterator& operator=(GeoEdgeIterator&&) noexcept = default;
    ~GeoEdgeIterator() override = default;

    virtual KeyStraightLine currentEdge() { return m_impl->currentEdge(); }
    virtual void finalise() { m_impl->finalise(); }
    virtual bool hasNextEdge() { return m_impl->hasNextEdge(); }
    virtual void increment() { m_impl->increment(); }
    virtual void initialise() { m_impl->initialise(); }
    virtual bool isEqual(const GeoEdgeIterator& other) const { return m_impl->isEqual(*other.m_impl); }

    KeyStraightLine operator*() { return currentEdge(); }
    GeoEdgeIterator& operator++()
    {
        increment();
        return *this;
    }
    void operator++(int) { increment(); }
    bool operator==(const GeoEdgeIterator& other) const { return isEqual(other); }
    bool operator!=(const GeoEdgeIterator& other) const { return !isEqual(other); }

private:
    std::unique_ptr<GeoEdgeIteratorImpl> m_impl;
};

} // namespace nquarex::model::geo::geo_shapes
