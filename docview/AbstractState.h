#pragma once

#include "housekeeping/AbstractState.h"

namespace nquarex::model {
class Model;
}

namespace nquarex::docview {

class Document;

// The base of the controller states bound to a document of this library,
// with typed access to the owning document and its model.
class AbstractState : public housekeeping::AbstractState
{
public:
    AbstractState(Document& owner, const housekeeping::DocumentId& document, const std::string& name);
    ~AbstractState() override;

    // The owner as a Document; std::bad_cast when it is of another kind.
    Document& document();
    const Document& document() const;
    model::Model& model();
    const model::Model& model() const;
};

} // namespace nquarex::docview
