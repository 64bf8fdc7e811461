#include "docview/DocumentViewController.h"

#include "docview/Document.h"
#include "housekeeping/AbstractControllerFactory.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Model.h"
#include "utilities/TConcreteFactory.h"

namespace nquarex::docview {

namespace {

class DocumentViewControllerFactory
    : public utilities::TConcreteFactory<housekeeping::AbstractControllerFactory, DocumentViewController>
{
public:
    DocumentViewControllerFactory()
        : TConcreteFactory("DocumentViewController")
    {
    }
};

const DocumentViewControllerFactory s_factory;

} // namespace

DocumentViewController::DocumentViewState::~DocumentViewState() = default;

DocumentViewController::DocumentViewController()
{
    housekeeping::DocumentMessage::subscribe(this, Qt::AutoConnection);
}

DocumentViewController::~DocumentViewController()
{
    housekeeping::DocumentMessage::unsubscribe(this);
}

std::shared_ptr<housekeeping::AbstractState> DocumentViewController::create_state(housekeeping::AbstractDocument& document)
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
    return m_state && m_state.use_count() > 1 && AbstractController::state_exists();
}

const model::Model& DocumentViewController::model() const
{
    NQUAREX_CHECK(state_exists());
    return dynamic_cast<const model::Model&>(m_state->owner().model());
}

std::string DocumentViewController::view_property() const
{
    return state_exists() ? m_state->m_view_property : std::string();
}

void DocumentViewController::view_property(const std::string& property)
{
    if (state_exists())
        m_state->m_view_property = property;
}

bool DocumentViewController::exit_application()
{
    auto& manager = housekeeping::DocumentManager::instance();
    const std::vector<housekeeping::DocumentId> ids = manager.current_documents();
    for (const housekeeping::DocumentId id : ids) {
        if (!manager.destroy_document(id, false, false, false, housekeeping::DocumentId::null()))
            return false;
    }
    return true;
}

} // namespace nquarex::docview
