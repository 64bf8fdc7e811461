#include "docview/DocumentContextInformation.h"

#include "docview/Document.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/Model.h"
#include "model/inc/Section.h"
#include "model/inc/Selection.h"
#include "model/inc/Set.h"

namespace nquarex::docview {

Document& DocumentContextInformation::document() const
{
    NQUAREX_CHECK(m_document);
    return *m_document;
}

model::Model& DocumentContextInformation::model() const
{
    NQUAREX_CHECK(m_document);
    return static_cast<model::Model&>(m_document->model());
}

model::Selection& DocumentContextInformation::selection() const
{
    return *model().selection();
}

std::shared_ptr<model::Geo> DocumentContextInformation::find_geo(const model::GeoId& id) const
{
    return model().findGeo(id);
}

void DocumentContextInformation::add_set(const model::GeoId& id)
{
    const auto set = model().geosets().find(id);
    if (!set)
        return;
    if (set->isSectionSet())
        m_sections.insert(id);
    else if (set->isHorizonSet())
        m_horizons.insert(id);
}

void DocumentContextInformation::matchWorkList(const model::SelectionItemList& list)
{
    NQUAREX_CHECK(m_document);
    if (!m_document)
        return;
    m_list = list;
    m_empty = list.isEmpty();
    m_single = list.size() == 1;

    if (list.size() == 1) {
        m_sameType = true;
    } else if (list.isEmpty()) {
        m_sameType = false;
    } else {
        m_sameType = true;
        int wholeGeos = 0;
        bool haveKey = false;
        bool haveShapeKey = false;
        std::string key;
        std::string shapeKey;
        for (const model::SelectionItem& item : list) {
            const auto geo = find_geo(item.id);
            if (!geo)
                continue;
            if (item.part == model::Selection::PART_GEO)
                ++wholeGeos;
            if (haveKey && geo->key() != key) {
                m_sameType = false;
                break;
            }
            key = geo->key();
            haveKey = true;
            if (const auto shape = geo->shape()) {
                if (haveShapeKey && shape->key() != shapeKey) {
                    m_sameType = false;
                    break;
                }
                shapeKey = shape->key();
                haveShapeKey = true;
            }
        }
        if (wholeGeos == 1)
            m_single = true;
    }

    m_sections.clear();
    m_horizons.clear();
    if (list.isEmpty()) {
        for (const auto& [id, order] : selection().selectedSetsMap())
            add_set(id);
    } else {
        m_allInSections = true;
        for (const model::SelectionItem& item : list) {
            if (item.part == model::Selection::PART_GEO) {
                const auto geo = find_geo(item.id);
                if (!geo)
                    continue;
                if (const auto section = geo->section())
                    m_sections.insert(section->id());
                else
                    m_allInSections = false;
                if (const auto horizon = geo->horizon())
                    m_horizons.insert(horizon->id());
            } else if (item.part == model::Selection::PART_SET) {
                add_set(item.id);
            }
        }
    }
    m_singleSection = m_allInSections && m_sections.size() == 1;

    model::Model& mdl = model();
    m_numberOfSets = static_cast<int>(mdl.geosets().size());
    m_numberOfFaultSets = mdl.numberOfFaultSets();
    m_numberOfHorizonSets = mdl.numberOfHorizonSets();
    m_numberOfGeos = static_cast<int>(mdl.size());
}

bool DocumentContextInformation::typeSelected(model::Geo::GeoType type) const
{
    for (const model::SelectionItem& item : m_list) {
        const auto geo = m_document ? find_geo(item.id) : nullptr;
        if (geo && geo->geoType() == type)
            return true;
    }
    return false;
}

bool DocumentContextInformation::type3DSelected() const
{
    static const int kinds[] = {0, 1, 2, 5, 13, 15, 16, 24, 26, 27, 28, 29, 30};
    for (const model::SelectionItem& item : m_list) {
        const auto geo = m_document ? find_geo(item.id) : nullptr;
        if (!geo)
            continue;
        const int type = static_cast<int>(geo->geoType());
        if (std::find(std::begin(kinds), std::end(kinds), type) != std::end(kinds))
            return true;
    }
    return false;
}

} // namespace nquarex::docview
