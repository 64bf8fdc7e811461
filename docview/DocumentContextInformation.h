#pragma once

#include "model/inc/Geo.h"
#include "model/inc/GeoId.h"
#include "model/inc/SelectionItemList.h"

#include <QSet>

namespace nquarex::model {
class Model;
class Selection;
} // namespace nquarex::model

namespace nquarex::docview {

class AbstractView;
class Document;

// One summary of what the user works on in a document: the active view's
// kind, the work list of selected items, the sections and horizon sets
// involved and a few counts of the model. Menus, tool launchers and
// presentations read the public members; a Document owns one and rebuilds it
// on each Document::context() call. GUI thread only.
class DocumentContextInformation
{
public:
    DocumentContextInformation() = default;
    DocumentContextInformation(const DocumentContextInformation&) = default;
    DocumentContextInformation& operator=(const DocumentContextInformation&) = default;

    bool isValid() const { return m_document != nullptr; }
    // These need a document (a failed check without one); test isValid first.
    Document& document() const;
    model::Model& model() const;
    model::Selection& selection() const;
    const model::SelectionItemList& list() const { return m_list; }

    // Rebuilds every member but the view fields and the document from the list.
    void matchWorkList(const model::SelectionItemList& list);
    // Whether some item names an existing geo of that type.
    bool typeSelected(model::Geo::GeoType type) const;
    // Whether some item names an existing geo of a volume-like or 3D type.
    bool type3DSelected() const;

    AbstractView* m_view = nullptr;
    bool m_view3D = false;
    bool m_mapView = false;
    bool m_sectionView = false;
    bool m_empty = true;
    bool m_single = false;
    bool m_sameType = false;
    bool m_singleSection = false;
    bool m_allInSections = false;
    QSet<model::GeoId> m_sections;
    QSet<model::GeoId> m_horizons;
    int m_numberOfSets = 0;
    int m_numberOfFaultSets = 0;
    int m_numberOfHorizonSets = 0;
    int m_numberOfGeos = 0;
    Document* m_document = nullptr;
    model::SelectionItemList m_list;

private:
    friend class Document;
    explicit DocumentContextInformation(Document* document)
        : m_document(document)
    {
    }

    // Sorts a set into the sections or the horizon sets.
    void add_set(const model::GeoId& id);
    std::shared_ptr<model::Geo> find_geo(const model::GeoId& id) const;
};

} // namespace nquarex::docview
