#pragma once

namespace nquarex::model::geo {

class AbstractRenderableImage;

// Mixed into a geo visitor that wants to see images that the views draw (read-only).
class ConstAbstractRenderableImageVisitor
{
public:
    virtual ~ConstAbstractRenderableImageVisitor() = default;
    virtual bool visit(const AbstractRenderableImage& image) = 0;
};

} // namespace nquarex::model::geo
