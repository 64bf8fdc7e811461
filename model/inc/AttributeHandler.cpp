#include "model/inc/AttributeHandler.h"

#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"

#include "base/core/rkUtils.h"
#include "model/attribute/Boolean.h"
#include "model/attribute/Color.h"
#include "model/attribute/Integer.h"
#include "model/attribute/Pattern.h"
#include "model/attribute/Real.h"
#include "model/attribute/Text.h"

#include <QObject>

#include <sstream>
#include <stdexcept>

namespace nquarex::model {

namespace {

// The display states that belong to the entity that set them; copying
// attributes into another entity does not carry them over.
bool isDisplayStateName(const std::string& name)
{
    return name == AttributeName::DISPLAY_VISIBLE_3D || name == AttributeName::DISPLAY_VISIBLE_SECTION
        || name == AttributeName::DISPLAY_FLAGS_SECTION || name == AttributeName::DISPLAY_VISIBLE_MAP
        || name == AttributeName::DISPLAY_FLAGS_MAP;
}

const std::string& noText()
{
    static const std::string empty;
    return empty;
}

} // namespace

AttributeHandler::AttributeHandler(AttributeRegistry* registry)
    : m_registry(registry)
{
}

AttributeHandler::AttributeHandler(const AttributeHandler& other)
    : m_registry(other.m_registry)
    , m_object_attributes(other.m_object_attributes)
{
    for (const auto& [part, set] : other.m_part_attributes) {
        if (set)
            m_part_attributes.emplace(part, std::make_shared<AttributeSet>(*set));
    }
}

AttributeHandler& AttributeHandler::operator=(const AttributeHandler& other)
{
    if (this != &other) {
        m_object_attributes.clear();
        m_object_attributes = other.m_object_attributes;
    }
    return *this;
}

AttributeHandler::~AttributeHandler() = default;

void AttributeHandler::throw_undefined_value(const char* file, unsigned line)
{
    throw UndefinedAttributeValueException(
        5010, QObject::tr("Undefined attribute object value").toStdString(), file, line);
}

AttributeRegistry& AttributeHandler::registry()
{
    NQUAREX_CHECK(m_registry);
    return *m_registry;
}

const AttributeRegistry& AttributeHandler::registry() const
{
    NQUAREX_CHECK(m_registry);
    return *m_registry;
}

int AttributeHandler::property_to_index(const std::string& name) const
{
    NQUAREX_CHECK(m_registry);
    return m_registry ? m_registry->property_index(name) : -1;
}

const std::string& AttributeHandler::index_to_property(int property_index) const
{
    NQUAREX_CHECK(m_registry);
    return m_registry ? m_registry->property_name(property_index) : noText();
}

void AttributeHandler::setRegistry(AttributeRegistry* registry)
{
    if (registry == m_registry)
        return;
    // Without either registry there are no names to go by; the values stay
    // under their indices.
    if (m_registry && registry) {
        ObjectAttributeMap rekeyed;
        for (const auto& [index, value] : m_object_attributes)
            rekeyed[registry->property_index(m_registry->property_name(index))] = value;
        m_object_attributes.swap(rekeyed);
    }
    m_registry = registry;
    for (auto& entry : m_part_attributes)
        entry.second->registry(registry);
}

bool AttributeHandler::empty() const
{
    return m_object_attributes.empty() && m_part_attributes.empty();
}

void AttributeHandler::clear()
{
    m_object_attributes.clear();
}

bool AttributeHandler::property_exists(int property_index) const
{
    if (object_attribute_defined(property_index))
        return true;
    for (const auto& entry : m_part_attributes) {
        if (entry.second->attribute_defined(property_index))
            return true;
    }
    return false;
}

bool AttributeHandler::property_exists(const std::string& name) const
{
    const int index = property_to_index(name);
    return index != -1 && property_exists(index);
}

bool AttributeHandler::erase_property(int property_index)
{
    bool erased = false;
    if (object_attribute_defined(property_index)) {
        remove_object_attribute(property_index);
        erased = true;
    }
    for (auto& entry : m_part_attributes) {
        if (entry.second->attribute_defined(property_index)) {
            entry.second->erase_container(property_index);
            erased = true;
        }
    }
    return erased;
}

// ---------------------------------------------------------------------------
// Object attributes

void AttributeHandler::set_object_attribute(int property_index, std::shared_ptr<Attribute> value)
{
    m_object_attributes[property_index] = std::move(value);
}

void AttributeHandler::base_object_attribute(int property_index, std::shared_ptr<Attribute> value)
{
    m_object_attributes[property_index] = std::move(value);
}

void AttributeHandler::base_object_attribute(int property_index, Attribute* value)
{
    NQUAREX_CHECK(property_index != -1);
    m_object_attributes[property_index] = std::shared_ptr<Attribute>(value);
}

Attribute* AttributeHandler::base_object_attribute(int property_index) const
{
    const auto it = m_object_attributes.find(property_index);
    return it == m_object_attributes.end() ? nullptr : it->second.get();
}

std::shared_ptr<const Attribute> AttributeHandler::object_attribute_ptr(int property_index) const
{
    const auto it = m_object_attributes.find(property_index);
    return it == m_object_attributes.end() ? nullptr : it->second;
}

bool AttributeHandler::object_attribute_defined(int property_index) const
{
    const auto it = m_object_attributes.find(property_index);
    return it != m_object_attributes.end() && it->second;
}

void AttributeHandler::remove_object_attribute(int property_index)
{
    m_object_attributes.erase(property_index);
    NQUAREX_CHECK(!object_attribute_defined(property_index));
}

bool AttributeHandler::hasAllObjectAttributes(const AttributeHandler& other) const
{
    for (const auto& entry : m_object_attributes) {
        if (!other.object_attribute_defined(entry.first))
            return false;
    }
    return true;
}

void AttributeHandler::copy_object_attributes(std::shared_ptr<const AttributeHandler> source, bool overwrite)
{
    if (!source || source.get() == this)
        return;
    for (const auto& [index, value] : source->m_object_attributes) {
        // An entry without a value has nothing to copy.
        if (!value)
            continue;
        const auto existing = m_object_attributes.find(index);
        if (existing != m_object_attributes.end()) {
            if (overwrite)
                existing->second.reset(value->clone());
            continue;
        }
        if (!source->m_registry || !m_registry)
            continue;
        const std::string name = source->m_registry->property_name(index);
        if (isDisplayStateName(name))
            continue;
        if (source->m_registry == m_registry) {
            m_object_attributes[index].reset(value->clone());
            continue;
        }
        int target = m_registry->property_index(name);
        if (target == -1) {
            const rkBase::UnitRegistry::AttributeInfo& info = source->m_registry->property_info(name);
            target = create_property(name, info.system_type, info.color, info.category);
            if (target == -1)
                continue;
            m_object_attributes[target].reset(value->clone());
        } else if (m_registry->property_to_system_type(name)
            == source->m_registry->property_to_system_type(name)) {
            if (m_object_attributes.count(target) == 0)
                m_object_attributes[target].reset(value->clone());
        }
    }
}

// ---------------------------------------------------------------------------
// Properties

// A property whose system type has no value kind gets an empty value: the
// factory's error is logged instead of ending the caller's operation.
std::shared_ptr<Attribute> AttributeHandler::default_value(const std::string& name) const
{
    try {
        return m_registry->create_attribute_from_property(name);
    } catch (const std::runtime_error& e) {
        housekeeping::ErrorProtocol::const_instance().log_exception(e);
        return nullptr;
    }
}

int AttributeHandler::create_property(const std::string& name, const std::string& system_type,
    const QColor& colour, const std::string& category)
{
    NQUAREX_CHECK(m_registry);
    if (!m_registry)
        return -1;
    int index = m_registry->property_index(name);
    if (index == -1) {
        const QColor registered = colour.isValid() ? colour : QColor(Qt::green);
        const auto inserted = m_registry->insert_property(name, system_type, 4, registered, category, -1, -1);
        NQUAREX_CHECK_TEXT(inserted.second, "pqAttIter.second");
        if (!inserted.second)
            return -1;
        index = inserted.first->second;
    }
    if (!object_attribute_defined(index))
        set_object_attribute(index, default_value(name));
    return index;
}

int AttributeHandler::create_property(
    const std::string& name, const QColor& colour, const std::string& category)
{
    NQUAREX_CHECK(m_registry);
    if (!m_registry)
        return -1;
    int index = m_registry->property_index(name);
    if (index == -1) {
        const auto inserted = m_registry->insert_property(name, 4u, colour, category, -1, -1);
        if (!inserted.second)
            return -1;
        index = inserted.first->second;
    }
    if (!object_attribute_defined(index))
        set_object_attribute(index, default_value(name));
    return index;
}

// ---------------------------------------------------------------------------
// Part sets and containers

std::shared_ptr<AttributeSet> AttributeHandler::get_attribute_set(PartAttachment part)
{
    std::shared_ptr<AttributeSet>& set = m_part_attributes[part];
    if (!set)
        set = std::make_shared<AttributeSet>(m_registry);
    return set;
}

std::shared_ptr<const AttributeSet> AttributeHandler::get_attribute_set(PartAttachment part) const
{
    const auto it = m_part_attributes.find(part);
    return it == m_part_attributes.end() ? nullptr : it->second;
}

bool AttributeHandler::has_attributes(PartAttachment part) const
{
    return m_part_attributes.count(part) != 0;
}

bool AttributeHandler::has_attributes(PartAttachment part, int property_index) const
{
    const auto set = get_attribute_set(part);
    if (!set)
        return false;
    NQUAREX_CHECK(property_index != -1);
    return property_index != -1 && set->attribute_defined(property_index);
}

bool AttributeHandler::has_attributes(PartAttachment part, const std::string& name) const
{
    const int index = property_to_index(name);
    return index != -1 && has_attributes(part, index);
}

AttributeSet::TypeNameMap AttributeHandler::attributes_type_name(PartAttachment part) const
{
    const auto set = get_attribute_set(part);
    return set ? set->get_type_name_map() : AttributeSet::TypeNameMap();
}

std::shared_ptr<AttributeContainer> AttributeHandler::create_attribute_container(PartAttachment part,
    const std::string& name, const std::string& system_type, const QColor& colour,
    const std::string& category)
{
    const std::shared_ptr<AttributeSet> set = get_attribute_set(part);
    int index = property_to_index(name);
    if (index == -1) {
        NQUAREX_CHECK(m_registry);
        if (!m_registry)
            return nullptr;
        const auto inserted = m_registry->insert_property(name, system_type, 4, colour, category, -1, -1);
        if (!inserted.second)
            return nullptr;
        index = inserted.first->second;
    }
    return set->container(index);
}

std::shared_ptr<AttributeContainer> AttributeHandler::create_attribute_container(
    PartAttachment part, int property_index)
{
    if (property_index == -1)
        return nullptr;
    return get_attribute_set(part)->container(property_index);
}

std::shared_ptr<AttributeContainer> AttributeHandler::create_vertex_attribute_container(
    const std::string& name, const std::string& system_type, const QColor& colour,
    const std::string& category)
{
    return create_attribute_container(VERTEX_ATTACHMENT, name, system_type, colour, category);
}

std::shared_ptr<AttributeContainer> AttributeHandler::get_attribute_container(
    PartAttachment part, const std::string& name)
{
    return get_attribute_container(part, property_to_index(name));
}

std::shared_ptr<AttributeContainer> AttributeHandler::get_attribute_container(
    PartAttachment part, int property_index)
{
    const std::shared_ptr<AttributeSet> set = get_attribute_set(part);
    return property_index == -1 ? nullptr : set->container(property_index);
}

std::shared_ptr<const AttributeContainer> AttributeHandler::get_attribute_container(
    PartAttachment part, const std::string& name) const
{
    return get_attribute_container(part, property_to_index(name));
}

std::shared_ptr<const AttributeContainer> AttributeHandler::get_attribute_container(
    PartAttachment part, int property_index) const
{
    const auto set = get_attribute_set(part);
    return set ? set->container(property_index) : nullptr;
}

std::shared_ptr<const AttributeContainer> AttributeHandler::get_vertex_attribute_container(
    const std::string& name) const
{
    return get_attribute_container(VERTEX_ATTACHMENT, name);
}

bool AttributeHandler::vertex_attribute_container_exists(const std::string& name) const
{
    return get_vertex_attribute_container(name) != nullptr;
}

std::shared_ptr<AttributeContainer> AttributeHandler::get_colour_attribute_container(PartAttachment part)
{
    std::shared_ptr<AttributeContainer> result = get_attribute_container(part, AttributeName::VERTEX_COLOUR);
    if (!result || result->empty())
        result = get_attribute_container(part, AttributeName::COLOUR);
    if (!result || result->empty())
        result = get_attribute_container(part, std::string("Color"));
    return result;
}

std::shared_ptr<const AttributeContainer> AttributeHandler::get_colour_attribute_container(
    PartAttachment part) const
{
    std::shared_ptr<const AttributeContainer> result
        = get_attribute_container(part, AttributeName::VERTEX_COLOUR);
    if (!result)
        result = get_attribute_container(part, AttributeName::COLOUR);
    if (!result)
        result = get_attribute_container(part, std::string("Color"));
    return result;
}

void AttributeHandler::remove_attribute(PartAttachment part, quint64 key, int property_index)
{
    const std::shared_ptr<AttributeContainer> container = get_attribute_container(part, property_index);
    if (container)
        container->attribute_erase(key);
}

void AttributeHandler::remove_attributes(PartAttachment part, int property_index)
{
    get_attribute_set(part)->erase_container(property_index);
}

AttributeSet::Row AttributeHandler::copy_attributes(PartAttachment part, quint64 key) const
{
    const auto set = get_attribute_set(part);
    return set ? set->copy(key, false) : AttributeSet::Row();
}

void AttributeHandler::paste_attributes(
    PartAttachment part, quint64 key, const AttributeSet::Row& values, bool overwrite)
{
    get_attribute_set(part)->paste(key, values, overwrite, false);
}

void AttributeHandler::copy_attributes(PartAttachment part, quint64 key,
    std::shared_ptr<const AttributeHandler> source, quint64 source_key, bool overwrite)
{
    if (source)
        paste_attributes(part, key, source->copy_attributes(part, source_key), overwrite);
}

bool AttributeHandler::hasAllPartAttributes(const AttributeHandler& other, PartAttachment part) const
{
    const auto set = get_attribute_set(part);
    if (!set)
        return true;
    const auto otherSet = other.get_attribute_set(part);
    return otherSet && set->hasAllAttributes(*otherSet);
}

bool AttributeHandler::hasAllPartAttributes(const AttributeHandler& other) const
{
    return hasAllPartAttributes(other, VERTEX_ATTACHMENT) && hasAllPartAttributes(other, FACE_ATTACHMENT)
        && hasAllPartAttributes(other, CELL_ATTACHMENT);
}

// ---------------------------------------------------------------------------
// Changed state

bool AttributeHandler::dirty() const
{
    if (m_dirty)
        return true;
    for (const auto& entry : m_part_attributes) {
        if (entry.second->dirty())
            return true;
    }
    return false;
}

void AttributeHandler::setDirty()
{
    m_dirty = true;
    for (auto& entry : m_part_attributes)
        entry.second->setDirty();
}

void AttributeHandler::clearDirty()
{
    m_dirty = false;
    for (auto& entry : m_part_attributes)
        entry.second->clearDirty();
}

} // namespace nquarex::model

