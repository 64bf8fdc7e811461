#include "housekeeping/AbstractState.h"

namespace nquarex::housekeeping {

AbstractState::AbstractState(
    AbstractDocument& owner, const DocumentId& document, const std::string& controller_name)
    : m_document_id(document)
    , m_controller_name(controller_name)
    , m_owner(owner)
{
}

AbstractState::~AbstractState() = default;

} // namespace nquarex::housekeeping
