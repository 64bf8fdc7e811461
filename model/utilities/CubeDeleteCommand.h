#pragma once

#include "model/utilities/CubeCommand.h"

#include <memory>
#include <set>
#include <vector>

namespace nquarex::model {
class Model;
}

namespace nquarex::model::mdl_utilities {

// Deletes seismic cubes from the model's cube handler, with undo giving the
// same cube objects back. A command none of whose ids names a cube of the
// model fails its first run rather than entering the history as a step
// that did nothing.
class CubeDeleteCommand : public CubeCommand
{
public:
    CubeDeleteCommand(const housekeeping::DocumentId& document, Model& model, const GeoId& cube);
    CubeDeleteCommand(const housekeeping::DocumentId& document, Model& model, const std::vector<GeoId>& cubes);
    CubeDeleteCommand(const CubeDeleteCommand& other) = default;
    ~CubeDeleteCommand() override;

protected:
    void rollback() override;
    // Remembers the cubes found, in identifier order, and names them.
    void remember() override;
    void do_command() override;
    void undo_command() override;

private:
    std::set<GeoId> m_cubeIds;
    Model* m_model;
    std::vector<std::shared_ptr<Set>> m_cubes;
    bool m_runChanged = false;
};

} // namespace nquarex::model::mdl_utilities
