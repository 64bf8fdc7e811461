#include "model/inc/AttributeRegistry.h"

#include "housekeeping/AbstractDocument.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/PropertyMessage.h"

#include <memory>

// The registry's side of the model: announcing changes to the model's
// document and reaching the values that the model's geos hold.

namespace nquarex::model {

bool AttributeRegistry::model_in_open_document() const
{
    return m_parent && m_parent->parent_document_exists();
}

void AttributeRegistry::send_property_message(const std::string& name, int change_type) const
{
    if (!model_in_open_document())
        return;
    PropertyMessage* message = PropertyMessage::instance();
    message->document_id(m_parent->id());
    message->property_change({name, static_cast<PropertyMessage::ChangeType>(change_type)});
    housekeeping::Message::dispatch(message);
}

void AttributeRegistry::erase_from_geos(int index)
{
    // Asking for the document raises "Document does not exist" when the model
    // belongs to none, before anything is removed.
    std::unique_ptr<ModelMessage> message(ModelMessage::instance());
    message->document_id(m_parent->parent_document().id());
    if (index == -1)
        return;
    for (auto it = m_parent->begin(); it != m_parent->end(); ++it) {
        if (it->second && it->second->erase_property(index))
            message->insert_geo_change(it->first, ModelMessage::GeoPropertiesChanged);
    }
    housekeeping::Message::dispatch(message.release());
}

bool AttributeRegistry::is_property_used(int index) const
{
    if (!m_parent)
        return false;
    for (auto it = m_parent->begin(); it != m_parent->end(); ++it) {
        if (it->second && it->second->property_exists(index))
            return true;
    }
    return false;
}

} // namespace nquarex::model