// ---------------------------------------------------------------------------
// Typed access

namespace nquarex::model {

namespace {

using SystemType = rkBase::UnitRegistry::SystemType;
namespace av = attribute;

// One value as the property's system type holds it.
struct Held
{
    int type = SystemType::UnknownSystemType;
    bool b = false;
    int i = 0;
    float f = 0.0f;
    std::string s;
    QColor c;
    int pattern = av::Pattern::Solid;
};

bool heldFromObject(const Attribute& value, int type, Held& held)
{
    held.type = type;
    switch (type) {
    case SystemType::BooleanSystemType:
        if (const auto* v = dynamic_cast<const av::Boolean*>(&value))
            return held.b = v->base(), true;
        return false;
    case SystemType::ColorSystemType:
        if (const auto* v = dynamic_cast<const av::Color*>(&value))
            return held.c = QColor(*v), true;
        return false;
    case SystemType::IntegerSystemType:
        if (const auto* v = dynamic_cast<const av::Integer*>(&value))
            return held.i = v->base(), true;
        return false;
    case SystemType::PatternSystemType:
        if (const auto* v = dynamic_cast<const av::Pattern*>(&value))
            return held.pattern = v->patternType(), true;
        return false;
    case SystemType::RealSystemType:
        if (const auto* v = dynamic_cast<const av::Real*>(&value))
            return held.f = v->base(), true;
        return false;
    case SystemType::TextSystemType:
        if (const auto* v = dynamic_cast<const av::Text*>(&value))
            return held.s = v->base(), true;
        return false;
    default:
        return false;
    }
}

bool heldFromContainer(const AttributeContainer& container, quint64 key, int type, Held& held)
{
    held.type = type;
    switch (type) {
    case SystemType::BooleanSystemType:
        if (const auto* c = dynamic_cast<const av::BooleanContainer*>(&container))
            return held.b = c->base_value(key), true;
        return false;
    case SystemType::ColorSystemType:
        if (const auto* c = dynamic_cast<const av::ColorContainer*>(&container))
            return held.c = c->base_value(key), true;
        return false;
    case SystemType::IntegerSystemType:
        if (const auto* c = dynamic_cast<const av::IntegerContainer*>(&container))
            return held.i = c->base_value(key), true;
        return false;
    case SystemType::RealSystemType:
        if (const auto* c = dynamic_cast<const av::RealContainer*>(&container))
            return held.f = c->base_value(key), true;
        return false;
    case SystemType::TextSystemType:
        if (const auto* c = dynamic_cast<const av::TextContainer*>(&container))
            return held.s = c->base_value(key), true;
        return false;
    default:
        return false;
    }
}

bool textToBool(const QString& text, bool& out)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return out = true, true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return out = false, true;
    return false;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Stored value to the requested type.
bool convertOut(const Held& h, int& out)
{
    switch (h.type) {
    case SystemType::BooleanSystemType: return out = h.b ? 1 : 0, true;
    case SystemType::IntegerSystemType: return out = h.i, true;
    case SystemType::PatternSystemType: return out = h.pattern, true;
    case SystemType::RealSystemType: return out = int(h.f), true;
    case SystemType::TextSystemType: {
        bool ok = false;
        const int v = QString::fromStdString(h.s).toInt(&ok, 10);
        if (ok)
            out = v;
        return ok;
    }
    default: return false;
    }
}

bool convertOut(const Held& h, float& out)
{
    switch (h.type) {
    case SystemType::IntegerSystemType: return out = float(h.i), true;
    case SystemType::RealSystemType: return out = h.f, true;
    case SystemType::TextSystemType: {
        bool ok = false;
        const double v = QString::fromStdString(h.s).toDouble(&ok);
        if (ok)
            out = float(v);
        return ok;
    }
    default: return false;
    }
}

bool convertOut(const Held& h, QString& out)
{
    switch (h.type) {
    case SystemType::BooleanSystemType: return out = boolText(h.b), true;
    case SystemType::ColorSystemType: return out = h.c.name(), true;
    case SystemType::IntegerSystemType: return out = QString::number(h.i, 10), true;
    case SystemType::PatternSystemType: return out = av::Pattern::user_name(h.pattern), true;
    case SystemType::RealSystemType: return out = QString::number(h.f, 'g', 6), true;
    case SystemType::TextSystemType: return out = QString::fromStdString(h.s), true;
    default: return false;
    }
}

bool convertOut(const Held& h, std::string& out)
{
    if (h.type == SystemType::PatternSystemType)
        return false;
    QString text;
    if (!convertOut(h, text))
        return false;
    out = h.type == SystemType::TextSystemType ? h.s : text.toStdString();
    return true;
}

bool convertOut(const Held& h, GeoId& out)
{
    if (h.type != SystemType::IntegerSystemType)
        return false;
    std::stringstream stream;
    stream << h.i;
    stream >> out;
    return true;
}

bool convertOut(const Held& h, QColor& out)
{
    switch (h.type) {
    case SystemType::ColorSystemType: return out = h.c, true;
    case SystemType::IntegerSystemType: out = QColor(QRgb(h.i)); return out.isValid();
    case SystemType::TextSystemType: out = QColor(QString::fromStdString(h.s)); return out.isValid();
    default: return false;
    }
}

bool convertOut(const Held& h, bool& out)
{
    switch (h.type) {
    case SystemType::BooleanSystemType: return out = h.b, true;
    case SystemType::IntegerSystemType: return out = h.i != 0, true;
    case SystemType::TextSystemType: return textToBool(QString::fromStdString(h.s), out);
    default: return false;
    }
}

// Reads a variant by its own type through the typed reader, keeping the
// variant's type.
template<class Reader>
bool readVariant(QVariant& out, Reader read)
{
    switch (int(out.type())) {
    case QMetaType::Bool: {
        bool v = false;
        if (!read(v))
            return false;
        out = QVariant(v);
        return true;
    }
    case QMetaType::Int: {
        int v = 0;
        if (!read(v))
            return false;
        out = QVariant(v);
        return true;
    }
    case QMetaType::Double: {
        float v = 0.0f;
        if (!read(v))
            return false;
        out = QVariant(double(v));
        return true;
    }
    case QMetaType::QString: {
        QString v;
        if (!read(v))
            return false;
        out = QVariant(v);
        return true;
    }
    case QMetaType::QColor: {
        QColor v;
        if (!read(v))
            return false;
        out = QVariant(v);
        return true;
    }
    default:
        return false;
    }
}

// A value converted to the property's system type. part selects the rows of
// the part setters where they differ from the object setters.
bool convertIn(int value, int type, bool part, Held& h)
{
    h.type = type;
    switch (type) {
    case SystemType::BooleanSystemType: return h.b = value != 0, true;
    case SystemType::ColorSystemType:
        if (!part)
            return false;
        // Red in the low byte, unlike the QRgb reading of the getters.
        h.c = QColor(rkUtils::getRed(value), rkUtils::getGreen(value), rkUtils::getBlue(value));
        return true;
    case SystemType::IntegerSystemType: return h.i = value, true;
    case SystemType::PatternSystemType: return h.pattern = value, true;
    case SystemType::RealSystemType: return h.f = float(value), true;
    case SystemType::TextSystemType: return h.s = QString::number(value, 10).toStdString(), true;
    default: return false;
    }
}

bool convertIn(float value, int type, bool part, Held& h)
{
    h.type = type;
    switch (type) {
    case SystemType::BooleanSystemType:
        if (!part)
            return false;
        h.b = !(value >= -0.5f && value < 0.5f);
        return true;
    case SystemType::IntegerSystemType: return h.i = int(value), true;
    case SystemType::RealSystemType: return h.f = value, true;
    case SystemType::TextSystemType: return h.s = QString::number(value, 'g', 6).toStdString(), true;
    default: return false;
    }
}

bool convertInText(const QString& text, int type, Held& h)
{
    h.type = type;
    switch (type) {
    case SystemType::BooleanSystemType: return textToBool(text, h.b);
    case SystemType::ColorSystemType: h.c = QColor(text); return h.c.isValid();
    case SystemType::IntegerSystemType: {
        bool ok = false;
        h.i = text.toInt(&ok, 10);
        return ok;
    }
    case SystemType::RealSystemType: {
        bool ok = false;
        h.f = text.toFloat(&ok);
        return ok;
    }
    case SystemType::TextSystemType: return h.s = text.toStdString(), true;
    default: return false;
    }
}

bool convertIn(const std::string& value, int type, bool, Held& h)
{
    if (type == SystemType::PatternSystemType) {
        h.type = type;
        h.s = value;
        return true;
    }
    if (type == SystemType::TextSystemType) {
        h.type = type;
        h.s = value;
        return true;
    }
    return convertInText(QString::fromStdString(value), type, h);
}

bool convertIn(const QString& value, int type, bool, Held& h)
{
    if (type == SystemType::PatternSystemType) {
        // A shown name sets nothing: the new pattern keeps its default type.
        h.type = type;
        h.pattern = av::Pattern::defaultPatternType();
        return true;
    }
    return convertInText(value, type, h);
}

bool convertIn(const GeoId& value, int type, bool, Held& h)
{
    h.type = type;
    if (type != SystemType::IntegerSystemType)
        return false;
    h.i = int(std::uint32_t(value.getId() & 0xffffffffu));
    return true;
}

bool convertIn(const QColor& value, int type, bool, Held& h)
{
    h.type = type;
    switch (type) {
    case SystemType::ColorSystemType: return h.c = value, true;
    case SystemType::IntegerSystemType: return h.i = int(value.rgba()), true;
    case SystemType::TextSystemType: return h.s = value.name().toStdString(), true;
    default: return false;
    }
}

bool convertIn(bool value, int type, bool, Held& h)
{
    h.type = type;
    switch (type) {
    case SystemType::BooleanSystemType: return h.b = value, true;
    case SystemType::IntegerSystemType: return h.i = value ? 1 : 0, true;
    case SystemType::TextSystemType: return h.s = boolText(value).toStdString(), true;
    default: return false;
    }
}

// The constraint check of the object setters.
QVariant constraintForm(int value) { return QVariant(value); }
QVariant constraintForm(float value) { return QVariant(value); }
QVariant constraintForm(bool value) { return QVariant(value); }
QVariant constraintForm(const std::string& value) { return QVariant(QString::fromStdString(value)); }
QVariant constraintForm(const QString& value) { return QVariant(value); }
QVariant constraintForm(const QColor& value) { return QVariant(value); }

// Puts a converted value into a new value object of its kind.
bool fillObject(Attribute& target, const Held& h, bool patternFromName)
{
    switch (h.type) {
    case SystemType::BooleanSystemType:
        if (auto* v = dynamic_cast<av::Boolean*>(&target))
            return v->base() = h.b, true;
        return false;
    case SystemType::ColorSystemType:
        if (auto* v = dynamic_cast<av::Color*>(&target))
            return v->value(h.c), true;
        return false;
    case SystemType::IntegerSystemType:
        if (auto* v = dynamic_cast<av::Integer*>(&target))
            return v->base() = h.i, true;
        return false;
    case SystemType::PatternSystemType:
        if (auto* v = dynamic_cast<av::Pattern*>(&target)) {
            if (patternFromName)
                v->value(h.s);
            else
                v->setPatternType(h.pattern);
            return true;
        }
        return false;
    case SystemType::RealSystemType:
        if (auto* v = dynamic_cast<av::Real*>(&target))
            return v->base() = h.f, true;
        return false;
    case SystemType::TextSystemType:
        if (auto* v = dynamic_cast<av::Text*>(&target))
            return v->base() = h.s, true;
        return false;
    default:
        return false;
    }
}

// Writes a converted value at a part key of a column of its kind.
bool fillContainer(AttributeContainer& container, quint64 key, const Held& h)
{
    switch (h.type) {
    case SystemType::BooleanSystemType:
        if (auto* c = dynamic_cast<av::BooleanContainer*>(&container))
            return c->base_value(key, h.b), true;
        return false;
    case SystemType::ColorSystemType:
        if (auto* c = dynamic_cast<av::ColorContainer*>(&container))
            return c->base_value(key, h.c), true;
        return false;
    case SystemType::IntegerSystemType:
        if (auto* c = dynamic_cast<av::IntegerContainer*>(&container))
            return c->base_value(key, h.i), true;
        return false;
    case SystemType::PatternSystemType:
        // Patterns are written to columns by type only.
        if (auto* c = dynamic_cast<av::PatternContainer*>(&container)) {
            c->base_value(key, std::make_shared<av::Pattern>(h.pattern));
            return true;
        }
        return false;
    case SystemType::RealSystemType:
        if (auto* c = dynamic_cast<av::RealContainer*>(&container))
            return c->base_value(key, h.f), true;
        return false;
    case SystemType::TextSystemType:
        if (auto* c = dynamic_cast<av::TextContainer*>(&container))
            return c->base_value(key, h.s), true;
        return false;
    default:
        return false;
    }
}

template<class T>
constexpr bool kChecksConstraints = !std::is_same_v<T, GeoId>;

template<class T>
constexpr bool kPatternFromName = std::is_same_v<T, std::string>;

// The part setters take a pattern from an int only.
template<class T>
constexpr bool kPartPattern = std::is_same_v<T, int>;

} // namespace

void AttributeHandler::throw_wrong_class(const char* file, unsigned line)
{
    throw UndefinedAttributeValueException(
        5010, QObject::tr("Attribute object value of another class").toStdString(), file, line);
}

template<class T>
bool AttributeHandler::read_object(const std::string& name, T& out) const
{
    if (!m_registry)
        return false;
    const int index = m_registry->property_index(name);
    if (index == -1)
        return false;
    const auto& info = m_registry->property_info(index);
    const auto it = m_object_attributes.find(info.index);
    if (it == m_object_attributes.end() || !it->second)
        return false;
    Held held;
    return heldFromObject(*it->second, info.system_type_id, held) && convertOut(held, out);
}

bool AttributeHandler::read_object_variant(const std::string& name, QVariant& out) const
{
    return readVariant(out, [&](auto& v) { return read_object(name, v); });
}

template<class T>
bool AttributeHandler::write_object(const std::string& name, const T& value)
{
    if (!m_registry)
        return false;
    const int index = m_registry->property_index(name);
    if (index == -1)
        return false;
    const auto& info = m_registry->property_info(index);
    if constexpr (kChecksConstraints<T>) {
        if (info.hasConstraints() && !info.validValue(constraintForm(value)))
            return false;
    }
    Held held;
    if (!convertIn(value, info.system_type_id, false, held))
        return false;
    std::shared_ptr<Attribute> object;
    try {
        object = m_registry->create_attribute(info.system_type);
    } catch (const std::exception&) {
        return false;
    }
    if (!object || !fillObject(*object, held, kPatternFromName<T>))
        return false;
    set_object_attribute(info.index, std::move(object));
    return true;
}

bool AttributeHandler::has_attribute(PartAttachment part, quint64 key, int property_index) const
{
    const auto set = get_attribute_set(part);
    if (!set || !set->attribute_defined(property_index))
        return false;
    const auto container = get_attribute_container(part, property_index);
    return container && container->attribute_defined(key);
}

bool AttributeHandler::has_attribute(PartAttachment part, quint64 key, const std::string& name) const
{
    const int index = m_registry ? m_registry->property_index(name) : -1;
    return index != -1 && has_attribute(part, key, index);
}

template<class T>
bool AttributeHandler::read_part(PartAttachment part, quint64 key, int property_index, T& out) const
{
    if (!m_registry || !has_attribute(part, key, property_index))
        return false;
    const auto container = get_attribute_container(part, property_index);
    Held held;
    return container
        && heldFromContainer(*container, key, m_registry->property_to_system_type_id(property_index), held)
        && convertOut(held, out);
}

bool AttributeHandler::read_part_variant(PartAttachment part, quint64 key, int property_index, QVariant& out) const
{
    return readVariant(out, [&](auto& v) { return read_part(part, key, property_index, v); });
}

template<class T>
bool AttributeHandler::write_part(PartAttachment part, quint64 key, int property_index, const T& value)
{
    if (property_index == -1 || !m_registry)
        return false;
    const int type = m_registry->property_to_system_type_id(property_index);
    if (type == SystemType::PatternSystemType && !kPartPattern<T>)
        return false;
    // Converted before the column is made, so that a refused value leaves
    // no empty column behind.
    Held held;
    if (!convertIn(value, type, true, held))
        return false;
    const auto container = get_attribute_container(part, property_index);
    return container && fillContainer(*container, key, held);
}

#define NQ_TYPED_ACCESS_DEFINE(Type, Arg)                                                                    \
    bool AttributeHandler::object_attribute(int property_index, Type& out) const                             \
    {                                                                                                        \
        return m_registry && property_index != -1                                                            \
            && object_attribute(m_registry->property_name(property_index), out);                             \
    }                                                                                                        \
    bool AttributeHandler::set_object_attribute(int property_index, Arg value)                               \
    {                                                                                                        \
        return m_registry && property_index != -1                                                            \
            && set_object_attribute(m_registry->property_name(property_index), value);                       \
    }                                                                                                        \
    bool AttributeHandler::attribute(PartAttachment part, quint64 key, const std::string& name, Type& out)   \
        const                                                                                                \
    {                                                                                                        \
        const int index = m_registry ? m_registry->property_index(name) : -1;                                \
        return index != -1 && attribute(part, key, index, out);                                              \
    }                                                                                                        \
    bool AttributeHandler::set_attribute(PartAttachment part, quint64 key, const std::string& name, Arg value) \
    {                                                                                                        \
        const int index = m_registry ? m_registry->property_index(name) : -1;                                \
        return index != -1 && set_attribute(part, key, index, value);                                        \
    }

#define NQ_TYPED_ACCESS_PLAIN(Type, Arg)                                                                     \
    NQ_TYPED_ACCESS_DEFINE(Type, Arg)                                                                        \
    bool AttributeHandler::object_attribute(const std::string& name, Type& out) const                        \
    {                                                                                                        \
        return read_object(name, out);                                                                       \
    }                                                                                                        \
    bool AttributeHandler::set_object_attribute(const std::string& name, Arg value)                          \
    {                                                                                                        \
        return write_object(name, value);                                                                    \
    }                                                                                                        \
    bool AttributeHandler::attribute(PartAttachment part, quint64 key, int property_index, Type& out) const  \
    {                                                                                                        \
        return read_part(part, key, property_index, out);                                                    \
    }

NQ_TYPED_ACCESS_PLAIN(int, int)
NQ_TYPED_ACCESS_PLAIN(bool, bool)
NQ_TYPED_ACCESS_PLAIN(std::string, const std::string&)
NQ_TYPED_ACCESS_PLAIN(GeoId, const GeoId&)
NQ_TYPED_ACCESS_PLAIN(QColor, const QColor&)
NQ_TYPED_ACCESS_PLAIN(QString, const QString&)
NQ_TYPED_ACCESS_PLAIN(float, float)
NQ_TYPED_ACCESS_DEFINE(QVariant, const QVariant&)

#undef NQ_TYPED_ACCESS_PLAIN
#undef NQ_TYPED_ACCESS_DEFINE

#define NQ_PART_SETTER(Type, Arg)                                                                            \
    bool AttributeHandler::set_attribute(PartAttachment part, quint64 key, int property_index, Arg value)    \
    {                                                                                                        \
        return write_part(part, key, property_index, Type(value));                                           \
    }
NQ_PART_SETTER(int, int)
NQ_PART_SETTER(bool, bool)
NQ_PART_SETTER(std::string, const std::string&)
NQ_PART_SETTER(GeoId, const GeoId&)
NQ_PART_SETTER(QColor, const QColor&)
NQ_PART_SETTER(QString, const QString&)
#undef NQ_PART_SETTER

bool AttributeHandler::set_attribute(PartAttachment part, quint64 key, int property_index, float value)
{
    NQUAREX_CHECK(property_index != -1);
    return property_index != -1 && write_part(part, key, property_index, value);
}

bool AttributeHandler::object_attribute(const std::string& name, QVariant& out) const
{
    return read_object_variant(name, out);
}

bool AttributeHandler::attribute(PartAttachment part, quint64 key, int property_index, QVariant& out) const
{
    // Bool variants are read as well: a column of flags reads like any other.
    return read_part_variant(part, key, property_index, out);
}

bool AttributeHandler::set_object_attribute(const std::string& name, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (int(value.type())) {
    case QMetaType::Bool:
        return set_object_attribute(name, value.toBool());
    case QMetaType::Int: {
        bool ok = false;
        const int v = value.toInt(&ok);
        return ok && set_object_attribute(name, v);
    }
    case QMetaType::Double: {
        bool ok = false;
        const double v = value.toDouble(&ok);
        return ok && set_object_attribute(name, float(v));
    }
    case QMetaType::QString:
        return set_object_attribute(name, value.toString());
    case QMetaType::QColor:
        return set_object_attribute(name, value.value<QColor>());
    default:
        return false;
    }
}

bool AttributeHandler::set_attribute(PartAttachment part, quint64 key, int property_index, const QVariant& value)
{
    switch (int(value.type())) {
    case QMetaType::Bool:
        return set_attribute(part, key, property_index, value.toBool());
    case QMetaType::Int:
        return set_attribute(part, key, property_index, value.toInt());
    case QMetaType::Double:
        return set_attribute(part, key, property_index, value.toFloat());
    case QMetaType::QString:
        return set_attribute(part, key, property_index, value.toString());
    case QMetaType::QColor:
        return set_attribute(part, key, property_index, value.value<QColor>());
    default:
        NQUAREX_CHECK_TEXT(false, "false");
        return false;
    }
}

void AttributeHandler::set_attribute(
    PartAttachment part, quint64 key, int property_index, std::shared_ptr<Attribute> value)
{
    if (!value || property_index == -1)
        return;
    if (const auto container = get_attribute_container(part, property_index))
        container->attribute(key, *value);
}

} // namespace nquarex::model
