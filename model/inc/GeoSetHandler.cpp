#include "model/inc/GeoSetHandler.h"

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/StratColumnContainer.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/SegyCube.h"
#include "model/inc/Set.h"
#include "model/inc/SetFactory.h"

#include <algorithm>
#include <iostream>
#include <set>

namespace nquarex::model {

GeoSetHandler::GeoSetHandler(Model* owner)
    : m_owner(owner)
{
    NQUAREX_CHECK(m_owner);
}

// Sets look their parent up in the store while they are destroyed: the
// store is emptied first and the sets are let go afterwards.
GeoSetHandler::~GeoSetHandler()
{
    SetMap released;
    released.swap(m_sets);
}

void GeoSetHandler::clear()
{
    SetMap released;
    released.swap(m_sets);
}

void GeoSetHandler::recordChange(const GeoId& id, int changeType, ModelMessage* message) const
{
    ModelMessage* own = nullptr;
    if (!message) {
        own = ModelMessage::instance();
        own->document_id(m_owner->id());
        message = own;
    }
    message->insert_set_change(id, ModelMessage::SetChangeType(changeType));
    if (own)
        housekeeping::Message::dispatch(own);
}

std::shared_ptr<Set> GeoSetHandler::find(const std::string& type, const std::string& name) const
{
    std::vector<GeoId> ids;
    find(type, ids);
    for (const GeoId& id : ids) {
        const auto it = m_sets.find(id);
        if (it != m_sets.end() && it->second && it->second->name() == name)
            return it->second;
    }
    return nullptr;
}

bool GeoSetHandler::find(
    const GeoId& geo, std::vector<std::shared_ptr<Set>>& sets, const std::string& type) const
{
    sets.clear();
    for (const auto& entry : m_sets) {
        if (entry.second && entry.second->isMember(geo) && entry.second->type() != type)
            sets.push_back(entry.second);
    }
    return !sets.empty();
}

bool GeoSetHandler::find(const GeoId& geo, std::vector<std::shared_ptr<Set>>& sets) const
{
    sets.clear();
    for (const auto& entry : m_sets) {
        if (entry.second && entry.second->isMember(geo))
            sets.push_back(entry.second);
    }
    return !sets.empty();
}

bool GeoSetHandler::find(const GeoId& geo, std::vector<GeoId>& sets) const
{
    sets.clear();
    for (const auto& entry : m_sets) {
        if (entry.second && entry.second->isMember(geo))
            sets.push_back(entry.first);
    }
    return !sets.empty();
}

bool GeoSetHandler::find(const std::string& type, std::vector<std::shared_ptr<Set>>& sets) const
{
    sets.clear();
    for (const auto& entry : m_sets) {
        if (entry.second && entry.second->type() == type)
            sets.push_back(entry.second);
    }
    return !sets.empty();
}

bool GeoSetHandler::find(const std::string& type, std::vector<GeoId>& sets) const
{
    sets.clear();
    for (const auto& entry : m_sets) {
        if (entry.second && entry.second->type() == type)
            sets.push_back(entry.first);
    }
    return !sets.empty();
}

std::shared_ptr<Set> GeoSetHandler::find(const GeoId& id) const
{
    if (!m_owner)
        return nullptr;
    const auto it = m_sets.find(id);
    return it == m_sets.end() ? nullptr : it->second;
}

std::shared_ptr<Set> GeoSetHandler::findByName(const std::string& name) const
{
    if (!m_owner)
        return nullptr;
    for (const auto& entry : m_sets) {
        if (entry.second && entry.second->name() == name)
            return entry.second;
    }
    return nullptr;
}

std::shared_ptr<Set> GeoSetHandler::findByTypeAndName(const std::string& type, const std::string& name) const
{
    return find(type, name);
}

void GeoSetHandler::eraseGeo(const GeoId& geo, ModelMessage* message)
{
    ModelMessage* own = nullptr;
    if (!message) {
        own = ModelMessage::instance();
        own->document_id(m_owner->id());
        message = own;
    }
    // Walk by identifier so that erasing an emptied surface set does not
    // disturb the walk.
    GeoId next = GeoId::null();
    bool first = true;
    for (;;) {
        const auto it = first ? m_sets.begin() : m_sets.upper_bound(next);
        first = false;
        if (it == m_sets.end())
            break;
        next = it->first;
        const std::shared_ptr<Set> set = it->second;
        if (!set)
            continue;
        set->erase(geo, message);
        if (set->type() == "Surface" && set->empty())
            erase(next, message);
    }
    if (own)
        housekeeping::Message::dispatch(own);
}

bool GeoSetHandler::exists(const std::string& name) const
{
    return std::any_of(m_sets.begin(), m_sets.end(),
        [&](const SetMap::value_type& entry) { return entry.second && entry.second->name() == name; });
}

bool GeoSetHandler::exists(const std::string& name, const std::string& type) const
{
    return std::any_of(m_sets.begin(), m_sets.end(), [&](const SetMap::value_type& entry) {
        return entry.second && entry.second->name() == name && entry.second->type() == type;
    });
}

bool GeoSetHandler::isHorizonName(const std::string& name) const
{
    if (!m_owner)
        return false;
    if (m_owner->isDefaultHorizonName(name))
        return true;
    const auto column = m_owner->getStratCol();
    std::uint64_t key = 0;
    return column && column->getHorizonId(name, key);
}

bool GeoSetHandler::canCreate(const std::string& name, const std::string& type) const
{
    if (exists(name))
        return false;
    if (type == Set::HORIZON_SET_TYPE)
        return true;
    return !isHorizonName(name);
}

bool GeoSetHandler::existsOrCanCreate(const std::string& name, const std::string& type) const
{
    if (exists(name, type))
        return true;
    if (type == Set::HORIZON_SET_TYPE)
        return true;
    return !isHorizonName(name);
}

bool GeoSetHandler::createUniqueName(const std::string& type, std::string& name) const
{
    std::string candidate = name;
    int n = 1;
    // One counter serves both clashes; the suffix always follows the given name.
    for (;;) {
        if (isHorizonName(candidate)) {
            if (type == Set::HORIZON_SET_TYPE && !findByName(candidate))
                break;
        } else if (!findByName(candidate)) {
            break;
        }
        candidate = name + "_" + std::to_string(n);
        ++n;
    }
    if (candidate == name)
        return false;
    name = candidate;
    return true;
}

std::shared_ptr<Set> GeoSetHandler::create(
    const std::string& name, const std::string& type, const GeoId& parent)
{
    std::string unique = name;
    createUniqueName(type, unique);
    std::shared_ptr<Set> set = SetFactory::create(type);
    NQUAREX_CHECK(m_owner);
    while (set->id().isNull() || m_sets.count(set->id()) != 0)
        set->setId(m_owner->createUniqueId());
    set->setOwner(m_owner);
    set->setName(unique);
    set->type(type);
    m_sets[set->id()] = set;

    if (parent.isNull()) {
        if (set->isSectionSet())
            m_owner->loadTopLevelSectionSet(set);
    } else if (auto parentSet = find(parent)) {
        set->setParentSet(parent);
        parentSet->addChildSet(set->id());
    }
    recordChange(
        set->id(), set->isGuideLineSet() ? ModelMessage::GuideLineSetAdded : ModelMessage::SetAdded, nullptr);
    return set;
}

std::shared_ptr<Set> GeoSetHandler::create(const GeoId& id, const std::string& name, const std::string& type)
{
    if (m_sets.count(id) != 0)
        return nullptr;
    std::string unique = name;
    createUniqueName(type, unique);
    std::shared_ptr<Set> set = SetFactory::create(type);
    set->setId(id);
    NQUAREX_CHECK(m_owner);
    // The owner first: a new set has no registry of its own, so its name
    // is stored once the model's registry has been given to it.
    set->setOwner(m_owner);
    set->setName(unique);
    set->type(type);
    NQUAREX_CHECK(m_sets.find(set->id()) == m_sets.end());
    m_sets[set->id()] = set;
    if (set->parentSetId().isNull() && set->isSectionSet())
        m_owner->loadTopLevelSectionSet(set);
    recordChange(
        set->id(), set->isGuideLineSet() ? ModelMessage::GuideLineSetAdded : ModelMessage::SetAdded, nullptr);
    return set;
}

bool GeoSetHandler::addSet(std::shared_ptr<Set> set, ModelMessage* message)
{
    if (!set || exists(set->name()))
        return false;
    if (set->id().isNull())
        set->setId(m_owner->createUniqueId());
    if (m_sets.count(set->id()) != 0)
        return false;
    m_sets[set->id()] = set;
    set->setOwner(m_owner);
    recordChange(
        set->id(), set->isGuideLineSet() ? ModelMessage::GuideLineSetAdded : ModelMessage::SetAdded, message);
    return true;
}

bool GeoSetHandler::addSegyCube(std::shared_ptr<SegyCube> cube, ModelMessage* message)
{
    if (!cube)
        return false;
    if (cube->id().isNull())
        cube->setId(m_owner->createUniqueId());
    std::string name = cube->name();
    if (createUniqueName(cube->SegyCube::type(), name))
        cube->setName(name);
    if (m_sets.count(cube->id()) != 0)
        return false;
    m_sets[cube->id()] = cube;
    cube->setOwner(m_owner);
    recordChange(cube->id(), ModelMessage::CubeAdded, message);
    return true;
}

bool GeoSetHandler::erase(const GeoId& id, ModelMessage* message)
{
    const auto it = m_sets.find(id);
    if (it == m_sets.end())
        return false;
    int kind = ModelMessage::SetErased;
    bool topLevelTakenOut = false;
    const std::shared_ptr<Set> set = it->second;
    if (set) {
        if (set->isSectionSet()) {
            kind = ModelMessage::SectionErased;
            if (set->parentSetId().isNull()) {
                topLevelTakenOut = m_owner->removeTopLevelSectionSet(set);
            } else if (auto parent = find(set->parentSetId())) {
                parent->removeChildSet(id);
                parent->resetChildrensIndexAttributes();
            }
        }
        if (set->isGuideLineSet())
            kind = ModelMessage::GuideLineSetErased;
    }
    m_sets.erase(it);
    recordChange(id, kind, message);
    if (topLevelTakenOut)
        m_owner->resetTopLevelSectionSetsIndexAttribute();
    return true;
}

bool GeoSetHandler::erase(std::shared_ptr<Set> set, ModelMessage* message)
{
    return set && erase(set->id(), message);
}

std::vector<std::shared_ptr<Set>> GeoSetHandler::commonSets(const std::vector<GeoId>& geos) const
{
    std::vector<std::shared_ptr<Set>> result;
    bool first = true;
    for (const GeoId& geo : geos) {
        std::vector<std::shared_ptr<Set>> sets;
        find(geo, sets);
        if (first) {
            result = sets;
            first = false;
            continue;
        }
        std::vector<std::shared_ptr<Set>> kept;
        for (const auto& set : result) {
            if (std::find(sets.begin(), sets.end(), set) != sets.end())
                kept.push_back(set);
        }
        result.swap(kept);
    }
    return result;
}

std::vector<std::shared_ptr<Set>> GeoSetHandler::commonSets(const GeoId& geo) const
{
    std::vector<std::shared_ptr<Set>> sets;
    find(geo, sets);
    return sets;
}

GeoId GeoSetHandler::maxIdInUse() const
{
    return m_sets.empty() ? GeoId::null() : m_sets.rbegin()->first;
}

bool GeoSetHandler::typeList(QSet<QString>& types) const
{
    types.clear();
    for (const auto& entry : m_sets) {
        if (entry.second)
            types.insert(QString::fromStdString(entry.second->type()));
    }
    return !types.isEmpty();
}

void GeoSetHandler::setChildParentAttributes()
{
    for (const auto& entry : m_sets) {
        if (entry.second)
            entry.second->clearAttributeParentId();
    }
    for (const auto& entry : m_sets) {
        if (!entry.second)
            continue;
        const std::vector<GeoId> children = entry.second->childSetIds();
        for (const GeoId& child : children) {
            const auto it = m_sets.find(child);
            if (it != m_sets.end() && it->second)
                it->second->setAttributeParentId(entry.first);
        }
    }
}

bool GeoSetHandler::verifySectionSetIds()
{
    std::set<GeoId> seen;
    for (const auto& entry : m_sets) {
        const std::shared_ptr<Set>& parent = entry.second;
        if (!parent)
            continue;
        parent->resetSectionSetChildIndexAttribute();
        std::vector<GeoId> children = parent->childSetIds();

        // Pass A: a child listed under several parents stays with the first.
        for (std::size_t i = children.size(); i-- > 0;) {
            const GeoId child = children[i];
            if (seen.count(child)) {
                std::cerr << "Child section Set has multiple parents " << child.getId() << std::endl;
                parent->removeChildSet(child);
                children.erase(children.begin() + std::ptrdiff_t(i));
            } else {
                seen.insert(child);
            }
        }

        // Pass B: children that do not exist go; positions are collected.
        std::set<int> positions;
        int maximum = 0;
        for (std::size_t i = children.size(); i-- > 0;) {
            const GeoId child = children[i];
            const auto childSet = find(child);
            if (!childSet) {
                std::cerr << "Non Existent Child section Set " << child.getId() << std::endl;
                parent->removeChildSet(child);
                children.erase(children.begin() + std::ptrdiff_t(i));
                continue;
            }
            int k = 0;
            if (childSet->getChildIndexOrder(k)) {
                positions.insert(k);
                maximum = std::max(maximum, k);
                if (childSet->parentSetId() != parent->id()) {
                    std::cerr << "Child section Set with incorrect parent id " << child.getId() << std::endl;
                    childSet->setParentSet(parent->id());
                }
            }
        }

        const std::size_t n = children.size();
        if (positions.size() == n && std::size_t(maximum) + 1 == n)
            continue;
        for (std::size_t i = 0; i < n; ++i) {
            if (auto childSet = find(children[i])) {
                childSet->setChildIndexOrder(int(i));
                childSet->setParentSet(parent->id());
            }
        }
    }
    return true;
}

bool GeoSetHandler::verifyTopLevelSectionSetIds()
{
    for (const auto& entry : m_sets) {
        const std::shared_ptr<Set>& set = entry.second;
        if (!set || !set->isSectionSet() || set->parentSetId().isNull())
            continue;
        const auto parent = find(set->parentSetId());
        if (!parent) {
            std::cerr << "Parent section does not exist, parent = " << set->parentSetId().getId()
                      << "child = " << entry.first.getId() << std::endl;
        } else {
            const auto& children = parent->childSetIds();
            if (std::find(children.begin(), children.end(), entry.first) == children.end()) {
                std::cerr << "Parent section does not know child exists, parent = "
                          << set->parentSetId().getId() << "child = " << entry.first.getId() << std::endl;
            }
        }
    }

    std::vector<std::shared_ptr<Set>> topLevel;
    std::set<int> positions;
    int maximum = 0;
    for (const auto& entry : m_sets) {
        const std::shared_ptr<Set>& set = entry.second;
        if (!set || !set->isSectionSet() || !set->parentSetId().isNull())
            continue;
        topLevel.push_back(set);
        int k = 0;
        if (set->getChildIndexOrder(k)) {
            positions.insert(k);
            maximum = std::max(maximum, k);
        }
    }
    if (!topLevel.empty()
        && (positions.size() != topLevel.size() || std::size_t(maximum) + 1 != topLevel.size())) {
        for (std::size_t i = 0; i < topLevel.size(); ++i)
            topLevel[i]->setChildIndexOrder(int(i));
    }
    return true;
}

void GeoSetHandler::printSectionSetData() const
{
    for (const auto& entry : m_sets) {
        if (entry.second)
            entry.second->printSectionSetData();
    }
}

} // namespace nquarex::model
