#pragma once

#include "housekeeping/AbstractCommand.h"
#include "model/inc/GeoId.h"

#include <QSet>

#include <memory>
#include <string>
#include <vector>

namespace nquarex::model {

class AbstractGeoShape;
class AttributeSet;
class Model;

// Makes an edit of single vertices of point-like geos undoable: vertices
// added, removed, or moved or given other vertex attribute values. The
// caller edits the geo and tells the command which keys of which geo were
// affected: before a removal or a modification, after an addition. Undo and
// redo are one exchange between the geo and the command's snapshot.
class ModifyVertexCloudCommand : public housekeeping::AbstractCommand
{
public:
    enum ModifyMode
    {
        eVerticesAdded = 0,
        eVerticesRemoved = 1,
        eVerticesModified = 2
    };

    ModifyVertexCloudCommand(const Model& model, bool keepGeometry, bool keepAttributes, const std::string& name);
    ModifyVertexCloudCommand(const Model& model, const GeoId& id, const QSet<unsigned long long>& keys,
        ModifyMode mode, bool keepGeometry, bool keepAttributes, const std::string& name);
    ~ModifyVertexCloudCommand() override;

    // One entry per call; a geo the model does not hold adds nothing.
    void rememberGeo(const GeoId& id, const QSet<unsigned long long>& keys, ModifyMode mode);
    void rememberGeo(const GeoId& id, const unsigned long long& key, ModifyMode mode);
    using AbstractCommand::rememberGeo;

    std::uint64_t size() const override { return m_entries.size(); }

protected:
    void rollback() override { undo_command(); }
    void remember() override { }
    void do_command() override;
    void undo_command() override;

private:
    struct Entry
    {
        GeoId id;
        std::shared_ptr<AbstractGeoShape> reference;
        QSet<unsigned long long> keys;
        std::shared_ptr<AttributeSet> attributes;
        ModifyMode mode;
    };

    void announceChanges() const;

    Model* m_model;
    std::vector<Entry> m_entries;
    bool m_firstRun = true;
    bool m_keepGeometry;
    bool m_keepAttributes;
};

} // namespace nquarex::model
