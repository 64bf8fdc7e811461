#pragma once

namespace nquarex::model::geo {

class AbstractRenderableImage;

// Mixed into a geo visitor that wants to see images that the views draw.
class AbstractRenderableImageVisitor
{
public:
    virtual ~AbstractRenderableImageVisitor() = default;
    virtual bool visit(AbstractRenderableImage& image) = 0;
};

} // namespace nquarex::model::geo
