#pragma once

namespace nquarex::model::geo {

class PointReferencedImage;

// Mixed into a geo visitor that wants to see point referenced images (read-only).
class ConstPointReferencedImageVisitor
{
public:
    virtual ~ConstPointReferencedImageVisitor() = default;
    virtual bool visit(const PointReferencedImage& image) = 0;
};

} // namespace nquarex::model::geo
