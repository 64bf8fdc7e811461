#include "model/geo/GeoSymbolsAttributeContainer.h"

#include "model/geo/ConstGeoSymbolsAttributeContainerVisitor.h"
#include "model/geo/GeoSymbolsAttributeContainerVisitor.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/GeoVisitor.h"

namespace nquarex::model::geo {

const std::string GeoSymbolsAttributeContainer::m_s_key = "GeoSymbolsAttributeContainer";

GeoSymbolsAttributeContainer::GeoSymbolsAttributeContainer(AttributeRegistry* registry, GeoType type)
    : GeoAttributeContainer(registry, type)
{
    if (hasRegistry())
        setName("Geo Symbols");
}

GeoSymbolsAttributeContainer::GeoSymbolsAttributeContainer(const GeoSymbolsAttributeContainer& other) = default;

GeoSymbolsAttributeContainer::~GeoSymbolsAttributeContainer() = default;

Geo* GeoSymbolsAttributeContainer::create() const
{
    return new GeoSymbolsAttributeContainer(nullptr, geoType());
}

Geo* GeoSymbolsAttributeContainer::clone() const
{
    return new GeoSymbolsAttributeContainer(*this);
}

bool GeoSymbolsAttributeContainer::accept(GeoVisitor& visitor) const
{
    if (auto* symbolsVisitor = dynamic_cast<ConstGeoSymbolsAttributeContainerVisitor*>(&visitor))
        return symbolsVisitor->visit(*this);
    return GeoAttributeContainer::accept(visitor);
}

bool GeoSymbolsAttributeContainer::accept(GeoVisitor& visitor)
{
    if (auto* symbolsVisitor = dynamic_cast<GeoSymbolsAttributeContainerVisitor*>(&visitor))
        return symbolsVisitor->visit(*this);
    return GeoAttributeContainer::accept(visitor);
}

std::shared_ptr<AttributeContainer> GeoSymbolsAttributeContainer::column(const std::string& name)
{
    if (!hasRegistry())
        return nullptr;
    return attributes()->create_vertex_attribute_container(name, std::string(), QColor(), std::string());
}

int GeoSymbolsAttributeContainer::storedStyle(const std::string& name, std::uint64_t index, int fallback) const
{
    const auto styles = existingColumn(name);
    if (!styles || !hasRow(index))
        return fallback;
    const QVariant value = styles->value(index);
    bool ok = false;
    const int style = value.isValid() ? value.toInt(&ok) : 0;
    return ok ? style : fallback;
}

void GeoSymbolsAttributeContainer::markStyleColumns()
{
    const auto mark = [this](const std::string& name, QVariant::Type type) {
        if (const auto styles = column(name))
            styles->qvariant_type(type);
    };
    mark(AttributeName::DIP_DATA_SYMBOL_STYLE_MAP, QVariant::Icon);
    mark(AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION, QVariant::Icon);
    mark(AttributeName::DIP_DATA_SYMBOL_STYLE_3D, QVariant::KeySequence);
}

int GeoSymbolsAttributeContainer::styleMap(std::uint64_t index) const
{
    return storedStyle(AttributeName::DIP_DATA_SYMBOL_STYLE_MAP, index, 0);
}

int GeoSymbolsAttributeContainer::styleSection(std::uint64_t index) const
{
    return storedStyle(AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION, index, 0);
}

int GeoSymbolsAttributeContainer::style3D(std::uint64_t index) const
{
    return storedStyle(AttributeName::DIP_DATA_SYMBOL_STYLE_3D, index, 0);
}

QString GeoSymbolsAttributeContainer::style3DName(int) const
{
    return QString();
}

std::uint64_t GeoSymbolsAttributeContainer::addNewDefaultRow(const QString& type)
{
    return addNewDefaultRow(
        type, 0, 0, 0, defaultLineWidth(), defaultPixelSize(), defaultMetricSize(), QColor(), false);
}

QString GeoSymbolsAttributeContainer::getType(std::uint64_t index) const
{
    QString type;
    getTextProperty(AttributeName::TYPE, index, type);
    return type;
}

QColor GeoSymbolsAttributeContainer::getColor(std::uint64_t index) const
{
    QColor colour;
    getColorProperty(AttributeName::COLOUR, index, colour);
    return colour;
}

double GeoSymbolsAttributeContainer::getLineWidth(std::uint64_t index) const
{
    double width = defaultLineWidth();
    getRealProperty(AttributeName::LINE_WIDTH, index, width);
    return width;
}

int GeoSymbolsAttributeContainer::getPixelSize(std::uint64_t index) const
{
    int size = defaultPixelSize();
    getIntProperty(AttributeName::PIXEL_SIZE, index, size);
    return size;
}

double GeoSymbolsAttributeContainer::getMetricSize(std::uint64_t index) const
{
    double size = defaultMetricSize();
    getRealProperty(AttributeName::SIZE, index, size);
    return size;
}

void GeoSymbolsAttributeContainer::name(std::uint64_t index, QString& type, QColor& colour) const
{
    getTextProperty(AttributeName::TYPE, index, type);
    getColorProperty(AttributeName::COLOUR, index, colour);
}

void GeoSymbolsAttributeContainer::getSettingsForStyle(
    std::uint64_t index, double& lineWidth, QString& type, QColor& colour, int& pixelSize, double& size) const
{
    if (!hasRow(index))
        return;
    lineWidth = defaultLineWidth();
    pixelSize = defaultPixelSize();
    size = defaultMetricSize();
    getTextProperty(AttributeName::TYPE, index, type);
    getColorProperty(AttributeName::COLOUR, index, colour);
    getRealProperty(AttributeName::LINE_WIDTH, index, lineWidth);
    getIntProperty(AttributeName::PIXEL_SIZE, index, pixelSize);
    getRealProperty(AttributeName::SIZE, index, size);
}

std::uint64_t GeoSymbolsAttributeContainer::getKey(const QString& type) const
{
    for (const std::uint64_t index : keys()) {
        if (getType(index) == type)
            return index;
    }
    return NULL_KEY;
}

std::uint64_t GeoSymbolsAttributeContainer::addNewDefaultRow(const QString& type, int styleMap, int styleSection,
    int style3D, double lineWidth, int pixelSize, double size, const QColor& colour, bool used)
{
    const auto types = column(AttributeName::TYPE);
    const auto maps = column(AttributeName::DIP_DATA_SYMBOL_STYLE_MAP);
    const auto sections = column(AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION);
    const auto styles3D = column(AttributeName::DIP_DATA_SYMBOL_STYLE_3D);
    const auto widths = column(AttributeName::LINE_WIDTH);
    const auto pixels = column(AttributeName::PIXEL_SIZE);
    const auto sizes = column(AttributeName::SIZE);
    const auto colours = column(AttributeName::COLOUR);
    const auto usage = column(AttributeName::USED_IN_PROJECT);
    const std::uint64_t index = new_row(-1, true);
    const auto put = [index](const std::shared_ptr<AttributeContainer>& target, const QVariant& value) {
        if (target)
            target->setValue(index, value);
    };
    put(types, type);
    put(maps, styleMap);
    put(sections, styleSection);
    put(styles3D, style3D);
    put(colours, colour);
    put(usage, used);
    put(widths, lineWidth);
    put(pixels, pixelSize);
    put(sizes, size);
    return index;
}

std::uint64_t GeoSymbolsAttributeContainer::addNewDefaultRow(const QString& type, int styleMap, int styleSection,
    double lineWidth, int pixelSize, double size, const QColor& colour, bool used)
{
    const auto types = column(AttributeName::TYPE);
    const auto maps = column(AttributeName::DIP_DATA_SYMBOL_STYLE_MAP);
    const auto sections = column(AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION);
    const auto widths = column(AttributeName::LINE_WIDTH);
    const auto pixels = column(AttributeName::PIXEL_SIZE);
    const auto sizes = column(AttributeName::SIZE);
    const auto colours = column(AttributeName::COLOUR);
    const auto usage = column(AttributeName::USED_IN_PROJECT);
    const std::uint64_t index = new_row(-1, true);
    const auto put = [index](const std::shared_ptr<AttributeContainer>& target, const QVariant& value) {
        if (target)
            target->setValue(index, value);
    };
    put(types, type);
    put(maps, styleMap);
    put(sections, styleSection);
    put(colours, colour);
    put(usage, used);
    put(widths, lineWidth);
    put(pixels, pixelSize);
    put(sizes, size);
    return index;
}

} // namespace nquarex::model::geo
