#pragma once

namespace nquarex::model::geo {

class NonReferencedImage;

// Mixed into a geo visitor that wants to see non referenced images (read-only).
class ConstNonReferencedImageVisitor
{
public:
    virtual ~ConstNonReferencedImageVisitor() = default;
    virtual bool visit(const NonReferencedImage& image) = 0;
};

} // namespace nquarex::model::geo
