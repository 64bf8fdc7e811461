#pragma once

#include "housekeeping/DocumentId.h"

namespace nquarex::model {
class Model;
}

namespace nquarex::docview {
class Document;
}

// Look-ups of open documents for the main-window classes: a document is
// reached by its identifier on every use, never kept as a pointer, and a
// closed or unknown document shows as null. Internal to docview/gui.
namespace nquarex::docview::gui::detail {

// The open document-view document of that id (the current one for the null
// id); null when there is none or it is of another kind.
Document* document(const housekeeping::DocumentId& id);
// Its model; null without a document.
model::Model* model(const housekeeping::DocumentId& id);
// The current document identifier (the null identifier when none).
housekeeping::DocumentId currentId();

} // namespace nquarex::docview::gui::detail
