#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoWell;

// The read-only twin of GeoWellVisitor, offered by the const accept.
class ConstGeoWellVisitor
{
public:
    virtual ~ConstGeoWellVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoWell> well, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
