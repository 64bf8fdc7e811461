#pragma once

#include "housekeeping/DocumentId.h"
#include "model/inc/BoundingBox.h"
#include "model/inc/SelectionItem.h"

#include <QList>

#include <memory>
#include <set>
#include <vector>

namespace nquarex::model {

class Set;

// An ordered sequence of selection items, as the selection hands them out
// and as tools and commands pass picked things on. The same id may appear
// more than once (say once as a whole geo and once with vertices).
class SelectionItemList : public QList<SelectionItem>
{
public:
    SelectionItemList() = default;
    explicit SelectionItemList(const std::shared_ptr<Geo>& geo);

    // One empty list that lives as long as the library, for callers that
    // have no list to return.
    static const SelectionItemList& null();

    // Appends the geo's whole-geo item; a null pointer appends nothing.
    void addGeo(const std::shared_ptr<Geo>& geo);
    void addGeo(const std::shared_ptr<const Geo>& geo);
    bool containsGeoId(const GeoId& id) const;
    // Ids of items that pass the kind: kind 0 passes all; otherwise whole
    // geos always pass and part items pass when their part is in the kind
    // and they carry keys. Null ids never pass.
    std::set<GeoId> geoIds(int kind) const;
    // Sorts the list into selection order, then the passing ids once each.
    std::vector<GeoId> sortedGeoIds(int kind);
    // Stable sort by ascending order number.
    void sortInSelectionOrder();
    // Kind 0: a copy; otherwise the items of a part in the kind that carry
    // keys (whole geos survive only kind 1).
    SelectionItemList filter(int kind) const;
    // Distinct whole geos for kind 1; otherwise the vertices of whole-geo
    // items (kind 2) and the keys of vertex, face and marker items.
    std::uint64_t numberElements(const Model* model, int kind) const;
    // What the items name, as far as the model still holds them.
    BoundingBox<double> boundingBox(const Model* model) const;
    // The sets that hold every geo of the list.
    std::vector<std::shared_ptr<Set>> commonSets(const Model* model) const;

    // Becomes a copy of the model's selection of the kind (0 means 91: whole
    // geos and every part with keys); cleared without a model.
    void setFromSelection(const Model* model, int kind = 0);
    // The same for the model of an open document; left as it is when no
    // such document is open, cleared when its model is of another kind.
    void setFromSelection(const housekeeping::DocumentId& document, int kind = 0);
};

} // namespace nquarex::model
