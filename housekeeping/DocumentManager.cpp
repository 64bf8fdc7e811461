#include "housekeeping/DocumentManager.h"

#include "housekeeping/AbstractController.h"
#include "housekeeping/AbstractControllerFactory.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/AbstractDocumentFactory.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/HousekeepingException.h"

#include <QCoreApplication>
#include <QTimer>

namespace nquarex::housekeeping {

std::unique_ptr<DocumentManager> DocumentManager::s_holder;
bool DocumentManager::s_first_document = true;

namespace {

[[noreturn]] void throw_missing_document()
{
    throw HousekeepingException(1014, QObject::tr("Document does not exist"), __FILE__, __LINE__);
}

} // namespace

DocumentManager::DocumentManager()
{
    // The clean-up slot runs from the GUI thread's event loop, whichever
    // thread asked first.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        if (thread() != application->thread())
            moveToThread(application->thread());
    }
}

DocumentManager::~DocumentManager() = default;

std::unique_ptr<DocumentManager>& DocumentManager::get_instance()
{
    static bool destructorMade = false;
    if (!s_holder)
        s_holder.reset(new DocumentManager());
    if (!destructorMade) {
        destructorMade = true;
        new rkBase::TrkDestructor<DocumentManager>(s_holder.get(), rkBase::rkDestructionPhase(5));
    }
    return s_holder;
}

void DocumentManager::destroy_instance()
{
    s_holder.reset();
}

DocumentManager& DocumentManager::instance()
{
    return *get_instance();
}

const DocumentManager& DocumentManager::const_instance()
{
    return *get_instance();
}

DocumentId DocumentManager::createId()
{
    return DocumentId::build(createNextId());
}

void DocumentManager::send(const DocumentId& id, int type) const
{
    DocumentMessage* message = DocumentMessage::instance();
    message->id(id);
    message->doc_change_type(static_cast<DocumentMessage::DocChangeType>(type));
    Message::dispatch(message);
}

std::shared_ptr<AbstractDocument> DocumentManager::find(const DocumentId& id) const
{
    const auto iter = m_document_registry.find(id);
    return iter == m_document_registry.end() ? std::shared_ptr<AbstractDocument>() : iter->second;
}

void DocumentManager::update_controller_states()
{
    for (const std::string& name : AbstractControllerFactory::products()) {
        const std::shared_ptr<AbstractController> sp_ac = ControllerManager::instance().controller(name);
        NQUAREX_CHECK_TEXT(sp_ac, "!utilities::null_pointer( sp_ac )");
        if (!sp_ac)
            continue;
        sp_ac->update_associated_state(
            m_current_document ? m_current_document->state(name) : std::shared_ptr<AbstractState>());
    }
}

AbstractDocument& DocumentManager::create_document()
{
    std::lock_guard<std::mutex> lock(m_registry_mutex);
    const std::shared_ptr<AbstractDocument> sp_ad = AbstractDocumentFactory::create();
    NQUAREX_CHECK_TEXT(sp_ad, "!utilities::null_pointer( sp_ad )");
    if (!sp_ad)
        throw_missing_document();
    const bool inserted = m_document_registry.emplace(sp_ad->id(), sp_ad).second;
    NQUAREX_CHECK(inserted);
    m_current_document = sp_ad.get();

    if (s_first_document) {
        if (qEnvironmentVariableIsSet("PETREL_PORT"))
            sp_ad->linked_to_petrel(true);
        m_first_id = sp_ad->id();
        s_first_document = false;
    }

    sp_ad->setup_work_dir();
    sp_ad->create_states();
    for (const std::string& name : AbstractControllerFactory::products()) {
        const std::shared_ptr<AbstractController> sp_ac = ControllerManager::instance().controller(name);
        NQUAREX_CHECK_TEXT(sp_ac, "!utilities::null_pointer( sp_ac )");
        if (sp_ac)
            sp_ac->update_associated_state(sp_ad->state(name));
    }
    send(sp_ad->id(), DocumentMessage::Created);
    return *sp_ad;
}

