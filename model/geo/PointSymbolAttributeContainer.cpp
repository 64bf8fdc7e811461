#include "model/geo/PointSymbolAttributeContainer.h"

#include "model/geo/ConstPointSymbolAttributeContainerVisitor.h"
#include "model/geo/PointSymbolAttributeContainerVisitor.h"
#include "model/inc/GeoVisitor.h"

#include "base/qt/matrixdata/MatrixData.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeName.h"

namespace nquarex::model::geo {

const std::string PointSymbolAttributeContainer::m_s_key = "PointSymbolAttributeContainer";
const std::string PointSymbolAttributeContainer::ACTIVE_POINT = "Active Point";
const std::string PointSymbolAttributeContainer::DATA_POINT = "Data Point";
const std::string PointSymbolAttributeContainer::IMAGE_LOCATION = "Image Location";
const std::string PointSymbolAttributeContainer::INTERSECTION = "Intersection";
const std::string PointSymbolAttributeContainer::LOCATION = "Location";
const std::string PointSymbolAttributeContainer::PASSIVE_POINT = "Passive Point";

namespace {

using Orientation = OrientationSymbolsContainer;

const int kPlaneStyles[] = {21, 22, 1, 16, 18, 19, 20, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
const int k3DStyles[] = {37, 28, 27, 24, 25, 26};

} // namespace

PointSymbolAttributeContainer::PointSymbolAttributeContainer(AttributeRegistry* registry, bool withColour)
    : PointSymbolAttributeContainer(registry, eTypePointSymbols, withColour)
{
    if (hasRegistry())
        setName("Points");
}

PointSymbolAttributeContainer::PointSymbolAttributeContainer(
    AttributeRegistry* registry, GeoType type, bool withColour)
    : GeoSymbolsAttributeContainer(registry, type)
{
    if (!hasRegistry())
        return;
    makeColumns(withColour);
    markStyleColumns();
}

PointSymbolAttributeContainer::PointSymbolAttributeContainer(const PointSymbolAttributeContainer& other)
    = default;

PointSymbolAttributeContainer::~PointSymbolAttributeContainer() = default;

Geo* PointSymbolAttributeContainer::create() const
{
    return new PointSymbolAttributeContainer(nullptr, true);
}

Geo* PointSymbolAttributeContainer::clone() const
{
    return new PointSymbolAttributeContainer(*this);
}

Geo* PointSymbolAttributeContainer::clone(AttributeRegistry* registry) const
{
    Geo* copy = clone();
    copy->setRegistry(registry);
    return copy;
}

void PointSymbolAttributeContainer::makeColumns(bool withColour)
{
    for (const std::string* name : {&AttributeName::TYPE, &AttributeName::DIP_DATA_SYMBOL_STYLE_MAP,
             &AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION, &AttributeName::DIP_DATA_SYMBOL_STYLE_3D,
             &AttributeName::LINE_WIDTH, &AttributeName::PIXEL_SIZE, &AttributeName::SIZE})
        column(*name);
    if (withColour)
        column(AttributeName::COLOUR);
    column(AttributeName::USED_IN_PROJECT);
}

void PointSymbolAttributeContainer::styles(std::vector<int>& styles, const std::string& name) const
{
    if (name == AttributeName::DIP_DATA_SYMBOL_STYLE_MAP || name == AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION)
        styles.insert(styles.end(), std::begin(kPlaneStyles), std::end(kPlaneStyles));
    else
        styles.insert(styles.end(), std::begin(k3DStyles), std::end(k3DStyles));
}

int PointSymbolAttributeContainer::styleMap(std::uint64_t index) const
{
    return storedStyle(AttributeName::DIP_DATA_SYMBOL_STYLE_MAP, index, 1);
}

int PointSymbolAttributeContainer::styleSection(std::uint64_t index) const
{
    return storedStyle(AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION, index, 1);
}

int PointSymbolAttributeContainer::style3D(std::uint64_t index) const
{
    return storedStyle(AttributeName::DIP_DATA_SYMBOL_STYLE_3D, index, Orientation::eStyle3DSphere);
}

QString PointSymbolAttributeContainer::style3DName(int style) const
{
    return Orientation::styleList3D().value(style, QStringLiteral("dummyName"));
}

std::uint64_t PointSymbolAttributeContainer::addRow(const std::string& type, Style map, Style section,
    int style3D, float lineWidth, int pixelSize, float size, bool used)
{
    const std::uint64_t index = new_row(-1, true);
    const auto put = [this, index](const std::string& name, const QVariant& value) {
        if (const auto target = column(name))
            target->setValue(index, value);
    };
    put(AttributeName::TYPE, QString::fromStdString(type));
    put(AttributeName::DIP_DATA_SYMBOL_STYLE_MAP, map);
    put(AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION, section);
    put(AttributeName::DIP_DATA_SYMBOL_STYLE_3D, style3D);
    put(AttributeName::COLOUR, rkBase::MatrixData::getDefaultColor(false));
    put(AttributeName::LINE_WIDTH, lineWidth);
    put(AttributeName::PIXEL_SIZE, pixelSize);
    put(AttributeName::SIZE, size);
    put(AttributeName::USED_IN_PROJECT, used);
    return index;
}

void PointSymbolAttributeContainer::initDefault()
{
    makeColumns(true);
    rkBase::MatrixData::getDefaultColor(true);
    addRow(INTERSECTION, 16, 16, Orientation::eStyle3DCross, 2.0f, 5, 100.0f, true);
    addRow(ACTIVE_POINT, 16, 16, Orientation::eStyle3DSphere, 2.0f, 5, 100.0f, true);
    addRow(PASSIVE_POINT, 16, 16, Orientation::eStyle3DSphere, 2.0f, 5, 50.0f, true);
    addRow(LOCATION, 0, 0, Orientation::eStyle3DSphere, 2.0f, 5, 100.0f, true);
    addRow(IMAGE_LOCATION, 2, 2, Orientation::eStyle3DSquare, 2.0f, 5, 100.0f, true);
    addRow(DATA_POINT, 2, 2, Orientation::eStyle3DSphere, 2.0f, 5, 100.0f, true);
}

void PointSymbolAttributeContainer::addDataPointStyle()
{
    QStringList types;
    getTextProperties(AttributeName::TYPE, types);
    if (types.contains(QString::fromStdString(DATA_POINT)))
        return;
    makeColumns(true);
    rkBase::MatrixData::getDefaultColor(true);
    addRow(DATA_POINT, 2, 2, Orientation::eStyle3DSphere, 2.0f, 5, 100.0f, true);
}

std::uint64_t PointSymbolAttributeContainer::addNewDefaultRow(const QString& type)
{
    makeColumns(true);
    return addRow(type.toStdString(), 16, 16, Orientation::eStyle3DCross, 2.0f, 10, 100.0f, false);
}

bool PointSymbolAttributeContainer::accept(GeoVisitor& visitor) const
{
    if (auto* typed = dynamic_cast<ConstPointSymbolAttributeContainerVisitor*>(&visitor))
        return typed->visit(*this);
    return GeoSymbolsAttributeContainer::accept(visitor);
}

bool PointSymbolAttributeContainer::accept(GeoVisitor& visitor)
{
    if (auto* typed = dynamic_cast<PointSymbolAttributeContainerVisitor*>(&visitor))
        return typed->visit(*this);
    return GeoSymbolsAttributeContainer::accept(visitor);
}

} // namespace nquarex::model::geo
