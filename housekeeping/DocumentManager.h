#pragma once

#include "base/core/TrkDestructor.h"
#include "housekeeping/DocumentId.h"
#include "utilities/IdCreator.h"

#include <QObject>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace nquarex::housekeeping {

class AbstractDocument;
class AbstractState;

// The open documents of the process. It creates a document through the
// document factory, gives it its controllers' states, keeps it by
// identifier, tells which document is current (and hands that document's
// states to the controllers), counts the busy marks of each document and
// destroys documents after asking them. Each such change is announced with
// a DocumentMessage.
//
// Used from the GUI thread; the locks keep the registry, the busy counts
// and the set of documents being destroyed safe against other threads (the
// algorithms mark their document busy). Receivers of the Created message
// run inside the registry lock and must not create or destroy documents.
//
// A singleton torn down in destruction phase 5.
class DocumentManager : public QObject, public utilities::IdCreator
{
    Q_OBJECT

public:
    static DocumentManager& instance();
    static const DocumentManager& const_instance();

    // The identifiers of documents and of models: 1, 2, 3, ...
    DocumentId createId();

    // A new document, made current and announced as Created.
    AbstractDocument& create_document();
    // The current document; raises "Document does not exist" (and logs a
    // failed check) when there is none.
    AbstractDocument& current_document();
    const AbstractDocument& current_document() const;
    // Makes the document current; an identifier that is not open leaves no
    // current document.
    void current_document(const DocumentId& id);
    DocumentId current_document_id() const;
    // The identifiers of the open documents, in identifier order.
    std::vector<DocumentId> current_documents() const;
    // The number of open documents.
    std::size_t num_documents() const;
    // The current document's state for a controller; empty without one.
    std::shared_ptr<AbstractState> current_state(const std::string& controller_name) const;

    // Destroys a document after asking it (unless forced); false when it
    // refused. A document that is not open, or is being destroyed already,
    // answers true. The identifier is taken by value: callers pass
    // document.id(), which dies with the document.
    bool destroy_document(DocumentId id, bool forced, bool quiet, bool revert, DocumentId successor);

    // Adds (busy) or takes away one busy mark; the first mark and the last
    // release are announced. Always true. Raises "Document does not exist"
    // for a document that is not open when marking it busy.
    bool document_busy(const DocumentId& id, bool busy);
    // Whether the document carries a busy mark; false while it is being destroyed.
    bool document_busy(const DocumentId& id) const;
    bool documents_busy() const;

    bool document_exists(const DocumentId& id) const;
    // Raises 1014 "Document does not exist" for a document that is not open.
    AbstractDocument& document_from_id(const DocumentId& id);
    const AbstractDocument& document_from_id(const DocumentId& id) const;
    // The first document made in this run; null before.
    const DocumentId& first_id() const { return m_first_id; }
    // Marks an open document as closing; false when it is not open.
    bool set_document_as_closing(const DocumentId& id);

public slots:
    // Destroys the empty closing documents once nothing is busy.
    void cleanupInvalidDocuments();

private:
    friend class rkBase::TrkDestructor<DocumentManager>;
    friend struct std::default_delete<DocumentManager>;

    DocumentManager();
    ~DocumentManager() override;
    DocumentManager(const DocumentManager&) = delete;
    DocumentManager& operator=(const DocumentManager&) = delete;

    static std::unique_ptr<DocumentManager>& get_instance();
    static void destroy_instance();
    static std::unique_ptr<DocumentManager> s_holder;

    std::shared_ptr<AbstractDocument> find(const DocumentId& id) const;
    // Hands every controller the current document's state (or none).
    void update_controller_states();
    void send(const DocumentId& id, int type) const;

    std::map<DocumentId, std::shared_ptr<AbstractDocument>> m_document_registry;
    AbstractDocument* m_current_document = nullptr;
    DocumentId m_first_id;
    mutable std::mutex m_registry_mutex;
    std::map<DocumentId, int> m_busy_counts;
    mutable std::mutex m_busy_mutex;
    std::set<DocumentId> m_being_destroyed;
    mutable std::mutex m_destruction_mutex;

    static bool s_first_document;
};

} // namespace nquarex::housekeeping
