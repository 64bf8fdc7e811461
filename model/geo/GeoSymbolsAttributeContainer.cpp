#include "model/geo/GeoSymbolsAttributeContainer.h"

#include <algorithm>

namespace nquarex::model::geo {

const std::string GeoSymbolsAttributeContainer::m_s_key = "GeoSymbolsAttributeContainer";

GeoSymbolsAttributeContainer::GeoSymbolsAttributeContainer(AttributeRegistry* registry, GeoType type)
    : GeoAttributeContainer(registry, type)
{
}

GeoSymbolsAttributeContainer::GeoSymbolsAttributeContainer(const GeoSymbolsAttributeContainer& other)
    = default;

GeoSymbolsAttributeContainer::~GeoSymbolsAttributeContainer() = default;

Geo* GeoSymbolsAttributeContainer::create() const
{
    return new GeoSymbolsAttributeContainer(nullptr, geoType());
}

Geo* GeoSymbolsAttributeContainer::clone() const
{
    return new GeoSymbolsAttributeContainer(*this);
}

const GeoSymbolsAttributeContainer::Row* GeoSymbolsAttributeContainer::row(std::uint64_t key) const
{
    const auto it = std::find_if(m_rows.begin(), m_rows.end(), [key](const Row& r) { return r.key == key; });
    return it == m_rows.end() ? nullptr : &*it;
}

std::vector<std::uint64_t> GeoSymbolsAttributeContainer::keys() const
{
    std::vector<std::uint64_t> result;
    result.reserve(m_rows.size());
    for (const Row& r : m_rows)
        result.push_back(r.key);
    return result;
}

bool GeoSymbolsAttributeContainer::name(std::uint64_t key, QString& type, QColor& colour) const
{
    const Row* r = row(key);
    if (!r)
        return false;
    type = r->type;
    colour = r->colour;
    return true;
}

std::uint64_t GeoSymbolsAttributeContainer::getKey(const QString& type) const
{
    const auto it = std::find_if(m_rows.begin(), m_rows.end(), [&type](const Row& r) { return r.type == type; });
    return it == m_rows.end() ? NULL_KEY : it->key;
}

bool GeoSymbolsAttributeContainer::getSettingsForStyle(
    std::uint64_t key, double& lineWidth, QString& type, QColor& colour, int& pixelSize, double& size) const
{
    const Row* r = row(key);
    const Row fallback;
    const Row& source = r ? *r : fallback;
    lineWidth = source.lineWidth;
    type = source.type;
    colour = source.colour;
    pixelSize = source.pixelSize;
    size = source.size;
    return r != nullptr;
}

int GeoSymbolsAttributeContainer::styleMap(std::uint64_t key) const
{
    const Row* r = row(key);
    return r ? r->styleMap : 0;
}

int GeoSymbolsAttributeContainer::styleSection(std::uint64_t key) const
{
    const Row* r = row(key);
    return r ? r->styleSection : 0;
}

int GeoSymbolsAttributeContainer::style3D(std::uint64_t key) const
{
    const Row* r = row(key);
    return r ? r->style3D : 0;
}

std::uint64_t GeoSymbolsAttributeContainer::addNewDefaultRow(const QString& type, int styleMap, int styleSection,
    int style3D, double lineWidth, int pixelSize, double size, const QColor& colour, bool)
{
    Row r;
    r.key = m_nextKey++;
    r.type = type;
    r.colour = colour;
    r.styleMap = styleMap;
    r.styleSection = styleSection;
    r.style3D = style3D;
    r.lineWidth = lineWidth;
    r.pixelSize = pixelSize;
    r.size = size;
    m_rows.push_back(r);
    return r.key;
}

std::uint64_t GeoSymbolsAttributeContainer::addNewDefaultRow(const QString& type, int styleMap, int styleSection,
    double lineWidth, int pixelSize, double size, const QColor& colour, bool flag)
{
    return addNewDefaultRow(type, styleMap, styleSection, styleMap, lineWidth, pixelSize, size, colour, flag);
}

} // namespace nquarex::model::geo
