#include "model/inc/SelectionItemList.h"

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/HousekeepingException.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/inc/Set.h"

#include <algorithm>

namespace nquarex::model {

using geo::geo_shapes::GeoTriangleMesh;
using geo::geo_shapes::GeoVertexShape;

namespace {

bool passes(const SelectionItem& item, int kind)
{
    if (item.id.isNull())
        return false;
    if (kind == 0 || item.part == Selection::PART_GEO)
        return true;
    return (item.part & kind) != 0 && !item.keys.isEmpty();
}

} // namespace

SelectionItemList::SelectionItemList(const std::shared_ptr<Geo>& geo)
{
    addGeo(geo);
}

const SelectionItemList& SelectionItemList::null()
{
    static const SelectionItemList empty;
    return empty;
}

void SelectionItemList::addGeo(const std::shared_ptr<Geo>& geo)
{
    if (geo)
        append(SelectionItem(geo));
}

void SelectionItemList::addGeo(const std::shared_ptr<const Geo>& geo)
{
    if (geo)
        append(SelectionItem(geo));
}

bool SelectionItemList::containsGeoId(const GeoId& id) const
{
    return std::any_of(begin(), end(), [&](const SelectionItem& item) { return item.id == id; });
}

std::set<GeoId> SelectionItemList::geoIds(int kind) const
{
    std::set<GeoId> ids;
    for (const SelectionItem& item : *this)
        if (passes(item, kind))
            ids.insert(item.id);
    return ids;
}

std::vector<GeoId> SelectionItemList::sortedGeoIds(int kind)
{
    sortInSelectionOrder();
    std::vector<GeoId> ids;
    std::set<GeoId> seen;
    for (const SelectionItem& item : *this)
        if (passes(item, kind) && seen.insert(item.id).second)
            ids.push_back(item.id);
    return ids;
}

void SelectionItemList::sortInSelectionOrder()
{
    std::stable_sort(begin(), end(),
        [](const SelectionItem& a, const SelectionItem& b) { return a.order < b.order; });
}

SelectionItemList SelectionItemList::filter(int kind) const
{
    if (kind == 0)
        return *this;
    SelectionItemList result;
    for (const SelectionItem& item : *this)
        if ((item.part & kind) != 0 && (kind == Selection::PART_GEO || !item.keys.isEmpty()))
            result.append(item);
    return result;
}

std::uint64_t SelectionItemList::numberElements(const Model* model, int kind) const
{
    if (kind == Selection::PART_GEO)
        return geoIds(Selection::PART_GEO).size();
    std::uint64_t count = 0;
    for (const SelectionItem& item : *this) {
        if (item.id.isNull() || !model)
            continue;
        const std::shared_ptr<Geo> p_geo = model->findGeo(item.id);
        if (!p_geo)
            continue;
        switch (item.part) {
        case Selection::PART_GEO:
            if (kind == Selection::PART_VERTEX) {
                if (auto shape = std::dynamic_pointer_cast<const GeoVertexShape>(p_geo->shape()))
                    count += shape->numberVertices();
            } else if (kind == Selection::PART_FACE) {
                // Whole meshes count their triangles once meshes carry them.
                if (!std::dynamic_pointer_cast<const GeoTriangleMesh>(p_geo->shape()))
                    NQUAREX_CHECK(!p_geo->isGrid2());
            }
            break;
        case Selection::PART_VERTEX:
        case Selection::PART_FACE:
        case Selection::PART_MARKER:
            if (kind == Selection::PART_VERTEX || kind == Selection::PART_FACE || kind == Selection::PART_MARKER)
                count += static_cast<std::uint64_t>(item.keys.size());
            break;
        default:
            NQUAREX_CHECK(false);
            break;
        }
    }
    return count;
}

BoundingBox<double> SelectionItemList::boundingBox(const Model* model) const
{
    BoundingBox<double> box;
    if (!model)
        return box;
    for (const SelectionItem& item : *this) {
        if (item.id.isNull())
            continue;
        const std::shared_ptr<Geo> p_geo = model->findGeo(item.id);
        if (!p_geo)
            continue;
        if (item.part == Selection::PART_GEO) {
            box.expandBy(p_geo->bounding_box());
        } else if (item.part == Selection::PART_VERTEX) {
            auto shape = std::dynamic_pointer_cast<const GeoVertexShape>(p_geo->shape());
            if (item.keys.isEmpty() || !shape) {
                box.expandBy(p_geo->bounding_box());
                continue;
            }
            // Keys that name no vertex (any more) add nothing.
            for (std::uint64_t key : item.keys) {
                const Point3<double>& point = shape->getVertexByKey(key);
                if (!(point == Point3<double>::null()))
                    box.expandBy(point);
            }
        }
        // Keyed triangles add their corners once meshes carry triangles.
    }
    return box;
}

std::vector<std::shared_ptr<Set>> SelectionItemList::commonSets(const Model* model) const
{
    std::vector<std::shared_ptr<Set>> result;
    if (!model)
        return result;
    const auto byId = [](const std::shared_ptr<Set>& a, const std::shared_ptr<Set>& b) {
        return a->id() < b->id();
    };
    bool first = true;
    for (const GeoId& id : geoIds(0)) {
        std::vector<std::shared_ptr<Set>> sets;
        model->geosets().find(id, sets);
        if (first) {
            result = sets;
            first = false;
            continue;
        }
        std::stable_sort(result.begin(), result.end(), byId);
        std::stable_sort(sets.begin(), sets.end(), byId);
        std::vector<std::shared_ptr<Set>> kept;
        for (const auto& set : result)
            if (std::binary_search(sets.begin(), sets.end(), set, byId))
                kept.push_back(set);
        result.swap(kept);
    }
    return result;
}

void SelectionItemList::setFromSelection(const Model* model, int kind)
{
    if (!model) {
        clear();
        return;
    }
    const SelectionItemList& items = model->selection()->selection(kind == 0 ? 91 : kind);
    // Copy first: the cached list may be this very list's source.
    const SelectionItemList copy = items;
    *this = copy;
}

void SelectionItemList::setFromSelection(const housekeeping::DocumentId& document, int kind)
{
    housekeeping::DocumentManager& documents = housekeeping::DocumentManager::instance();
    if (!documents.document_exists(document))
        return;
    const Model* model = nullptr;
    try {
        model = dynamic_cast<const Model*>(&documents.document_from_id(document).model());
    } catch (const housekeeping::HousekeepingException&) {
        model = nullptr;
    }
    if (!model) {
        clear();
        return;
    }
    setFromSelection(model, kind);
}

} // namespace nquarex::model
