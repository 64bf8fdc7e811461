#include "model/utilities/ObjectAttributeCommand.h"

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/CommandExceptions.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/Message.h"
#include "model/attribute/Boolean.h"
#include "model/attribute/Color.h"
#include "model/attribute/Integer.h"
#include "model/attribute/Pattern.h"
#include "model/attribute/Real.h"
#include "model/attribute/Text.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/utilities/PropertyMemo.h"

#include <QObject>
#include <QString>

namespace nquarex::model::mdl_utilities {

ObjectAttributeCommand::ObjectAttributeCommand(
    const housekeeping::DocumentId& document, const std::string& attributeName)
    : AbstractCommand(document, create_name(attributeName))
    , m_attributeName(attributeName)
{
    init();
}

ObjectAttributeCommand::ObjectAttributeCommand(
    const housekeeping::DocumentId& document, const std::string& attributeName, const GeoId& target)
    : ObjectAttributeCommand(document, attributeName)
{
    m_targets.push_back(target);
}

ObjectAttributeCommand::~ObjectAttributeCommand() = default;

void ObjectAttributeCommand::init()
{
    m_document_busy = false;
    housekeeping::DocumentManager& documents = housekeeping::DocumentManager::instance();
    if (documents.document_exists(document_id())) {
        try {
            m_model = dynamic_cast<Model*>(&documents.document_from_id(document_id()).model());
        } catch (const housekeeping::HousekeepingException&) {
            m_model = nullptr;
        }
    }
    NQUAREX_CHECK(m_model);
}

std::string ObjectAttributeCommand::create_name(const std::string& attributeName)
{
    return "Edit " + AttributeRegistry::displayName(attributeName);
}

void ObjectAttributeCommand::create_description(const std::string& valueText)
{
    appendDescription(QString("Change attribute '%1' to %2")
                          .arg(QString::fromStdString(m_attributeName), QString::fromStdString(valueText))
                          .toStdString());
    if (!m_model)
        return;
    for (const GeoId& id : m_targets)
        if (const auto geo = m_model->findGeo(id))
            appendDescription(geo->displayName());
}

void ObjectAttributeCommand::remember()
{
    for (const GeoId& id : m_targets)
        memorize_geo(id);
}

void ObjectAttributeCommand::do_command()
{
    // Without a model nothing can be set or restored: the run fails, so
    // that the command does not stay in the history as done.
    if (!m_model)
        throw housekeeping::FailedCommandException(
            7100, QObject::tr("The document of this command has no model."), __FILE__, __LINE__);
    for (const GeoId& id : m_targets)
        process_geo(id);
}

void ObjectAttributeCommand::undo_command()
{
    rollback();
}

void ObjectAttributeCommand::rollback()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    while (!m_done.empty()) {
        restore_geo(m_done.back());
        m_done.pop_back();
    }
    NQUAREX_CHECK(m_done.empty());
}

void ObjectAttributeCommand::finished(bool success)
{
    if (!success)
        return;
    ModelMessage* message = ModelMessage::instance();
    message->document_id(document_id());
    for (const GeoId& id : m_targets)
        message->insert_geo_change(id, ModelMessage::GeoPropertiesChanged);
    housekeeping::Message::dispatch(message);
}

void ObjectAttributeCommand::done(const GeoId& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_done.push_back(id);
}

void ObjectAttributeCommand::memorizeMemo(const GeoId& id)
{
    NQUAREX_CHECK(m_model);
    if (!m_model || !m_model->findGeo(id))
        return;
    const bool success = m_memos.emplace(id, std::make_shared<PropertyMemo>(m_model, id, m_attributeName)).second;
    NQUAREX_CHECK(success);
}

void ObjectAttributeCommand::restoreMemo(const GeoId& id)
{
    const auto pos = m_memos.find(id);
    NQUAREX_CHECK(pos != m_memos.end());
    if (pos == m_memos.end())
        return;
    pos->second->restore();
    m_memos.erase(pos);
}

bool ObjectAttributeCommand::setValue(const GeoId& id, const Attribute& value)
{
    const std::shared_ptr<Geo> geo = m_model ? m_model->findGeo(id) : nullptr;
    if (!geo || !geo->attributes())
        return false;
    done(id);
    const std::shared_ptr<AttributeHandler> handler = geo->attributes();
    const int index = handler->registry().property_index(m_attributeName);
    if (index != -1 && handler->property_exists(index))
        handler->remove_object_attribute(index);
    NQUAREX_CHECK(index != -1);
    if (index != -1)
        handler->set_object_attribute(index, std::shared_ptr<Attribute>(value.clone()));
    return true;
}

ChangeObjectBooleanAttributeCommand::ChangeObjectBooleanAttributeCommand(
    const housekeeping::DocumentId& document, const std::string& attributeName, const GeoId& target, bool value)
    : ObjectAttributeCommand(document, attributeName, target)
    , m_value(value)
{
    create_description(valueText());
}

void ChangeObjectBooleanAttributeCommand::process_geo(const GeoId& id)
{
    setValue(id, attribute::Boolean(m_value));
}

