#pragma once

#include "housekeeping/AbstractCommand.h"
#include "model/inc/GeoId.h"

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
} // namespace nquarex::model

namespace nquarex::model {

// Replaces geos of a model by others, with undo: one by one, many by one,
// one by many, or plain additions and removals in one step. The new geos
// enter the model while the command is built; the replaced ones leave it on
// the first run, which snapshots both groups with the sets that hold them
// and announces every insertion, removal and replacement link in one model
// message. Undo and redo swap the two groups of snapshots in and out.
class ReplaceGeosCommand : public housekeeping::AbstractCommand
{
public:
    ReplaceGeosCommand(Model* model, const std::string& name);
    // The geos of both ranges must be in the model already.
    ReplaceGeosCommand(std::vector<GeoId>::const_iterator newFirst, std::vector<GeoId>::const_iterator newLast,
        std::vector<GeoId>::iterator replacedFirst, std::vector<GeoId>::iterator replacedLast, Model* model,
        const std::string& name);
    ~ReplaceGeosCommand() override;

    // Records that newId replaces replacedId without touching the model; a
    // null newId is a plain removal, a null replacedId a plain addition.
    void addPair(const GeoId& replacedId, const GeoId& newId);
    // Inserts the geo (with a fresh id when its own is taken) as the
    // replacement of replacedId; the null id for an empty pointer.
    GeoId replaceWithInsertedGeo(const GeoId& replacedId, std::shared_ptr<Geo> geo);
    GeoId replaceManyWithOne(const std::vector<GeoId>& replacedIds, std::shared_ptr<Geo> geo);
    // With no geo, the geo is removed without replacement.
    std::set<GeoId> replaceOneWithMany(const GeoId& replacedId, const std::vector<std::shared_ptr<Geo>>& geos);

    std::uint64_t size() const override { return m_newGeos.size() + m_replacedGeos.size(); }

protected:
    void remember() override;
    void do_command() override;
    void undo_command() override;
    void rollback() override;

private:
    struct GeoState
    {
        std::shared_ptr<Geo> m_geo;
        std::set<GeoId> sets;
    };
    using StateMap = std::map<GeoId, GeoState>;

    ModelMessage* newMessage() const;
    void markIfEmpty() const;
    void restoreSnapshot(const GeoId& id, const GeoState& state, ModelMessage* message);
    GeoId insertGeo(std::shared_ptr<Geo> geo);
    // Erases the geo; a remembered set that the erasure took with it (the
    // model drops an emptied "Surface" set) is kept for the way back.
    void eraseGeo(const GeoId& id, const GeoState& state, ModelMessage* message);

    Model* m_model;
    ModelMessage* m_pending = nullptr;
    StateMap m_replacedGeos;
    StateMap m_newGeos;
    bool m_firstRun = true;
    QMap<GeoId, QSet<GeoId>> m_links;
    std::map<GeoId, std::shared_ptr<Set>> m_setsErasedWithGeos;
};

} // namespace nquarex::model
