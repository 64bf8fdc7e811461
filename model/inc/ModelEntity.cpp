#include "model/inc/ModelEntity.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelExceptions.h"

#include <QObject>

namespace nquarex::model {

ModelEntity::ModelEntity(std::shared_ptr<AttributeHandler> handler)
    : m_attributes(std::move(handler))
{
}

ModelEntity::ModelEntity(AttributeRegistry* registry)
    : m_attributes(std::make_shared<AttributeHandler>(registry))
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

void ModelEntity::setOwner(Model* model)
{
    NQUAREX_CHECK(model);
    if (!model || model == m_owner)
        return;
    NQUAREX_CHECK(m_owner == 0);
    setRegistry(&model->attribute_registry());
    m_owner = model;
}

Model& ModelEntity::owner()
{
    NQUAREX_CHECK(m_owner);
    return *m_owner;
}

const Model& ModelEntity::owner() const
{
    NQUAREX_CHECK(m_owner);
    return *m_owner;
}

void ModelEntity::clear()
{
    if (m_attributes)
        m_attributes->clear();
}

void ModelEntity::setRegistry(AttributeRegistry* registry)
{
    NQUAREX_CHECK_TEXT(!m_owner, "false");
    if (m_owner)
        return;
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

void ModelEntity::setId(const GeoId& id)
{
    if (m_owner)
        throw GeoIdException(
            5011, QObject::tr("Id of a parented Geo cannot be modified.").toStdString(), __FILE__, __LINE__);
    m_id = id;
}

} // namespace nquarex::model
