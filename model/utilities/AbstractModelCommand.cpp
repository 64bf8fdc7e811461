#include "model/utilities/AbstractModelCommand.h"

#include "model/inc/Model.h"

namespace nquarex::model {

AbstractModelCommand::AbstractModelCommand(Model& model, const std::string& name)
    : housekeeping::AbstractCommand(model.id(), name)
    , m_model(model)
{
}

} // namespace nquarex::model
