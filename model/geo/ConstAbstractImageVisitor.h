#pragma once

namespace nquarex::model::geo {

class AbstractImage;

// Mixed into a geo visitor that wants to see images of every kind (read-only).
class ConstAbstractImageVisitor
{
public:
    virtual ~ConstAbstractImageVisitor() = default;
    virtual bool visit(const AbstractImage& image) = 0;
};

} // namespace nquarex::model::geo
