#include "model/inc/ModelEntity.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Attribute.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/ModelExceptions.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace nquarex::model {

ModelEntity::ModelEntity(std::shared_ptr<AttributeHandler> attributes)
    : m_attributes(std::move(attributes))
{
}

ModelEntity::ModelEntity(AttributeRegistry* registry)
    : m_attributes(std::make_shared<AttributeHandler>(registry))
{
}

ModelEntity::ModelEntity(Model* model, AttributeRegistry* registry)
    : m_id(model ? model->createUniqueId() : GeoId::null())
    , m_owner(model)
    , m_attributes(std::make_shared<AttributeHandler>(registry))
{
}

ModelEntity::ModelEntity(const ModelEntity& other)
    : m_attributes(other.m_attributes ? std::make_shared<AttributeHandler>(*other.m_attributes) : nullptr)
{
}

ModelEntity& ModelEntity::operator=(const ModelEntity& other)
{
    if (this != &other)
        m_attributes = other.m_attributes ? std::make_shared<AttributeHandler>(*other.m_attributes) : nullptr;
    return *this;
}

ModelEntity::~ModelEntity() = default;

void ModelEntity::setId(const GeoId& id)
{
    if (m_owner) {
        throw GeoIdException(5011,
            QCoreApplication::translate(
                "nquarex::model::ModelEntity", "Id of a parented Geo cannot be modified."),
            __FILE__, __LINE__);
    }
    m_id = id;
}

void ModelEntity::setOwner(Model* model)
{
    NQUAREX_CHECK(model);
    if (!model || model == m_owner)
        return;
    NQUAREX_CHECK(m_owner == 0);
    // The registry moves first: refused (and logged) when another model owns
    // the entity already, allowed for an unowned one.
    setRegistry(&model->attribute_registry());
    m_owner = model;
}

namespace {

// There is no model to hand out: after the logged check the caller gets an
// exception instead of an invalid reference.
[[noreturn]] void throwNoOwner()
{
    throw ModelException(0, "Model entity without an owning model", __FILE__, __LINE__);
}

} // namespace

Model& ModelEntity::owner()
{
    NQUAREX_CHECK(m_owner);
    if (!m_owner)
        throwNoOwner();
    return *m_owner;
}

const Model& ModelEntity::owner() const
{
    NQUAREX_CHECK(m_owner);
    if (!m_owner)
        throwNoOwner();
    return *m_owner;
}

QString ModelEntity::qDisplayName()
{
    return QString::fromStdString(displayName());
}

std::string ModelEntity::displayName()
{
    if (housekeeping::ApplicationManager::const_instance().showEntityIds())
        return QStringLiteral("%1 [%2]").arg(qName()).arg(m_id.getId()).toStdString();
    return name();
}

void ModelEntity::setInTime(bool inTime)
{
    if (m_attributes)
        set_object_attribute(AttributeName::IN_TIME, inTime);
}

bool ModelEntity::inTime() const
{
    bool value = false;
    if (object_attribute(AttributeName::IN_TIME, value))
        return value;
    return false;
}

void ModelEntity::clear()
{
    if (m_attributes)
        m_attributes->clear();
}

void ModelEntity::setRegistry(AttributeRegistry* registry)
{
    if (m_owner) {
        NQUAREX_CHECK_TEXT(false, "false");
        return;
    }
    if (m_attributes)
        m_attributes->setRegistry(registry);
    else
        m_attributes = std::make_shared<AttributeHandler>(registry);
}

bool ModelEntity::property_exists(int property_index) const
{
    return m_attributes && m_attributes->property_exists(property_index);
}

bool ModelEntity::erase_property(int property_index)
{
    return m_attributes && m_attributes->erase_property(property_index);
}

AttributeRegistry& ModelEntity::registry()
{
    return m_attributes->registry();
}

const AttributeRegistry& ModelEntity::registry() const
{
    return m_attributes->registry();
}

int ModelEntity::indexOf(const std::string& name) const
{
    return m_attributes ? m_attributes->property_to_index(name) : -1;
}

namespace {

// A value that was not stored is never silent: it goes to the log with the
// property, so that a missing value kind or a refused value shows.
void reportFailedWrite(const AttributeHandler* handler, int property_index)
{
    std::string name = "(none)";
    if (handler && property_index != -1)
        name = handler->index_to_property(property_index);
    housekeeping::ErrorProtocol::const_instance().log_message(
        "Object attribute '" + name + "' (index " + std::to_string(property_index) + ") was not stored");
}

} // namespace

#define NQ_ENTITY_TYPED_ACCESS(Type, Arg)                                                                    \
    bool ModelEntity::object_attribute(const std::string& name, Type& value) const                           \
    {                                                                                                        \
        return object_attribute(indexOf(name), value);                                                       \
    }                                                                                                        \
    bool ModelEntity::object_attribute(int property_index, Type& value) const                                \
    {                                                                                                        \
        return m_attributes && m_attributes->object_attribute(property_index, value);                        \
    }                                                                                                        \
    bool ModelEntity::set_object_attribute(const std::string& name, Arg value)                               \
    {                                                                                                        \
        return set_object_attribute(indexOf(name), value);                                                   \
    }                                                                                                        \
    bool ModelEntity::set_object_attribute(int property_index, Arg value)                                    \
    {                                                                                                        \
        const bool stored = m_attributes && m_attributes->set_object_attribute(property_index, value);       \
        if (!stored)                                                                                         \
            reportFailedWrite(m_attributes.get(), property_index);                                           \
        return stored;                                                                                       \
    }

