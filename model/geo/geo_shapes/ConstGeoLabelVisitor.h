#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoLabel;

// The read-only twin of GeoLabelVisitor, offered by the const accept.
class ConstGeoLabelVisitor
{
public:
    virtual ~ConstGeoLabelVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoLabel> label, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
