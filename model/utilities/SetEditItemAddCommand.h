#pragma once

#include "model/utilities/SetEditItemReplaceCommand.h"

namespace nquarex::model::mdl_utilities {

// Adds geos to a set. For a section set the announced change is "members
// added" with flag set, else "section changed". Undo removes every listed
// geo, also one that was a member before.
class SetEditItemAddCommand : public SetEditItemReplaceCommand
{
public:
    SetEditItemAddCommand(Model& model, const GeoId& set, const std::vector<GeoId>& geos, bool flag);

protected:
    void do_command() override;
    void undo_command() override;
};

} // namespace nquarex::model::mdl_utilities
