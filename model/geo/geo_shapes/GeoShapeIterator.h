#pragma once

namespace nquarex::model::geo::geo_shapes {

// The base of the iterator handles that shapes hand out; a handle owns the
// implementation object that walks one shape kind.
class GeoShapeIterator
{
public:
    GeoShapeIterator() = default;
    GeoShapeIterator(const GeoShapeIterator&) = default;
    GeoShapeIterator& operator=(const GeoShapeIterator&) = default;
    virtual ~GeoShapeIterator() = default;
};

} // namespace nquarex::model::geo::geo_shapes
