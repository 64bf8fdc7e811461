#pragma once

#include "model/inc/GeoId.h"

#include <QSet>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::model {

class Model;
class ModelMessage;
class SegyCube;
class Set;

// The store of the named sets of one model, keyed by identifier: a model has
// one for its sets (horizons, faults, sections, surfaces ...), one for its
// SEG-Y cubes and a GuideLineHandler for its guide lines. It creates sets
// with unique names and identifiers, finds them by identifier, type and
// name, removes sets and removes a geo from every set, and keeps the tree of
// section sets consistent. Every walk follows ascending identifier order,
// names and types compare as exact byte strings.
//
// Changes are recorded in the ModelMessage passed in (the caller dispatches
// it); with none, the handler makes a message for the owner's document (the
// document id the model carries) and dispatches it at once. The two create operations always use a message of
// their own. The handler has no lock.
class GeoSetHandler
{
public:
    using SetMap = std::map<GeoId, std::shared_ptr<Set>>;
    using const_iterator = SetMap::const_iterator;

    // A null owner is logged as a failed check; the handler is built anyway.
    explicit GeoSetHandler(Model* owner);
    GeoSetHandler(const GeoSetHandler& other) = default;
    GeoSetHandler& operator=(const GeoSetHandler& other) = default;
    virtual ~GeoSetHandler();

    virtual std::size_t size() const { return m_sets.size(); }
    virtual bool empty() const { return m_sets.empty(); }
    // Removes every set; no message, the top-level list stays.
    virtual void clear();
    // The first set of that type with that name; empty when none.
    virtual std::shared_ptr<Set> find(const std::string& type, const std::string& name) const;
    // The sets holding the geo whose type is not the given one.
    virtual bool find(
        const GeoId& geo, std::vector<std::shared_ptr<Set>>& sets, const std::string& type) const;
    // The sets holding the geo.
    virtual bool find(const GeoId& geo, std::vector<std::shared_ptr<Set>>& sets) const;
    virtual bool find(const GeoId& geo, std::vector<GeoId>& sets) const;
    // The sets of a type.
    virtual bool find(const std::string& type, std::vector<std::shared_ptr<Set>>& sets) const;
    virtual bool find(const std::string& type, std::vector<GeoId>& sets) const;
    // The set of that id; empty when none or when the handler has no owner.
    virtual std::shared_ptr<Set> find(const GeoId& id) const;
    // The first set of that name, of any type.
    virtual std::shared_ptr<Set> findByName(const std::string& name) const;
    virtual std::shared_ptr<Set> findByTypeAndName(const std::string& type, const std::string& name) const;
    // Takes the geo out of every set; surface sets left empty are erased.
    virtual void eraseGeo(const GeoId& geo, ModelMessage* message);

    bool exists(const GeoId& id) const { return m_sets.count(id) != 0; }
    bool exists(const std::string& name) const;
    bool exists(const std::string& name, const std::string& type) const;
    // Whether a set of that name and type may be made: no set of any type
    // has the name, and only horizon sets take a horizon name.
    bool canCreate(const std::string& name, const std::string& type) const;
    bool existsOrCanCreate(const std::string& name, const std::string& type) const;
    // Appends "_1", "_2" ... to the given name until it is free (and, for
    // sets other than horizons, no horizon name); true when it changed.
    bool createUniqueName(const std::string& type, std::string& name) const;
    // A new set of the type under a unique name and identifier, made the
    // child of parent (a section set without parent becomes top-level).
    std::shared_ptr<Set> create(const std::string& name, const std::string& type, const GeoId& parent);
    // The same under a given identifier; empty when the identifier is taken.
    std::shared_ptr<Set> create(const GeoId& id, const std::string& name, const std::string& type);
    // Stores a set made elsewhere; false when its name or identifier is taken.
    bool addSet(std::shared_ptr<Set> set, ModelMessage* message);
    bool addSegyCube(std::shared_ptr<SegyCube> cube, ModelMessage* message);
    bool erase(const GeoId& id, ModelMessage* message);
    bool erase(std::shared_ptr<Set> set, ModelMessage* message);
    // The sets that hold every one of the geos.
    std::vector<std::shared_ptr<Set>> commonSets(const std::vector<GeoId>& geos) const;
    std::vector<std::shared_ptr<Set>> commonSets(const GeoId& geo) const;
    // The largest identifier stored; null when empty.
    GeoId maxIdInUse() const;
    bool typeList(QSet<QString>& types) const;

    // The section-set tree across saving and loading: write "$parentGeoId"
    // before a document is written, repair the tree after it is read.
    void setChildParentAttributes();
    bool verifySectionSetIds();
    bool verifyTopLevelSectionSetIds();
    void printSectionSetData() const;

    const_iterator begin() const { return m_sets.begin(); }
    const_iterator end() const { return m_sets.end(); }

protected:
    // Records the change by the message rule of the class comment.
    void recordChange(const GeoId& id, int changeType, ModelMessage* message) const;
    bool isHorizonName(const std::string& name) const;

    SetMap m_sets;
    Model* m_owner;
};

} // namespace nquarex::model
