#pragma once

namespace nquarex::model::geo::geo_shapes {

// The base of the objects that walk one shape kind for an iterator handle.
// An implementation refers to its shape without owning it: the shape must
// outlive it, and must not be edited while it walks unless the shape says
// otherwise.
class GeoShapeIteratorImpl
{
public:
    GeoShapeIteratorImpl() = default;
    GeoShapeIteratorImpl(const GeoShapeIteratorImpl&) = default;
    GeoShapeIteratorImpl& operator=(const GeoShapeIteratorImpl&) = default;
    virtual ~GeoShapeIteratorImpl() = default;
};

} // namespace nquarex::model::geo::geo_shapes
