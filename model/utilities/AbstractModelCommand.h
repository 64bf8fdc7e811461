#pragma once

#include "housekeeping/AbstractCommand.h"

#include <string>

namespace nquarex::model {

class Model;

// The base of undoable commands that work on one model. The command belongs
// to the model's parent document; the model outlives the command's history.
class AbstractModelCommand : public housekeeping::AbstractCommand
{
protected:
    AbstractModelCommand(Model& model, const std::string& name);

    Model& model() const { return m_model; }

private:
    Model& m_model;
};

} // namespace nquarex::model
