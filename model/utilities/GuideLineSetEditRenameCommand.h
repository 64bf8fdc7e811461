#pragma once

#include "model/utilities/SetEditRenameCommand.h"

namespace nquarex::model::mdl_utilities {

// Renames a guide-line set.
class GuideLineSetEditRenameCommand : public SetEditRenameCommand
{
public:
    GuideLineSetEditRenameCommand(Model& model, const GeoId& set, const std::string& name);

protected:
    GeoSetHandler& setHandler() override;
};

} // namespace nquarex::model::mdl_utilities
