#include "docview/DocumentViewController.h"

#include "docview/Document.h"
#include "housekeeping/AbstractControllerFactory.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Model.h"
#include "utilities/TConcreteFactory.h"

namespace nquarex::docview {

// The controller factory of the library; not the default product.
class DocumentViewControllerFactory
    : public utilities::TConcreteFactory<housekeeping::AbstractControllerFactory, DocumentViewController>
{
public:
    DocumentViewControllerFactory()
        : TConcreteFactory("DocumentViewController", false)
    {
    }
};

namespace {
const DocumentViewControllerFactory s_controllerFactory;
const std::string s_noProperty;
} // namespace

DocumentViewController::DocumentViewState::DocumentViewState(
    housekeeping::AbstractDocument& owner, const housekeeping::DocumentId& id, const std::string& controllerName)
    : AbstractState(owner, id, controllerName)
{
}

DocumentViewController::DocumentViewState::~DocumentViewState() = default;

DocumentViewController::DocumentViewController()
{
    housekeeping::DocumentMessage::subscribe(this, Qt::AutoConnection);
}

DocumentViewController::~DocumentViewController()
{
    housekeeping::DocumentMessage::unsubscribe(this);
}

std::shared_ptr<housekeeping::AbstractState> DocumentViewController::create_state(
    housekeeping::AbstractDocument& document)
{
    m_state = std::make_shared<DocumentViewState>(document, document.id(), controller_name());
    return m_state;
}

void DocumentViewController::update_state(std::shared_ptr<housekeeping::AbstractState> state)
{
    m_state = std::dynamic_pointer_cast<DocumentViewState>(state);
    force_update();
}

bool DocumentViewController::state_exists() const
{
    // Once its document has gone, only this pointer keeps a state alive.
    return m_state && m_state.use_count() > 1 && AbstractController::state_exists();
}

const model::Model& DocumentViewController::model() const
{
    NQUAREX_CHECK(state_exists());
    return static_cast<const model::Model&>(dynamic_cast<Document&>(m_state->owner()).model());
}

const std::string& DocumentViewController::view_property() const
{
    return state_exists() ? m_state->m_view_property : s_noProperty;
}

void DocumentViewController::view_property(const std::string& property)
{
    if (state_exists())
        m_state->m_view_property = property;
}

bool DocumentViewController::exit_application()
{
    housekeeping::DocumentManager& manager = housekeeping::DocumentManager::instance();
    for (const housekeeping::DocumentId id : manager.current_documents())
        if (!manager.destroy_document(id, false, false, false, housekeeping::DocumentId::null()))
            return false;
    return true;
}

void DocumentViewController::handle_message(housekeeping::DocumentMessage&)
{
}

} // namespace nquarex::docview
