#include "model/geo/WellMarkerSymbolAttributeContainer.h"

#include "model/geo/ConstWellMarkerSymbolAttributeContainerVisitor.h"
#include "model/geo/WellMarkerSymbolAttributeContainerVisitor.h"
#include "model/inc/GeoVisitor.h"

#include "base/qt/matrixdata/MatrixData.h"
#include "model/inc/AttributeName.h"

namespace nquarex::model::geo {

const std::string WellMarkerSymbolAttributeContainer::m_s_key2 = "WellMarkerSymbolAttributeContainer";

WellMarkerSymbolAttributeContainer::WellMarkerSymbolAttributeContainer(AttributeRegistry* registry)
    : PointSymbolAttributeContainer(registry, eTypeWellMarkerSymbols, true)
{
    if (hasRegistry())
        setName("Well Markers");
}

WellMarkerSymbolAttributeContainer::WellMarkerSymbolAttributeContainer(
    const WellMarkerSymbolAttributeContainer& other)
    = default;

WellMarkerSymbolAttributeContainer::~WellMarkerSymbolAttributeContainer() = default;

Geo* WellMarkerSymbolAttributeContainer::create() const
{
    return new WellMarkerSymbolAttributeContainer(nullptr);
}

Geo* WellMarkerSymbolAttributeContainer::clone() const
{
    return new WellMarkerSymbolAttributeContainer(*this);
}

Geo* WellMarkerSymbolAttributeContainer::clone(AttributeRegistry* registry) const
{
    Geo* copy = clone();
    copy->setRegistry(registry);
    return copy;
}

void WellMarkerSymbolAttributeContainer::initDefault()
{
    makeColumns(true);
    rkBase::MatrixData::getDefaultColor(true);
    struct Row
    {
        const char* type;
        int map, section, style3D;
    };
    const Row rows[] = {
        {"Top", 18, 18, OrientationSymbolsContainer::eStyle3DSquare},
        {"Fault", 19, 19, OrientationSymbolsContainer::eStyle3DTriangle},
        {"IntraFormational", 9, 9, OrientationSymbolsContainer::eStyle3DTriangle},
        {"Unconformity", 20, 20, OrientationSymbolsContainer::eStyle3DSquare},
        {"Topography", 18, 18, OrientationSymbolsContainer::eStyle3DSquare},
        {"Marker", 19, 19, OrientationSymbolsContainer::eStyle3DSquare},
    };
    for (const Row& row : rows) {
        const std::uint64_t index = new_row(-1, true);
        setTextProperty(AttributeName::TYPE, index, QString::fromLatin1(row.type));
        setIntProperty(AttributeName::DIP_DATA_SYMBOL_STYLE_MAP, index, row.map);
        setIntProperty(AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION, index, row.section);
        setIntProperty(AttributeName::DIP_DATA_SYMBOL_STYLE_3D, index, row.style3D);
        setColorProperty(AttributeName::COLOUR, index, rkBase::MatrixData::getDefaultColor(false));
    }
    for (const std::uint64_t index : keys()) {
        setRealProperty(AttributeName::LINE_WIDTH, index, 2.0);
        setIntProperty(AttributeName::PIXEL_SIZE, index, 8);
        setRealProperty(AttributeName::SIZE, index, 100.0);
        setBoolProperty(AttributeName::USED_IN_PROJECT, index, true);
    }
    // The standard rows are no user additions.
    clearNewIndices();
}

std::uint64_t WellMarkerSymbolAttributeContainer::addNewDefaultRow(const QString& type)
{
    makeColumns(true);
    return addNewDefaultRow(type, 18, 18, OrientationSymbolsContainer::eStyle3DSquare, 2.0, 8, 100.0,
        rkBase::MatrixData::getDefaultColor(false), false);
}

bool WellMarkerSymbolAttributeContainer::accept(GeoVisitor& visitor) const
{
    if (auto* typed = dynamic_cast<ConstWellMarkerSymbolAttributeContainerVisitor*>(&visitor))
        return typed->visit(*this);
    return PointSymbolAttributeContainer::accept(visitor);
}

bool WellMarkerSymbolAttributeContainer::accept(GeoVisitor& visitor)
{
    if (auto* typed = dynamic_cast<WellMarkerSymbolAttributeContainerVisitor*>(&visitor))
        return typed->visit(*this);
    return PointSymbolAttributeContainer::accept(visitor);
}

} // namespace nquarex::model::geo
