#pragma once

#include "model/utilities/SetCommand.h"

namespace nquarex::model::mdl_utilities {

// Moves a set (or a seismic cube) under another parent set, or to the top
// level with the null parent.
class SetChangeParentCommand : public SetCommand
{
public:
    SetChangeParentCommand(Model& model, const GeoId& set, const GeoId& newParent, int indexOrder,
        bool detachOldParent);

protected:
    void rollback() override { undo_command(); }
    void remember() override;
    void do_command() override;
    void undo_command() override;

private:
    GeoId m_newParent;
    GeoId m_oldParent;
    int m_indexOrder;
    bool m_detachOldParent;
};

} // namespace nquarex::model::mdl_utilities
