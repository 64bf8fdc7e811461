#pragma once

namespace nquarex::model::geo {

class HorizontalImage;

// Mixed into a geo visitor that wants to see horizontal images.
class HorizontalImageVisitor
{
public:
    virtual ~HorizontalImageVisitor() = default;
    virtual bool visit(HorizontalImage& image) = 0;
};

} // namespace nquarex::model::geo
