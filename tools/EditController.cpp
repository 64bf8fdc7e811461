#include "tools/EditController.h"

#include "docview/AbstractView.h"
#include "docview/AbstractViewItem.h"
#include "docview/Document.h"
#include "housekeeping/AbstractControllerFactory.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexIterator.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionItemList.h"
#include "utilities/TConcreteFactory.h"

namespace nquarex::tools {

namespace {

class EditControllerFactory
    : public utilities::TConcreteFactory<housekeeping::AbstractControllerFactory, EditController>
{
public:
    EditControllerFactory()
        : TConcreteFactory("EditController", false)
    {
    }
};

const EditControllerFactory s_edit_controller_factory;

using model::Selection;
using model::SelectionItem;
using model::SelectionItemList;

// The item with every key of its geo's vertices (or triangles) that it does
// not hold; false when the shape is of another kind or no key is left.
bool invertedItem(const SelectionItem& item, Selection::Part part, SelectionItem& result)
{
    result = item;
    result.keys.clear();
    const auto shape = item.shape();
    if (part == Selection::PART_VERTEX) {
        auto vertices = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoVertexShape>(shape);
        if (!vertices)
            return false;
        for (auto it = vertices->beginVertices(); it != vertices->endVertices(); ++it)
            if (!item.keys.contains(it.currentKey()))
                result.keys.insert(it.currentKey());
    } else {
        auto mesh = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoTriangleMesh>(shape);
        if (!mesh)
            return false;
        for (auto it = mesh->beginTriangles(); it != mesh->endTriangles(); ++it)
            if (!item.keys.contains(it->first))
                result.keys.insert(it->first);
    }
    return !result.keys.isEmpty();
}

} // namespace

EditController::EditState::~EditState() = default;

EditController::EditController() = default;

EditController::~EditController() = default;

std::shared_ptr<EditController> EditController::instance()
{
    return std::dynamic_pointer_cast<EditController>(
        housekeeping::ControllerManager::instance().controller("EditController"));
}

std::shared_ptr<EditController::EditState> EditController::current_state() const
{
    auto& documents = housekeeping::DocumentManager::instance();
    if (!documents.document_exists(documents.current_document_id()))
        return nullptr;
    return std::dynamic_pointer_cast<EditState>(documents.current_document().state(controller_name()));
}

std::shared_ptr<housekeeping::AbstractState> EditController::create_state(housekeeping::AbstractDocument& document)
{
    return std::make_shared<EditState>(dynamic_cast<docview::Document&>(document), document.id(), controller_name());
}

void EditController::update_state(std::shared_ptr<housekeeping::AbstractState>)
{
    force_update();
}

void EditController::clear_selection()
{
    if (const auto state = current_state())
        state->model().selection()->clearAll();
}

void EditController::select_all()
{
    if (const auto state = current_state())
        state->model().selection()->select_all();
}

void EditController::select_all(docview::AbstractView* view)
{
    if (view)
        view->select_all();
}

void EditController::select_all_in_active_view()
{
    const auto state = current_state();
    if (!state)
        return;
    if (docview::AbstractView* view = state->document().active_view())
        view->select_all();
    else
        select_all();
}

void EditController::invert()
{
    const auto state = current_state();
    if (!state)
        return;
    try {
        Selection& selection = *state->model().selection();
        for (const Selection::Part part : {Selection::PART_VERTEX, Selection::PART_FACE}) {
            const SelectionItemList& items = selection.selection(part);
            if (items.isEmpty())
                continue;
            SelectionItemList list;
            for (const SelectionItem& item : items) {
                SelectionItem inverted;
                if (invertedItem(item, part, inverted))
                    list.append(inverted);
            }
            if (!list.isEmpty())
                selection.select(list, true);
            return;
        }
        if (!selection.selection(Selection::PART_GEO).isEmpty())
            selection.invert();
    } catch (...) {
        NQUAREX_CHECK(false);
    }
}

void EditController::invert(docview::AbstractView* view)
{
    const auto state = current_state();
    if (!state || !view)
        return;
    Selection& selection = *state->model().selection();
    for (const Selection::Part part : {Selection::PART_VERTEX, Selection::PART_FACE}) {
        const SelectionItemList& items = selection.selection(part);
        if (items.isEmpty())
            continue;
        SelectionItemList list = selection.selection(Selection::PART_GEO);
        for (const SelectionItem& item : items) {
            const auto shown = view->get_view_item(item.id);
            if (!shown || !shown->visible()) {
                list.append(item);
                continue;
            }
            SelectionItem inverted;
            if (invertedItem(item, part, inverted))
                list.append(inverted);
        }
        if (!list.isEmpty())
            selection.select(list, true);
        return;
    }
    Selection::IdList ids;
    for (std::uint64_t i = 0; i < view->items_in_view(); ++i) {
        const auto item = view->get_view_item(i);
        if (!item || !item->visible())
            continue;
        const model::GeoId id = item->m_geodocid.m_geo_id;
        if (id != model::GeoId::null() && !selection.selected(id))
            ids.push_back(id);
    }
    selection.replace_selection(ids);
}

void EditController::invert_in_active_view()
{
    const auto state = current_state();
    if (!state)
        return;
    if (docview::AbstractView* view = state->document().active_view())
        invert(view);
    else
        invert();
}

bool EditController::selection_empty() const
{
    if (!state_exists())
        return true;
    const auto state = current_state();
    return !state || state->model().selection()->empty();
}

} // namespace nquarex::tools
