#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/GeoId.h"
#include "model/inc/ModelEntity.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nquarex::model {

class Geo;
class GeoSetHandler;
class ModelMessage;

// A named, typed group of geos of one model: horizons, faults, sections,
// guide lines and user sets. A set holds the identifiers of its members, not
// the geos, which stay in the model's geo map. Sets form trees through a
// parent id and an ordered list of child ids; for section sets the order is
// also kept in hidden object attributes so that it survives saving:
// "$parentGeoId" (the parent), "$SectionSetChildListIdx" (the position among
// the siblings) and the older "$SectionSetChildList" (the child ids).
//
// Every change of the members is recorded in a model message: in the one
// passed in, or, with none, in a message of the set's own that is
// dispatched at once. A set without owner announces nothing.
class Set : public ModelEntity
{
public:
    using const_iterator = std::set<GeoId>::const_iterator;

    static const std::string BRANCH_LINE_SET_TYPE;
    static const std::string CUTOFF_LINE_SET_TYPE;
    static const std::string EXTERNAL_CONNECTION_SET_TYPE;
    static const std::string FAULT_BLOCK_SET_TYPE;
    static const std::string FAULT_SET_TYPE;
    static const std::string GUIDELINE_SET_TYPE;
    static const std::string HORIZON_SET_TYPE;
    static const std::string SECTION_SET_TYPE;
    static const std::string USER_DEFINED_SET_TYPE;

    explicit Set(AttributeRegistry* registry);
    Set();
    Set& operator=(const Set& other);
    // Takes the set out of its parent's child list.
    ~Set() override;

    // The type name.
    const std::string& key() const override { return m_type; }
    bool inTime() const override { return false; }
    bool empty() const override { return m_members.empty(); }
    using ModelEntity::clear;

    const std::string& type() const { return m_type; }
    // Replaces the type name; announces nothing.
    virtual void type(const std::string& type) { m_type = type; }
    // Adds a member; an id that is a member already is announced no more.
    virtual std::pair<const_iterator, bool> insert(const GeoId& id, ModelMessage* message);
    // Removes a member; an id that is none changes nothing.
    virtual void erase(const GeoId& id, ModelMessage* message);
    virtual void erase(const_iterator position, ModelMessage* message);
    // Removes every member and announces it, also for an empty set.
    virtual void clear(ModelMessage* message);
    virtual void setMembers(const std::set<GeoId>& ids, ModelMessage* message);
    // The mean height of the member shapes; false when none tells one.
    virtual bool averageZ(double& z) const;
    // False; sections answer true.
    virtual bool isSectionSet() const { return false; }

    const std::set<GeoId>& getMembers() const { return m_members; }
    const_iterator begin() const { return m_members.begin(); }
    const_iterator end() const { return m_members.end(); }
    const_iterator find(const GeoId& id) const { return m_members.find(id); }
    bool isMember(const GeoId& id) const { return m_members.count(id) != 0; }
    std::size_t size() const { return m_members.size(); }
    // The member geos that the owner holds, in id order.
    std::vector<std::shared_ptr<Geo>> getGeos();
    std::vector<std::shared_ptr<const Geo>> getGeos() const;
    // The box of the member geos; recomputed unless the cache is in use.
    const BoundingBox<double>& bounding_box() const;
    // Switching the cache on computes the box once; any other call, a
    // second switch-on included, switches it off.
    void setUseCachedBoundingBox(bool use) const;
    bool usingCachedBoundingBox() const { return m_useCachedBoundingBox; }
    // The owner's geo of a member id; empty for an id that is no member.
    std::shared_ptr<Geo> findMemberGeo(const GeoId& id) const;
    // False without owner; otherwise whether the owner holds every member.
    bool areAllMembersInModel() const;

