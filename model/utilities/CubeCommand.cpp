#include "model/utilities/CubeCommand.h"

#include "model/inc/Set.h"

namespace nquarex::model::mdl_utilities {

CubeCommand::CubeCommand(
    const housekeeping::DocumentId& document, const std::string& name, ModelMessage::SetChangeType type)
    : CubeCommand(document, GeoId::null(), name, type)
{
}

CubeCommand::CubeCommand(const housekeeping::DocumentId& document, const GeoId& cube, const std::string& name,
    ModelMessage::SetChangeType type)
    : housekeeping::AbstractCommand(document, name)
    , m_changeType(type)
    , m_cubeId(cube)
{
}

CubeCommand::~CubeCommand() = default;

void CubeCommand::done(bool) { }

void CubeCommand::copy_to_set(const Set& set, std::set<GeoId>& ids) const
{
    ids.clear();
    for (const GeoId& member : set)
        ids.insert(member);
}

} // namespace nquarex::model::mdl_utilities
