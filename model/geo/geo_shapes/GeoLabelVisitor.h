#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoLabel;

// The typed visitor of labels: a concrete visitor derives from GeoVisitor
// and from this interface. The shape pointer does not own the shape.
class GeoLabelVisitor
{
public:
    virtual ~GeoLabelVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoLabel> label, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
