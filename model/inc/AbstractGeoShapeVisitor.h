#pragma once

#include <memory>

namespace nquarex::model {

class AbstractGeoShape;
class Geo;

// The visitor interface of any shape: a concrete visitor derives from
// GeoVisitor and from this interface (or from the typed interface of a
// shape class) to be handed the shape of a geo it visits. The shape pointer
// does not own the shape.
class AbstractGeoShapeVisitor
{
public:
    virtual ~AbstractGeoShapeVisitor() = default;
    virtual bool visit(std::shared_ptr<AbstractGeoShape> shape, std::shared_ptr<Geo> geo) = 0;
};

} // namespace nquarex::model
