#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoSegySlice;

// The typed visitor of SEG-Y slices: a concrete visitor derives from GeoVisitor
// and from this interface. The shape pointer does not own the shape.
class GeoSegySliceVisitor
{
public:
    virtual ~GeoSegySliceVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoSegySlice> slice, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
