#pragma once

#include "model/utilities/SetEditColorCommand.h"

namespace nquarex::model::mdl_utilities {

// Recolours a guide-line set.
class GuideLineSetEditColorCommand : public SetEditColorCommand
{
public:
    GuideLineSetEditColorCommand(Model& model, const GeoId& set, const QColor& colour);

protected:
    GeoSetHandler& setHandler() override;
};

} // namespace nquarex::model::mdl_utilities
