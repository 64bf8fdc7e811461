#pragma once

namespace nquarex::model::geo {

class NonReferencedImage;

// Mixed into a geo visitor that wants to see non referenced images.
class NonReferencedImageVisitor
{
public:
    virtual ~NonReferencedImageVisitor() = default;
    virtual bool visit(NonReferencedImage& image) = 0;
};

} // namespace nquarex::model::geo
