#pragma once

namespace nquarex::model::geo {

class FieldNoteBookSymbolAttributeContainer;

// Mixed into a geo visitor that wants to see field-notebook symbol tables (read-only).
class ConstFieldNoteBookSymbolAttributeContainerVisitor
{
public:
    virtual ~ConstFieldNoteBookSymbolAttributeContainerVisitor() = default;
    virtual bool visit(const FieldNoteBookSymbolAttributeContainer& table) = 0;
};

} // namespace nquarex::model::geo
