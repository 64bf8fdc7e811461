#pragma once

#include "model/inc/GeoId.h"

#include <QIcon>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <Qt>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nquarex::model {

class Geo;
class Model;
class SelectionItem;
class SelectionItemList;
class SelectionMessage;
class SelectionPartMessage;
class SelectionSetMessage;

// What the user has selected in one model: whole geos, parts of geos
// (vertices, triangles, cells, well markers), sets and seismic cubes, with
// the interactive selection modes and highlight preferences. Every model
// owns exactly one. Every change of the selected things is announced at
// once, synchronously, with a selection message for the model's document;
// the selection never posts. Taking a geo out because it left the model
// (erase) announces nothing.
//
// Only things the model holds can be selected: a geo, set or cube id the
// model does not know is logged as a failed check and left out, so that no
// consumer ever meets a selected id it cannot resolve.
//
// GUI thread only; it holds no lock.
class Selection
{
public:
    // Part kinds as bit values; an integer mask of them is a selection kind.
    enum Part : std::int32_t
    {
        PART_GEO = 1,
        PART_VERTEX = 2,
        PART_FACE = 8,
        PART_CELL = 16,
        PART_SET = 32,
        PART_MARKER = 64
    };

    // How the current selection was made; reset to PICK_NONE on each change.
    enum PickMode
    {
        PICK_NONE = 0,
        PICK_SINGLE = 1,
        PICK_MULTIPLE = 2
    };

    // Which geo types picking admits.
    enum TypeFilter
    {
        TYPE_ALL = 0,
        TYPE_TRIANGULATED_SURFACE = 1,
        TYPE_GRID = 2,
        TYPE_LINE = 3,
        TYPE_NONE_4 = 4, // admits nothing
        TYPE_NONE_5 = 5, // admits nothing
        TYPE_WELL = 6,
        TYPE_POST = 7,
        TYPE_PIN = 8,
        TYPE_POLYGON = 9,
        TYPE_POINT_CLOUD = 10,
        TYPE_DIP_DATA = 11,
        TYPE_FOLD_DATA = 12,
        TYPE_FAULT_DATA = 13,
        TYPE_LINEATION = 14,
        TYPE_TETRA_VOLUME = 15,
        TYPE_CORNER_POINT_VOLUME = 16,
        TYPE_ANY = 17,
        TYPE_LABEL = 18
    };

    // Kinds of geo left out of getFilteredSelection: each value leaves out
    // its own kind and the kinds of every higher value up to trace lines.
    enum MultipleTypeFilter
    {
        EXCLUDE_HORIZON_ATTRIBUTE = 0,
        EXCLUDE_FAULTS = 1,
        EXCLUDE_POLYGONS = 2,
        EXCLUDE_WELLS = 3,
        EXCLUDE_PINS = 4,
        EXCLUDE_POSTS = 5,
        EXCLUDE_TRACE_LINES = 6
    };

    using OrderMap = std::map<GeoId, std::uint64_t>;
    using PartKey = std::pair<GeoId, std::int32_t>;
    using PartMap = std::map<PartKey, QSet<std::uint64_t>>;
    using IdList = std::vector<GeoId>;
    using KeyList = std::vector<std::uint64_t>;

    explicit Selection(Model* owner);
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection();

    // Modes and preferences.
    bool partMode() const { return m_partMode; }
    void setPartMode(bool on);
    Part partType() const { return m_partType; }
    // Clears every part selection first; 2 and 64 announce vertices.
    void setPartType(Part type);
    PickMode pickMode() const { return m_pickMode; }
    void setPickMode(PickMode mode) { m_pickMode = mode; }
    Qt::ItemSelectionMode selectionModeAnyOrAll() const { return m_anyOrAll; }
    void setSelectionModeAnyOrAll(Qt::ItemSelectionMode mode);
    TypeFilter objectTypeFilter() const { return m_typeFilter; }
    void setObjectTypeFilter(TypeFilter filter);
    bool forcePickToClosest() const { return m_forcePickToClosest; }
    void setForcePickToClosest(bool on) { m_forcePickToClosest = on; }
    int highlightThickness() const { return m_highlightThickness; }
    void setHighlightThickness(int thickness) { m_highlightThickness = thickness; }
    bool highlightBoundariesMode() const { return m_highlightBoundaries; }
    void setHighlightBoundariesMode(bool on) { m_highlightBoundaries = on; }
    bool highlightFacesMode() const { return m_highlightFaces; }
    void setHighlightFacesMode(bool on) { m_highlightFaces = on; }
    bool highlightBBoxMode() const { return m_highlightBBox; }
    void setHighlightBBoxMode(bool on) { m_highlightBBox = on; }
    bool highlightFacesAsFilled() const { return m_highlightFacesFilled; }
    void setHighlightFacesAsFilled(bool on) { m_highlightFacesFilled = on; }

