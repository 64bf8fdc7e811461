#pragma once

#include "model/utilities/SetDeleteCommand.h"

namespace nquarex::model::mdl_utilities {

// Deletes guide-line sets from the model's guide-line handler.
class GuideLineSetDeleteCommand : public SetDeleteCommand
{
public:
    GuideLineSetDeleteCommand(Model& model, const std::vector<GeoId>& sets);

protected:
    GeoSetHandler& setHandler() override;
};

} // namespace nquarex::model::mdl_utilities
