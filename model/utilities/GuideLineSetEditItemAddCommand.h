#pragma once

#include "model/utilities/SetEditItemAddCommand.h"

namespace nquarex::model::mdl_utilities {

// Adds guide lines to a guide-line set.
class GuideLineSetEditItemAddCommand : public SetEditItemAddCommand
{
public:
    GuideLineSetEditItemAddCommand(Model& model, const GeoId& set, const std::vector<GeoId>& members);

protected:
    GeoSetHandler& setHandler() override;
};

} // namespace nquarex::model::mdl_utilities
