#pragma once

namespace nquarex::model::geo {

class FieldNoteBookSymbolAttributeContainer;

// Mixed into a geo visitor that wants to see field-notebook symbol tables.
class FieldNoteBookSymbolAttributeContainerVisitor
{
public:
    virtual ~FieldNoteBookSymbolAttributeContainerVisitor() = default;
    virtual bool visit(FieldNoteBookSymbolAttributeContainer& table) = 0;
};

} // namespace nquarex::model::geo
