#include "model/geo/GeoAttributeContainer.h"

#include "model/attribute/Boolean.h"
#include "model/attribute/Color.h"
#include "model/attribute/Integer.h"
#include "model/attribute/Pattern.h"
#include "model/attribute/Real.h"
#include "model/attribute/Text.h"
#include "model/geo/ConstGeoAttributeContainerVisitor.h"
#include "model/geo/GeoAttributeContainerVisitor.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/GeoVisitor.h"

#include <limits>

namespace nquarex::model::geo {

namespace {

constexpr AttributeHandler::PartAttachment kRows = AttributeHandler::VERTEX_ATTACHMENT;
constexpr std::uint64_t kAllBits = std::numeric_limits<std::uint64_t>::max();

} // namespace

GeoAttributeContainer::GeoAttributeContainer(AttributeRegistry* registry)
    : Geo(registry, eTypeUnknown)
{
}

GeoAttributeContainer::GeoAttributeContainer(AttributeRegistry* registry, GeoType type)
    : Geo(registry, type)
{
}

GeoAttributeContainer::GeoAttributeContainer(const GeoAttributeContainer& other)
    : Geo(other)
    , m_foreignKeyMappings(other.m_foreignKeyMappings)
    , m_rowIndices(other.m_rowIndices)
    , m_nextIndex(other.m_nextIndex)
{
}

GeoAttributeContainer& GeoAttributeContainer::operator=(const GeoAttributeContainer& other)
{
    if (this == &other)
        return *this;
    Geo::operator=(other);
    m_foreignKeyMappings = other.m_foreignKeyMappings;
    m_rowIndices = other.m_rowIndices;
    m_nextIndex = other.m_nextIndex;
    m_newIndices = other.m_newIndices;
    return *this;
}

GeoAttributeContainer::~GeoAttributeContainer() = default;

Geo* GeoAttributeContainer::create() const
{
    return new GeoAttributeContainer(nullptr, geoType());
}

Geo* GeoAttributeContainer::clone() const
{
    return new GeoAttributeContainer(*this);
}

bool GeoAttributeContainer::empty() const
{
    return m_rowIndices.isEmpty();
}

bool GeoAttributeContainer::accept(GeoVisitor& visitor) const
{
    if (auto* tableVisitor = dynamic_cast<ConstGeoAttributeContainerVisitor*>(&visitor))
        return tableVisitor->visit(*this);
    return Geo::accept(visitor);
}

bool GeoAttributeContainer::accept(GeoVisitor& visitor)
{
    if (auto* tableVisitor = dynamic_cast<GeoAttributeContainerVisitor*>(&visitor))
        return tableVisitor->visit(*this);
    return Geo::accept(visitor);
}

housekeeping::AbstractModel::Transformability GeoAttributeContainer::transformable()
{
    return housekeeping::AbstractModel::eTransformable;
}

bool GeoAttributeContainer::transformCoordSystem(const rkBase::RKCoordinateSystem&,
    const rkBase::RKCoordinateSystem&, const Model&, rkBase::AbstractProgress*)
{
    return true;
}

// Rows ---------------------------------------------------------------------

std::uint64_t GeoAttributeContainer::new_row(int position, bool unique)
{
    if (unique) {
        while (m_rowIndices.contains(m_nextIndex))
            ++m_nextIndex;
    } else {
        m_nextIndex = std::uint64_t(m_rowIndices.size());
    }
    const std::uint64_t index = m_nextIndex;
    if (position == -1)
        m_rowIndices.append(index);
    else if (position >= 0 && position <= m_rowIndices.size())
        m_rowIndices.insert(position, index);
    m_newIndices.append(index);
    return index;
}

void GeoAttributeContainer::row_indices(const QList<std::uint64_t>& indices)
{
    if (&indices == &m_rowIndices)
        return;
    m_rowIndices = indices;
}

std::uint64_t GeoAttributeContainer::row_index(std::uint64_t row) const
{
    return row < std::uint64_t(m_rowIndices.size()) ? m_rowIndices.at(int(row)) : NULL_KEY;
}

std::uint64_t GeoAttributeContainer::index_of(std::uint64_t index) const
{
    const int row = m_rowIndices.indexOf(index);
    return row < 0 ? NULL_KEY : std::uint64_t(row);
}

std::uint64_t GeoAttributeContainer::new_indice(int i) const
{
    return i >= 0 && i < m_newIndices.size() ? m_newIndices.at(i) : kAllBits;
}

bool GeoAttributeContainer::remove_row(std::uint64_t index)
{
    if (!hasRow(index))
        return false;
    m_rowIndices.removeAll(index);
    if (const auto set = attributes()->get_attribute_set(kRows))
        set->erase(index);
    return true;
}

bool GeoAttributeContainer::removeEmptyRow(const std::string& name)
{
    const auto column = std::dynamic_pointer_cast<attribute::RealContainer>(creatingColumn(name));
    if (!column)
        return false;
    bool result = false;
    for (int row = m_rowIndices.size() - 1; row >= 0; --row) {
        if (row >= m_rowIndices.size())
            continue; // an earlier removal took several occurrences
        const std::uint64_t index = m_rowIndices.at(row);
        if (!column->attribute_defined(index))
            result = remove_row(index);
        // Only a run that began by removing the last row goes on.
        if (!result)
            break;
    }
    return result;
}

void GeoAttributeContainer::reorderIndices(const std::string& name, bool ascending)
{
    const auto column = std::dynamic_pointer_cast<attribute::RealContainer>(creatingColumn(name));
    if (!column)
        return;
    const double emptyKey = ascending ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    std::multimap<double, std::uint64_t> ordered;
    for (int row = m_rowIndices.size() - 1; row >= 0; --row) {
        const std::uint64_t index = m_rowIndices.at(row);
        const QVariant cell = column->value(index);
        bool ok = false;
        const double value = cell.isValid() ? cell.toDouble(&ok) : 0.0;
        const double key = ok ? (ascending ? value : -value) : emptyKey;
        // Before equal keys: visiting from the last row keeps equal rows in
        // their previous order.
        ordered.emplace_hint(ordered.lower_bound(key), key, index);
    }
    QList<std::uint64_t> indices;
    indices.reserve(int(ordered.size()));
    for (const auto& entry : ordered)
        indices.append(entry.second);
    m_rowIndices = indices;
}

// Columns ------------------------------------------------------------------

bool GeoAttributeContainer::hasRegistry() const
{
    const auto handler = attributes();
    return handler && handler->registry_or_null();
}

int GeoAttributeContainer::propertyIndex(const std::string& name) const
{
    if (!hasRegistry())
        return -1;
    return attributes()->registry_or_null()->property_index(name);
}

std::shared_ptr<AttributeContainer> GeoAttributeContainer::creatingColumn(const std::string& name)
{
    return item_attributes(name);
}

std::shared_ptr<const AttributeContainer> GeoAttributeContainer::existingColumn(const std::string& name) const
{
    return item_attributes(name);
}

std::shared_ptr<const AttributeContainer> GeoAttributeContainer::item_attributes(int propertyIndex) const
{
    if (propertyIndex < 0 || !hasRegistry())
        return nullptr;
    const auto set = attributes()->get_attribute_set(kRows);
    return set ? set->container(propertyIndex) : nullptr;
}

std::shared_ptr<const AttributeContainer> GeoAttributeContainer::item_attributes(const std::string& name) const
{
    return item_attributes(propertyIndex(name));
}

std::shared_ptr<AttributeContainer> GeoAttributeContainer::item_attributes(int propertyIndex)
{
    if (propertyIndex < 0 || !hasRegistry())
        return nullptr;
    return attributes()->get_attribute_container(kRows, propertyIndex);
}

std::shared_ptr<AttributeContainer> GeoAttributeContainer::item_attributes(const std::string& name)
{
    return item_attributes(propertyIndex(name));
}

std::shared_ptr<AttributeSet> GeoAttributeContainer::row_attributes()
{
    return hasRegistry() ? attributes()->get_attribute_set(kRows) : nullptr;
}

std::shared_ptr<const AttributeSet> GeoAttributeContainer::row_attributes() const
{
    return hasRegistry() ? attributes()->get_attribute_set(kRows) : nullptr;
}

QStringList GeoAttributeContainer::attributeNames() const
{
    QStringList names;
    const auto set = row_attributes();
    if (!set)
        return names;
    const AttributeRegistry* registry = attributes()->registry_or_null();
    for (const auto& entry : *set)
        names.append(QString::fromStdString(registry->property_name(entry.first)));
    return names;
}

QVariant GeoAttributeContainer::value(const std::string& name, std::uint64_t index)
{
    if (propertyIndex(name) < 0 || !hasRow(index))
        return QVariant();
    const auto column = creatingColumn(name);
    if (!column || !column->attribute_defined(index))
        return QVariant();
    return column->value(index);
}

// Typed cells --------------------------------------------------------------

template<class C>
bool GeoAttributeContainer::ensureColumn(const std::string& name)
{
    if (propertyIndex(name) < 0)
        return false;
    return std::dynamic_pointer_cast<C>(creatingColumn(name)) != nullptr;
}

template<class C>
bool GeoAttributeContainer::storeCell(const std::string& name, std::uint64_t index, const QVariant& value)
{
    if (propertyIndex(name) < 0 || !hasRow(index))
        return false;
    const auto column = std::dynamic_pointer_cast<C>(creatingColumn(name));
    if (!column)
        return false;
    column->setValue(index, value);
    return true;
}

template<class C>
const C* GeoAttributeContainer::readableCell(const std::string& name, std::uint64_t index) const
{
    if (propertyIndex(name) < 0 || !hasRow(index))
        return nullptr;
    const auto column = existingColumn(name);
    const C* typed = dynamic_cast<const C*>(column.get());
    return typed && typed->attribute_defined(index) ? typed : nullptr;
}

bool GeoAttributeContainer::setRealProperty(const std::string& name)
{
    return ensureColumn<attribute::RealContainer>(name);
}

bool GeoAttributeContainer::setRealProperty(const std::string& name, std::uint64_t index, double value)
{
    return storeCell<attribute::RealContainer>(name, index, QVariant(value));
}

bool GeoAttributeContainer::setColorProperty(const std::string& name)
{
    return ensureColumn<attribute::ColorContainer>(name);
}

bool GeoAttributeContainer::setColorProperty(const std::string& name, std::uint64_t index, const QColor& value)
{
    return storeCell<attribute::ColorContainer>(name, index, QVariant(value));
}

bool GeoAttributeContainer::setTextProperty(const std::string& name)
{
    return ensureColumn<attribute::TextContainer>(name);
}

bool GeoAttributeContainer::setTextProperty(const std::string& name, std::uint64_t index, const QString& value)
{
    return storeCell<attribute::TextContainer>(name, index, QVariant(value));
}

bool GeoAttributeContainer::setIntProperty(const std::string& name)
{
    return ensureColumn<attribute::IntegerContainer>(name);
}

bool GeoAttributeContainer::setIntProperty(const std::string& name, std::uint64_t index, int value)
{
    return storeCell<attribute::IntegerContainer>(name, index, QVariant(value));
}

bool GeoAttributeContainer::setPatternProperty(const std::string& name)
{
    return ensureColumn<attribute::PatternContainer>(name);
}

bool GeoAttributeContainer::setPatternProperty(const std::string& name, std::uint64_t index, int patternType)
{
    if (propertyIndex(name) < 0 || !hasRow(index))
        return false;
    const auto column = std::dynamic_pointer_cast<attribute::PatternContainer>(creatingColumn(name));
    if (!column)
        return false;
    column->attribute(index, attribute::Pattern(patternType));
    return true;
}

bool GeoAttributeContainer::setBoolProperty(const std::string& name)
{
    return ensureColumn<attribute::BooleanContainer>(name);
}

bool GeoAttributeContainer::setBoolProperty(const std::string& name, std::uint64_t index, bool value)
{
    return storeCell<attribute::BooleanContainer>(name, index, QVariant(value));
}

bool GeoAttributeContainer::getRealProperty(const std::string& name, std::uint64_t index, double& value) const
{
    const auto* column = readableCell<attribute::RealContainer>(name, index);
    if (!column)
        return false;
    value = double(column->value(index).toFloat());
    return true;
}

bool GeoAttributeContainer::getColorProperty(const std::string& name, std::uint64_t index, QColor& value) const
{
    const auto* column = readableCell<attribute::ColorContainer>(name, index);
    if (!column)
        return false;
    value = column->value(index).value<QColor>();
    return true;
}

bool GeoAttributeContainer::getTextProperty(const std::string& name, std::uint64_t index, QString& value) const
{
    value.clear();
    const auto* column = readableCell<attribute::TextContainer>(name, index);
    if (!column)
        return false;
    value = column->value(index).toString();
    return true;
}

bool GeoAttributeContainer::getIntProperty(const std::string& name, std::uint64_t index, int& value) const
{
    const auto* column = readableCell<attribute::IntegerContainer>(name, index);
    if (!column)
        return false;
    value = column->value(index).toInt();
    return true;
}

bool GeoAttributeContainer::getPatternProperty(const std::string& name, std::uint64_t index, int& patternType) const
{
    const auto* column = readableCell<attribute::PatternContainer>(name, index);
    if (!column)
        return false;
    const auto* pattern = dynamic_cast<const attribute::Pattern*>(&column->attribute(index));
    if (!pattern)
        return false;
    patternType = int(pattern->patternType());
    return true;
}

bool GeoAttributeContainer::getBoolProperty(const std::string& name, std::uint64_t index, bool& value) const
{
    const auto* column = readableCell<attribute::BooleanContainer>(name, index);
    if (!column)
        return false;
    value = column->value(index).toBool();
    return true;
}

bool GeoAttributeContainer::getColorProperties(
    const std::string& name, std::uint64_t, QList<QColor>& colours) const
{
    colours.clear();
    for (const std::uint64_t index : m_rowIndices) {
        QColor colour;
        if (getColorProperty(name, index, colour))
            colours.append(colour);
    }
    return !colours.isEmpty();
}

bool GeoAttributeContainer::getIntProperties(const std::string& name, QList<int>& values) const
{
    values.clear();
    for (const std::uint64_t index : m_rowIndices) {
        int value = 0;
        if (getIntProperty(name, index, value))
            values.append(value);
    }
    return !values.isEmpty();
}

bool GeoAttributeContainer::getTextProperties(const std::string& name, QStringList& texts) const
{
    texts.clear();
    for (const std::uint64_t index : m_rowIndices) {
        QString text;
        if (getTextProperty(name, index, text))
            texts.append(text);
    }
    return !texts.isEmpty();
}

void GeoAttributeContainer::styles(std::vector<int>&, const std::string&) const
{
}

// Foreign keys -------------------------------------------------------------

bool GeoAttributeContainer::addForeignKeyMapping(const std::string& keyAttribute,
    std::shared_ptr<const GeoAttributeContainer> foreignContainer, const std::string& foreignAttribute)
{
    if (m_foreignKeyMappings.contains(keyAttribute))
        return false;
    auto mapping = std::make_shared<ForeignKeyMapping>();
    mapping->foreignAttribute = foreignAttribute;
    mapping->keyAttribute = keyAttribute;
    mapping->foreignContainer = std::move(foreignContainer);
    m_foreignKeyMappings.insert(keyAttribute, mapping);
    return true;
}

bool GeoAttributeContainer::hasForeignKeyMapping(const std::string& keyAttribute) const
{
    return m_foreignKeyMappings.contains(keyAttribute);
}

std::shared_ptr<GeoAttributeContainer::ForeignKeyMapping> GeoAttributeContainer::foreignKeyMapping(
    const std::string& keyAttribute) const
{
    return m_foreignKeyMappings.value(keyAttribute);
}

} // namespace nquarex::model::geo
