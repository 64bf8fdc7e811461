#pragma once

#include "model/utilities/SetEditItemReplaceCommand.h"

namespace nquarex::model::mdl_utilities {

// Takes geos out of a set: a replacement by the members that remain.
class SetEditItemRemoveCommand : public SetEditItemReplaceCommand
{
public:
    SetEditItemRemoveCommand(Model& model, const GeoId& set, const std::vector<GeoId>& geos);
};

} // namespace nquarex::model::mdl_utilities