NQ_ENTITY_TYPED_ACCESS(int, int)
NQ_ENTITY_TYPED_ACCESS(float, float)
NQ_ENTITY_TYPED_ACCESS(bool, bool)
NQ_ENTITY_TYPED_ACCESS(QString, const QString&)
NQ_ENTITY_TYPED_ACCESS(QColor, const QColor&)
NQ_ENTITY_TYPED_ACCESS(std::string, const std::string&)
NQ_ENTITY_TYPED_ACCESS(GeoId, const GeoId&)
NQ_ENTITY_TYPED_ACCESS(QVariant, const QVariant&)

#undef NQ_ENTITY_TYPED_ACCESS

bool ModelEntity::set_object_attribute(const std::string& name, const char* value)
{
    return set_object_attribute(name, QString::fromUtf8(value));
}

bool ModelEntity::set_object_attribute(int property_index, const char* value)
{
    return set_object_attribute(property_index, QString::fromUtf8(value));
}

void ModelEntity::object_attribute(int property_index, std::shared_ptr<Attribute> value)
{
    m_attributes->set_object_attribute(property_index, std::move(value));
}

void ModelEntity::remove_object_attribute(const std::string& name)
{
    remove_object_attribute(indexOf(name));
}

void ModelEntity::remove_object_attribute(int property_index)
{
    if (m_attributes)
        m_attributes->remove_object_attribute(property_index);
}

bool ModelEntity::object_attribute_defined(const std::string& name) const
{
    return object_attribute_defined(indexOf(name));
}

bool ModelEntity::object_attribute_defined(int property_index) const
{
    return m_attributes && property_index != -1 && m_attributes->object_attribute_defined(property_index);
}

std::uint64_t ModelEntity::object_attribute_size() const
{
    return std::uint64_t(
        std::distance(m_attributes->beginObjectProperties(), m_attributes->endObjectProperties()));
}

bool ModelEntity::property_exists(const std::string& name) const
{
    const int index = indexOf(name);
    return index != -1 && property_exists(index);
}

int ModelEntity::property_to_index(const std::string& name) const
{
    return indexOf(name);
}

const std::string& ModelEntity::index_to_property(int property_index) const
{
    return m_attributes->index_to_property(property_index);
}

int ModelEntity::create_property(
    const std::string& name, const std::string& type, const QColor& colour, const std::string& category)
{
    if (type.empty())
        return m_attributes->create_property(name, colour, category);
    return m_attributes->create_property(name, type, colour, category);
}

void ModelEntity::copy_object_attributes(std::shared_ptr<const ModelEntity> other, bool overwrite)
{
    if (other && m_attributes && other->m_attributes)
        m_attributes->copy_object_attributes(other->m_attributes, overwrite);
}

std::string ModelEntity::name() const
{
    std::string value;
    if (object_attribute(AttributeName::NAME, value))
        return value;
    return std::string();
}

QString ModelEntity::qName() const
{
    return QString::fromStdString(name());
}

void ModelEntity::setName(const std::string& name)
{
    std::string text = name;
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    const bool ok = set_object_attribute(AttributeName::NAME, text);
    NQUAREX_CHECK_TEXT(ok, "false");
}

void ModelEntity::setQName(const QString& name)
{
    setName(name.toStdString());
}

QColor ModelEntity::color() const
{
    QColor value;
    if (object_attribute(AttributeName::COLOUR, value))
        return value;
    return QColor();
}

void ModelEntity::setColor(const QColor& colour)
{
    const bool ok = set_object_attribute(AttributeName::COLOUR, colour);
    NQUAREX_CHECK_TEXT(ok, "false");
}

int ModelEntity::lineStyle() const
{
    int value = 1;
    if (object_attribute(AttributeName::LINE_STYLE, value))
        return value;
    return 1;
}

int ModelEntity::lineWidth() const
{
    int value = 1;
    if (object_attribute(AttributeName::LINE_WIDTH, value))
        return value;
    return 1;
}

bool ModelEntity::timeAttributeSet() const
{
    bool value = false;
    return object_attribute(AttributeName::IN_TIME, value);
}

void ModelEntity::default_name(const std::string& base)
{
    std::string text = base + "_" + m_id.getString();
    if (base.find(' ') != std::string::npos) {
        std::string encoded;
        Attribute::encodeBase64String(text, encoded);
        text = encoded;
    }
    const bool ok = set_object_attribute(AttributeName::NAME, text);
    NQUAREX_CHECK_TEXT(ok, "false");
}

void ModelEntity::default_color()
{
    const bool ok = set_object_attribute(AttributeName::COLOUR, QColor(255, 255, 255));
    NQUAREX_CHECK_TEXT(ok, "false");
}

} // namespace nquarex::model