    // Whole geos.
    void select(const GeoId& id);
    void select(const IdList& ids);
    void select_all();
    void unselect(const GeoId& id);
    void unselect(const IdList& ids);
    void toggle(const GeoId& id);
    void invert();
    void alter_selection(const IdList& toSelect, const IdList& toUnselect);
    void replace_selection(const GeoId& id);
    void replace_selection(const IdList& ids);
    void replace_selection(const IdList& geos, const IdList& sets, const IdList& cubes);
    // The geo left the model: drops it and its parts without a message.
    void erase(const GeoId& id);
    // Parts, geos and cubes; the selected sets stay.
    void clear_selection();
    void clearAll();

    // Sets.
    void select_set(const GeoId& id);
    void select_set(const IdList& ids);
    void unselect_set(const GeoId& id);
    void unselect_set(const IdList& ids);
    void toggle_set(const GeoId& id);
    void alter_set_selection(const IdList& toSelect, const IdList& toUnselect);
    void replace_set_selection(const IdList& ids);
    void clear_sets_selection();

    // Seismic cubes.
    void select_cube(const GeoId& id);
    // Enter nothing: they only reset what was derived from the selection.
    void select_cube(const IdList& ids);
    void replace_cube_selection(const IdList& ids);
    // Silent; callers follow it with a replace_selection.
    void clear_cubes_selection();

    // Parts. With a message given, the changes are recorded into it and the
    // caller dispatches it; with none, a message of its own is dispatched.
    void select(const GeoId& id, Part part, std::uint64_t key, SelectionPartMessage* message = nullptr);
    void unselect(const GeoId& id, Part part, std::uint64_t key);
    void replace_selection(const GeoId& id, Part part, const KeyList& keys, bool clearOthers, bool flag,
        SelectionPartMessage* message = nullptr);
    void clear_part_selection(const GeoId& id, Part part);
    void clear_part_selection();

    // Item lists: whole-geo items and vertex, face and marker items.
    void select(const SelectionItemList& list, bool replace);

    // Plain state queries.
    bool selected(const GeoId& id) const { return m_geos.count(id) != 0; }
    bool set_selected(const GeoId& id) const { return m_sets.count(id) != 0; }
    bool cube_selected(const GeoId& id) const { return m_cubes.count(id) != 0; }
    bool empty() const { return m_geos.empty(); }
    const OrderMap& selectedGeosMap() const { return m_geos; }
    const OrderMap& selectedSetsMap() const { return m_sets; }
    const OrderMap& selectedCubesMap() const { return m_cubes; }
    const PartMap& selectedPartsMap() const { return m_parts; }
    // The geo given to the last part replacement.
    const GeoId& lastPartGeo() const { return m_lastPartGeo; }

    // Iteration; the iterators stay valid until the next change.
    using const_iterator = OrderMap::const_iterator;
    using parts_iterator = PartMap::const_iterator;
    using part_iterator = QSet<std::uint64_t>::const_iterator;
    const_iterator geos_begin() const { return m_geos.begin(); }
    const_iterator geos_end() const { return m_geos.end(); }
    const_iterator sets_begin() const { return m_sets.begin(); }
    const_iterator sets_end() const { return m_sets.end(); }
    const_iterator cubes_begin() const { return m_cubes.begin(); }
    const_iterator cubes_end() const { return m_cubes.end(); }
    parts_iterator parts_begin() const { return m_parts.begin(); }
    parts_iterator parts_end() const { return m_parts.end(); }
    static const GeoId& parts_id(parts_iterator it) { return it->first.first; }
    static Part parts_part(parts_iterator it) { return Part(it->first.second); }
    static const QSet<std::uint64_t>& parts_set(parts_iterator it) { return it->second; }
    static part_iterator part_begin(parts_iterator it) { return it->second.begin(); }
    static part_iterator part_end(parts_iterator it) { return it->second.end(); }
    // An empty range, with a failed check logged, without such an entry.
    part_iterator part_begin(const GeoId& id, Part part) const;
    part_iterator part_end(const GeoId& id, Part part) const;
    SelectionItem part_item(parts_iterator it) const;
    QSet<std::uint64_t> part_keys(const GeoId& id, Part part) const;

