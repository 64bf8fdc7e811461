#pragma once

#include "housekeeping/AbstractCommand.h"
#include "housekeeping/DocumentId.h"
#include "model/inc/GeoId.h"
#include "model/inc/ModelMessage.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace nquarex::model {
class Attribute;
class GeoSetHandler;
class Model;
class Set;
} // namespace nquarex::model

namespace nquarex::model::mdl_utilities {

// The base of the undoable commands that create, delete, re-parent and edit
// the sets of a model. Every operation finds its set through setHandler(),
// the model's set handler here; the guide-line set commands answer the
// model's guide-line handler instead, so that one algorithm serves both.
class SetCommand : public housekeeping::AbstractCommand
{
public:
    ~SetCommand() override;

    const GeoId& setId() const { return m_setId; }

protected:
    SetCommand(Model& model, const housekeeping::DocumentId& document, const std::string& name,
        ModelMessage::SetChangeType type);
    SetCommand(Model& model, const housekeeping::DocumentId& document, const GeoId& set, const std::string& name,
        ModelMessage::SetChangeType type);

    // Announces the command's set change; silent for additions and
    // removals, which the set handler announces itself.
    virtual void done(bool ok);
    // ids becomes the identifiers of the set's members.
    virtual void copy_to_set(const Set& set, std::set<GeoId>& ids);
    virtual GeoSetHandler& setHandler();

    // Places a section set among parent's children, or among the model's
    // top-level section sets, at its child index order; the siblings at or
    // above that order move up by one.
    void insertSetToParent(std::shared_ptr<Set> set, int indexOrder, std::shared_ptr<Set> parent);
    void insertSetToTopLevel(std::shared_ptr<Set> set, int indexOrder);

    // A geo that joins or leaves a "Surface" set takes or loses its name as
    // surface name; one that leaves a horizon set loses the object
    // attribute named by the set's type.
    void nameSurface(const GeoId& geo, const Set& set, bool joins);
    void clearHorizon(const GeoId& geo, const Set& set);
    // The object attribute named by a horizon set's type on each geo, so
    // that a way back can put exactly these values (or their absence) back.
    using SavedValues = std::map<GeoId, std::shared_ptr<Attribute>>;
    SavedValues saveHorizonValues(const std::set<GeoId>& geos, const Set& set) const;
    void restoreHorizonValues(const SavedValues& values, const std::string& type);
    // Surface names of geos, to give back exactly on the way back (a geo in
    // several "Surface" sets shows the name of one of them).
    using SurfaceNames = std::map<GeoId, std::string>;
    SurfaceNames saveSurfaceNames(const std::set<GeoId>& geos) const;
    void restoreSurfaceNames(const SurfaceNames& names);
    // The set's name in the model's set handler, "n/a" when there is none.
    std::string setName(const GeoId& id) const;

    ModelMessage::SetChangeType m_changeType;
    GeoId m_setId;
    Model* m_model;
    std::set<GeoId> m_targetMembers;
    std::set<GeoId> m_savedMembers;
};

// The set type that gives its members their surface names.
extern const std::string SURFACE_SET_TYPE;

} // namespace nquarex::model::mdl_utilities
