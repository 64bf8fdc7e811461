#pragma once

#include "housekeeping/DocumentId.h"

namespace nquarex::model {
class Model;
}

namespace nquarex::model::builder {

// The root of every builder: binds it to one model, directly or through the
// document that owns the model. The builder keeps a plain pointer and never
// owns the model; a caller keeps the model alive for the builder's lifetime.
class AbstractBuilder
{
public:
    virtual ~AbstractBuilder() = 0;

    // The bound model. Without one the check "m_model" is logged and a
    // ModelException stops the operation: bind a builder before use.
    Model& model();
    const Model& model() const;
    bool hasModel() const { return m_model != nullptr; }
    // The model's document, or the null identifier for a model that belongs
    // to no document (or no model at all).
    const housekeeping::DocumentId& document_id() const;

protected:
    AbstractBuilder() = default;
    AbstractBuilder(const AbstractBuilder&) = default;
    AbstractBuilder& operator=(const AbstractBuilder&) = default;

    // Binds to the model of the document; false (and unbound) when the
    // document holds no model of this library.
    bool attach_to_document(const housekeeping::DocumentId& id);
    void setModel(Model* model) { m_model = model; }

    Model* m_model = nullptr;
};

} // namespace nquarex::model::builder
