#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoPolylineCollection;

// The typed visitor of polyline collections: a geo visitor that also
// derives from this interface is handed the collection of a geo that it only reads.
// The shape pointer does not own the shape and is valid during the call.
class ConstGeoPolylineCollectionVisitor
{
public:
    virtual ~ConstGeoPolylineCollectionVisitor() = default;
    virtual bool visit(std::shared_ptr<const GeoPolylineCollection> shape, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