AbstractDocument& DocumentManager::current_document()
{
    NQUAREX_CHECK(m_current_document);
    if (!m_current_document)
        throw_missing_document();
    return *m_current_document;
}

const AbstractDocument& DocumentManager::current_document() const
{
    NQUAREX_CHECK(m_current_document);
    if (!m_current_document)
        throw_missing_document();
    return *m_current_document;
}

void DocumentManager::current_document(const DocumentId& id)
{
    const bool changes = !m_current_document || m_current_document->id() != id;
    {
        std::lock_guard<std::mutex> lock(m_registry_mutex);
        const auto iter = m_document_registry.find(id);
        if (iter != m_document_registry.end()) {
            m_current_document = iter->second.get();
            NQUAREX_CHECK(m_current_document);
        } else {
            m_current_document = nullptr;
        }
    }
    if (!m_current_document)
        return;
    update_controller_states();
    if (changes)
        send(m_current_document->id(), DocumentMessage::CurrentChanged);
}

DocumentId DocumentManager::current_document_id() const
{
    return m_current_document ? m_current_document->id() : DocumentId::null();
}

std::vector<DocumentId> DocumentManager::current_documents() const
{
    std::vector<DocumentId> ids;
    for (const auto& entry : m_document_registry)
        ids.push_back(entry.first);
    return ids;
}

std::size_t DocumentManager::num_documents() const
{
    return m_document_registry.size();
}

std::shared_ptr<AbstractState> DocumentManager::current_state(const std::string& controller_name) const
{
    return m_current_document ? m_current_document->state(controller_name) : std::shared_ptr<AbstractState>();
}

bool DocumentManager::destroy_document(
    DocumentId id, bool forced, bool quiet, bool revert, DocumentId successor)
{
    {
        std::lock_guard<std::mutex> lock(m_destruction_mutex);
        if (m_being_destroyed.count(id))
            return true;
    }
    if (!forced) {
        std::shared_ptr<AbstractDocument> document;
        {
            std::lock_guard<std::mutex> lock(m_registry_mutex);
            document = find(id);
        }
        if (!document)
            return true;
        if (!document->prepare_to_be_destroyed(!quiet, revert))
            return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_destruction_mutex);
        m_being_destroyed.insert(id);
    }
    send(id, DocumentMessage::Closing);

    std::shared_ptr<AbstractDocument> leaving;
    bool registryEmpty = false;
    {
        std::unique_lock<std::mutex> lock(m_registry_mutex);
        const auto iter = m_document_registry.find(id);
        NQUAREX_CHECK(iter != m_document_registry.end());
        if (iter != m_document_registry.end()) {
            if (m_current_document == iter->second.get()) {
                if (m_document_registry.size() < 2) {
                    m_current_document = nullptr;
                } else {
                    auto chosen = successor != DocumentId::null() ? m_document_registry.find(successor)
                                                                  : m_document_registry.end();
                    if (chosen == m_document_registry.end())
                        chosen = m_document_registry.begin();
                    if (chosen == iter) {
                        chosen = std::next(iter);
                        if (chosen == m_document_registry.end())
                            chosen = m_document_registry.begin();
                    }
                    const std::shared_ptr<AbstractDocument>& sp_ad = chosen->second;
                    NQUAREX_CHECK_TEXT(sp_ad, "!utilities::null_pointer( sp_ad )");
                    m_current_document = sp_ad.get();
                    const DocumentId next = chosen->first;
                    lock.unlock();
                    // Already current: hands the controllers its states, sends nothing.
                    current_document(next);
                    lock.lock();
                }
            }
            const auto stillThere = m_document_registry.find(id);
            if (stillThere != m_document_registry.end()) {
                leaving = std::move(stillThere->second);
                m_document_registry.erase(stillThere);
            }
        }
        registryEmpty = m_document_registry.empty();
    }
    // Deleted here when nothing else holds it, outside the lock.
    leaving.reset();

    if (registryEmpty) {
        for (const std::string& name : AbstractControllerFactory::products()) {
            const std::shared_ptr<AbstractController> sp_ac = ControllerManager::instance().controller(name);
            NQUAREX_CHECK_TEXT(sp_ac, "!utilities::null_pointer( sp_ac )");
            if (sp_ac)
                sp_ac->update_associated_state(std::shared_ptr<AbstractState>());
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_destruction_mutex);
        m_being_destroyed.erase(id);
    }
    if (m_current_document)
        send(m_current_document->id(), DocumentMessage::CurrentChanged);
    return true;
}

