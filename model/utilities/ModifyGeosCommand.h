#pragma once

#include "housekeeping/AbstractCommand.h"
#include "model/inc/GeoId.h"

#include <memory>
#include <string>
#include <vector>

namespace nquarex::model {

class AbstractGeoShape;
class AttributeHandler;
class Geo;
class Model;
namespace mdl_utilities {
class StrainHandler;
}

// The undoable command of every in-place edit of existing geos. Build it
// (it snapshots the geos: shape, attributes and strain handler as its flags
// ask), edit the geos in the model, then hand it to CommandManager::insert;
// its first do-run only announces the edit. Undo and redo are one and the
// same exchange of the remembered state with the geo's current state, so
// nothing is copied again after the snapshot.
//
// A run whose exchange the model refuses (a whole-geo snapshot no longer
// fits the geo the model holds) fails before changing anything, so the
// history never keeps a step that did nothing.
class ModifyGeosCommand : public housekeeping::AbstractCommand
{
public:
    using IdIterator = std::vector<GeoId>::const_iterator;

    ModifyGeosCommand(const Model& model, IdIterator first, IdIterator last, bool saveShape,
        bool saveAttributes, bool saveHandler, const std::string& name, bool stackIdentical);
    ModifyGeosCommand(const Model& model, const GeoId& geo, bool saveShape, bool saveAttributes,
        bool saveHandler, const std::string& name, bool stackIdentical);
    ModifyGeosCommand(const Model& model, bool saveShape, bool saveAttributes, bool saveHandler,
        const std::string& name, bool stackIdentical);
    ~ModifyGeosCommand() override;

    std::uint64_t size() const override { return m_snapshots.size(); }
    // Snapshots the geo before its first edit; a geo the model does not
    // hold is skipped.
    void rememberGeo(std::uint64_t geo) override;
    void rememberGeo(const GeoId& geo);
    bool containsGeo(const GeoId& geo) const;
    // One entry per snapshot, in the order remembered.
    std::vector<GeoId> modifiedGeoIDs() const;
    // Puts the newest snapshot of the geo back on it, silently; false when
    // the geo was never remembered. The snapshot keeps its content.
    bool rollBackChangesToGeo(const std::shared_ptr<Geo>& geo);

    bool saveShape() const { return m_saveShape; }
    bool saveAttributes() const { return m_saveAttributes; }
    bool saveHandler() const { return m_saveHandler; }
    void withReProjection(bool on) { m_reProjection = on; }

    // Absorbs a following command of the same name, shape and handler flags
    // over the same geos in the same order; takes over its description.
    bool stackWith(std::shared_ptr<AbstractCommand> other) override;

protected:
    void rollback() override;
    void remember() override { }
    void do_command() override;
    void undo_command() override;

private:
    struct GeoSnapshot
    {
        GeoId id;
        std::shared_ptr<AbstractGeoShape> shape;
        std::shared_ptr<AttributeHandler> attributes;
        std::shared_ptr<mdl_utilities::StrainHandler> strainHandler;
        std::shared_ptr<Geo> geoClone;
        // The attributes of a stratigraphic column's rock-properties table.
        std::shared_ptr<AttributeHandler> rockAttributes;
    };

    void swap();
    // Throws FailedCommandException when a whole-geo snapshot can no longer
    // be exchanged with the geo the model holds.
    void checkExchangeable() const;

    Model* m_model;
    bool m_reProjection = false;
    std::vector<GeoSnapshot> m_snapshots;
    bool m_firstRun = true;
    bool m_saveShape;
    bool m_saveAttributes;
    bool m_saveHandler;
    // Whether the run being made changed the model (what rollback undoes).
    bool m_runChanged = false;
};

} // namespace nquarex::model
