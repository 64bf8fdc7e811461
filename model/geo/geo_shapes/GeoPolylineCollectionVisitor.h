#pragma once

#include <memory>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::geo::geo_shapes {

class GeoPolylineCollection;

// The typed visitor of polyline collections: a geo visitor that also
// derives from this interface is handed the collection of a geo that it may change.
// The shape pointer does not own the shape and is valid during the call.
class GeoPolylineCollectionVisitor
{
public:
    virtual ~GeoPolylineCollectionVisitor() = default;
    virtual bool visit(std::shared_ptr<GeoPolylineCollection> shape, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model::geo::geo_shapes
