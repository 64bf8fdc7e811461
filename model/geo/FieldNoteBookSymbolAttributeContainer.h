#pragma once

#include "model/geo/GeoSymbolsAttributeContainer.h"

namespace nquarex::model::geo {

// The symbol styles of field note-book entries.
class FieldNoteBookSymbolAttributeContainer : public GeoSymbolsAttributeContainer
{
public:
    static const std::string m_s_key;

    explicit FieldNoteBookSymbolAttributeContainer(AttributeRegistry* registry);
    ~FieldNoteBookSymbolAttributeContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;

protected:
    FieldNoteBookSymbolAttributeContainer(const FieldNoteBookSymbolAttributeContainer& other);
};

} // namespace nquarex::model::geo
