#pragma once

#include "model/geo/geo_shapes/GeoShapeIterator.h"
#include "model/geo/geo_shapes/GeoVertexIteratorImpl.h"

#include <cstdint>
#include <memory>

namespace nquarex::model::geo::geo_shapes {

// The handle of a walk over a shape's vertices:
//   for (auto it = shape.beginVertices(), end = shape.endVertices(); it != end; ++it)
// It owns its implementation; a copy walks on independently (it gets a
// clone), so advancing a copy leaves the original where it was.
class GeoVertexIterator : public GeoShapeIterator
{
public:
    // Takes ownership of the implementation.
    explicit GeoVertexIterator(GeoVertexIteratorImpl* impl);
    GeoVertexIterator(const GeoVertexIterator& other);
    GeoVertexIterator(GeoVertexIterator&& other) noexcept = default;
    GeoVertexIterator& operator=(const GeoVertexIterator& other);
    GeoVertexIterator& operator=(GeoVertexIterator&& other) noexcept = default;
    ~GeoVertexIterator() override;

    const Point3<double>& operator*() const { return mImpl->currentVertex(); }
    const Point3<double>* operator->() const { return &mImpl->currentVertex(); }
    void operator++() { mImpl->increment(); }
    void operator++(int) { mImpl->increment(); }
    bool operator==(const GeoVertexIterator& other) const { return mImpl->isEqual(*other.mImpl); }
    bool operator!=(const GeoVertexIterator& other) const { return !mImpl->isEqual(*other.mImpl); }

    std::uint64_t currentKey() const { return mImpl->currentKey(); }
    std::uint64_t currentIndex() const { return mImpl->getCurrentIndex(); }
    std::uint64_t numberVertices() const { return mImpl->numberVertices(); }
    std::uint64_t firstIndex() const { return 0; }
    // The largest u64 for a walk over no vertices (0 - 1).
    std::uint64_t lastIndex() const { return mImpl->numberVertices() - 1; }
    bool hasNextVertex() const { return mImpl->hasNextVertex(); }
    void setCurrentVertex(const Point3<double>& point) { mImpl->setCurrentVertex(point); }
    void advance(std::uint64_t n) { mImpl->advance(n); }

private:
    std::unique_ptr<GeoVertexIteratorImpl> mImpl;
};

} // namespace nquarex::model::geo::geo_shapes
