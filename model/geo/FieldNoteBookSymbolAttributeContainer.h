#pragma once

#include "model/geo/PointSymbolAttributeContainer.h"

namespace nquarex::model::geo {

// The symbol styles of field-notebook entries: points, locations and image
// locations. Built on the point table without a "Colour" column: its default
// rows carry no colour.
class FieldNoteBookSymbolAttributeContainer : public PointSymbolAttributeContainer
{
public:
    static const std::string m_s_key;

    explicit FieldNoteBookSymbolAttributeContainer(AttributeRegistry* registry = nullptr);
    ~FieldNoteBookSymbolAttributeContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;
    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;
    Geo* clone(AttributeRegistry* registry) const override;

    // Appends the default rows and resets the shared settings of every row.
    void initDefault();

protected:
    FieldNoteBookSymbolAttributeContainer(const FieldNoteBookSymbolAttributeContainer& other);
};

} // namespace nquarex::model::geo