ChangeObjectColorAttributeCommand::ChangeObjectColorAttributeCommand(const housekeeping::DocumentId& document,
    const std::string& attributeName, const GeoId& target, const QColor& value)
    : ObjectAttributeCommand(document, attributeName, target)
    , m_value(value)
{
    create_description(m_value.name().toStdString());
}

void ChangeObjectColorAttributeCommand::process_geo(const GeoId& id)
{
    setValue(id, attribute::Color(m_value));
}

ChangeObjectIntegerAttributeCommand::ChangeObjectIntegerAttributeCommand(const housekeeping::DocumentId& document,
    const std::string& attributeName, const GeoId& target, int value, bool stack)
    : ObjectAttributeCommand(document, attributeName, target)
    , m_value(value)
{
    m_stack_identical = stack;
    create_description(std::to_string(m_value));
}

void ChangeObjectIntegerAttributeCommand::process_geo(const GeoId& id)
{
    setValue(id, attribute::Integer(m_value));
}

bool ChangeObjectIntegerAttributeCommand::stackWith(std::shared_ptr<AbstractCommand> other)
{
    if (!stackIndenticalCommand())
        return false;
    const auto newer = std::dynamic_pointer_cast<ChangeObjectIntegerAttributeCommand>(other);
    if (!newer || newer->m_attributeName != m_attributeName || newer->m_targets != m_targets)
        return false;
    m_value = newer->m_value;
    setDescription(newer->details().description());
    return true;
}

ChangeObjectPatternAttributeCommand::ChangeObjectPatternAttributeCommand(
    const housekeeping::DocumentId& document, const std::string& attributeName, const GeoId& target, int pattern)
    : ObjectAttributeCommand(document, attributeName, target)
    , m_value(pattern)
{
    create_description("#" + std::to_string(m_value));
}

void ChangeObjectPatternAttributeCommand::process_geo(const GeoId& id)
{
    setValue(id, attribute::Pattern(m_value));
}

ChangeObjectRealAttributeCommand::ChangeObjectRealAttributeCommand(const housekeeping::DocumentId& document,
    const std::string& attributeName, const GeoId& target, double value, bool stack)
    : ObjectAttributeCommand(document, attributeName, target)
    , m_value(value)
{
    m_stack_identical = stack;
    create_description(valueText(m_value));
}

std::string ChangeObjectRealAttributeCommand::valueText(double value)
{
    return QString("%1").arg(value).toStdString();
}

void ChangeObjectRealAttributeCommand::process_geo(const GeoId& id)
{
    setValue(id, attribute::Real(static_cast<float>(m_value)));
}

bool ChangeObjectRealAttributeCommand::stackWith(std::shared_ptr<AbstractCommand> other)
{
    if (!stackIndenticalCommand())
        return false;
    const auto newer = std::dynamic_pointer_cast<ChangeObjectRealAttributeCommand>(other);
    if (!newer || newer->m_attributeName != m_attributeName || newer->m_targets != m_targets)
        return false;
    m_value = newer->m_value;
    setDescription(newer->details().description());
    return true;
}

ChangeObjectTextAttributeCommand::ChangeObjectTextAttributeCommand(
    const housekeeping::DocumentId& document, const std::string& attributeName)
    : ObjectAttributeCommand(document, attributeName)
{
    setDescription(QString("Change '%1' on multiple objects").arg(QString::fromStdString(attributeName)).toStdString());
}

ChangeObjectTextAttributeCommand::ChangeObjectTextAttributeCommand(const housekeeping::DocumentId& document,
    const std::string& attributeName, const GeoId& target, const std::string& value)
    : ObjectAttributeCommand(document, attributeName, target)
    , m_value(value)
{
    create_description("\"" + m_value + "\"");
}

void ChangeObjectTextAttributeCommand::changeGeoAttribute(const GeoId& id, const std::string& text)
{
    m_texts.emplace(id, text);
    m_targets.push_back(id);
}

void ChangeObjectTextAttributeCommand::memorize_geo(const GeoId& id)
{
    memorizeMemo(id);
    if (m_attributeName == AttributeName::NAME && m_model)
        if (const auto geo = m_model->findGeo(id))
            m_surfaceNames.emplace(id, geo->surfaceName());
}

void ChangeObjectTextAttributeCommand::restore_geo(const GeoId& id)
{
    restoreMemo(id);
    const auto surface = m_surfaceNames.find(id);
    if (surface == m_surfaceNames.end())
        return;
    if (const auto geo = m_model ? m_model->findGeo(id) : nullptr)
        geo->setSurfaceName(surface->second);
    m_surfaceNames.erase(surface);
}

void ChangeObjectTextAttributeCommand::process_geo(const GeoId& id)
{
    const auto own = m_texts.find(id);
    if (!setValue(id, attribute::Text(own != m_texts.end() ? own->second : m_value)))
        return;
    if (m_attributeName == AttributeName::NAME)
        m_model->findGeo(id)->setSurfaceName(std::string());
}

} // namespace nquarex::model::mdl_utilities
