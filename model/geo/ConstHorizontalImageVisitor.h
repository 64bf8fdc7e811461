#pragma once

namespace nquarex::model::geo {

class HorizontalImage;

// Mixed into a geo visitor that wants to see horizontal images (read-only).
class ConstHorizontalImageVisitor
{
public:
    virtual ~ConstHorizontalImageVisitor() = default;
    virtual bool visit(const HorizontalImage& image) = 0;
};

} // namespace nquarex::model::geo