    // Sizes and membership.
    std::size_t size() const { return m_geos.size(); }
    std::size_t sets_size() const { return m_sets.size(); }
    std::size_t cubes_size() const { return m_cubes.size(); }
    bool sets_empty() const { return m_sets.empty(); }
    bool cubes_empty() const { return m_cubes.empty(); }
    bool parts_empty() const { return m_parts.empty(); }
    std::size_t size(const GeoId& id, Part part) const;
    // No entry, or one without keys.
    bool empty(const GeoId& id, Part part) const;
    // An entry exists, even one without keys.
    bool selected(const GeoId& id, Part part) const;
    bool selected(const GeoId& id, Part part, std::uint64_t key) const;
    // Some entry has exactly that part.
    bool selected(Part part) const;
    bool selected_set(const GeoId& id) const { return set_selected(id); }
    bool selected_cube(const GeoId& id) const { return cube_selected(id); }
    std::vector<GeoId> selected_sets() const;
    // Whether a selected geo has the type key (its own or its shape's); with
    // mixed, whether some match and some do not.
    bool selected(const std::string& key, bool mixed) const;
    // The selected geo picked first (lowest order number, then lowest id).
    std::shared_ptr<Geo> first() const;
    GeoId firstGeoId() const { return m_lastPartGeo; }

    // The items of the kind (a mask of parts), built once per state and kind;
    // the reference is good until the next change.
    const SelectionItemList& selection(int kind) const;
    // The selected geos and the geos with selected parts; with none of
    // them, the members of the selected sets.
    const std::set<GeoId>& selectionGeosId() const;
    // The selected geos the model holds that no filter of the set leaves out.
    std::vector<std::shared_ptr<Geo>> getFilteredSelection(const QSet<MultipleTypeFilter>& filters) const;

    // Object-type filter of picking.
    bool canObjectTypeBePicked(int type, const std::shared_ptr<const Geo>& geo, bool partAware) const;
    static QList<QPair<QString, TypeFilter>> objectFilterList();
    static QIcon getIconFromType(TypeFilter type);

private:
    void reset_cache();
    bool holdsGeo(const GeoId& id) const;
    bool holdsSet(const GeoId& id) const;
    bool holdsCube(const GeoId& id) const;
    SelectionMessage* newGeoMessage() const;
    SelectionSetMessage* newSetMessage() const;
    SelectionPartMessage* newPartMessage() const;
    // Records keys under the part's kind; "false" for a kind without keys.
    static void recordParts(SelectionPartMessage& message, const GeoId& id, std::int32_t part,
        const QSet<std::uint64_t>& keys, bool selected);
    // Geo or set replacement: true when the map changed (a message is due).
    bool replaceMap(OrderMap& map, const IdList& ids, bool sets, SelectionMessage* geoMessage,
        SelectionSetMessage* setMessage);
    // Makes the vertex and marker changes of the message, recorded for any
    // well of a family (a well and the copies linked to it as their parent
    // well), apply alike to every member, in the part map and the message.
    void syncProjectionSelection(SelectionPartMessage* message);

    Model* m_p_owner;
    // Derived from the state on demand; emptied by every change.
    mutable std::map<int, std::unique_ptr<SelectionItemList>> m_itemLists;
    mutable std::set<GeoId> m_geoIds;
    mutable bool m_geoIdsStale = true;
    OrderMap m_sets;
    OrderMap m_cubes;
    OrderMap m_geos;
    PartMap m_parts;
    GeoId m_lastPartGeo;
    bool m_partMode = false;
    Part m_partType = PART_VERTEX;
    PickMode m_pickMode = PICK_NONE;
    Qt::ItemSelectionMode m_anyOrAll = Qt::ContainsItemShape;
    TypeFilter m_typeFilter = TYPE_ALL;
    bool m_forcePickToClosest = true;
    int m_highlightThickness = 2;
    bool m_highlightBoundaries = true;
    bool m_highlightFaces = false;
    bool m_highlightBBox = false;
    bool m_highlightFacesFilled = false;
};

} // namespace nquarex::model
