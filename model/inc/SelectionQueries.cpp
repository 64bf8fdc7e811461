// The read side of the selection: membership, item lists and their caches,
// and the object-type filter of picking.
#include "model/inc/Selection.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoLabel.h"
#include "model/geo/geo_shapes/GeoPin.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoPost.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/SelectionItem.h"
#include "model/inc/SelectionItemList.h"
#include "model/inc/Set.h"

#include <algorithm>
#include <limits>

namespace nquarex::model {

namespace {

using namespace geo::geo_shapes;

// The parts that carry keys (the value 4 included), as selection kinds ask.
constexpr int kPartMask = 2 | 4 | 8 | 16 | 64;

const QSet<std::uint64_t>& noKeys()
{
    static const QSet<std::uint64_t> none;
    return none;
}

std::string typeKey(const Geo& geo)
{
    return geo.shape() ? geo.shape()->key() : geo.key();
}

template<class Shape>
bool isKind(const std::string& key, const char* literal)
{
    return key == literal || key == AbstractGeoShape::keyOf<Shape>();
}

bool hasHorizon(const Geo& geo)
{
    const auto handler = geo.attributes();
    if (!handler)
        return false;
    const int index = handler->registry().property_index(AttributeName::HORIZON);
    return index != -1 && handler->object_attribute_defined(index) && handler->object_attribute_ptr(index);
}

} // namespace

Selection::part_iterator Selection::part_begin(const GeoId& id, Part part) const
{
    const auto it = m_parts.find({id, part});
    NQUAREX_CHECK_TEXT(it != m_parts.end(), "it != m_selected_parts.end()");
    return it == m_parts.end() ? noKeys().begin() : it->second.begin();
}

Selection::part_iterator Selection::part_end(const GeoId& id, Part part) const
{
    const auto it = m_parts.find({id, part});
    NQUAREX_CHECK_TEXT(it != m_parts.end(), "it != m_selected_parts.end()");
    return it == m_parts.end() ? noKeys().end() : it->second.end();
}

SelectionItem Selection::part_item(parts_iterator it) const
{
    SelectionItem item;
    item.id = it->first.first;
    item.part = Part(it->first.second);
    item.keys = it->second;
    if (item.id != GeoId::null())
        if (const std::shared_ptr<Geo> geo = m_p_owner->findGeo(item.id)) {
            const SelectionItem whole(geo);
            item.shape(whole.shape());
            item.model(whole.model());
        }
    return item;
}

QSet<std::uint64_t> Selection::part_keys(const GeoId& id, Part part) const
{
    const auto it = m_parts.find({id, part});
    return it == m_parts.end() ? QSet<std::uint64_t>() : it->second;
}

std::size_t Selection::size(const GeoId& id, Part part) const
{
    const auto it = m_parts.find({id, part});
    return it == m_parts.end() ? 0 : static_cast<std::size_t>(it->second.size());
}

bool Selection::empty(const GeoId& id, Part part) const
{
    return size(id, part) == 0;
}

bool Selection::selected(const GeoId& id, Part part) const
{
    return m_parts.count({id, part}) != 0;
}

bool Selection::selected(const GeoId& id, Part part, std::uint64_t key) const
{
    const auto it = m_parts.find({id, part});
    return it != m_parts.end() && it->second.contains(key);
}

bool Selection::selected(Part part) const
{
    return std::any_of(
        m_parts.begin(), m_parts.end(), [part](const auto& entry) { return entry.first.second == part; });
}

std::vector<GeoId> Selection::selected_sets() const
{
    std::vector<GeoId> ids;
    for (const auto& entry : m_sets)
        ids.push_back(entry.first);
    return ids;
}

bool Selection::selected(const std::string& key, bool mixed) const
{
    bool matched = false;
    bool unmatched = false;
    for (const auto& entry : m_geos) {
        const std::shared_ptr<Geo> geo = m_p_owner->findGeo(entry.first);
        if (!geo)
            continue;
        const bool match = geo->key() == key || (geo->shape() && geo->shape()->key() == key);
        if (match && !mixed)
            return true;
        (match ? matched : unmatched) = true;
    }
    return mixed && matched && unmatched;
}

std::shared_ptr<Geo> Selection::first() const
{
    const auto it = std::min_element(m_geos.begin(), m_geos.end(),
        [](const auto& a, const auto& b) { return a.second < b.second; });
    return it == m_geos.end() ? nullptr : m_p_owner->findGeo(it->first);
}

const SelectionItemList& Selection::selection(int kind) const
{
    std::unique_ptr<SelectionItemList>& cached = m_itemLists[kind];
    if (cached)
        return *cached;
    cached = std::make_unique<SelectionItemList>();
    SelectionItemList& list = *cached;
    if (kind & PART_GEO) {
        for (const auto& [id, order] : m_geos) {
            const std::shared_ptr<Geo> geo = m_p_owner->findGeo(id);
            if (!geo)
                continue;
            SelectionItem item(geo);
            item.order = static_cast<std::int32_t>(order & 0xffffffffu);
            list.append(item);
        }
        list.sortInSelectionOrder();
    }
    if (kind & kPartMask) {
        for (auto it = m_parts.begin(); it != m_parts.end(); ++it) {
            if ((it->first.second & kind) == 0 || !m_p_owner->findGeo(it->first.first))
                continue;
            list.append(part_item(it));
        }
    }
    if (kind & PART_SET) {
        const auto appendHeld = [&list](const OrderMap& map, const GeoSetHandler& handler) {
            for (const auto& entry : map) {
                if (!handler.find(entry.first))
                    continue;
                SelectionItem item;
                item.id = entry.first;
                item.part = PART_SET;
                list.append(item);
            }
        };
        appendHeld(m_sets, m_p_owner->geosets());
        appendHeld(m_cubes, m_p_owner->seismic_cubes());
    }
    return list;
}

const std::set<GeoId>& Selection::selectionGeosId() const
{
    if (!m_geoIdsStale)
        return m_geoIds;
    m_geoIds.clear();
    for (const SelectionItem& item : selection(PART_GEO | PART_VERTEX | PART_FACE))
        m_geoIds.insert(item.id);
    if (m_geoIds.empty()) {
        for (const auto& entry : m_sets)
            if (const std::shared_ptr<Set> set = m_p_owner->geosets().find(entry.first))
                for (const GeoId& member : *set)
                    m_geoIds.insert(member);
    }
    m_geoIdsStale = false;
    return m_geoIds;
}

std::vector<std::shared_ptr<Geo>> Selection::getFilteredSelection(const QSet<MultipleTypeFilter>& filters) const
{
    // The lowest value given decides: it leaves out its kind and all above.
    int lowest = std::numeric_limits<int>::max();
    for (const MultipleTypeFilter filter : filters)
        if (filter >= EXCLUDE_HORIZON_ATTRIBUTE && filter <= EXCLUDE_TRACE_LINES)
            lowest = std::min(lowest, int(filter));
    std::vector<std::shared_ptr<Geo>> geos;
    for (const auto& entry : m_geos) {
        const std::shared_ptr<Geo> geo = m_p_owner->findGeo(entry.first);
        if (!geo)
            continue;
        const bool excluded = (lowest <= EXCLUDE_HORIZON_ATTRIBUTE && hasHorizon(*geo))
            || (lowest <= EXCLUDE_FAULTS && geo->isFault()) || (lowest <= EXCLUDE_POLYGONS && geo->isPolygon())
            || (lowest <= EXCLUDE_WELLS && geo->isWell()) || (lowest <= EXCLUDE_PINS && geo->isPin())
            || (lowest <= EXCLUDE_POSTS && geo->isPost()) || (lowest <= EXCLUDE_TRACE_LINES && geo->isTraceLine());
        if (!excluded)
            geos.push_back(geo);
    }
    return geos;
}

bool Selection::canObjectTypeBePicked(int type, const std::shared_ptr<const Geo>& geo, bool partAware) const
{
    if (!geo)
        return true;
    const std::string key = typeKey(*geo);
    if (partAware && m_partMode)
        return true;
    if (static_cast<unsigned>(type) > TYPE_LABEL)
        return false;
    switch (TypeFilter(type)) {
    case TYPE_ALL:
    case TYPE_ANY:
        return true;
    case TYPE_TRIANGULATED_SURFACE:
        return isKind<GeoTriangleMesh>(key, "MeshSurface");
    case TYPE_GRID:
        return isKind<GeoGrid>(key, "Grid2");
    case TYPE_LINE:
        return isKind<GeoPolylineCollection>(key, "Polyline");
    case TYPE_WELL:
        return isKind<GeoWell>(key, "Well");
    case TYPE_POST:
        return isKind<GeoPost>(key, "Post");
    case TYPE_PIN:
        return isKind<GeoPin>(key, "Pin");
    case TYPE_POLYGON:
        return isKind<GeoPolygon>(key, "Polygon");
    case TYPE_POINT_CLOUD:
        return geo->isVertexCloud() && !geo->isDipDataVertexCloud() && !geo->isFoldStructureVertexCloud()
            && !geo->isFaultStructureVertexCloud() && !geo->isLineationVertexCloud();
    case TYPE_DIP_DATA:
        return geo->isDipDataVertexCloud();
    case TYPE_FOLD_DATA:
        return geo->isFoldStructureVertexCloud();
    case TYPE_FAULT_DATA:
        return geo->isFaultStructureVertexCloud();
    case TYPE_LINEATION:
        return geo->isLineationVertexCloud();
    case TYPE_TETRA_VOLUME:
        return isKind<GeoTetraVolume>(key, "TetraVolume");
    case TYPE_CORNER_POINT_VOLUME:
        return key == "CornerPtVolume";
    case TYPE_LABEL:
        return isKind<GeoLabel>(key, "Label");
    case TYPE_NONE_4:
    case TYPE_NONE_5:
        return false;
    }
    return false;
}

QList<QPair<QString, Selection::TypeFilter>> Selection::objectFilterList()
{
    QList<QPair<QString, TypeFilter>> list {
        {QStringLiteral("Select All"), TYPE_ALL},
        {QStringLiteral("Select Only Point Clouds"), TYPE_POINT_CLOUD},
        {QStringLiteral("Select Only Dip Data"), TYPE_DIP_DATA},
        {QStringLiteral("Select Only Lineation"), TYPE_LINEATION},
        {QStringLiteral("Select Only Lines"), TYPE_LINE},
        {QStringLiteral("Select Only Polygons"), TYPE_POLYGON},
        {QStringLiteral("Select Only Wells"), TYPE_WELL},
        {QStringLiteral("Select Only Posts"), TYPE_POST},
        {QStringLiteral("Select Only Pins"), TYPE_PIN},
    };
    if (rkBase::rkProductInfo::const_instance().product_name() != "FieldQuarex") {
        list.append({QStringLiteral("Select Only Mesh Surfaces"), TYPE_TRIANGULATED_SURFACE});
        list.append({QStringLiteral("Select Only Grids"), TYPE_GRID});
        list.append({QStringLiteral("Select Only TetraVolumes"), TYPE_TETRA_VOLUME});
    }
    return list;
}

QIcon Selection::getIconFromType(TypeFilter type)
{
    const char* path = nullptr;
    switch (type) {
    case TYPE_ALL:
        path = ":/rkBaseQt/Resources/cursor.png";
        break;
    case TYPE_TRIANGULATED_SURFACE:
        path = ":/model/Resources/icon_mesh.png";
        break;
    case TYPE_GRID:
        path = ":/model/Resources/icon_grid.png";
        break;
    case TYPE_LINE:
        path = ":/model/Resources/icon_line.png";
        break;
    case TYPE_WELL:
        path = ":/model/Resources/icon_well.png";
        break;
    case TYPE_POST:
        path = ":/model/Resources/icon_post2.png";
        break;
    case TYPE_PIN:
        path = ":/model/Resources/icon_pin.png";
        break;
    case TYPE_POLYGON:
        path = ":/model/Resources/icon_polygon.png";
        break;
    case TYPE_POINT_CLOUD:
        path = ":/model/Resources/icon_points_plain.png";
        break;
    case TYPE_DIP_DATA:
    case TYPE_FOLD_DATA:
    case TYPE_FAULT_DATA:
        path = ":/model/Resources/icon_points_dip.png";
        break;
    case TYPE_LINEATION:
        path = ":/model/Resources/icon_points_line.png";
        break;
    case TYPE_TETRA_VOLUME:
        path = ":/model/Resources/icon_tetravolume.png";
        break;
    default:
        break;
    }
    return path ? QIcon(QString::fromLatin1(path)) : QIcon();
}

} // namespace nquarex::model
