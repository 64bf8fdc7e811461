#pragma once

#include "model/attribute/AttributeVisitor.h"

// The typed visitor interfaces of the attribute value kinds. A value's accept
// casts the visitor to the interface of its own kind (the const form to the
// const interface) and calls visit; the scalar and vector kinds fall back to
// the scalar and vector interfaces. A visitor derives from the interfaces of
// the kinds it handles.
namespace nquarex::model::attribute {

class ScalarAttribute;
class VectorAttribute;
class Boolean;
class Integer;
class Real;
class RealVector2;
class RealVector3;
class Color;
class Colormap;
class Dip;
class Flag;
class MappedImage;
class Pattern;
class ProjectedImage;
class VertexDisplay;

#define NQ_VALUE_VISITOR(Name, Kind)                                                                         \
    class Name : public virtual AttributeVisitor                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        virtual void visit(Kind& value) = 0;                                                                 \
    };                                                                                                       \
    class Const##Name : public virtual AttributeVisitor                                                      \
    {                                                                                                        \
    public:                                                                                                  \
        virtual void visit(const Kind& value) = 0;                                                           \
    };

NQ_VALUE_VISITOR(ScalarAttributeVisitor, ScalarAttribute)
NQ_VALUE_VISITOR(VectorAttributeVisitor, VectorAttribute)
NQ_VALUE_VISITOR(BooleanAttributeVisitor, Boolean)
NQ_VALUE_VISITOR(IntegerAttributeVisitor, Integer)
NQ_VALUE_VISITOR(RealAttributeVisitor, Real)
NQ_VALUE_VISITOR(RealVector2AttributeVisitor, RealVector2)
NQ_VALUE_VISITOR(RealVector3AttributeVisitor, RealVector3)
NQ_VALUE_VISITOR(ColorVisitor, Color)
NQ_VALUE_VISITOR(ColormapVisitor, Colormap)
NQ_VALUE_VISITOR(DipVisitor, Dip)
NQ_VALUE_VISITOR(FlagVisitor, Flag)
NQ_VALUE_VISITOR(MappedImageVisitor, MappedImage)
NQ_VALUE_VISITOR(PatternVisitor, Pattern)
NQ_VALUE_VISITOR(ProjectedImageVisitor, ProjectedImage)
NQ_VALUE_VISITOR(VertexDisplayVisitor, VertexDisplay)

#undef NQ_VALUE_VISITOR

// The accept of a kind: the typed interface when the visitor has it,
// otherwise false so that the caller falls back.
template<class Visitor, class Value>
bool visitAs(AttributeVisitor& visitor, Value& value)
{
    if (auto* typed = dynamic_cast<Visitor*>(&visitor)) {
        typed->visit(value);
        return true;
    }
    return false;
}

} // namespace nquarex::model::attribute
