#pragma once

#include "model/utilities/SetEditItemReplaceCommand.h"

namespace nquarex::model::mdl_utilities {

// Gives a guide-line set a new list of guide lines.
class GuideLineSetEditItemReplaceCommand : public SetEditItemReplaceCommand
{
public:
    GuideLineSetEditItemReplaceCommand(Model& model, const GeoId& set, const std::set<GeoId>& members);
    GuideLineSetEditItemReplaceCommand(Model& model, const GeoId& set, const std::vector<GeoId>& members);

protected:
    GeoSetHandler& setHandler() override;
};

} // namespace nquarex::model::mdl_utilities