bool DocumentManager::document_busy(const DocumentId& id, bool busy)
{
    if (busy) {
        // Raises for a document that is not open, before any count is taken.
        AbstractDocument& document = document_from_id(id);
        bool first = false;
        {
            std::lock_guard<std::mutex> lock(m_busy_mutex);
            auto iter = m_busy_counts.find(id);
            if (iter == m_busy_counts.end()) {
                const bool inserted = m_busy_counts.emplace(id, 1).second;
                NQUAREX_CHECK(inserted);
                first = true;
            } else {
                ++iter->second;
            }
        }
        if (first && !document.is_cursor_busy()) {
            document.set_cursor_busy(true);
            send(id, DocumentMessage::Busy);
        }
        return true;
    }

    bool released = false;
    {
        std::lock_guard<std::mutex> lock(m_busy_mutex);
        auto iter = m_busy_counts.find(id);
        if (iter != m_busy_counts.end() && --iter->second < 1) {
            m_busy_counts.erase(iter);
            released = true;
        }
    }
    if (released && document_exists(id)) {
        AbstractDocument& document = document_from_id(id);
        if (document.is_cursor_busy()) {
            send(id, DocumentMessage::NotBusy);
            document.set_cursor_busy(false);
        }
    }
    return true;
}

bool DocumentManager::document_busy(const DocumentId& id) const
{
    {
        std::lock_guard<std::mutex> lock(m_destruction_mutex);
        if (m_being_destroyed.count(id))
            return false;
    }
    std::lock_guard<std::mutex> lock(m_busy_mutex);
    return m_busy_counts.count(id) > 0;
}

bool DocumentManager::documents_busy() const
{
    std::lock_guard<std::mutex> lock(m_busy_mutex);
    return !m_busy_counts.empty();
}

bool DocumentManager::document_exists(const DocumentId& id) const
{
    return m_document_registry.count(id) > 0;
}

AbstractDocument& DocumentManager::document_from_id(const DocumentId& id)
{
    const auto iter = m_document_registry.find(id);
    if (iter == m_document_registry.end())
        throw_missing_document();
    const std::shared_ptr<AbstractDocument>& sp_ad = iter->second;
    NQUAREX_CHECK_TEXT(sp_ad, "!utilities::null_pointer( sp_ad )");
    if (!sp_ad)
        throw_missing_document();
    return *sp_ad;
}

const AbstractDocument& DocumentManager::document_from_id(const DocumentId& id) const
{
    return const_cast<DocumentManager*>(this)->document_from_id(id);
}

bool DocumentManager::set_document_as_closing(const DocumentId& id)
{
    const std::shared_ptr<AbstractDocument> document = find(id);
    if (!document)
        return false;
    document->set_closing();
    return true;
}

void DocumentManager::cleanupInvalidDocuments()
{
    for (auto iter = m_document_registry.begin(); iter != m_document_registry.end();) {
        if (documents_busy()) {
            QTimer::singleShot(0, this, SLOT(cleanupInvalidDocuments()));
            return;
        }
        const std::shared_ptr<AbstractDocument> document = iter->second;
        if (document && document->empty() && !document->is_cursor_busy() && document->is_closing()) {
            const DocumentId id = iter->first;
            destroy_document(id, false, false, false, DocumentId::null());
            if (m_document_registry.empty())
                return;
            if (!m_document_registry.count(id)) {
                iter = m_document_registry.begin();
                continue;
            }
            iter = m_document_registry.upper_bound(id);
            continue;
        }
        ++iter;
    }
}

} // namespace nquarex::housekeeping
