#pragma once

#include "model/utilities/SetCommand.h"

#include <vector>

namespace nquarex::model::mdl_utilities {

// Gives a set a new member list; do and undo exchange the set's list with
// the command's. A run whose set has gone fails and changes nothing.
class SetEditItemReplaceCommand : public SetCommand
{
public:
    SetEditItemReplaceCommand(Model& model, const GeoId& set, const std::set<GeoId>& members);
    SetEditItemReplaceCommand(Model& model, const GeoId& set, const std::vector<GeoId>& members);

    // 1 when the new list differs from the set's members, else 0.
    std::uint64_t size() const override { return m_changed ? 1 : 0; }

protected:
    void rollback() override;
    void remember() override { }
    void do_command() override;
    void undo_command() override;

    // The set, or a failed run when it has gone.
    std::shared_ptr<Set> requireSet();
    void removeAll(Set& set, ModelMessage* message);

    bool m_changed = false;
    SurfaceNames m_surfaceNames;

private:
    bool m_applied = false;
};

} // namespace nquarex::model::mdl_utilities
