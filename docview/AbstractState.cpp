#include "docview/AbstractState.h"

#include "docview/Document.h"
#include "model/inc/Model.h"

namespace nquarex::docview {

AbstractState::AbstractState(Document& owner, const housekeeping::DocumentId& document, const std::string& name)
    : housekeeping::AbstractState(owner, document, name)
{
}

AbstractState::~AbstractState() = default;

Document& AbstractState::document()
{
    return dynamic_cast<Document&>(owner());
}

const Document& AbstractState::document() const
{
    return dynamic_cast<const Document&>(owner());
}

model::Model& AbstractState::model()
{
    return static_cast<model::Model&>(document().model());
}

const model::Model& AbstractState::model() const
{
    return static_cast<const model::Model&>(document().model());
}

} // namespace nquarex::docview
