#include "model/utilities/PropertyMemo.h"

#include "model/inc/Attribute.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <array>

namespace nquarex::model::mdl_utilities {

namespace {

constexpr std::array<AttributeHandler::PartAttachment, 3> kParts {
    AttributeHandler::VERTEX_ATTACHMENT, AttributeHandler::FACE_ATTACHMENT, AttributeHandler::CELL_ATTACHMENT};

} // namespace

PropertyMemo::PropertyMemo(Model* model, const GeoId& id, const std::string& propertyName)
    : m_model(model)
    , m_id(id)
    , m_propertyName(propertyName)
{
    memorize();
}

PropertyMemo::~PropertyMemo()
{
    clear();
}

void PropertyMemo::memorize()
{
    const std::shared_ptr<Geo> geo = m_model ? m_model->findGeo(m_id) : nullptr;
    if (!geo || !geo->attributes())
        return;
    m_memorised = true;
    const std::shared_ptr<const AttributeHandler> handler = geo->attributes();
    m_propertyIndex = handler->registry().property_index(m_propertyName);
    if (m_propertyIndex == -1)
        return;
    m_propertyExisted = handler->property_exists(m_propertyIndex);
    if (!m_propertyExisted)
        return;
    if (handler->object_attribute_defined(m_propertyIndex))
        if (const auto value = handler->object_attribute_ptr(m_propertyIndex))
            m_objectValue.reset(value->clone());
    std::array<std::shared_ptr<AttributeContainer>*, 3> columns {&m_vertexColumn, &m_faceColumn, &m_cellColumn};
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const std::shared_ptr<const AttributeSet> set = handler->get_attribute_set(kParts[i]);
        if (set && set->attribute_defined(m_propertyIndex))
            if (const auto container = set->container(m_propertyIndex))
                columns[i]->reset(container->clone());
    }
}

void PropertyMemo::restore()
{
    if (!m_memorised)
        return;
    const std::shared_ptr<Geo> geo = m_model ? m_model->findGeo(m_id) : nullptr;
    if (!geo || !geo->attributes())
        return;
    const std::shared_ptr<AttributeHandler> handler = geo->attributes();
    if (m_propertyExisted) {
        if (m_objectValue)
            geo->object_attribute(m_propertyIndex, m_objectValue);
        else
            handler->remove_object_attribute(m_propertyIndex);
        const std::array<std::shared_ptr<AttributeContainer>, 3> columns {m_vertexColumn, m_faceColumn, m_cellColumn};
        for (std::size_t i = 0; i < kParts.size(); ++i) {
            const std::shared_ptr<AttributeSet> set = handler->get_attribute_set(kParts[i]);
            if (columns[i])
                set->set_container(m_propertyIndex, columns[i]);
            else if (set->attribute_defined(m_propertyIndex))
                set->erase_container(m_propertyIndex);
        }
    } else if (m_propertyIndex != -1) {
        handler->erase_property(m_propertyIndex);
    }
    clear();
}

void PropertyMemo::clear()
{
    m_propertyIndex = 0;
    m_propertyExisted = false;
    m_memorised = false;
    m_objectValue.reset();
    m_vertexColumn.reset();
    m_faceColumn.reset();
    m_cellColumn.reset();
}

} // namespace nquarex::model::mdl_utilities
