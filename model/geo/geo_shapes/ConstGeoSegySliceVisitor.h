#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoSegySlice;

// The read-only twin of GeoSegySliceVisitor, offered by the const accept.
class ConstGeoSegySliceVisitor
{
public:
    virtual ~ConstGeoSegySliceVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoSegySlice> slice, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
