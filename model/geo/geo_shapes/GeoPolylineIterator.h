#pragma once

#include "model/geo/geo_shapes/GeoPolylineIteratorImpl.h"

#include <memory>

namespace nquarex::model::geo::geo_shapes {

// The handle of a walk over the polylines of a collection:
//   for (auto it = c.beginPolylines(), end = c.endPolylines(); it != end; it++)
// It owns its implementation; a copy gets a clone and walks on its own.
class GeoPolylineIterator
{
public:
    // Takes ownership of the implementation.
    explicit GeoPolylineIterator(GeoPolylineIteratorImpl* impl);
    GeoPolylineIterator(const GeoPolylineIterator& other);
    GeoPolylineIterator(GeoPolylineIterator&& other) noexcept = default;
    GeoPolylineIterator& operator=(const GeoPolylineIterator& other);
    GeoPolylineIterator& operator=(GeoPolylineIterator&& other) noexcept = default;
    ~GeoPolylineIterator();

    bool operator==(const GeoPolylineIterator& other) const { return *mImpl == *other.mImpl; }
    bool operator!=(const GeoPolylineIterator& other) const { return *mImpl != *other.mImpl; }
    const KeyPolyStraightLine& operator*() const { return **mImpl; }
    const KeyPolyStraightLine* operator->() const { return &**mImpl; }
    void operator++(int) { (*mImpl)++; }
    void operator++() { (*mImpl)++; }

private:
    std::unique_ptr<GeoPolylineIteratorImpl> mImpl;
};

} // namespace nquarex::model::geo::geo_shapes
