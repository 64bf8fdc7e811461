#include "docview/gui/GuiDocuments.h"

#include "docview/Document.h"
#include "housekeeping/DocumentManager.h"
#include "model/inc/Model.h"

namespace nquarex::docview::gui::detail {

housekeeping::DocumentId currentId()
{
    return housekeeping::DocumentManager::const_instance().current_document_id();
}

Document* document(const housekeeping::DocumentId& id)
{
    auto& manager = housekeeping::DocumentManager::instance();
    const housekeeping::DocumentId key = id == housekeeping::DocumentId::null() ? currentId() : id;
    if (key == housekeeping::DocumentId::null() || !manager.document_exists(key))
        return nullptr;
    return dynamic_cast<Document*>(&manager.document_from_id(key));
}

model::Model* model(const housekeeping::DocumentId& id)
{
    Document* doc = document(id);
    return doc ? dynamic_cast<model::Model*>(&doc->model()) : nullptr;
}

} // namespace nquarex::docview::gui::detail
