#pragma once

namespace nquarex::model::geo {

class PointReferencedImage;

// Mixed into a geo visitor that wants to see point referenced images.
class PointReferencedImageVisitor
{
public:
    virtual ~PointReferencedImageVisitor() = default;
    virtual bool visit(PointReferencedImage& image) = 0;
};

} // namespace nquarex::model::geo