    std::set<GeoId> differenceSet(const std::set<GeoId>& ids) const;
    std::set<GeoId> intersectionSet(const std::set<GeoId>& ids) const;
    // The members with the ids; changed, when given, tells whether an id
    // was not a member.
    std::set<GeoId> unionSet(const std::set<GeoId>& ids, bool* changed = nullptr) const;
    std::set<GeoId> differenceSet(const Set& other) const { return differenceSet(other.m_members); }
    std::set<GeoId> intersectionSet(const Set& other) const { return intersectionSet(other.m_members); }
    std::set<GeoId> unionSet(const Set& other) const { return unionSet(other.m_members); }

    bool isBranchLineSet() const { return m_type == BRANCH_LINE_SET_TYPE; }
    bool isCutOffLineSet() const { return m_type == CUTOFF_LINE_SET_TYPE; }
    bool isExternalConnectionSet() const { return m_type == EXTERNAL_CONNECTION_SET_TYPE; }
    bool isFaultBlockSet() const { return m_type == FAULT_BLOCK_SET_TYPE; }
    bool isFaultSet() const { return m_type == FAULT_SET_TYPE; }
    bool isGuideLineSet() const { return m_type == GUIDELINE_SET_TYPE; }
    bool isHorizonSet() const { return m_type == HORIZON_SET_TYPE; }
    bool isUserDefinedSet() const { return m_type == USER_DEFINED_SET_TYPE; }

    // The tree of sets.
    GeoSetHandler& handler();
    const GeoSetHandler& handler() const;
    const GeoId& parentSetId() const { return m_parentSetId; }
    std::shared_ptr<Set> parentSet() const;
    // Stores the parent and writes "$parentGeoId" (removes it for the null id).
    void setParentSet(const GeoId& id);
    const std::vector<GeoId>& childSetIds() const { return m_childSetIds; }
    // The listed children that the owner's set store holds with this set as parent.
    std::vector<std::shared_ptr<Set>> childSets() const;
    // Appends the id (no duplicate test) and returns its position.
    int addChildSet(const GeoId& id);
    // Inserts id in front of before; -1 (and no change) when before is not listed.
    int insertChildSet(const GeoId& id, const GeoId& before);
    // Removes the first occurrence; an emptied list drops "$SectionSetChildList".
    void removeChildSet(const GeoId& id);
    bool swapChildSets(const GeoId& a, const GeoId& b);
    // Orders the children by their "$SectionSetChildListIdx" (none counts as
    // -1); false with fewer than two children in the store.
    bool sortChildSetsByAttribute();
    bool isParentSectionSet() const { return !m_childSetIds.empty(); }

    // The tree attributes; the writers touch section sets only.
    void setAttributeParentId(const GeoId& id);
    bool getAttributeParentId(GeoId& id) const;
    void clearAttributeParentId();
    void setChildIndexOrder(int index);
    bool getChildIndexOrder(int& index) const;
    bool hasChildIndexOrder() const;
    // Writes the child ids as "12,15,3" into "$SectionSetChildList".
    void setChildListAttribute();
    // Appends the ids of "$SectionSetChildList"; true when ids is not empty.
    bool getChildSectionsIds(std::vector<int>& ids) const;
    // Turns "$SectionSetChildList" into positions of the listed section sets
    // (and their subtrees) and removes it.
    void resetSectionSetChildIndexAttribute();
    // Gives every listed section child its list position.
    void resetChildrensIndexAttributes();
    // Writes the section's id, children and position to standard error.
    void printSectionSetData() const;

protected:
    // Same members and type; no parent, no children, an empty cached box.
    Set(const Set& other);

    // Records the change of the members (type 0: 10 for a section set, 15
    // for a guide-line set) as the class comment describes.
    void processMessage(ModelMessage* message, int changeType);

private:
    bool ownerForLookup(bool anythingToFind) const;
    void removeAttribute(const std::string& name);

    std::set<GeoId> m_members;
    std::string m_type;
    mutable BoundingBox<double> m_boundingBox;
    mutable bool m_useCachedBoundingBox = false;
    GeoId m_parentSetId;
    std::vector<GeoId> m_childSetIds;
};

} // namespace nquarex::model
