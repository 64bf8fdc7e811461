#pragma once

namespace nquarex::model::geo {

class AbstractImage;

// Mixed into a geo visitor that wants to see images of every kind.
class AbstractImageVisitor
{
public:
    virtual ~AbstractImageVisitor() = default;
    virtual bool visit(AbstractImage& image) = 0;
};

} // namespace nquarex::model::geo
