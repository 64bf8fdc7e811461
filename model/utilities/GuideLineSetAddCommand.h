#pragma once

#include "model/utilities/SetAddCommand.h"

namespace nquarex::model::mdl_utilities {

// Creates a guide-line set in the model's guide-line handler and fills it.
class GuideLineSetAddCommand : public SetAddCommand
{
public:
    GuideLineSetAddCommand(Model& model, const std::string& name, const QColor& colour, const std::vector<GeoId>& geos);

protected:
    GeoSetHandler& setHandler() override;
};

} // namespace nquarex::model::mdl_utilities
