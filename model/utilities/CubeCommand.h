#pragma once

#include "housekeeping/AbstractCommand.h"
#include "model/inc/GeoId.h"
#include "model/inc/ModelMessage.h"

#include <set>
#include <string>

namespace nquarex::model {
class Set;
}

namespace nquarex::model::mdl_utilities {

// The base of the undoable commands on seismic cubes (the sets of the
// model's cube handler): it carries the set change the command announces
// and the cube it acts on.
class CubeCommand : public housekeeping::AbstractCommand
{
public:
    CubeCommand(const CubeCommand& other) = default;
    CubeCommand& operator=(const CubeCommand& other) = default;
    ~CubeCommand() override;

    const GeoId& setId() const { return m_cubeId; }

protected:
    CubeCommand(const housekeeping::DocumentId& document, const std::string& name,
        ModelMessage::SetChangeType type);
    CubeCommand(const housekeeping::DocumentId& document, const GeoId& cube, const std::string& name,
        ModelMessage::SetChangeType type);

    // Told after each do and undo step; nothing to do in this family.
    virtual void done(bool success);
    // Replaces ids by the set's member identifiers.
    virtual void copy_to_set(const Set& set, std::set<GeoId>& ids) const;

    ModelMessage::SetChangeType changeType() const { return m_changeType; }

private:
    ModelMessage::SetChangeType m_changeType;
    GeoId m_cubeId;
    std::set<GeoId> m_members;
    std::set<GeoId> m_formerMembers;
};

} // namespace nquarex::model::mdl_utilities
