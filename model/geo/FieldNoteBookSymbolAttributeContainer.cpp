#include "model/geo/FieldNoteBookSymbolAttributeContainer.h"

#include "model/geo/ConstFieldNoteBookSymbolAttributeContainerVisitor.h"
#include "model/geo/FieldNoteBookSymbolAttributeContainerVisitor.h"
#include "model/inc/GeoVisitor.h"

#include "base/qt/matrixdata/MatrixData.h"
#include "model/inc/AttributeName.h"

namespace nquarex::model::geo {

const std::string FieldNoteBookSymbolAttributeContainer::m_s_key = "FieldNoteBookSymbolAttributeContainer";

FieldNoteBookSymbolAttributeContainer::FieldNoteBookSymbolAttributeContainer(AttributeRegistry* registry)
    : PointSymbolAttributeContainer(registry, eTypeFieldBookSymbols, false)
{
    if (hasRegistry())
        setName("Fieldbook");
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

Geo* FieldNoteBookSymbolAttributeContainer::clone(AttributeRegistry* registry) const
{
    Geo* copy = clone();
    copy->setRegistry(registry);
    return copy;
}

void FieldNoteBookSymbolAttributeContainer::initDefault()
{
    makeColumns(false);
    // Restarts the shared colour sequence; the default rows take no colour.
    rkBase::MatrixData::getDefaultColor(true);
    struct Row
    {
        const char* type;
        int map, section, style3D;
        double lineWidth;
    };
    const Row rows[] = {
        {"Point", 16, 16, OrientationSymbolsContainer::eStyle3DCross, 2.0},
        {"Location", 21, 21, OrientationSymbolsContainer::eStyle3DSphere, 0.0},
        {"Image Location", 22, 22, OrientationSymbolsContainer::eStyle3DSquare, 2.0},
    };
    for (const Row& row : rows) {
        const std::uint64_t index = new_row(-1, true);
        setTextProperty(AttributeName::TYPE, index, QString::fromLatin1(row.type));
        setIntProperty(AttributeName::DIP_DATA_SYMBOL_STYLE_MAP, index, row.map);
        setIntProperty(AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION, index, row.section);
        setIntProperty(AttributeName::DIP_DATA_SYMBOL_STYLE_3D, index, row.style3D);
        setRealProperty(AttributeName::LINE_WIDTH, index, row.lineWidth);
    }
    for (const std::uint64_t index : keys()) {
        setIntProperty(AttributeName::PIXEL_SIZE, index, 5);
        setRealProperty(AttributeName::SIZE, index, 100.0);
        setBoolProperty(AttributeName::USED_IN_PROJECT, index, true);
    }
}

bool FieldNoteBookSymbolAttributeContainer::accept(GeoVisitor& visitor) const
{
    if (auto* typed = dynamic_cast<ConstFieldNoteBookSymbolAttributeContainerVisitor*>(&visitor))
        return typed->visit(*this);
    return PointSymbolAttributeContainer::accept(visitor);
}

bool FieldNoteBookSymbolAttributeContainer::accept(GeoVisitor& visitor)
{
    if (auto* typed = dynamic_cast<FieldNoteBookSymbolAttributeContainerVisitor*>(&visitor))
        return typed->visit(*this);
    return PointSymbolAttributeContainer::accept(visitor);
}

} // namespace nquarex::model::geo
