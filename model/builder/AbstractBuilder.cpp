#include "model/builder/AbstractBuilder.h"

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Model.h"
#include "model/inc/ModelExceptions.h"

namespace nquarex::model::builder {

AbstractBuilder::~AbstractBuilder() = default;

bool AbstractBuilder::attach_to_document(const housekeeping::DocumentId& id)
{
    housekeeping::AbstractDocument& document = housekeeping::DocumentManager::instance().document_from_id(id);
    m_model = dynamic_cast<Model*>(&document.model());
    return m_model != nullptr;
}

namespace {

// A builder without a model has nowhere to build: stop the operation
// rather than write through a null pointer.
[[noreturn]] void throwUnbound()
{
    throw ModelException(0, "The builder is not bound to a model", __FILE__, __LINE__);
}

} // namespace

Model& AbstractBuilder::model()
{
    NQUAREX_CHECK(m_model);
    if (!m_model)
        throwUnbound();
    return *m_model;
}

const Model& AbstractBuilder::model() const
{
    NQUAREX_CHECK(m_model);
    if (!m_model)
        throwUnbound();
    return *m_model;
}

const housekeeping::DocumentId& AbstractBuilder::document_id() const
{
    static const housekeeping::DocumentId null_id = housekeeping::DocumentId::null();
    if (m_model && m_model->parent_document_exists())
        return m_model->id();
    return null_id;
}

} // namespace nquarex::model::builder
