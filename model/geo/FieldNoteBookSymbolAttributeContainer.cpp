#include "model/geo/FieldNoteBookSymbolAttributeContainer.h"

namespace nquarex::model::geo {

const std::string FieldNoteBookSymbolAttributeContainer::m_s_key = "FieldNoteBookSymbolAttributeContainer";

FieldNoteBookSymbolAttributeContainer::FieldNoteBookSymbolAttributeContainer(AttributeRegistry* registry)
    : GeoSymbolsAttributeContainer(registry, eTypeFieldBookSymbols)
{
}

FieldNoteBookSymbolAttributeContainer::FieldNoteBookSymbolAttributeContainer(
    const FieldNoteBookSymbolAttributeContainer& other)
    = default;

FieldNoteBookSymbolAttributeContainer::~FieldNoteBookSymbolAttributeContainer() = default;

Geo* FieldNoteBookSymbolAttributeContainer::create() const
{
    return new FieldNoteBookSymbolAttributeContainer(nullptr);
}

Geo* FieldNoteBookSymbolAttributeContainer::clone() const
{
    return new FieldNoteBookSymbolAttributeContainer(*this);
}

} // namespace nquarex::model::geo
