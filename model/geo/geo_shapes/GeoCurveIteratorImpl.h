#pragma once

namespace nquarex::model::geo::geo_shapes {

// The base of the walks over the parts of curve shapes.
class GeoCurveIteratorImpl
{
public:
    GeoCurveIteratorImpl() = default;
    GeoCurveIteratorImpl(const GeoCurveIteratorImpl&) = default;
    GeoCurveIteratorImpl& operator=(const GeoCurveIteratorImpl&) = default;
    virtual ~GeoCurveIteratorImpl() = default;
};

} // namespace nquarex::model::geo::geo_shapes
