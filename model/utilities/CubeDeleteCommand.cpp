#include "model/utilities/CubeDeleteCommand.h"

#include "housekeeping/CommandExceptions.h"
#include "housekeeping/Message.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"

namespace nquarex::model::mdl_utilities {

CubeDeleteCommand::CubeDeleteCommand(const housekeeping::DocumentId& document, Model& model, const GeoId& cube)
    : CubeDeleteCommand(document, model, std::vector<GeoId> {cube})
{
}

CubeDeleteCommand::CubeDeleteCommand(
    const housekeeping::DocumentId& document, Model& model, const std::vector<GeoId>& cubes)
    : CubeCommand(document, "Delete Seismic Cube", ModelMessage::CubeErased)
    , m_cubeIds(cubes.begin(), cubes.end())
    , m_model(&model)
{
    remember();
}

CubeDeleteCommand::~CubeDeleteCommand() = default;

void CubeDeleteCommand::remember()
{
    m_cubes.clear();
    setDescription(std::string());
    for (const GeoId& id : m_cubeIds)
        if (auto cube = m_model->seismic_cubes().find(id)) {
            appendDescription("\"" + cube->name() + "\"");
            m_cubes.push_back(std::move(cube));
        }
}

void CubeDeleteCommand::do_command()
{
    m_runChanged = false;
    GeoSetHandler& cubes = m_model->seismic_cubes();
    bool any = false;
    for (const GeoId& id : m_cubeIds)
        any = any || cubes.find(id) != nullptr;
    if (!any)
        throw housekeeping::FailedCommandException(
            0, "None of the seismic cubes to delete exists any more.", __FILE__, __LINE__);
    m_runChanged = true;
    ModelMessage* message = ModelMessage::instance();
    message->document_id(document_id());
    for (const GeoId& id : m_cubeIds)
        if (cubes.find(id)) {
            cubes.erase(id, message);
            message->insert_set_change(id, ModelMessage::CubeErased);
        }
    housekeeping::Message::dispatch(message);
    done(true);
}

void CubeDeleteCommand::undo_command()
{
    ModelMessage* message = ModelMessage::instance();
    message->document_id(document_id());
    for (const auto& cube : m_cubes) {
        m_model->seismic_cubes().addSet(cube, message);
        message->insert_set_change(cube->id(), ModelMessage::CubeAdded);
    }
    housekeeping::Message::dispatch(message);
    done(true);
}

void CubeDeleteCommand::rollback()
{
    if (m_runChanged)
        undo_command();
}

} // namespace nquarex::model::mdl_utilities
