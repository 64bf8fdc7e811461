#pragma once

#include <memory>

namespace nquarex::model {

class AbstractGeoShape;
class Geo;

// The read-only twin of AbstractGeoShapeVisitor, offered by the const
// accept of shapes and geos.
class ConstAbstractGeoShapeVisitor
{
public:
    virtual ~ConstAbstractGeoShapeVisitor() = default;
    virtual bool visit(std::shared_ptr<const AbstractGeoShape> shape, std::shared_ptr<const Geo> geo) = 0;
};

} // namespace nquarex::model
