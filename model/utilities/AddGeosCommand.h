#pragma once

#include "housekeeping/AbstractCommand.h"
#include "model/inc/GeoId.h"

#include <QList>
#include <QMap>
#include <QSet>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace nquarex::model {

class Geo;
class Model;
class ModelMessage;
class Set;

// Inserts new geos into a model as one undoable step. The caller builds the
// command, inserts the geos through it (they enter the model at once and
// their changes wait in the command's pending message), then hands the
// command to CommandManager::insert. The first do-run snapshots the geos and
// announces them in one message; undo erases them; redo puts the snapshots
// back, into the model and into the sets that held them.
class AddGeosCommand : public housekeeping::AbstractCommand
{
public:
    AddGeosCommand(Model* model, const std::string& name);
    // Records a geo the caller already put into the model.
    AddGeosCommand(const GeoId& geo, Model* model, const std::string& name);
    // A copy never shares the pending message: it gets its own copy of it.
    AddGeosCommand(const AddGeosCommand& other);
    AddGeosCommand& operator=(const AddGeosCommand& other);
    ~AddGeosCommand() override;

    // Inserts a finished geo; the null id when the geo is null or the model
    // already holds a geo with its identifier (nothing is inserted then).
    GeoId insertGeo(std::shared_ptr<Geo> geo, const QSet<GeoId>& derivedFrom);
    GeoId insertGeo(std::shared_ptr<Geo> geo, const GeoId& derivedFrom);
    // Records a geo the caller already put into the model; null is ignored.
    void insertGeo(const GeoId& geo);
    // One result per geo, null ids included.
    std::vector<GeoId> insertGeos(const QList<std::shared_ptr<Geo>>& geos, const GeoId& derivedFrom);
    void insertGeos(const QList<GeoId>& geos);

    std::uint64_t size() const override { return static_cast<std::uint64_t>(m_geos.size()); }

protected:
    struct InsertedGeo
    {
        // The snapshot taken at the first run; null until then.
        std::shared_ptr<Geo> m_geo;
        // The sets that held the geo when the snapshot was taken.
        std::set<GeoId> m_sets;
    };

    void addGeoId(const GeoId& geo, const QSet<GeoId>& derivedFrom);
    void initMessage();

    void rollback() override;
    void remember() override;
    void do_command() override;
    void undo_command() override;

    Model* model() const { return m_model; }
    ModelMessage* pendingMessage() const { return m_message; }

private:
    void dispatchIfChanged();

    bool m_firstRun = true;
    Model* m_model;
    ModelMessage* m_message = nullptr;
    QMap<GeoId, InsertedGeo> m_geos;
    QMap<GeoId, QSet<GeoId>> m_derived;
    // Sets that undo's erasures took with the geos, for redo to put back.
    std::map<GeoId, std::shared_ptr<Set>> m_setsErasedWithGeos;
};

} // namespace nquarex::model
