#pragma once

#include "docview/AbstractState.h"
#include "housekeeping/AbstractController.h"
#include "housekeeping/DocumentId.h"
#include "model/inc/GeoId.h"

#include <map>
#include <memory>

namespace nquarex::docview {
class AbstractView;
class Document;
} // namespace nquarex::docview

namespace nquarex::model {
class Geo;
}

namespace nquarex::tools {

// The application-wide controller behind the Edit menu: it gives every
// document an edit state and carries out the selection operations (clear,
// select all, invert), in the whole model or among what a view shows. It
// changes only a document's selection, never the model's content, so it
// issues no undoable command; the selection announces its changes itself.
// It owns the application's clipboard, which outlives the document it was
// filled from. GUI thread only.
class EditController : public housekeeping::AbstractController
{
    Q_OBJECT

public:
    // The per-document state; it keeps no data of its own.
    class EditState : public docview::AbstractState
    {
    public:
        using docview::AbstractState::AbstractState;
        ~EditState() override;
    };

    // The copied geos, by their identifiers in the source document.
    struct Clipboard {
        housekeeping::DocumentId source;
        std::map<model::GeoId, std::shared_ptr<model::Geo>> items;
    };

    EditController();
    ~EditController() override;

    // The controller registered under "EditController", or null.
    static std::shared_ptr<EditController> instance();

    void clear_selection();
    // Every geo of the current document's model, shown or not.
    void select_all();
    // What the view shows, as the view decides.
    void select_all(docview::AbstractView* view);
    void select_all_in_active_view();
    // Inverts the vertex, else the triangle, else the whole-geo selection
    // over the whole model.
    void invert();
    // The same among what the view shows: hidden geos are never selected.
    void invert(docview::AbstractView* view);
    void invert_in_active_view();
    bool selection_empty() const;
    bool clipboard_empty() const { return clipboard.items.empty(); }

    Clipboard clipboard;

protected:
    std::shared_ptr<housekeeping::AbstractState> create_state(housekeeping::AbstractDocument& document) override;
    void update_state(std::shared_ptr<housekeeping::AbstractState> state) override;

private:
    std::shared_ptr<EditState> current_state() const;
};

} // namespace nquarex::tools
