#pragma once

#include "model/utilities/SetCommand.h"

namespace nquarex::model::mdl_utilities {

// Swaps a child section set with its neighbour in child index order ("up"
// towards the lower order) under a parent, or among the top-level section
// sets with the null parent. Only the model browser is told.
class SetMoveChildrenCommand : public SetCommand
{
public:
    SetMoveChildrenCommand(Model& model, const GeoId& parent, const GeoId& child, const bool& up);

protected:
    void rollback() override { undo_command(); }
    void remember() override { }
    void do_command() override;
    void undo_command() override;

private:
    GeoId m_child;
    bool m_up;
};

} // namespace nquarex::model::mdl_utilities
