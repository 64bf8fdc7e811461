#include "model/inc/Selection.h"

#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/Message.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"
#include "model/inc/SelectionItem.h"
#include "model/inc/SelectionItemList.h"
#include "model/inc/SelectionMessage.h"
#include "model/inc/SelectionModeMessage.h"
#include "model/inc/SelectionPartMessage.h"
#include "model/inc/SelectionSetMessage.h"

#include <algorithm>
#include <deque>
#include <set>

namespace nquarex::model {

namespace {

std::uint64_t nextOrder(const Selection::OrderMap& map)
{
    std::uint64_t order = 1;
    for (const auto& entry : map)
        order = std::max(order, entry.second + 1);
    return order;
}

void dispatch(housekeeping::Message* message)
{
    housekeeping::Message::dispatch(message);
}

// The parent well of a well: the geo named by its "Original_well_id", when
// the model holds it.
std::shared_ptr<Geo> parentWell(const Model& model, const Geo& well)
{
    if (!well.isWell())
        return nullptr;
    GeoId parent;
    if (!well.object_attribute(AttributeName::ORIGINAL_WELL_ID, parent) || parent == GeoId::null())
        return nullptr;
    return model.findGeo(parent);
}

// Every other well of the model whose parent well is the given one, in
// ascending id order.
std::vector<std::shared_ptr<Geo>> childWells(const Model& model, const Geo& well)
{
    std::vector<std::shared_ptr<Geo>> children;
    if (!well.isWell())
        return children;
    for (const auto& entry : model) {
        const std::shared_ptr<Geo>& geo = entry.second;
        if (!geo || geo->id() == well.id() || !geo->isWell())
            continue;
        GeoId parent;
        if (geo->object_attribute(AttributeName::ORIGINAL_WELL_ID, parent) && parent == well.id())
            children.push_back(geo);
    }
    return children;
}

// The ids of the well's family: its root (found by climbing parent links)
// and every well below the root. Links read from files may form a cycle;
// each well is visited once, so the walk ends on any set of links.
std::set<GeoId> wellFamily(const Model& model, const std::shared_ptr<Geo>& well)
{
    std::set<GeoId> climbed {well->id()};
    std::shared_ptr<Geo> root = well;
    while (const std::shared_ptr<Geo> parent = parentWell(model, *root)) {
        if (!climbed.insert(parent->id()).second)
            break;
        root = parent;
    }
    std::set<GeoId> family {root->id()};
    std::deque<std::shared_ptr<Geo>> queue {root};
    while (!queue.empty()) {
        const std::shared_ptr<Geo> next = queue.front();
        queue.pop_front();
        for (const std::shared_ptr<Geo>& child : childWells(model, *next))
            if (family.insert(child->id()).second)
                queue.push_back(child);
    }
    return family;
}

} // namespace

Selection::Selection(Model* owner)
    : m_p_owner(owner)
{
}

Selection::~Selection() = default;

// ---------------------------------------------------------------------------
// Helpers

void Selection::reset_cache()
{
    m_pickMode = PICK_NONE;
    m_itemLists.clear();
    m_geoIds.clear();
    m_geoIdsStale = true;
}

bool Selection::holdsGeo(const GeoId& id) const
{
    const bool held = m_p_owner->find(id) != m_p_owner->end();
    NQUAREX_CHECK_TEXT(held, "m_p_owner->find(id) != m_p_owner->end()");
    return held;
}

bool Selection::holdsSet(const GeoId& id) const
{
    const bool held = m_p_owner->geosets().find(id) != nullptr;
    NQUAREX_CHECK_TEXT(held, "m_p_owner->geosets().find(id)");
    return held;
}

bool Selection::holdsCube(const GeoId& id) const
{
    const bool held = m_p_owner->seismic_cubes().find(id) != nullptr;
    NQUAREX_CHECK_TEXT(held, "m_p_owner->seismic_cubes().find(id)");
    return held;
}

SelectionMessage* Selection::newGeoMessage() const
{
    auto* message = SelectionMessage::instance();
    message->document_id(m_p_owner->id());
    return message;
}

SelectionSetMessage* Selection::newSetMessage() const
{
    auto* message = SelectionSetMessage::instance();
    message->document_id(m_p_owner->id());
    return message;
}

SelectionPartMessage* Selection::newPartMessage() const
{
    auto* message = SelectionPartMessage::instance();
    message->document_id(m_p_owner->id());
    return message;
}

void Selection::recordParts(SelectionPartMessage& message, const GeoId& id, std::int32_t part,
    const QSet<std::uint64_t>& keys, bool selected)
{
    const auto type = selected ? SelectionPartMessage::Selected : SelectionPartMessage::Unselected;
    switch (part) {
    case PART_VERTEX:
        message.insert_vertex_selection(id, keys, type);
        break;
    case PART_FACE:
        message.insert_face_selection(id, keys, type);
        break;
    case PART_CELL:
        message.insert_cell_selection(id, keys, type);
        break;
    case PART_MARKER:
        message.insert_marker_selection(id, keys, type);
        break;
    default:
        NQUAREX_CHECK(false);
        break;
    }
}

// ---------------------------------------------------------------------------
// Modes

void Selection::setPartMode(bool on)
{
    if (on == m_partMode)
        return;
    m_partMode = on;
    dispatch(new SelectionModeMessage(
        m_p_owner->id(), on ? SelectionModeMessage::PartModeOn : SelectionModeMessage::PartModeOff));
}

void Selection::setPartType(Part type)
{
    if (type == m_partType)
        return;
    SelectionModeMessage::ModeChange change;
    switch (type) {
    case PART_VERTEX:
    case PART_MARKER:
        change = SelectionModeMessage::PartTypeVertex;
        break;
    case PART_FACE:
        change = SelectionModeMessage::PartTypeFace;
        break;
    case PART_CELL:
        change = SelectionModeMessage::PartTypeCell;
        break;
    default:
        NQUAREX_CHECK(false);
        return;
    }
    m_partType = type;
    clear_part_selection();
    dispatch(new SelectionModeMessage(m_p_owner->id(), change));
}

void Selection::setSelectionModeAnyOrAll(Qt::ItemSelectionMode mode)
{
    if (mode == m_anyOrAll)
        return;
    m_anyOrAll = mode;
    dispatch(new SelectionModeMessage(housekeeping::DocumentManager::instance().current_document_id(),
        mode == Qt::ContainsItemShape ? SelectionModeMessage::SelectionModeAll
                                      : SelectionModeMessage::SelectionModeAny));
}

void Selection::setObjectTypeFilter(TypeFilter filter)
{
    if (filter == m_typeFilter)
        return;
    m_typeFilter = filter;
    dispatch(new SelectionModeMessage(housekeeping::DocumentManager::instance().current_document_id(),
        SelectionModeMessage::ObjectTypeFilterChanged));
}

// ---------------------------------------------------------------------------
// Whole geos

void Selection::select(const GeoId& id)
{
    if (!holdsGeo(id))
        return;
    reset_cache();
    m_geos.emplace(id, nextOrder(m_geos));
    auto* message = newGeoMessage();
    message->insert_geo_selection(id, SelectionMessage::Selected);
    dispatch(message);
}

void Selection::select(const IdList& ids)
{
    reset_cache();
    for (const GeoId& id : ids)
        if (holdsGeo(id))
            m_geos.emplace(id, m_geos.size());
    auto* message = newGeoMessage();
    message->insert_geo_selection(m_geos, SelectionMessage::Selected);
    dispatch(message);
}

void Selection::select_all()
{
    reset_cache();
    std::uint64_t position = 0;
    for (auto it = m_p_owner->begin(); it != m_p_owner->end(); ++it, ++position)
        m_geos.emplace(it->first, position);
    auto* message = newGeoMessage();
    message->insert_geo_selection(m_geos, SelectionMessage::Selected);
    dispatch(message);
}

void Selection::unselect(const GeoId& id)
{
    // A geo the model no longer holds may still be taken out: no check.
    auto* message = newGeoMessage();
    if (m_geos.count(id) != 0) {
        reset_cache();
        m_geos.erase(id);
        message->insert_geo_selection(id, SelectionMessage::Unselected);
    }
    dispatch(message);
}

void Selection::unselect(const IdList& ids)
{
    reset_cache();
    auto* message = newGeoMessage();
    for (const GeoId& id : ids) {
        m_geos.erase(id);
        if (message->selected_geos_map().count(id) == 0)
            message->insert_geo_selection(id, SelectionMessage::Unselected);
    }
    dispatch(message);
}

void Selection::toggle(const GeoId& id)
{
    const bool wasSelected = m_geos.count(id) != 0;
    if (!wasSelected && !holdsGeo(id))
        return;
    reset_cache();
    auto* message = newGeoMessage();
    if (wasSelected) {
        m_geos.erase(id);
        message->insert_geo_selection(id, SelectionMessage::Unselected);
    } else {
        m_geos.emplace(id, m_geos.size());
        message->insert_geo_selection(id, SelectionMessage::Selected);
    }
    dispatch(message);
}

void Selection::invert()
{
    reset_cache();
    OrderMap inverted;
    std::uint64_t count = 0;
    for (auto it = m_p_owner->begin(); it != m_p_owner->end(); ++it)
        if (m_geos.count(it->first) == 0)
            inverted.emplace(it->first, count++);
    auto* message = newGeoMessage();
    message->insert_geo_selection(m_geos, SelectionMessage::Unselected);
    message->insert_geo_selection(inverted, SelectionMessage::Selected);
    m_geos.swap(inverted);
    dispatch(message);
}

void Selection::alter_selection(const IdList& toSelect, const IdList& toUnselect)
{
    reset_cache();
    auto* message = newGeoMessage();
    for (const GeoId& id : toSelect) {
        if (!holdsGeo(id))
            continue;
        m_geos.emplace(id, m_geos.size());
        if (message->selected_geos_map().count(id) == 0)
            message->insert_geo_selection(id, SelectionMessage::Selected);
    }
    for (const GeoId& id : toUnselect) {
        m_geos.erase(id);
        if (message->selected_geos_map().count(id) == 0)
            message->insert_geo_selection(id, SelectionMessage::Unselected);
    }
    dispatch(message);
}

void Selection::replace_selection(const GeoId& id)
{
    replace_selection(IdList {id});
}

bool Selection::replaceMap(OrderMap& map, const IdList& ids, bool sets, SelectionMessage* geoMessage,
    SelectionSetMessage* setMessage)
{
    OrderMap fresh;
    for (std::size_t position = 0; position < ids.size(); ++position) {
        const GeoId& id = ids[position];
        if (fresh.count(id) != 0 || !(sets ? holdsSet(id) : holdsGeo(id)))
            continue;
        fresh.emplace(id, position);
    }
    if (fresh == map)
        return false;
    for (const auto& entry : map)
        if (fresh.count(entry.first) == 0) {
            if (sets)
                setMessage->insert_set_selection(entry.first, SelectionSetMessage::SetUnselected);
            else
                geoMessage->insert_geo_selection(entry.first, SelectionMessage::Unselected);
        }
    for (const auto& entry : fresh)
        if (map.count(entry.first) == 0) {
            if (sets)
                setMessage->insert_set_selection(entry.first, SelectionSetMessage::SetSelected);
            else
                geoMessage->insert_geo_selection(entry.first, SelectionMessage::Selected);
        }
    map.swap(fresh);
    return true;
}

void Selection::replace_selection(const IdList& ids)
{
    reset_cache();
    m_cubes.clear();
    auto* message = newGeoMessage();
    if (replaceMap(m_geos, ids, false, message, nullptr))
        dispatch(message);
    else
        delete message;
}

void Selection::replace_selection(const IdList& geos, const IdList& sets, const IdList& cubes)
{
    reset_cache();
    m_cubes.clear();
    SelectionMessage* geoMessage = newGeoMessage();
    if (!replaceMap(m_geos, geos, false, geoMessage, nullptr)) {
        delete geoMessage;
        geoMessage = nullptr;
    }
    SelectionSetMessage* setMessage = newSetMessage();
    if (!replaceMap(m_sets, sets, true, nullptr, setMessage)) {
        delete setMessage;
        setMessage = nullptr;
    }
    SelectionSetMessage* cubeMessage = nullptr;
    for (std::size_t position = 0; position < cubes.size(); ++position) {
        const GeoId& id = cubes[position];
        if (m_cubes.count(id) != 0 || !holdsCube(id))
            continue;
        m_cubes.emplace(id, position);
        if (!cubeMessage)
            cubeMessage = newSetMessage();
        cubeMessage->insert_set_selection(id, SelectionSetMessage::CubeSelected);
    }
    if (geoMessage)
        dispatch(geoMessage);
    if (setMessage)
        dispatch(setMessage);
    if (cubeMessage)
        dispatch(cubeMessage);
}

void Selection::erase(const GeoId& id)
{
    m_geos.erase(id);
    for (auto it = m_parts.begin(); it != m_parts.end();)
        it = it->first.first == id ? m_parts.erase(it) : std::next(it);
    reset_cache();
}

void Selection::clear_selection()
{
    clear_part_selection();
    if (m_geos.empty() && m_cubes.empty())
        return;
    reset_cache();
    SelectionMessage* geoMessage = nullptr;
    if (!m_geos.empty()) {
        geoMessage = newGeoMessage();
        geoMessage->insert_geo_selection(m_geos, SelectionMessage::Unselected);
        m_geos.clear();
    }
    SelectionSetMessage* cubeMessage = nullptr;
    if (!m_cubes.empty()) {
        cubeMessage = newSetMessage();
        cubeMessage->insert_set_selection(m_cubes, SelectionSetMessage::CubeUnselected);
        m_cubes.clear();
    }
    if (geoMessage)
        dispatch(geoMessage);
    if (cubeMessage)
        dispatch(cubeMessage);
}

void Selection::clearAll()
{
    clear_selection();
    clear_sets_selection();
}

// ---------------------------------------------------------------------------
// Sets

void Selection::select_set(const GeoId& id)
{
    if (!holdsSet(id))
        return;
    reset_cache();
    m_sets.emplace(id, m_sets.size());
    auto* message = newSetMessage();
    message->insert_set_selection(id, SelectionSetMessage::SetSelected);
    dispatch(message);
}

void Selection::select_set(const IdList& ids)
{
    reset_cache();
    for (const GeoId& id : ids)
        if (holdsSet(id))
            m_sets.emplace(id, m_sets.size());
    auto* message = newSetMessage();
    message->insert_set_selection(m_sets, SelectionSetMessage::SetSelected);
    dispatch(message);
}

void Selection::unselect_set(const GeoId& id)
{
    auto* message = newSetMessage();
    if (m_sets.count(id) != 0) {
        reset_cache();
        message->insert_set_selection(id, SelectionSetMessage::SetUnselected);
        m_sets.erase(id);
    }
    dispatch(message);
}

void Selection::unselect_set(const IdList& ids)
{
    reset_cache();
    auto* message = newSetMessage();
    for (const GeoId& id : ids) {
        if (message->selected_sets_map().count(id) == 0)
            message->insert_set_selection(id, SelectionSetMessage::SetUnselected);
        m_sets.erase(id);
    }
    dispatch(message);
}

void Selection::toggle_set(const GeoId& id)
{
    const bool wasSelected = m_sets.count(id) != 0;
    if (!wasSelected && !holdsSet(id))
        return;
    reset_cache();
    auto* message = newSetMessage();
    if (wasSelected) {
        m_sets.erase(id);
        message->insert_set_selection(id, SelectionSetMessage::SetUnselected);
    } else {
        m_sets.emplace(id, m_sets.size());
        message->insert_set_selection(id, SelectionSetMessage::SetSelected);
    }
    dispatch(message);
}

void Selection::alter_set_selection(const IdList& toSelect, const IdList& toUnselect)
{
    reset_cache();
    auto* message = newSetMessage();
    for (const GeoId& id : toSelect) {
        if (!holdsSet(id))
            continue;
        m_sets.emplace(id, m_sets.size());
        if (message->selected_sets_map().count(id) == 0)
            message->insert_set_selection(id, SelectionSetMessage::SetSelected);
    }
    for (const GeoId& id : toUnselect) {
        m_sets.erase(id);
        if (message->selected_sets_map().count(id) == 0)
            message->insert_set_selection(id, SelectionSetMessage::SetUnselected);
    }
    dispatch(message);
}

void Selection::replace_set_selection(const IdList& ids)
{
    reset_cache();
    auto* message = newSetMessage();
    if (replaceMap(m_sets, ids, true, nullptr, message))
        dispatch(message);
    else
        delete message;
}

void Selection::clear_sets_selection()
{
    if (m_sets.empty())
        return;
    reset_cache();
    auto* message = newSetMessage();
    message->insert_set_selection(m_sets, SelectionSetMessage::SetUnselected);
    m_sets.clear();
    dispatch(message);
}

// ---------------------------------------------------------------------------
// Cubes

void Selection::select_cube(const GeoId& id)
{
    if (!holdsCube(id))
        return;
    reset_cache();
    m_cubes.emplace(id, m_cubes.size());
}

void Selection::select_cube(const IdList&)
{
    reset_cache();
}

void Selection::replace_cube_selection(const IdList&)
{
    reset_cache();
}

void Selection::clear_cubes_selection()
{
    reset_cache();
    m_cubes.clear();
}

// ---------------------------------------------------------------------------
// Parts

void Selection::select(const GeoId& id, Part part, std::uint64_t key, SelectionPartMessage* message)
{
    reset_cache();
    SelectionPartMessage* own = message ? nullptr : newPartMessage();
    SelectionPartMessage& target = message ? *message : *own;
    m_parts[{id, part}].insert(key);
    recordParts(target, id, part, QSet<std::uint64_t> {key}, true);
    syncProjectionSelection(&target);
    if (own)
        dispatch(own);
}

void Selection::unselect(const GeoId& id, Part part, std::uint64_t key)
{
    auto* message = newPartMessage();
    const auto entry = m_parts.find({id, part});
    if (entry != m_parts.end()) {
        reset_cache();
        recordParts(*message, id, part, QSet<std::uint64_t> {key}, false);
        entry->second.remove(key);
        if (entry->second.isEmpty())
            m_parts.erase(entry);
    }
    syncProjectionSelection(message);
    dispatch(message);
}

void Selection::replace_selection(const GeoId& id, Part part, const KeyList& keys, bool clearOthers,
    bool /*flag*/, SelectionPartMessage* message)
{
    reset_cache();
    SelectionPartMessage* own = message ? nullptr : newPartMessage();
    SelectionPartMessage& target = message ? *message : *own;
    m_lastPartGeo = id;
    const PartKey wanted {id, part};
    if (clearOthers) {
        for (auto it = m_parts.begin(); it != m_parts.end();) {
            if (it->first == wanted || it->second.isEmpty()) {
                ++it;
                continue;
            }
            recordParts(target, it->first.first, it->first.second, it->second, false);
            it = m_parts.erase(it);
        }
    }
    QSet<std::uint64_t>& entry = m_parts[wanted];
    entry.clear();
    for (std::uint64_t key : keys)
        if (key != NULL_KEY)
            entry.insert(key);
    recordParts(target, id, part, entry, true);
    syncProjectionSelection(&target);
    if (own)
        dispatch(own);
}

void Selection::clear_part_selection(const GeoId& id, Part part)
{
    if (m_parts.empty())
        return;
    reset_cache();
    auto* message = newPartMessage();
    const auto entry = m_parts.find({id, part});
    if (entry != m_parts.end()) {
        if (!entry->second.isEmpty())
            recordParts(*message, id, part, entry->second, false);
        m_parts.erase(entry);
    }
    syncProjectionSelection(message);
    dispatch(message);
}

void Selection::clear_part_selection()
{
    if (m_parts.empty())
        return;
    reset_cache();
    auto* message = newPartMessage();
    for (const auto& [key, keys] : m_parts)
        if (!keys.isEmpty())
            recordParts(*message, key.first, key.second, keys, false);
    m_parts.clear();
    dispatch(message);
}

// ---------------------------------------------------------------------------
// Item lists

void Selection::select(const SelectionItemList& list, bool replace)
{
    reset_cache();
    auto* partMessage = newPartMessage();
    auto* geoMessage = newGeoMessage();
    PartMap oldParts;
    if (replace)
        oldParts.swap(m_parts);
    OrderMap oldGeos;
    bool geosTaken = false;
    const auto takeGeos = [&] {
        if (replace && !geosTaken) {
            oldGeos.swap(m_geos);
            geosTaken = true;
        }
    };
    bool sawGeo = false;
    bool sawPart = false;
    for (const SelectionItem& item : list) {
        if (item.id.isNull())
            continue;
        switch (item.part) {
        case PART_GEO:
            if (!holdsGeo(item.id))
                break;
            sawGeo = true;
            takeGeos();
            if (geoMessage->selected_geos_map().count(item.id) == 0)
                geoMessage->insert_geo_selection(item.id, SelectionMessage::Selected);
            m_geos.emplace(item.id, m_geos.size());
            oldGeos.erase(item.id);
            break;
        case PART_VERTEX:
        case PART_FACE:
        case PART_MARKER: {
            if (!holdsGeo(item.id))
                break;
            sawPart = true;
            takeGeos();
            const PartKey key {item.id, item.part};
            if (replace) {
                oldParts.erase(key);
                m_parts[key] = item.keys;
            } else {
                m_parts[key].unite(item.keys);
            }
            const auto type = SelectionPartMessage::Selected;
            if (item.part == PART_FACE)
                partMessage->insert_face_selection(item.id, item.keys, type);
            else if (item.part == PART_MARKER)
                partMessage->insert_marker_selection(item.id, item.keys, type);
            else
                partMessage->insert_vertex_selection(item.id, item.keys, type);
            break;
        }
        default:
            NQUAREX_CHECK(false);
            break;
        }
    }
    if (sawGeo || !oldGeos.empty()) {
        for (const auto& entry : oldGeos)
            if (geoMessage->selected_geos_map().count(entry.first) == 0)
                geoMessage->insert_geo_selection(entry.first, SelectionMessage::Unselected);
        dispatch(geoMessage);
    } else {
        delete geoMessage;
    }
    if (sawPart || !oldParts.empty()) {
        const auto unselected = SelectionPartMessage::Unselected;
        for (const auto& [key, keys] : oldParts) {
            if (key.second == PART_VERTEX)
                partMessage->insert_vertex_selection(key.first, keys, unselected);
            else if (key.second == PART_FACE)
                partMessage->insert_face_selection(key.first, keys, unselected);
            else if (key.second == PART_MARKER)
                partMessage->insert_marker_selection(key.first, keys, unselected);
        }
        syncProjectionSelection(partMessage);
        dispatch(partMessage);
    } else {
        delete partMessage;
    }
}

// ---------------------------------------------------------------------------
// Well projection families

void Selection::syncProjectionSelection(SelectionPartMessage* message)
{
    NQUAREX_CHECK(message);
    if (!message)
        return;
    // Gather the families of the wells the message speaks of.
    std::vector<std::set<GeoId>> families;
    std::set<GeoId> gathered;
    const auto gather = [&](const SelectionPartMessage::PartMap& records) {
        for (const auto& record : records) {
            const GeoId& id = record.first.first;
            if (gathered.count(id) != 0)
                continue;
            const std::shared_ptr<Geo> geo = m_p_owner->findGeo(id);
            if (!geo || !geo->isWell())
                continue;
            std::set<GeoId> family = wellFamily(*m_p_owner, geo);
            if (family.size() < 2)
                continue;
            gathered.insert(family.begin(), family.end());
            families.push_back(std::move(family));
        }
    };
    gather(message->selected_vertices_map());
    gather(message->selected_markers_map());
    if (families.empty())
        return;
    // A subscriber to an earlier message of the same change may have built
    // the derived lists already.
    reset_cache();

    using Keys = std::set<std::uint64_t>;
    const auto unite = [](const SelectionPartMessage::PartMap& records, const GeoId& id,
                           SelectionPartMessage::SelectionType type, Keys& into) {
        const auto it = records.find({id, type});
        if (it != records.end())
            into.insert(it->second.begin(), it->second.end());
    };
    const auto subtract = [](Keys& from, const Keys& keys) {
        for (const std::uint64_t key : keys)
            from.erase(key);
    };
    const auto selected = SelectionPartMessage::Selected;
    const auto unselected = SelectionPartMessage::Unselected;
    for (const std::set<GeoId>& family : families) {
        Keys verticesOn, verticesOff, markersOn, markersOff;
        for (const GeoId& id : family) {
            unite(message->selected_vertices_map(), id, selected, verticesOn);
            unite(message->selected_vertices_map(), id, unselected, verticesOff);
            unite(message->selected_markers_map(), id, selected, markersOn);
            unite(message->selected_markers_map(), id, unselected, markersOff);
        }
        subtract(verticesOff, verticesOn);
        subtract(markersOff, markersOn);
        for (const GeoId& id : family) {
            // Vertices.
            QSet<std::uint64_t>& vertices = m_parts[{id, PART_VERTEX}];
            message->clear_vertex_selection(id, selected);
            if (!verticesOn.empty()) {
                for (const std::uint64_t key : verticesOn)
                    vertices.insert(key);
                message->insert_vertex_selection(id, verticesOn, selected);
            }
            message->clear_vertex_selection(id, unselected);
            if (!verticesOff.empty()) {
                for (const std::uint64_t key : verticesOff)
                    vertices.remove(key);
                message->insert_vertex_selection(id, verticesOff, unselected);
            }
            if (vertices.isEmpty())
                m_parts.erase({id, PART_VERTEX});
            // Markers.
            QSet<std::uint64_t>& markers = m_parts[{id, PART_MARKER}];
            message->clear_marker_selection(id, selected);
            if (!markersOn.empty()) {
                for (const std::uint64_t key : markersOn)
                    markers.insert(key);
                message->insert_marker_selection(id, markersOn, selected);
            }
            message->clear_marker_selection(id, unselected);
            if (!markersOff.empty()) {
                for (const std::uint64_t key : markersOff)
                    markers.remove(key);
                message->insert_marker_selection(id, markersOff, unselected);
            }
            if (markers.isEmpty())
                m_parts.erase({id, PART_MARKER});
        }
    }
}

} // namespace nquarex::model
