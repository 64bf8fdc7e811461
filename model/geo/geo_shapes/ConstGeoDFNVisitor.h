#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoDFN;

// The read-only twin of GeoDFNVisitor, offered by the const accept.
class ConstGeoDFNVisitor
{
public:
    virtual ~ConstGeoDFNVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoDFN> network, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
