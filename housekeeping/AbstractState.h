#pragma once

#include "housekeeping/DocumentId.h"

#include <string>

namespace nquarex::housekeeping {

class AbstractDocument;

// The per-document state of one controller: what the controller keeps for
// one open document. A document asks each controller for its state when it
// is created and holds the states by controller name; the document manager
// hands the current document's states to the controllers. Made by the
// controller's create_state with the document, its identifier and the
// controller's name; it must not outlive its document.
class AbstractState
{
public:
    AbstractState(AbstractDocument& owner, const DocumentId& document, const std::string& controller_name);
    AbstractState(const AbstractState& other) = default;
    virtual ~AbstractState();

    AbstractDocument& owner() const { return m_owner; }
    const DocumentId& document_id() const { return m_document_id; }
    const std::string& controller_name() const { return m_controller_name; }

private:
    AbstractState& operator=(const AbstractState&) = delete;

    DocumentId m_document_id;
    std::string m_controller_name;
    AbstractDocument& m_owner;
};

} // namespace nquarex::housekeeping
