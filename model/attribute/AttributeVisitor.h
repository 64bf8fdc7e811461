#pragma once

namespace nquarex::model {

// The base of every visitor of attribute values. A value kind offers its own
// typed visitor interface and, in accept, casts the visitor to it; a visitor
// implements the interfaces of the kinds it handles.
class AttributeVisitor
{
public:
    virtual ~AttributeVisitor() = default;
};

} // namespace nquarex::model
