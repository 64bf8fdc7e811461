#pragma once

namespace nquarex::model::geo::geo_shapes {

// The base of iterator implementations over shapes that they only read.
class ConstGeoShapeIteratorImpl
{
public:
    ConstGeoShapeIteratorImpl() = default;
    ConstGeoShapeIteratorImpl(const ConstGeoShapeIteratorImpl&) = default;
    ConstGeoShapeIteratorImpl& operator=(const ConstGeoShapeIteratorImpl&) = default;
    virtual ~ConstGeoShapeIteratorImpl() = default;
};

} // namespace nquarex::model::geo::geo_shapes
