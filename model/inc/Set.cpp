#include "model/inc/Set.h"

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>

namespace nquarex::model {

const std::string Set::BRANCH_LINE_SET_TYPE = "Branch Line";
const std::string Set::CUTOFF_LINE_SET_TYPE = "Cut-Off Line";
const std::string Set::EXTERNAL_CONNECTION_SET_TYPE = "External Connection";
const std::string Set::FAULT_BLOCK_SET_TYPE = "FaultBlock";
const std::string Set::FAULT_SET_TYPE = "Fault";
const std::string Set::GUIDELINE_SET_TYPE = "GuideLine";
const std::string Set::HORIZON_SET_TYPE = "Horizon";
const std::string Set::SECTION_SET_TYPE = "Section";
const std::string Set::USER_DEFINED_SET_TYPE = "User Defined Set";

Set::Set()
    : Set(static_cast<AttributeRegistry*>(nullptr))
{
}

Set::Set(AttributeRegistry* registry)
    : ModelEntity(registry)
    , m_type("Set")
{
}

Set::Set(const Set& other)
    : ModelEntity(other)
    , m_members(other.m_members)
    , m_type(other.m_type)
{
}

Set& Set::operator=(const Set& other)
{
    if (this != &other) {
        ModelEntity::operator=(other);
        m_members = other.m_members;
        m_type = other.m_type;
        m_boundingBox = other.m_boundingBox;
        m_useCachedBoundingBox = other.m_useCachedBoundingBox;
        m_parentSetId = other.m_parentSetId;
        m_childSetIds = other.m_childSetIds;
    }
    return *this;
}

Set::~Set()
{
    // The parent may be gone already when the whole store is torn down.
    if (isOwnerValid() && !m_parentSetId.isNull()) {
        if (auto parent = parentSet())
            parent->removeChildSet(id());
    }
}

void Set::processMessage(ModelMessage* message, int changeType)
{
    if (!isOwnerValid())
        return;
    ModelMessage* own = nullptr;
    if (!message) {
        own = ModelMessage::instance();
        own->document_id(owner().id());
        message = own;
    }
    if (isSectionSet() && changeType == ModelMessage::SetChanged)
        changeType = ModelMessage::SectionChanged;
    else if (isGuideLineSet() && changeType == ModelMessage::SetChanged)
        changeType = ModelMessage::GuideLineSetChanged;
    message->insert_set_change(id(), ModelMessage::SetChangeType(changeType));
    if (own)
        housekeeping::Message::dispatch(own);
}

std::pair<Set::const_iterator, bool> Set::insert(const GeoId& member, ModelMessage* message)
{
    const auto result = m_members.insert(member);
    if (result.second)
        processMessage(message, ModelMessage::SetChanged);
    return {result.first, true};
}

void Set::erase(const GeoId& member, ModelMessage* message)
{
    if (m_members.erase(member) != 0)
        processMessage(message, ModelMessage::SetChanged);
}

void Set::erase(const_iterator position, ModelMessage* message)
{
    m_members.erase(position);
    processMessage(message, ModelMessage::SetChanged);
}

void Set::clear(ModelMessage* message)
{
    m_members.clear();
    processMessage(message, ModelMessage::SetChanged);
}

void Set::setMembers(const std::set<GeoId>& ids, ModelMessage* message)
{
    if (&ids != &m_members)
        m_members = ids;
    processMessage(message, ModelMessage::SetChanged);
}

bool Set::averageZ(double& z) const
{
    double sum = 0.0;
    int count = 0;
    for (const auto& geo : getGeos()) {
        double value = 0.0;
        if (geo->shape() && geo->shape()->averageZ(value)) {
            sum += value;
            ++count;
        }
    }
    if (count == 0)
        return false;
    z = sum / count;
    return true;
}

// Members and children are looked up through the owner; a set without one
// reports the missing owner once it has something to look up and finds
// nothing.
bool Set::ownerForLookup(bool anythingToFind) const
{
    if (!anythingToFind)
        return false;
    if (!isOwnerValid()) {
        NQUAREX_CHECK_TEXT(false, "m_owner");
        return false;
    }
    return true;
}

std::vector<std::shared_ptr<Geo>> Set::getGeos()
{
    std::vector<std::shared_ptr<Geo>> geos;
    if (!ownerForLookup(!m_members.empty()))
        return geos;
    for (const GeoId& member : m_members) {
        if (auto geo = owner().findGeo(member))
            geos.push_back(geo);
    }
    return geos;
}

std::vector<std::shared_ptr<const Geo>> Set::getGeos() const
{
    std::vector<std::shared_ptr<const Geo>> geos;
    if (!ownerForLookup(!m_members.empty()))
        return geos;
    for (const GeoId& member : m_members) {
        if (auto geo = owner().findGeo(member))
            geos.push_back(geo);
    }
    return geos;
}

const BoundingBox<double>& Set::bounding_box() const
{
    if (!m_useCachedBoundingBox) {
        m_boundingBox = BoundingBox<double>();
        for (const auto& geo : getGeos()) {
            const BoundingBox<double>& box = geo->bounding_box();
            if (box.valid())
                m_boundingBox.expandBy(box);
        }
    }
    return m_boundingBox;
}

void Set::setUseCachedBoundingBox(bool use) const
{
    if (!m_useCachedBoundingBox && use) {
        bounding_box();
        m_useCachedBoundingBox = true;
    } else {
        m_useCachedBoundingBox = false;
    }
}

bool Set::areAllMembersInModel() const
{
    if (!isOwnerValid())
        return false;
    const Model& model = owner();
    return std::all_of(m_members.begin(), m_members.end(),
        [&model](const GeoId& member) { return model.find(member) != model.end(); });
}

std::shared_ptr<Geo> Set::findMemberGeo(const GeoId& member) const
{
    if (!isMember(member))
        return nullptr;
    if (!ownerForLookup(true))
        return nullptr;
    return owner().findGeo(member);
}

std::set<GeoId> Set::differenceSet(const std::set<GeoId>& ids) const
{
    std::set<GeoId> result;
    std::set_difference(m_members.begin(), m_members.end(), ids.begin(), ids.end(),
        std::inserter(result, result.end()));
    return result;
}

std::set<GeoId> Set::intersectionSet(const std::set<GeoId>& ids) const
{
    std::set<GeoId> result;
    std::set_intersection(m_members.begin(), m_members.end(), ids.begin(), ids.end(),
        std::inserter(result, result.end()));
    return result;
}

std::set<GeoId> Set::unionSet(const std::set<GeoId>& ids, bool* changed) const
{
    if (changed)
        *changed = false;
    std::set<GeoId> result = m_members;
    for (const GeoId& id : ids) {
        if (result.insert(id).second && changed)
            *changed = true;
    }
    return result;
}

GeoSetHandler& Set::handler()
{
    return owner().geosets();
}

const GeoSetHandler& Set::handler() const
{
    return owner().geosets();
}

std::shared_ptr<Set> Set::parentSet() const
{
    if (m_parentSetId.isNull() || !isOwnerValid())
        return nullptr;
    return handler().find(m_parentSetId);
}

void Set::setParentSet(const GeoId& parent)
{
    m_parentSetId = parent;
    if (!parent.isNull())
        set_object_attribute(AttributeName::PARENT_GEO_ID, parent);
    else
        removeAttribute(AttributeName::PARENT_GEO_ID);
}

std::vector<std::shared_ptr<Set>> Set::childSets() const
{
    std::vector<std::shared_ptr<Set>> children;
    if (!ownerForLookup(!m_childSetIds.empty()))
        return children;
    for (const GeoId& child : m_childSetIds) {
        auto set = handler().find(child);
        if (set && set->parentSetId() == id())
            children.push_back(set);
    }
    return children;
}

int Set::addChildSet(const GeoId& child)
{
    m_childSetIds.push_back(child);
    return int(m_childSetIds.size()) - 1;
}

int Set::insertChildSet(const GeoId& child, const GeoId& before)
{
    const auto it = std::find(m_childSetIds.begin(), m_childSetIds.end(), before);
    if (it == m_childSetIds.end())
        return -1;
    const int index = int(it - m_childSetIds.begin());
    m_childSetIds.insert(it, child);
    return index;
}

void Set::removeChildSet(const GeoId& child)
{
    const auto it = std::find(m_childSetIds.begin(), m_childSetIds.end(), child);
    if (it != m_childSetIds.end())
        m_childSetIds.erase(it);
    if (m_childSetIds.empty())
        removeAttribute(AttributeName::SECTION_SET_CHILD_LIST);
}

bool Set::swapChildSets(const GeoId& a, const GeoId& b)
{
    const auto ia = std::find(m_childSetIds.begin(), m_childSetIds.end(), a);
    const auto ib = std::find(m_childSetIds.begin(), m_childSetIds.end(), b);
    if (ia == m_childSetIds.end() || ib == m_childSetIds.end())
        return false;
    std::iter_swap(ia, ib);
    return true;
}

namespace {

int positionValue(const Set& set)
{
    int index = -1;
    if (!set.getChildIndexOrder(index))
        return -1;
    return index;
}

} // namespace

bool Set::sortChildSetsByAttribute()
{
    std::vector<std::shared_ptr<Set>> children = childSets();
    if (children.size() < 2)
        return false;
    std::sort(
        children.begin(), children.end(), [](const std::shared_ptr<Set>& a, const std::shared_ptr<Set>& b) {
            return positionValue(*a) < positionValue(*b);
        });
    m_childSetIds.clear();
    for (const auto& child : children)
        m_childSetIds.push_back(child->id());
    return true;
}

void Set::setAttributeParentId(const GeoId& parent)
{
    if (isSectionSet())
        set_object_attribute(AttributeName::PARENT_GEO_ID, parent);
}

bool Set::getAttributeParentId(GeoId& parent) const
{
    return object_attribute(AttributeName::PARENT_GEO_ID, parent);
}

void Set::clearAttributeParentId()
{
    removeAttribute(AttributeName::PARENT_GEO_ID);
}

void Set::setChildIndexOrder(int index)
{
    if (isSectionSet())
        set_object_attribute(AttributeName::SECTION_SET_CHILD_LIST_INDEX, index);
}

bool Set::getChildIndexOrder(int& index) const
{
    return object_attribute(AttributeName::SECTION_SET_CHILD_LIST_INDEX, index);
}

bool Set::hasChildIndexOrder() const
{
    int index = 0;
    return getChildIndexOrder(index);
}

void Set::setChildListAttribute()
{
    if (m_childSetIds.empty())
        return;
    std::string text;
    for (const GeoId& child : m_childSetIds) {
        if (!text.empty())
            text += ',';
        text += child.getString();
    }
    set_object_attribute(AttributeName::SECTION_SET_CHILD_LIST, text);
}

bool Set::getChildSectionsIds(std::vector<int>& ids) const
{
    std::string text;
    object_attribute(AttributeName::SECTION_SET_CHILD_LIST, text);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string piece
            = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        ids.push_back(std::atoi(piece.c_str()));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return !ids.empty();
}

void Set::resetSectionSetChildIndexAttribute()
{
    const GeoSetHandler* store = isOwnerValid() ? &handler() : nullptr;
    if (!store)
        NQUAREX_CHECK_TEXT(false, "m_owner");
    if (!isSectionSet())
        return;
    std::vector<int> listed;
    getChildSectionsIds(listed);
    if (store) {
        for (std::size_t i = 0; i < listed.size(); ++i) {
            for (auto it = store->begin(); it != store->end(); ++it) {
                if (it->first.getId() != std::uint64_t(std::int64_t(listed[i])) || !it->second)
                    continue;
                if (it->second->isSectionSet())
                    it->second->setChildIndexOrder(int(i));
                it->second->resetSectionSetChildIndexAttribute();
            }
        }
    }
    removeAttribute(AttributeName::SECTION_SET_CHILD_LIST);
}

void Set::resetChildrensIndexAttributes()
{
    if (!isOwnerValid()) {
        NQUAREX_CHECK_TEXT(false, "m_owner");
        return;
    }
    if (!isSectionSet())
        return;
    const std::vector<GeoId> children = m_childSetIds;
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto child = handler().find(children[i]);
        if (child && child->isSectionSet())
            child->setChildIndexOrder(int(i));
    }
}

void Set::printSectionSetData() const
{
    if (!isSectionSet())
        return;
    std::cerr << "Section Id " << id().getId();
    if (!m_childSetIds.empty()) {
        std::cerr << "\t"
                  << " Child Ids ";
        for (const GeoId& child : m_childSetIds)
            std::cerr << " " << child.getId();
    }
    std::cerr << std::endl;
    int index = 0;
    if (getChildIndexOrder(index))
        std::cerr << "Child Index Order " << index << std::endl;
}

void Set::removeAttribute(const std::string& name)
{
    if (!attributes())
        return;
    const int index = attributes()->property_to_index(name);
    if (index != -1 && attributes()->object_attribute_defined(index))
        attributes()->remove_object_attribute(index);
}

} // namespace nquarex::model
