#pragma once

#include "model/utilities/SetEditItemRemoveCommand.h"

namespace nquarex::model::mdl_utilities {

// Takes guide lines out of a guide-line set.
class GuideLineSetEditItemRemoveCommand : public SetEditItemRemoveCommand
{
public:
    GuideLineSetEditItemRemoveCommand(Model& model, const GeoId& set, const std::vector<GeoId>& members);

protected:
    GeoSetHandler& setHandler() override;
};

} // namespace nquarex::model::mdl_utilities
